// The legend keys of line layers in the vector document: each key's symbol
// picture is where the raster picture has it, once the SVG is rendered by
// rsvg-convert.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <string>

#include "chart/chart_check.h"
#include "chart/legend_box.h"
#include "graphics/test_fonts.h"
#include "support/test_folder.h"
#include "xy/data_set.h"
#include "xy/line_layer.h"
#include "xy/test_layer.h"

namespace {

// Bounds are inclusive on all four sides, so a width is x1 - x0 + 1.
struct PixelBox {
    int x0, y0, x1, y1;
    bool operator==(const PixelBox&) const = default;
};
// GoogleTest uses this to print boxes in failure messages.
std::ostream& operator<<(std::ostream& o, const PixelBox& b) {
    return o << b.x0 << "," << b.y0 << " .. " << b.x1 << "," << b.y1;
}

// The rectangle of a 'shape="rect" coords="x0,y0,x1,y1"' text, or all -1.
PixelBox coords(const char* coor) {
    PixelBox r{-1, -1, -1, -1};
    if (coor && std::sscanf(coor, "shape=\"rect\" coords=\"%d,%d,%d,%d\"", &r.x0, &r.y0, &r.x1, &r.y1) == 4) return r;
    // sscanf may have filled some fields before it stopped, so a fresh box is returned instead of
    // r. A null text ends here too.
    return {-1, -1, -1, -1};
}

// The bounds of the opaque pixels of exactly one colour inside an area.
PixelBox boxOf(const chartcheck::Picture& p, uint32_t rgb, const PixelBox& in) {
    // The box starts inside out, so the first matching pixel sets all four sides. If none matches,
    // x1 stays -1 and the result is a box at 0, 0, which counts as 1 pixel wide and so fails the
    // size checks for 9 and 7.
    PixelBox b{INT_MAX, INT_MAX, -1, -1};
    for (int y = std::max(in.y0, 0); y <= in.y1 && y < p.image.height; ++y)
        for (int x = std::max(in.x0, 0); x <= in.x1 && x < p.image.width; ++x)
            if (p.alpha(x, y) == 255 && p.rgb(x, y) == rgb)
                b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
    return b.x1 < 0 ? PixelBox{0, 0, 0, 0} : b;
}

}  // namespace

TEST(LineLayerLegend, KeySymbolsReachTheVectorDocument) {
    REQUIRE_FONTS();
    auto chart = xytest::newChart(300, 200);
    chart->enableVectorOutput();
    chart->setPlotArea(30, 50, 250, 130, 0xffffff, -1, int(0xff000000u), -1, -1);
    chart->addLegend(30, 5, false, test_fonts::kSans.c_str(), 10);
    struct Key {
        const char* name;
        int lineColor, symbolColor, size;
    };
    // Squares filled and edged in one colour: solid boxes of known size.
    const Key keys[] = {{"a", 0x3366cc, 0xff0000, 9}, {"b", 0x808080, 0x00c000, 7}};
    LineLayer* layer = chart->addLineLayer2(0, 0);
    for (const Key& k : keys) {
        DataSet* ds = layer->addDataSet(xytest::arr({1, 3, 2, 4}), k.lineColor, k.name);
        ds->setDataSymbol(SymbolType(1), k.size, k.symbolColor, k.symbolColor, 1);
    }
    const MemBlock block = chart->makeChart2(5);
    const std::string svg(block.data ? block.data : "", size_t(block.len));
    // The same chart is drawn as pixels after the vector output, so both pictures come from one
    // set of keys.
    const chartcheck::Picture raster = chartcheck::render(chart.get());
    ASSERT_TRUE(raster.image.ok);

    const std::string svgPath = testsupport::testPath("keys.svg"), pngPath = testsupport::testPath("keys.png");
    imagecheck::writeFile(svgPath, svg);
    std::string out;
    ASSERT_TRUE(imagecheck::runCommand("rsvg-convert " + svgPath + " -o " + pngPath, out)) << out;
    const chartcheck::Picture rendered{imagecheck::readPngWithLibpng(imagecheck::readFile(pngPath))};
    ASSERT_TRUE(rendered.image.ok);

    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(keys[i].name);
        const PixelBox area = coords(chart->getLegend()->getImageCoor(i, 0, 0));
        // Coordinates that cannot be parsed come back as -1, which would leave the search below
        // with an empty area.
        ASSERT_GE(area.x0, 0);
        // The raster symbol is the reference. Its size is checked as well, so that two equal but
        // empty results cannot pass; the vector picture must then have the same box to the pixel.
        const PixelBox symbol = boxOf(raster, uint32_t(keys[i].symbolColor), area);
        EXPECT_EQ(symbol.x1 - symbol.x0 + 1, keys[i].size) << symbol;
        EXPECT_EQ(symbol.y1 - symbol.y0 + 1, keys[i].size) << symbol;
        EXPECT_EQ(boxOf(rendered, uint32_t(keys[i].symbolColor), area), symbol);
    }
}
