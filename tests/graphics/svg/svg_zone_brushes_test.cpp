/*
 * Feeds brushes to a DrawSVGImpl and checks the text of the document it writes. The fakes answer
 * with fixed values, so the expected coordinates can be worked out by hand. In the fixture tests a
 * brush is registered under a handle such as 0xfffe0002, and a shape filled with that same number
 * as its colour must come out painted by it. The last test goes through a DrawArea instead and
 * compares its raster with the rendered SVG.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/draw_area.h"
#include "graphics/svg/draw_svg_impl.h"
#include "graphics/dynamic_gradient.h"
#include "graphics/split_line.h"
#include "graphics/svg/svg_check.h"

namespace {

constexpr int kRed = 0xff0000, kBlue = 0x0000ff, kGreen = 0x00ff00;
constexpr int kTransparent = int(0xff000000u);

class FakeSplit : public ulm::SplitLine {
public:
    FakeSplit(bool vertical, double position, bool firstHigh)
        : vertical_(vertical), position_(position), firstHigh_(firstHigh) {}
    void destroy() override { delete this; }
    bool isVertical() override { return vertical_; }
    bool isFirstColorHigh() override { return firstHigh_; }
    double getPosition() override { return position_; }

private:
    bool vertical_;
    double position_;
    bool firstHigh_;
};

// A horizontal colour scale: levels 0 and 100 at pixel offsets 0 and 254.
class FakeScale : public ulm::DynamicGradient {
public:
    int32_t getColor(int, int) override { return kRed; }
    DoubleArray getLevels() override { return DoubleArray(levels_, 2); }
    double getOffset(double v) override { return v * 2.54; }
    double getValue(double offset) override { return offset / 2.54; }
    int32_t getValueColor(double v) override { return v < 50 ? kRed : kBlue; }
    bool isHorizontal() override { return true; }
    bool isContinuous() override { return continuous; }
    int32_t getOrigin() override { return 10; }
    bool continuous = true;

private:
    double levels_[2] = {0, 100};
};

// A surface face colour over levels 0..10 whose plane changes on demand.
class FakeSurface : public ulm::TransformableGradient {
public:
    int32_t getColor(int, int) override { return kGreen; }
    DoubleArray getLevels() override { return DoubleArray(levels_, 3); }
    int32_t getValueColor(double v) override { return v < 5 ? kBlue : kRed; }
    bool isContinuous() override { return true; }
    // The plane's numbers do not vary, so the return value is the only sign of a change. It is
    // true on the first call and then false until a test sets changed again, since reading it
    // clears the flag.
    bool getPlane(double& a, double& b, double& c, double& d) override {
        a = 0.1, b = 0.05, c = 1, d = 1024;
        const bool was = changed;
        changed = false;
        return was;
    }
    bool changed = true;

private:
    double levels_[3] = {0, 5, 10};
};

struct Brushes : ::testing::Test {
    DrawArea* canvas = createDrawArea();
    DrawSVGImpl sink{canvas};
    Brushes() { sink.setSize(200, 100, 0xffffff); }
    ~Brushes() override { canvas->destroy(); }
    void fillSquare(int colour) {
        const double x[] = {20, 80, 80, 20}, y[] = {20, 20, 80, 80};
        sink.polygon(DoubleArray(x, 4), DoubleArray(y, 4), kTransparent, colour);
    }
    std::string document() {
        ulm::ostrstream out;
        sink.writeDocument(out);
        return std::string(out.data(), size_t(out.length()));
    }
    void expectSound(const std::string& svg) {
        EXPECT_WELL_FORMED(svg);
        const auto defined = svgcheck::ids(svg);
        // A reference to an id that no element defines counts 0 and fails here.
        for (const std::string& ref : svgcheck::references(svg))
            EXPECT_EQ(defined.count(ref), 1u) << "#" << ref << " in " << svg;
    }
};

TEST_F(Brushes, ZoneIsTwoClippedCopies) {
    // The cut at 40.7 is truncated to pixel 40, where both clip boxes meet without a gap. The
    // second keeps the full width 200 and so reaches x = 240, past the page edge. With firstHigh
    // true the left part takes the second colour passed, blue, and the right part the first, red.
    FakeSplit split(false, 40.7, true);
    sink.xyZoneColor(int(0xfffe0002u), &split, kRed, kBlue);
    fillSquare(int(0xfffe0002u));
    const std::string svg = svgcheck::withoutNumbers(document());
    EXPECT_NE(svg.find("<clipPath id='ucpN'><rect x='0' y='0' width='40' height='100'/></clipPath>"
                       "<clipPath id='lcpN'><rect x='40' y='0' width='200' height='100'/>"
                       "</clipPath>"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("<g clip-path='url(#ucpN)'><use xlink:href='#bN' fill='#0000ff'/></g>"
                       "<g clip-path='url(#lcpN)'><use xlink:href='#bN' fill='#ff0000'/></g>"),
              std::string::npos)
        << svg;
    // Written again with its real ids, because the text above has their numbers replaced by N and
    // its references can no longer be told apart. A second write must be just as complete as the
    // first.
    expectSound(document());
}

TEST_F(Brushes, ColourScaleLevelsLandOnTheirPixels) {
    for (bool continuous : {true, false}) {
        SCOPED_TRACE(continuous);
        // A fresh sink for each pass, so the stops counted below belong to one scale.
        DrawSVGImpl s(canvas);
        FakeScale scale;
        scale.continuous = continuous;
        s.addZColor(int(0xfffe0003u), &scale);
        ulm::ostrstream out;
        s.writeDocument(out);
        const std::string svg(out.data(), size_t(out.length()));
        // The gradient runs 256 pixels from 9, one before the origin, to 265. Level 0 is at pixel
        // 10, so its stop is (10 - 9) / 256 = 0.00390625; level 100 is at 10 + 254 = 264, so its
        // stop is (264 - 9) / 256 = 0.996094 to six digits. No shape uses the brush: defining it
        // is enough to have it written.
        EXPECT_NE(svg.find("x1='9' y1='0' x2='265' y2='0' spreadMethod='pad'"), std::string::npos)
            << svg;
        if (continuous)
            EXPECT_NE(svg.find("<stop offset='0.00390625' stop-color='#ff0000'/>"
                               "<stop offset='0.996094' stop-color='#0000ff'/>"),
                      std::string::npos)
                << svg;
        else
            EXPECT_EQ(svgcheck::count(svg, "<stop "), 6u) << svg;
        EXPECT_WELL_FORMED(svg);
    }
    // A brush that is no colour scale makes nothing.
    FakeSurface surface;
    // The handle comes back even though no brush is made, so it takes getBrush to see that nothing
    // was stored.
    EXPECT_EQ(sink.addZColor(int(0xfffe0004u), &surface), int(0xfffe0004u));
    EXPECT_EQ(sink.getBrush(int(0xfffe0004u)), nullptr);
}

TEST_F(Brushes, SurfaceFacePaintsThroughItsPlane) {
    FakeSurface surface;
    sink.addTransformedZColor(int(0xfffe0005u), &surface);
    fillSquare(int(0xfffe0005u));
    fillSquare(int(0xfffe0005u));  // same plane: same transformed brush
    surface.changed = true;
    fillSquare(int(0xfffe0005u));
    const std::string svg = document();
    EXPECT_EQ(svgcheck::count(svg, "gradientTransform='matrix("), 3u) << svg;
    EXPECT_NE(svg.find("x1='0' y1='0' x2='256' y2='0'"), std::string::npos);
    expectSound(svg);
}

TEST_F(Brushes, PatternsFromPixelsAndFiles) {
    const int pixels[] = {kRed, kBlue, kBlue, kRed};
    // Width 2 and height 2 become the tile size and 3, 4 its offset; the four pixels travel inside
    // the document as a PNG data URI.
    sink.patternColor(int(0xfffe0006u), IntArray(pixels, 4), 2, 2, 3, 4);
    fillSquare(int(0xfffe0006u));
    std::string svg = svgcheck::withoutNumbers(document());
    EXPECT_NE(svg.find("<pattern id='bN' patternUnits='userSpaceOnUse' x='3' y='4' width='2' "
                       "height='2'><image x='0' y='0' width='2' height='2' "
                       "xlink:href='data:image/png;base64,"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("fill='url(#bN)'"), std::string::npos);

    DrawArea* tile = createDrawArea();
    tile->setSize(7, 5, 0x00ff00);
    const std::string path = svgcheck::tempPath(".png");
    ASSERT_TRUE(tile->outPNG(path.c_str()));
    tile->destroy();
    DrawSVGImpl files(canvas);
    // No size is passed, so the 7 by 5 tile checked below has to come from the PNG itself.
    files.patternColor2(int(0xfffe0007u), path.c_str(), 0, 0);
    // A file that cannot be opened and, next, a width of 0 make no pattern, which is why the
    // document holds just one.
    files.patternColor2(int(0xfffe0008u), "/nonexistent/tile.png", 0, 0);
    files.patternColor(int(0xfffe0009u), IntArray(pixels, 4), 0, 2, 0, 0);
    ulm::ostrstream out;
    files.writeDocument(out);
    svg = std::string(out.data(), size_t(out.length()));
    EXPECT_EQ(svgcheck::count(svg, "<pattern "), 1u) << svg;
    EXPECT_NE(svg.find("width='7' height='5'><image x='0' y='0' width='7' height='5'"),
              std::string::npos);
    EXPECT_WELL_FORMED(svg);
    std::remove(path.c_str());
}

TEST_F(Brushes, RelativeGradientFollowsTheDocumentSize) {
    const int stops[] = {0, kRed, 256, kBlue};
    sink.relativeGradientColor(int(0xfffe000au), IntArray(stops, 4), 0, 1, 0);
    const int profile[] = {0, 512, 256, 2048};
    sink.relativeLightingColor(int(0xfffe000bu), IntArray(profile, 4), IntArray(nullptr, 0), kRed,
                               90, 0.5, 1);
    fillSquare(int(0xfffe000au));
    fillSquare(int(0xfffe000bu));
    const std::string svg = document();
    // No call gives a length in pixels: it comes from the 200 by 100 page. Angle 0 with factor 1
    // spans the full height, 0 to 100. Angle 90 with factor 0.5 runs along x for 200 * 0.5 = 100
    // pixels and repeats.
    EXPECT_NE(svg.find("x1='0' y1='0' x2='0' y2='100' spreadMethod='pad'"), std::string::npos)
        << svg;
    EXPECT_NE(svg.find("x1='100' y1='0' x2='200' y2='0' spreadMethod='repeat'"), std::string::npos)
        << svg;
    expectSound(svg);
}

// Gradients and lighting drawn on a canvas and rendered from its SVG by
// rsvg-convert come out close to the raster picture.
TEST(SvgBrushRendering, GradientsMatchTheRasterPicture) {
    ASSERT_TRUE(svgcheck::haveTool("rsvg-convert")) << "rsvg-convert not installed";
    const int W = 160, H = 120;
    DrawArea* d = createDrawArea();
    d->enableVectorOutput();
    d->setSize(W, H, 0xffffff);
    // Centre and radii equal those of the ellipse drawn next, so the gradient ends on its edge.
    const int radial = d->radialGradientColor(50, 60, 40, 30, 0xffffff, 0x3366cc, false);
    d->circle(50, 60, 40, 30, kTransparent, radial);
    const int stops[] = {0, 0xffcc00, 128, 0xcc3300, 256, 0x660066};
    // The gradient's ends lie on the top and bottom of the rectangle, with the middle stop, 128 of
    // 256, at y = 60.
    d->rect(100, 10, 150, 110, kTransparent, d->linearGradientColor2(100, 10, 100, 110, IntArray(stops, 6), false), 0);
    const std::string svg = svgcheck::svgOf(d);
    EXPECT_WELL_FORMED(svg);
    EXPECT_LT(svgcheck::rasterVersusRendered(d, svg, "gradients"), 10);
    d->destroy();
}

}  // namespace
