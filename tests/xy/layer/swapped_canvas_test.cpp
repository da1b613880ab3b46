// Drawing in a layer's axis frame: a swapped chart exchanges x and y and
// the two depths on the way to the canvas; ribbons are flat or shaded side
// faces; clipTo narrows and hands back.
#include "xy/layer/swapped_canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "graphics/draw_area.h"

namespace {

struct CanvasDeleter {
    void operator()(DrawArea* d) const { d->destroy(); }
};

std::unique_ptr<DrawArea, CanvasDeleter> whiteCanvas() {
    std::unique_ptr<DrawArea, CanvasDeleter> d(createDrawArea());
    d->setSize(40, 30, 0xffffff);
    return d;
}

uint32_t rgb(DrawArea* d, int x, int y) { return uint32_t(d->getPixel(x, y)) & 0xffffff; }

TEST(SwappedCanvas, LinesAndFacesInTheAxisFrame) {
    struct Case {
        const char* name;
        bool swap;
        int onX, onY, offX, offY;
    } cases[] = {
        // A line along x at y = 10 from x = 5 to 25.
        {"plain: a horizontal line", false, 15, 10, 10, 15},
        {"swapped: a vertical line", true, 10, 15, 15, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = whiteCanvas();
        SwappedCanvas s(d.get(), c.swap, 0, 0);
        s.line(5, 10, 25, 10, 0x000000, 1);
        EXPECT_EQ(rgb(d.get(), c.onX, c.onY), 0x000000u);
        EXPECT_EQ(rgb(d.get(), c.offX, c.offY), 0xffffffu);
    }
    // The side face of a segment reaches back by the depths: x depth 0 and
    // y depth 8 along the axis frame are 8 right on a swapped canvas.
    auto d = whiteCanvas();
    SwappedCanvas s(d.get(), true, 0, 8);
    s.surface(10, 5, 20, 5, 0xff0000, 0xff0000);
    EXPECT_EQ(rgb(d.get(), 9, 15), 0xff0000u) << "between the segment at x 5 and its back at x 13";
    EXPECT_EQ(rgb(d.get(), 20, 15), 0xffffffu);
}

TEST(SwappedCanvas, RibbonCoversTheSegmentAndItsBackEdge) {
    // The segment (5, 20)-(25, 20) of the axis frame with an 8 px y depth:
    // plain, the face is x 5..25, y 12..20; swapped, the segment is canvas
    // x 20, y 5..25 and the depth turns into 8 px to the right.
    struct Case {
        const char* name;
        bool swap;
        double brightness;
        uint32_t color;
        int inX, inY, outX, outY;
    } cases[] = {
        {"plain, full brightness", false, 1, 0xc86420, 15, 16, 15, 10},
        {"plain, half brightness", false, 0.5, 0x643210, 15, 16, 15, 22},
        {"swapped, full brightness", true, 1, 0xc86420, 24, 15, 18, 15},
        {"swapped, half brightness", true, 0.5, 0x643210, 24, 15, 24, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = whiteCanvas();
        SwappedCanvas s(d.get(), c.swap, 0, 8);
        s.ribbon(5, 20, c.brightness, 25, 20, c.brightness, 0xc86420);
        EXPECT_EQ(rgb(d.get(), c.inX, c.inY), c.color);
        EXPECT_EQ(rgb(d.get(), c.outX, c.outY), 0xffffffu);
    }
}

TEST(SwappedCanvas, RibbonShadesFromOneEndToTheOther) {
    // Brightness 0.25 at x 5 rising to 1 at x 35: each channel scales
    // linearly across the face.
    auto d = whiteCanvas();
    SwappedCanvas s(d.get(), false, 0, 10);
    s.ribbon(5, 25, 0.25, 35, 25, 1, 0xc8c8c8);
    for (int x = 8; x <= 32; x += 6) {
        SCOPED_TRACE(x);
        const double b = 0.25 + 0.75 * (x + 0.5 - 5) / 30;
        const int got = int(rgb(d.get(), x, 20) & 0xff);
        EXPECT_NEAR(got, 200 * b, 4);
    }
    EXPECT_EQ(rgb(d.get(), 20, 13), 0xffffffu) << "above the back edge at y 15";
}

TEST(SwappedCanvas, ClipToNarrowsAndHandsBackTheOldClip) {
    auto d = whiteCanvas();
    d->setClipRect(2, 3, 30, 25);
    SwappedCanvas s(d.get(), true, 0, 0);
    int rect[4] = {5, 0, 20, 40};  // axis frame: x 5..20 is canvas y
    s.clipTo(rect);
    const DrawArea::ClipRect now = d->getClipRect();
    EXPECT_EQ(now.left, 2);
    EXPECT_EQ(now.top, 5);
    EXPECT_EQ(now.right, 30);
    EXPECT_EQ(now.bottom, 20);
    EXPECT_EQ(rect[0], 2);
    EXPECT_EQ(rect[1], 3);
    EXPECT_EQ(rect[2], 30);
    EXPECT_EQ(rect[3], 25);
    s.setClip(rect);
    EXPECT_EQ(d->getClipRect().bottom, 25);
}

}  // namespace
