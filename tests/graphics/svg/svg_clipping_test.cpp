/*
 * Drives the SVG recorder with clips, rounded corners, resizes, merges, sub-canvases and shadows,
 * and checks the text and the picture that come out. Some tests feed a DrawSVGImpl directly and
 * read either the body recorded so far or the finished document; the others draw on a canvas with
 * vector output on and read it through svgOf. Exact text is compared after identifier numbers are
 * replaced by N, because those numbers change from one document to the next. Where the look
 * matters, rsvg-convert renders the document and its pixels are tested or measured against the
 * canvas's own raster picture.
 */
#include <gtest/gtest.h>

#include <string>

#include "graphics/data_symbol.h"
#include "graphics/draw_area.h"
#include "graphics/svg/draw_svg_impl.h"
#include "graphics/svg/svg_check.h"

namespace {

constexpr int kRed = 0xff0000;

// The string is built from pointer and length, so it does not rely on a terminating zero in the
// stream's buffer.
std::string documentOf(DrawSVGImpl& sink) {
    ulm::ostrstream out;
    sink.writeDocument(out);
    return std::string(out.data(), size_t(out.length()));
}

// Reading the body is not passive: recordedBody first completes a pending joined line in the sink,
// so a call in the middle of a test influences what is recorded after it.
std::string bodyOf(DrawSVGImpl& sink) { return svgcheck::recordedBody(sink); }

// The canvas is there for the sinks' constructors. Sinks are locals of the test bodies, so they
// are gone before the fixture's destructor destroys the canvas.
struct Clipping : ::testing::Test {
    DrawArea* canvas = createDrawArea();
    ~Clipping() override { canvas->destroy(); }
};

TEST_F(Clipping, ClipRectangleOpensAGroupOnlyWhenSmallerThanThePicture) {
    DrawSVGImpl sink(canvas);
    sink.setSize(100, 50, 0xffffff);
    // Corners are inclusive: 0..99 by 0..49 is the whole 100x50 picture, so no group is expected.
    sink.setClipRect(0, 0, 99, 49);
    EXPECT_EQ(bodyOf(sink), "");
    sink.setClipRect(10, 5, 59, 44);
    sink.line(0, 0, 99, 49, kRed, 1);
    // Going back to the full rectangle closes the open group; the expected text below ends in </g>
    // because of this call.
    sink.setClipRect(0, 0, 99, 49);
    // The line keeps its full length, with each coordinate moved by half a pixel (99 becomes
    // 99.5). The group does the clipping, not the coordinates.
    EXPECT_EQ(bodyOf(sink), "<g clip-path='url(#bN)'><line id='bN' x1='0.5' y1='0.5' x2='99.5' "
                            "y2='49.5'/><use xlink:href='#bN' stroke='#ff0000'/></g>");
    // The clip path's definition appears only in the finished document, since the body matched
    // above has none. Inclusive corners give its size: 59-10+1 = 50 and 44-5+1 = 40.
    const std::string svg = documentOf(sink);
    EXPECT_NE(svg.find("<clipPath id='b"), std::string::npos);
    EXPECT_NE(svg.find("<rect x='10' y='5' width='50' height='40'/></clipPath>"), std::string::npos);
    EXPECT_WELL_FORMED(svg);
}

TEST_F(Clipping, RoundedCornersClipTheWholeBody) {
    DrawSVGImpl sink(canvas);
    sink.setSize(200, 100, 0xeeeeee);
    sink.line(0, 0, 199, 99, kRed, 1);
    // Called after the line is recorded, yet the clip has to enclose that line too, so the group
    // can only be placed when the document is written.
    sink.roundCorners(10, 10, 10, 10, 0xffffff);
    const std::string svg = svgcheck::withoutNumbers(documentOf(sink));
    const size_t outside = svg.find("<rect id='bN' x='0%' y='0%' width='100%' height='100%'/>"
                                    "<use xlink:href='#bN' fill='#ffffff'/>");
    // The outline starts on the left edge one radius above the bottom, 100-10 = 90, and goes up to
    // the top left arc of radius 10.
    const size_t clip = svg.find("<clipPath id='pN'><path d='M0,90 L0,10 A10,10 0 0 1 10,0 ");
    const size_t root = svg.find("<g font-family=");
    const size_t group = svg.find("<g clip-path='url(#pN)'>");
    ASSERT_NE(outside, std::string::npos) << svg;
    ASSERT_NE(clip, std::string::npos) << svg;
    // The outside colour must come before the clipped group: drawn inside it, the fill would be
    // cut off at the very corners it has to cover.
    EXPECT_LT(outside, clip);
    EXPECT_LT(clip, root);
    EXPECT_LT(root, group);
    EXPECT_NE(svg.find("stroke='#ff0000'/></g></g></svg>"), std::string::npos) << svg;
    EXPECT_WELL_FORMED(svg);
}

TEST_F(Clipping, ResizeScalesEverythingRecordedSoFar) {
    DrawSVGImpl sink(canvas);
    sink.setSize(100, 100, 0xffffff);
    // This joined line is still pending when the resize arrives. It has to land inside the scaled
    // group, because its points are in the old coordinates.
    sink.joinedLine(0, 0, 50, 50, kRed, 1);
    sink.resize(200, 50);
    sink.line(0, 0, 10, 0, kRed, 1);
    // Scale factors are new size over old: 200/100 = 2 and 50/100 = 0.5.
    EXPECT_EQ(bodyOf(sink).rfind("<g transform='scale(2,0.5)'><polyline ", 0), 0u);
    // A line drawn after the resize is already in new coordinates, so it must follow the closing
    // tag and stay unscaled.
    EXPECT_NE(bodyOf(sink).find("</g><line"), std::string::npos);
    EXPECT_NE(documentOf(sink).find("viewBox='0 0 200 50'"), std::string::npos);

    // With a size of 0 there is no scale factor to compute (10/0), and the resize must leave the
    // body empty.
    DrawSVGImpl empty(canvas);
    empty.setSize(0, 0, 0xffffff);
    empty.resize(10, 10);
    EXPECT_EQ(bodyOf(empty), "");
}

TEST_F(Clipping, MergedCanvasIsOneSymbolUsedTwice) {
    DrawSVGImpl target(canvas), source(canvas);
    target.setSize(100, 100, 0xffffff);
    source.setSize(20, 10, 0xff000000);
    // The gradient is registered under its number before the polygon names that number as its
    // fill. The merged symbol has to bring this definition along into the target.
    source.linearGradientColor(int(0xfffe0001u), 0, 0, 20, 0, kRed, 0x0000ff, false);
    const double x[] = {0, 20, 20}, y[] = {0, 0, 10};
    source.polygon(DoubleArray(x, 3), DoubleArray(y, 3), kRed, int(0xfffe0001u));
    target.merge(&source, 5, 5, 20, 10, 0);
    // The second merge reuses the symbol of the first and differs only in place and transparency:
    // 128 leaves an opacity of (255-128)/255 = 0.498, the alpha factor in the matrix expected
    // below.
    target.merge(&source, 50, 50, 20, 10, 128);
    const std::string svg = documentOf(target);
    EXPECT_EQ(svgcheck::count(svg, "<symbol id='g"), 1u);
    EXPECT_EQ(svgcheck::count(svg, "<use x="), 2u);
    EXPECT_NE(svg.find("values='1 0 0 0 0 0 1 0 0 0 0 0 1 0 0 0 0 0 0.498 0'"), std::string::npos);
    // The symbol keeps the source's own 20x10 coordinates; turning off the aspect ratio lets a use
    // of another shape stretch it.
    EXPECT_NE(svg.find("viewBox='0 0 20 10' preserveAspectRatio='none'"), std::string::npos);
    // Both documents define everything they refer to.
    for (const std::string& doc : {svg, documentOf(source)}) {
        EXPECT_WELL_FORMED(doc);
        const auto defined = svgcheck::ids(doc);
        // Exactly one definition per reference: none would leave the paint or symbol unresolved,
        // two would make the reference ambiguous.
        for (const std::string& ref : svgcheck::references(doc)) EXPECT_EQ(defined.count(ref), 1u) << ref;
    }
    target.merge(&target, 0, 0, 100, 100, 0);  // itself: moves nothing
    target.merge(nullptr, 0, 0, 1, 1, 0);
    EXPECT_WELL_FORMED(documentOf(target));
}

TEST_F(Clipping, CommittedSubCanvasIsRotatedAboutItsCorner) {
    DrawSVGImpl parent(canvas), sub(canvas);
    sub.setSize(30, 12, 0xff000000);
    sub.line(0, 5, 29, 5, kRed, 1);
    parent.commitSubArea(&sub, 10, 20, 90);
    // The angle changes sign because SVG's y axis points down, where a positive rotation turns
    // clockwise. The turn is about (10,20), the corner where the sub-canvas is placed, and 30x12
    // is its size before turning.
    EXPECT_NE(bodyOf(parent).find("<use x='10' y='20' width='30' height='12' xlink:href='#gN' "
                                  "transform='rotate(-90,10,20)'/>"),
              std::string::npos)
        << bodyOf(parent);
    EXPECT_WELL_FORMED(documentOf(parent));
}

// Takes the same route through the canvas interface. The sub-canvas is destroyed before the
// document is read, so what it committed must outlive it in the parent.
TEST(SvgSubCanvas, TextOnASubCanvasReachesTheParentDocument) {
    DrawArea* d = createDrawArea();
    d->enableVectorOutput();
    d->setSize(120, 80, 0xffffff);
    DrawArea* sub = d->createSubArea(40, 20);
    ASSERT_NE(sub, nullptr);
    sub->line(0, 10, 39, 10, kRed, 1);
    sub->commitToParent(60, 40, 90);
    sub->destroy();
    const std::string svg = svgcheck::svgOf(d);
    EXPECT_EQ(svgcheck::count(svg, "<symbol "), 1u) << svg;
    EXPECT_NE(svg.find("rotate(-90,"), std::string::npos) << svg;
    EXPECT_WELL_FORMED(svg);
    d->destroy();
}

}  // namespace

