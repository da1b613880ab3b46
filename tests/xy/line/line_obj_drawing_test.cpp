// Any LineObj drawn column by column inside a box, and the fills between
// two of them, on a plain canvas.
#include "xy/line/line_obj_drawing.h"

#include <gtest/gtest.h>

#include <memory>

#include "graphics/draw_area.h"
#include "xy/line/multi_line.h"
#include "xy/layer/swapped_canvas.h"

namespace {

// The literal does not fit a positive int, so the cast makes the conversion explicit. The cases
// below pass this value where a colour is to be left undrawn.
constexpr int kNone = int(0xFF000000u);

// A canvas is given back through its own destroy() rather than delete. With this as the
// unique_ptr's deleter, it is released at the end of each loop pass or test.
struct CanvasDeleter {
    void operator()(DrawArea* d) const { d->destroy(); }
};

// The canvas starts out white, so a pixel that reads 0xffffff was not drawn on. The "draws
// nothing" cases depend on that, and on none of the drawing colours being white.
std::unique_ptr<DrawArea, CanvasDeleter> whiteCanvas() {
    std::unique_ptr<DrawArea, CanvasDeleter> d(createDrawArea());
    d->setSize(60, 40, 0xffffff);
    return d;
}

// The mask drops the top byte, so results compare directly with plain 0xRRGGBB values.
uint32_t rgb(DrawArea* d, int x, int y) { return uint32_t(d->getPixel(x, y)) & 0xffffff; }

// Box 10..50 x 5..35; points in canvas pixels, read back plot-relative.
std::unique_ptr<MultiLine> flatLine(double y, bool gapInMiddle = false) {
    auto line = std::make_unique<MultiLine>();
    line->addPoint(10, y, 0);
    line->addPoint(30, y, 1);
    // A missing x adds no vertex; it marks the segment after (30, y) as a gap. The left half,
    // 10..30, therefore stays ordinary and only 30..50 takes the gap colour.
    if (gapInMiddle) line->addPoint(NoValue, 0, 2);
    line->addPoint(50, y, 3);
    // The offsets 10 and 5 are the box's corner. A line built at y = 20 then answers 20 - 5 = 15
    // when sampled, and drawing into the same box brings it back to canvas row 20.
    line->finish(10, 5, 40, 30);
    return line;
}

}  // namespace

TEST(DrawLineObj, DrawsInsideTheBoxInTheGivenColours) {
    struct Case {
        const char* name;
        int color, gapColor, width;
        bool gap;
        uint32_t left, right;
    };
    // The left colour is read at x = 20 and the right one at x = 40, one in each segment of the
    // line, so a gap can change only the second.
    const Case cases[] = {
        {"one colour", 0x0000ff, 0xff0000, 1, false, 0x0000ff, 0x0000ff},
        {"the gap segment in the gap colour", 0x0000ff, 0xff0000, 1, true, 0x0000ff, 0xff0000},
        {"a transparent gap colour leaves it out", 0x0000ff, kNone, 1, true, 0x0000ff, 0xffffff},
        {"negative width draws nothing", 0x0000ff, 0xff0000, -1, false, 0xffffff, 0xffffff},
        {"both transparent draw nothing", kNone, kNone, 1, false, 0xffffff, 0xffffff},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = whiteCanvas();
        // This clip differs from both the whole canvas and the 10..50 by 5..35 box. The checks at
        // the end of the loop can thus tell a clip that was put back from one that was merely
        // reset or left at the box.
        d->setClipRect(1, 2, 58, 37);
        auto line = flatLine(20, c.gap);
        SwappedCanvas canvas(d.get(), false, 0, 0);
        drawLineObj(canvas, line.get(), c.color, c.gapColor, c.width, 10, 5, 40, 30);
        EXPECT_EQ(rgb(d.get(), 20, 20), c.left);
        EXPECT_EQ(rgb(d.get(), 40, 20), c.right);
        const DrawArea::ClipRect clip = d->getClipRect();
        EXPECT_EQ(clip.left, 1);
        EXPECT_EQ(clip.top, 2);
        EXPECT_EQ(clip.right, 58);
        EXPECT_EQ(clip.bottom, 37);
    }
}

TEST(DrawLineObj, BoxesMostlyOffTheCanvasAreCheap) {
    // A box starting far left of the canvas: only the columns on the
    // canvas are read, so the line's query count stays small.
    class CountingLine : public LineObj {
    public:
        // The answer is the same for every x, so the count depends only on how many columns are
        // asked for. It also clears the gap flag, since a caller reads that after each query.
        double getYAt(double) override {
            ++calls;
            alternate = false;
            return 10;
        }
        long calls = 0;
    };
    auto d = whiteCanvas();
    SwappedCanvas canvas(d.get(), false, 0, 0);
    CountingLine line;
    // The box runs from -1000000000 to 40, so only about 41 of its columns lie on the canvas. The
    // limit of 200 leaves room for a few queries per column but not for a walk over the box.
    drawLineObj(canvas, &line, 0x000000, kNone, 1, -1000000000, 5, 1000000040, 30);
    EXPECT_LT(line.calls, 200);
    // The line's constant 10 counts from the box top at 5, which puts it on row 15.
    EXPECT_EQ(rgb(d.get(), 20, 15), 0x000000u);
    line.calls = 0;
    // The same object serves as both lines, so its counter adds up the queries for the two. That
    // is why the limit is twice the one above.
    fillBetweenLines(canvas, &line, &line, 0x000000, kNone, -1000000000, 5, 1000000040, 30);
    EXPECT_LT(line.calls, 400);
}

TEST(FillBetweenLines, OneColourAndTwo) {
    struct Case {
        const char* name;
        bool twoColours;
        uint32_t at;
    };
    for (const Case& c : {Case{"one colour", false, 0x00ff00}, Case{"colour for line 1 below", true, 0x0000ff}}) {
        SCOPED_TRACE(c.name);
        auto d = whiteCanvas();
        SwappedCanvas canvas(d.get(), false, 0, 0);
        auto high = flatLine(10), low = flatLine(30);
        // low lies below high on the screen: with line1 = low the fill is
        // the "below" colour.
        if (c.twoColours)
            fillBetweenLines2(canvas, low.get(), high.get(), 0xff0000, 0x0000ff, 0xff0000, 0x0000ff, 10, 5, 40, 30);
        else
            fillBetweenLines(canvas, low.get(), high.get(), 0x00ff00, 0x00ff00, 10, 5, 40, 30);
        // Row 20 is midway between the lines at 10 and 30, well clear of either edge of the fill.
        EXPECT_EQ(rgb(d.get(), 30, 20), c.at);
        EXPECT_EQ(rgb(d.get(), 30, 35), 0xffffffu) << "below both";
    }
}
