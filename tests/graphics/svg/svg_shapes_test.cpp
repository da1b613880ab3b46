/*
 * Checks the SVG markup recorded for lines, joined lines, shapes, boxes and shaded triangles. The
 * SinkFixture tests draw straight into a DrawSVGImpl and compare its recorded pieces or its
 * finished document, while the SvgCanvasShapes tests draw on a DrawArea with vector output enabled
 * and read the document through svgOf. A simple shape is recorded as a definition with an id,
 * followed by a use element that carries its colours, which is why the expected strings come in
 * pairs.
 */
#include <gtest/gtest.h>

#include <string>

#include "graphics/draw_area.h"
#include "graphics/svg/draw_svg_impl.h"
#include "graphics/svg/svg_check.h"

namespace {

constexpr int kRed = 0xff0000, kBlue = 0x0000ff, kGreen = 0x00ff00;
constexpr int kTransparent = int(0xff000000u);

// A sink of its own over a canvas (colours resolve through it); body()
// is what was recorded, with identifier numbers replaced by N.
struct SinkFixture : ::testing::Test {
    DrawArea* canvas = createDrawArea();
    // Built from canvas, so it has to stay declared after it: members are initialised in the order
    // of declaration.
    DrawSVGImpl sink{canvas};
    ~SinkFixture() override { canvas->destroy(); }
    std::string body() { return svgcheck::recordedBody(sink); }
    std::string document() { return svgcheck::documentOf(sink); }
};

TEST_F(SinkFixture, LineIsShiftedToPixelCentres) {
    // Integer coordinates move by half a pixel, so 0 becomes 0.5 and 10 becomes 10.5. A width of 1
    // is left out of the markup, since it is SVG's default, while 3 is written as stroke-width.
    sink.line(0, 0, 10, 0, kRed, 1);
    sink.line(0, 0, 0, 10, kBlue, 3);
    EXPECT_EQ(body(),
              "<line id='bN' x1='0.5' y1='0.5' x2='10.5' y2='0.5'/><use xlink:href='#bN' "
              "stroke='#ff0000'/><line id='bN' x1='0.5' y1='0.5' x2='0.5' y2='10.5' "
              "stroke-width='3'/><use xlink:href='#bN' stroke='#0000ff'/>");
}

TEST_F(SinkFixture, JoinedLinesBecomeOnePolylineOrPolygon) {
    sink.joinedLine(0, 0, 10, 0, kRed, 1);
    // Starts where the previous segment ended, with the same colour and width, so it adds one
    // point to the open run instead of starting a new element.
    sink.joinedLine(10, 0, 10, 10, kRed, 1);
    const std::string open = body();
    EXPECT_EQ(open, "<polyline id='bN' points='0.5 0.5 10.5 0.5 10.5 10.5'/><use "
                    "xlink:href='#bN' stroke='#ff0000'/>");

    DrawSVGImpl closedSink(canvas);
    closedSink.joinedLine(0, 0, 10, 0, kRed, 1);
    closedSink.joinedLine(10, 0, 10, 10, kRed, 1);
    // Ends at the first point, 0,0, which turns the run into a polygon. The returning point is not
    // repeated: three segments give three points.
    closedSink.joinedLine(10, 10, 0, 0, kRed, 1);
    // Ends the run explicitly before its pieces are read directly from the sink.
    closedSink.completeJoinedLine();
    EXPECT_EQ(svgcheck::withoutNumbers(closedSink.bodyPieces()[0]),
              "<polygon id='bN' points='0.5 0.5 10.5 0.5 10.5 10.5'/>");
}

TEST_F(SinkFixture, JoinedLineBreaksAtAColourWidthOrGapChange) {
    sink.joinedLine(0, 0, 10, 0, kRed, 1);
    // Touches the previous segment at 10,0, yet the new colour forces a polyline of its own, which
    // therefore repeats that point as 10.5 0.5.
    sink.joinedLine(10, 0, 20, 0, kBlue, 1);   // colour
    sink.joinedLine(20, 0, 30, 0, kBlue, 2);   // width
    // Colour and width match the previous segment, but 31 is not its end at 30, so the run breaks
    // again. Four segments thus give four polylines.
    sink.joinedLine(31, 0, 40, 0, kBlue, 2);   // gap
    const std::string b = body();
    EXPECT_EQ(svgcheck::count(b, "<polyline"), 4u) << b;
    EXPECT_NE(b.find("points='10.5 0.5 20.5 0.5'"), std::string::npos) << b;
}

TEST_F(SinkFixture, ShapeOfTwoEdgeColoursWithoutFillIsOnePathPerEdge) {
    SVGShape* shape = new DrawSVGImpl::SVGShapeImpl;
    shape->addLine(0, 0, 10, 0, kRed);
    shape->addLine(10, 0, 10, 10, kBlue);
    shape->addLine(10, 10, 0, 0, kRed);
    EXPECT_GE(shape->write(&sink, kTransparent, false, false), 0);
    // The caller still owns the shape after write. The record is compared only after the delete,
    // so it must not depend on the shape.
    delete shape;
    // The first and third edges are both red but stay separate paths: edges are written in the
    // order they were added and are not gathered by colour.
    EXPECT_EQ(body(),
              "<path id='bN' stroke-linecap='butt' d='M0.5,0.5 L10.5,0.5'/><use xlink:href='#bN' "
              "stroke='#ff0000'/><path id='bN' stroke-linecap='butt' d='M10.5,0.5 L10.5,10.5'/>"
              "<use xlink:href='#bN' stroke='#0000ff'/><path id='bN' stroke-linecap='butt' "
              "d='M10.5,10.5 L0.5,0.5'/><use xlink:href='#bN' stroke='#ff0000'/>");
}

TEST_F(SinkFixture, PathsCloseWhenFilledOrWhenTheOutlineReturns) {
    struct Case {
        const char* name;
        int fill;
        bool returns;
        bool closed;
    } const cases[] = {{"filled, open outline", kGreen, false, true},
                       {"outline that returns", kTransparent, true, true},
                       {"outline that stays open", kTransparent, false, false}};
    // Two edges run from 0,0 through 10,0 to 10,10, and the optional third leads back to the
    // start. A fill closes the path even without that third edge; an unfilled outline gets its Z
    // only when it really returns.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DrawSVGImpl s(canvas);
        DrawSVGImpl::SVGShapeImpl shape;
        shape.addLine(0, 0, 10, 0, kRed);
        shape.addLine(10, 0, 10, 10, kRed);
        if (k.returns) shape.addLine(10, 10, 0, 0, kRed);
        shape.write(&s, k.fill, false, false);
        // The first piece is the path definition; the colours are in the use element after it.
        const std::string path = s.bodyPieces()[0];
        EXPECT_EQ(path.find(" Z'") != std::string::npos, k.closed) << path;
    }
}