namespace {

// The shadow filter as rsvg-convert renders it: the picture moved into the
// grown view box, a blurred grey copy below and to the right.
TEST(SvgShadowRendering, ShadowFallsBehindAndBelowThePicture) {
    ASSERT_TRUE(svgcheck::haveTool("rsvg-convert")) << "rsvg-convert not installed";
    DrawArea* canvas = createDrawArea();
    DrawSVGImpl sink(canvas);
    sink.setSize(100, 100, 0x3366cc);
    sink.dropShadow(0x808080, 5, 5, 10, 0xffffff);
    ulm::ostrstream out;
    sink.writeDocument(out);
    const std::string svg(out.data(), size_t(out.length()));
    // The shadow grows the 100x100 picture to 120x120 units, so rendering at 120x120 makes one
    // pixel one unit and the coordinates below can be read directly.
    const imagecheck::RgbaImage image =
        svgcheck::render(svg, 120, 120);
    ASSERT_TRUE(image.ok);
    auto rgb = [&](int x, int y) { return image.at(x, y) & 0xffffff; };
    // The picture, moved by (5, 5); filters blend in linear RGB, so allow
    // a step of rounding.
    EXPECT_NEAR(double(rgb(60, 60) >> 16), 0x33, 2);
    EXPECT_NEAR(double(rgb(60, 60) & 0xff), 0xcc, 2);
    // Moved by 5, the picture covers columns 5 to 104; column 104 is its last and must still have
    // the full colour.
    EXPECT_EQ(rgb(104, 60), rgb(60, 60) );
    EXPECT_EQ(rgb(2, 2), 0xffffffu);      // outside colour
    // Column 108 is just past the picture but within the shadow, which is offset by 10 and ends
    // near 109. The blur mixes grey with the white outside there, hence a range and not one value.
    const uint32_t shadow = rgb(108, 60);  // right of the picture
    EXPECT_LT(shadow & 0xff, 0xf0u);
    EXPECT_GT(shadow & 0xff, 0x60u);
    EXPECT_EQ(shadow >> 16, shadow & 0xff);  // grey
    canvas->destroy();
}

}  // namespace

