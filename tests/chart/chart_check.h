// Shared pieces of the chart framework tests: a small chart type that paints
// a solid block and writes one image-map area, and decoded pictures of
// rendered charts.
#pragma once

#include <cstdio>
#include <string>

#include "chart/base_chart_impl.h"
#include "graphics/draw_area.h"
#include "graphics/image_check.h"

namespace chartcheck {

// A chart type whose content is a block of one colour and whose image map is
// one rectangle around that block.
class BlockChart : public BaseChartImpl {
public:
    BlockChart(int w, int h, int color, int x0, int y0, int x1, int y1)
        : color_(color), x0_(x0), y0_(y0), x1_(x1), y1_(y1) {
        setSize(w, h);
    }
    int layoutCalls = 0;
    int paintCalls = 0;

protected:
    void layoutBeforeLegend() override {}
    void layoutChart() override { ++layoutCalls; }
    void paintChart() override {
        ++paintCalls;
        getRawDrawArea()->rect(x0_, y0_, x1_, y1_, color_, color_, 0);
    }
    const char* getChartImageMap(const char*, const char*, const char*, int dx, int dy) override {
        char text[128];
        std::snprintf(text, sizeof text, "<area shape=\"rect\" coords=\"%d,%d,%d,%d\">\n", x0_ + dx,
                      y0_ + dy, x1_ + dx, y1_ + dy);
        ulm::ostrstream& map = imageMapBuffer();
        map.rewind();
        map.writeString(text);
        map.nullTerminate();
        return map.data();
    }

private:
    int color_, x0_, y0_, x1_, y1_;
};

// The chart rendered as PNG and decoded by libpng; colours as 0xRRGGBB
// (alpha dropped).
struct Picture {
    imagecheck::RgbaImage image;
    uint32_t rgb(int x, int y) const { return image.at(x, y) & 0xffffff; }
    uint32_t alpha(int x, int y) const { return image.at(x, y) >> 24; }
};

inline Picture render(BaseChart* chart) {
    MemBlock png = chart->makeChart2(0);
    return {imagecheck::readPngWithLibpng(std::string(png.data ? png.data : "", size_t(png.len)))};
}

}  // namespace chartcheck
