/*
 * Checks how computed colours (gradients, lighting, brightness, dashes, transforms) turn into SVG
 * paint. A test registers a brush in the sink under a colour number, then either searches the
 * document for its definition or fills a square with that number and reads the use elements it
 * produced. Registration has to come before painting, as the number alone says nothing about the
 * brush. The last test goes through the canvas instead, whose factories return the colours to
 * paint with.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "graphics/draw_area.h"
#include "graphics/svg/draw_svg_impl.h"
#include "graphics/svg/svg_check.h"

namespace {

constexpr int kRed = 0xff0000, kBlue = 0x0000ff;
// The top byte is transparency, so 0xff draws nothing.
constexpr int kTransparent = int(0xff000000u);
// Values starting with 0xfffe are looked up as registered brushes and not read as RGB. The tests
// pick this one themselves and reuse it.
constexpr int kNumber = int(0xfffe0100u);

struct ColourOps : ::testing::Test {
    // Declared ahead of the sink because members are initialised in order and the sink's
    // constructor takes the canvas.
    DrawArea* canvas = createDrawArea();
    DrawSVGImpl sink{canvas};
    ~ColourOps() override { canvas->destroy(); }
    std::string document() { return svgcheck::documentOf(sink); }
    // The use elements that fill a square with the colour.
    std::string paintOf(int colour) {
        const double x[] = {0, 10, 10, 0}, y[] = {0, 0, 10, 10};
        // The body grows with each call, so its length is noted first. The loop starts one piece
        // later to skip the polygon's shape definition, and the transparent outline adds no use of
        // its own.
        const size_t before = sink.bodyPieces().size();
        sink.polygon(DoubleArray(x, 4), DoubleArray(y, 4), kTransparent, colour);
        std::string all;
        for (size_t i = before + 1; i < sink.bodyPieces().size(); ++i) all += sink.bodyPieces()[i];
        return svgcheck::withoutNumbers(all);
    }
};

TEST_F(ColourOps, BrightnessAdjustmentAddsAnOverlay) {
    // Brightening lays white over the base colour and darkening lays black, both at 127/255 =
    // 0.498 for a factor of 2 or 0.5. A factor of 1 must add no overlay at all.
    struct Case {
        double factor;
        const char* expected;
    } const cases[] = {
        {2, "<use xlink:href='#bN' fill='#ff0000'/><use xlink:href='#bN' fill='#ffffff' "
            "fill-opacity='0.498'/>"},
        {0.5, "<use xlink:href='#bN' fill='#ff0000'/><use xlink:href='#bN' fill='#000000' "
              "fill-opacity='0.498'/>"},
        {1, "<use xlink:href='#bN' fill='#ff0000'/>"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.factor);
        EXPECT_EQ(sink.adjustBrightness(kNumber, kRed, k.factor), kNumber);
        EXPECT_EQ(paintOf(kNumber), k.expected);
    }
}

TEST_F(ColourOps, GradientDirectionsFollowAngleAndScale) {
    // Pairs of position and colour, with positions from 0 to 256; the array length counts
    // integers, not pairs.
    const int stops[] = {0, kRed, 256, kBlue};
    // Angle 0 runs downwards over 255 units from the pixel centre: 20.5+255 = 275.5. At 90 degrees
    // the gradient runs left, 10.5-255 = -244.5, whereas lighting runs right over 256 units with
    // no half-pixel shift, 10+256 = 266.
    struct Case {
        const char* name;
        std::function<void()> make;
        // The radial case draws a circle of radius 100 and squashes it by 50/100 = 0.5. The centre
        // is divided by that factor in advance, 60/0.5 = 120, so that it lands on 60 after
        // scaling.
        const char* expected;
    } const cases[] = {
        {"gradient down", [&] { sink.gradientColor2(kNumber, IntArray(stops, 4), 0, 1, 10, 20, false); },
         "x1='10.5' y1='20.5' x2='10.5' y2='275.5' spreadMethod='pad'"},
        {"gradient at 90 degrees",
         [&] { sink.gradientColor2(kNumber, IntArray(stops, 4), 90, 1, 10, 20, true); },
         "x1='10.5' y1='20.5' x2='-244.5' y2='20.5' spreadMethod='repeat'"},
        {"lighting at 90 degrees, no half-pixel shift",
         [&] {
             const int profile[] = {0, 512, 256, 2048};
             sink.lightingColor(kNumber, IntArray(profile, 4), IntArray(nullptr, 0), kRed, 90, 1,
                                10, 20, false);
         },
         "x1='10' y1='20' x2='266' y2='20'"},
        {"canvas-style linear gradient",
         [&] { sink.linearGradientColor(kNumber, 0, 0, 100, 0, kRed, kBlue, false); },
         "x1='0.5' y1='0.5' x2='100.5' y2='0.5' spreadMethod='pad' gradientUnits='userSpaceOnUse'>"
         "<stop offset='0' stop-color='#ff0000'/><stop offset='1' stop-color='#0000ff'/>"},
        {"radial gradient scaled vertically",
         [&] { sink.radialGradientColor(kNumber, 100, 60, 100, 50, kRed, kBlue, false); },
         "cx='100' cy='120' r='100' spreadMethod='pad' gradientUnits='userSpaceOnUse' "
         "gradientTransform='scale(1,0.5)'"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        k.make();
        const std::string svg = document();
        EXPECT_NE(svg.find(k.expected), std::string::npos) << svg;
        EXPECT_WELL_FORMED(svg);
    }
}

TEST_F(ColourOps, LightingProfileBecomesBlackAndWhiteStops) {
    // Pairs of position and light level, where 1024 leaves the colour as it is. Level 512 becomes
    // black at 1-512/1024 = 0.5 and 2048 becomes white at 1-1024/2048 = 0.5. At the middle,
    // 128/256 = 0.5, two almost transparent stops sit side by side so the switch from black to
    // white does not show.
    const int profile[] = {0, 512, 128, 1024, 256, 2048};
    sink.linearLightingColor(kNumber, IntArray(profile, 6), IntArray(nullptr, 0), kRed, 0, 0, 100,
                             0, false);
    const std::string svg = document();
    EXPECT_NE(svg.find("<stop offset='0' stop-color='#000000' stop-opacity='0.5'/>"
                       "<stop offset='0.5' stop-color='#000000' stop-opacity='0.001'/>"
                       "<stop offset='0.50001' stop-color='#ffffff' stop-opacity='0.000999'/>"
                       "<stop offset='1' stop-color='#ffffff' stop-opacity='0.5'/>"),
              std::string::npos)
        << svg;
    // The colour itself, then the overlay.
    EXPECT_EQ(paintOf(kNumber),
              "<use xlink:href='#bN' fill='#ff0000'/><use xlink:href='#bN' fill='url(#bN)'/>");
}

TEST_F(ColourOps, TransformedColourInvertsItsMatrix) {
    sink.linearGradientColor(int(0xfffe0001u), 0, 0, 100, 0, kRed, kBlue, false);
    // The matrix is fixed point with 4096 as 1, so 40960 is a shift of 10. The inverse written to
    // the gradient has -10, and its negative zeros are matched as text.
    sink.transformedColor(kNumber, int(0xfffe0001u), 4096, 0, 40960, 0, 4096, 0);
    EXPECT_EQ(paintOf(kNumber), "<use xlink:href='#bN' fill='url(#bN)'/>");
    const std::string svg = document();
    EXPECT_NE(svg.find("gradientTransform='matrix(1,-0,-0,1,-10,0)'"), std::string::npos) << svg;
    EXPECT_WELL_FORMED(svg);
}

TEST_F(ColourOps, ANumberRegisteredAgainPaintsWithTheNewBrush) {
    sink.dashLineColor(kNumber, kRed, 0x0505);
    sink.linearGradientColor(kNumber, 0, 0, 10, 0, kRed, kBlue, false);
    sink.linearGradientColor(kNumber, 0, 0, 20, 0, kBlue, kRed, false);
    const std::string svg = document();
    // The dash brush adds no gradient. Both gradients stay in the document although the second
    // took over the number, so anything painted earlier can still refer to the first.
    EXPECT_EQ(svgcheck::count(svg, "<linearGradient"), 2u);
    const size_t second = svg.find("x2='20.5'");
    ASSERT_NE(second, std::string::npos);
    // Searches backwards from the second gradient's end point, 20+0.5, to the id in the same tag;
    // the 4 skips id=' and the rest is cut at the closing quote below.
    const std::string id = svg.substr(svg.rfind("id='", second) + 4);
    const double x[] = {0, 10, 0}, y[] = {0, 0, 10};
    sink.polygon(DoubleArray(x, 3), DoubleArray(y, 3), kTransparent, kNumber);
    // The positions agree when the first url reference in the last piece is the one naming the
    // second gradient.
    EXPECT_EQ(sink.bodyPieces().back().find("url(#" + id.substr(0, id.find('\''))),
              sink.bodyPieces().back().find("url(#"));
}

TEST(SvgCanvasColours, EveryCanvasColourFactoryReachesTheSink) {
    DrawArea* d = createDrawArea();
    d->enableVectorOutput();
    d->setSize(100, 100, 0xffffff);
    const int stops[] = {0, kRed, 128, kTransparent, 256, kBlue};
    const int profile[] = {0, 512, 256, 1536};
    const int colours[] = {
        d->dashLineColor(kRed, 0x0404),
        d->gradientColor(0, 0, 100, 0, kRed, kBlue),
        d->gradientColor2(IntArray(stops, 6), 45, 1, 0, 0),
        d->linearGradientColor2(0, 0, 0, 100, IntArray(stops, 6), true),
        d->radialGradientColor(50, 50, 40, 20, kRed, kBlue, false),
        d->lightingColor(IntArray(profile, 4), IntArray(nullptr, 0), kRed, 30, 1, 0, 0),
        d->linearLightingColor(IntArray(profile, 4), IntArray(nullptr, 0), kBlue, 0, 0, 100, 0),
        d->radialLightingColor(IntArray(profile, 4), IntArray(nullptr, 0), kBlue, 50, 50, 30, 30),
        d->adjustBrightness(kRed, 1.5),
    };
    int y = 0;
    for (int c : colours) {
        // Border and fill share the colour, and steps of 10 with a height of 8 keep the nine
        // rectangles apart.
        d->rect(5, y, 95, y + 8, c, c, 0);
        y += 10;
    }
    d->line(0, 95, 99, 95, colours[0], 1);  // dashes show on strokes only
    const std::string svg = svgcheck::svgOf(d);
    EXPECT_WELL_FORMED(svg);
    for (const std::string& ref : svgcheck::references(svg))
        EXPECT_GE(svgcheck::ids(svg).count(ref), 1u) << "undefined #" << ref;
    // Seven factories make gradients, three plain or multi-stop linear, one radial and three
    // lighting; the dash and brightness colours make none.
    EXPECT_GE(svgcheck::count(svg, "Gradient id="), 7u) << svg;
    // 0x0404 means 4 on, 4 off. One occurrence is expected, from the line, so the rectangle
    // painted with the same colour must not carry the attribute.
    EXPECT_EQ(svgcheck::count(svg, "stroke-dasharray='4,4'"), 1u);
    d->destroy();
}

}  // namespace