namespace {

// Vector output is turned on before setSize, so the size and background reach a recorder that
// already exists. The caller destroys the canvas.
DrawArea* vectorCanvas(int w, int h, int bg) {
    DrawArea* d = createDrawArea();
    d->enableVectorOutput();
    d->setSize(w, h, bg);
    return d;
}

// The canvas operations that act on the whole picture reach the document.
TEST(SvgCanvasWholePicture, MergeCloneResizeAndBlocks) {
    DrawArea* target = vectorCanvas(200, 120, 0xffffff);
    DrawArea* source = vectorCanvas(40, 30, int(0xff000000u));
    source->circle(20, 15, 12, 12, 0x000000, source->linearGradientColor(0, 0, 40, 0, kRed, 0x0000ff, false));
    target->merge(source, 10, 10, 7, 0);
    target->merge(source, 60, 10, 7, 100);
    // The clone is twice the source's 40x30 size. It still has to share the one symbol, with the
    // new size given on its use element.
    source->clone(target, 110, 10, 7, 80, 60, 1, 1);
    const int block[] = {kRed, kRed, 0x00ff00, 0x00ff00};
    // Four pixels at a row width of 2 make the 2x2 image expected at (5,100).
    target->putPixels(IntArray(block, 4), 2, 5, 100);
    std::string svg = svgcheck::svgOf(target);
    EXPECT_EQ(svgcheck::count(svg, "<symbol id='g"), 1u) << svg;
    EXPECT_EQ(svgcheck::count(svg, "xlink:href='#g"), 3u);
    EXPECT_NE(svg.find("width='80' height='60' xlink:href='#g"), std::string::npos);
    EXPECT_NE(svg.find("<image x='5' y='100' width='2' height='2'"), std::string::npos);
    target->resize(400, 60, 1, 1);
    svg = svgcheck::svgOf(target);
    EXPECT_NE(svg.find("viewBox='0 0 400 60'"), std::string::npos);
    // 400/200 = 2 and 60/120 = 0.5; what was recorded before the resize is wrapped in this scale.
    EXPECT_NE(svg.find("<g transform='scale(2,0.5)'>"), std::string::npos);
    for (const std::string& doc : {svg, svgcheck::svgOf(source)}) {
        EXPECT_WELL_FORMED(doc);
        const auto defined = svgcheck::ids(doc);
        for (const std::string& ref : svgcheck::references(doc))
            EXPECT_EQ(defined.count(ref), 1u) << "#" << ref;
    }
    source->destroy();
    target->destroy();
}

// The canvas's drop shadow and rounded corners, rendered from the document,
// come out close to the raster picture.
TEST(SvgCanvasWholePicture, ShadowAndCornersMatchTheRasterPicture) {
    ASSERT_TRUE(svgcheck::haveTool("rsvg-convert")) << "rsvg-convert not installed";
    DrawArea* d = vectorCanvas(140, 90, 0xddeeff);
    d->rect(10, 10, 129, 79, 0x336699, 0xffffff, 0);
    d->line(20, 70, 120, 20, kRed, 3);
    d->roundCorners(12, 12, 12, 12, 0xffffff);
    d->dropShadow(0x808080, 5, 5, 8, 0xffffff);
    // Read only after dropShadow, which enlarges the canvas. The document's view box has to agree
    // with this grown size.
    const int W = d->getWidth(), H = d->getHeight();
    const std::string svg = svgcheck::svgOf(d);
    EXPECT_WELL_FORMED(svg);
    EXPECT_NE(svg.find("viewBox='0 0 " + std::to_string(W) + " " + std::to_string(H) + "'"),
              std::string::npos)
        << W << "x" << H << " " << svg.substr(0, 400);
    // The limit is on a 0 to 255 channel scale and leaves room for different smoothing and blur.
    // An unreadable picture or a size mismatch yields 1e9, so those fail here too.
    EXPECT_LT(svgcheck::rasterVersusRendered(d, svg, "shadow"), 14);
    d->destroy();
}

}  // namespace