TEST_F(SinkFixture, EmptyShapesAndPolygonsRecordNothing) {
    DrawSVGImpl::SVGShapeImpl shape;
    // With nothing to draw, write and polygon both return -1 and leave the record empty, where the
    // two-colour shape above got a value of 0 or more.
    EXPECT_EQ(shape.write(&sink, kRed, false, false), -1);
    EXPECT_EQ(sink.polygon(DoubleArray(nullptr, 0), DoubleArray(nullptr, 0), kRed, kRed), -1);
    EXPECT_TRUE(sink.bodyPieces().empty());
}

TEST_F(SinkFixture, BoxesByColoursAndRadii) {
    struct Case {
        const char* name;
        int r, side, fill;
        const char* expected;
    } const cases[] = {
        {"one colour covers whole pixels", 0, kRed, kRed,
         "<rect id='bN' x='10' y='20' width='21' height='11'/><use xlink:href='#bN' "
         "fill='#ff0000'/>"},
        {"edge and fill, rounded", 5, kBlue, kRed,
         "<rect id='bN' x='10.5' y='20.5' width='20' height='10' rx='5'/><use xlink:href='#bN' "
         "fill='#ff0000' stroke='#0000ff'/>"},
        {"transparent edge shrinks to the inside", 0, kTransparent, kRed,
         "<rect id='bN' x='11' y='21' width='19' height='9'/><use xlink:href='#bN' "
         "fill='#ff0000'/>"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DrawSVGImpl s(canvas);
        // Both corners are inclusive: x from 10 to 30 covers 21 pixels and y from 20 to 30 covers
        // 11. A stroked box runs through pixel centres, so it starts at 10.5 and is 20 by 10.
        // Leaving out a transparent edge takes one pixel off every side, giving 19 by 9 from
        // 11,21.
        s.box(10, 20, 30, 30, k.r, k.r, k.r, k.r, k.side, k.side, k.side, k.side, k.fill);
        std::string all;
        for (const std::string& piece : s.bodyPieces()) all += piece;
        EXPECT_EQ(svgcheck::withoutNumbers(all), k.expected);
    }
}

TEST_F(SinkFixture, BoxWithSidesOfDifferentColoursOutlinesEachSide) {
    // Only the first radius is non-zero, and blue differs from the other three sides, so the box
    // cannot be written as a single stroked rect.
    sink.box(0, 0, 40, 20, 4, 0, 0, 0, kRed, kBlue, kRed, kRed, kGreen);
    const std::string svg = document();
    // The filled rounded path, then one path per edge; the top-left corner
    // blends its two sides through a gradient.
    EXPECT_NE(svg.find("<path id='b"), std::string::npos);
    EXPECT_NE(svg.find("<linearGradient"), std::string::npos) << svg;
    // One path for the fill and four for the edges make five; the lower bound leaves room for
    // extra pieces at the rounded corner.
    EXPECT_GE(svgcheck::count(svg, "stroke-linecap='butt' d='M"), 5u) << svg;
    EXPECT_WELL_FORMED(svg);
}

TEST_F(SinkFixture, FlatShadedTriangleIsOnePlainPolygon) {
    // Every corner is an x, a y and a shade. Equal shades of 1 need no gradient and leave the base
    // colour as it is, so plain red is expected. The path starts at the third corner, 0,10, and
    // returns to it.
    sink.shadedTriangle(0, 0, 1, 10, 0, 1, 0, 10, 1, kRed);
    EXPECT_EQ(body(), "<path id='bN' stroke-linecap='butt' d='M0.5,10.5 L0.5,0.5 L10.5,0.5 "
                      "L0.5,10.5 Z'/><use xlink:href='#bN' fill='#ff0000'/>");
}

TEST_F(SinkFixture, ShadedTrianglesShareOneShadingRamp) {
    sink.shadedTriangle(0, 0, 0.5, 10, 0, 1.5, 0, 10, 1, kRed);
    sink.shadedTriangle(20, 0, 1, 30, 0, 2, 20, 10, 0.2, kBlue);
    // The three points lie on one diagonal, so the triangle has no area and must add neither a
    // path nor a gradient to the counts below.
    sink.shadedTriangle(0, 0, 1, 1, 1, 1, 2, 2, 1, kBlue);  // degenerate: nothing
    const std::string svg = document();
    EXPECT_EQ(svgcheck::count(svg, "<linearGradient id="), 3u) << svg;  // the ramp and two copies
    // The ramp itself is defined once although the triangles have different base colours; the two
    // copies differ in their gradientTransform, one for each visible triangle.
    EXPECT_EQ(svgcheck::count(svg, "x2='2048.5'"), 1u);
    EXPECT_EQ(svgcheck::count(svg, "gradientTransform='matrix("), 2u);
    EXPECT_EQ(svgcheck::count(svg, "<path "), 2u);
    EXPECT_WELL_FORMED(svg);
}

TEST(SvgCanvasShapes, AntialiasedShapesAreRecordedAndHardOnesAreNot) {
    for (bool antiAlias : {true, false}) {
        SCOPED_TRACE(antiAlias);
        DrawArea* d = createDrawArea();
        d->enableVectorOutput();
        d->setSize(100, 100, 0xffffff);
        d->setAntiAlias(antiAlias, 0);
        d->circle(50, 50, 30, 20, kRed, kBlue);
        const double x[] = {10, 90, 50}, y[] = {10, 10, 90};
        d->polygon(DoubleArray(x, 3), DoubleArray(y, 3), kBlue, kTransparent);
        const std::string svg = svgcheck::svgOf(d);
        // The arc command carries the radii 30 and 20 of the ellipse. It must be there with
        // anti-aliasing on and absent with it off.
        EXPECT_EQ(svg.find(" A30,20 0 0 1 ") != std::string::npos, antiAlias) << svg;
        // The circle and the polygon make two paths; with anti-aliasing off neither leaves one,
        // but the document must still be well formed.
        EXPECT_EQ(svgcheck::count(svg, "<path "), antiAlias ? 2u : 0u) << svg;
        EXPECT_WELL_FORMED(svg);
        d->destroy();
    }
}

TEST(SvgCanvasShapes, FanPolygonIsAFilledFace) {
    DrawArea* d = createDrawArea();
    d->enableVectorOutput();
    d->setSize(100, 100, 0xffffff);
    const double x[] = {10, 90, 50}, y[] = {10, 10, 90};
    d->fanPolygon(DoubleArray(x, 3), DoubleArray(y, 3), kRed);
    const std::string svg = svgcheck::svgOf(d);
    // The background is white, so the one red fill can only come from the polygon; the next check
    // makes sure that no red outline comes with it.
    EXPECT_EQ(svgcheck::count(svg, "fill='#ff0000'"), 1u) << svg;
    EXPECT_EQ(svgcheck::count(svg, "stroke='#ff0000'"), 0u) << svg;
    EXPECT_WELL_FORMED(svg);
    d->destroy();
}

TEST(SvgCanvasShapes, RoundedBoxIsRecordedOnce) {
    DrawArea* d = createDrawArea();
    d->enableVectorOutput();
    d->setSize(100, 60, 0xffffff);
    d->rect(10, 10, 80, 50, kBlue, kRed, 0);
    const std::string flat = svgcheck::svgOf(d);
    // Edge and fill belong to one rect, so a third rect, or any path, would mean that the box was
    // recorded twice.
    EXPECT_EQ(svgcheck::count(flat, "<rect "), 2u) << flat;  // background and the box
    EXPECT_EQ(svgcheck::count(flat, "<path "), 0u) << flat;
    d->destroy();
}

}  // namespace