namespace {

// A data symbol is prepared once on a sub-canvas and stamped by cloning: the
// document holds its picture once as a symbol and one use per point.
TEST(SvgCanvasWholePicture, DataSymbolsAreOneSymbolUsedPerPoint) {
    DrawArea* d = vectorCanvas(160, 120, 0xffffff);
    ulm::DataSymbol symbol;
    symbol.setSymbol(2, 11, 0xcc3333, 0x000000, 1);  // diamond
    symbol.createImage(d);
    symbol.renderImage(d, -1, -1);
    const int points[][2] = {{20, 20}, {80, 60}, {140, 100}, {40, 90}};
    for (const auto& p : points) symbol.paint(d, p[0], p[1], 11, 11);
    const std::string svg = svgcheck::svgOf(d);
    EXPECT_EQ(svgcheck::count(svg, "<symbol id='g"), 1u) << svg;
    // Four points give four uses; preparing the symbol beforehand must not leave a fifth in the
    // document.
    EXPECT_EQ(svgcheck::count(svg, "xlink:href='#g"), 4u) << svg;
    EXPECT_WELL_FORMED(svg);
    const auto defined = svgcheck::ids(svg);
    for (const std::string& ref : svgcheck::references(svg)) EXPECT_EQ(defined.count(ref), 1u) << ref;
    EXPECT_LT(svgcheck::rasterVersusRendered(d, svg, "symbols"), 12);
    // The symbol is cleared while the canvas it was prepared for still exists.
    symbol.clear();
    d->destroy();
}

}  // namespace
