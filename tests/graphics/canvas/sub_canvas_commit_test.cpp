/*
 * Checks committing a sub-canvas to its parent at angles that are not multiples of 90 degrees,
 * where pixels are sampled and blended. The commit position is the top left corner of the turned
 * picture's bounding box, not of the picture itself. The tests paint a sub-canvas in plain
 * colours, commit it, and then compare the parent's words with positions and areas worked out by
 * trigonometry.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "graphics/canvas/sub_draw_area.h"
#include "tests/graphics/canvas_words.h"

namespace {

// How much of the pixel is covered by a red picture on white (0 to 1).
double redCover(uint32_t p) { return (255.0 - double((p >> 8) & 0xff)) / 255.0; }

// The bounds start inverted, so the first painted pixel sets all four; with nothing painted, left
// stays greater than right.
struct Painted {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
    double area = 0;
};

Painted measure(DrawAreaImpl& c) {
    Painted m;
    for (int y = 0; y < c.store().height(); ++y) {
        for (int x = 0; x < c.store().width(); ++x) {
            const double cover = redCover(c.store().row(y)[x]);
            // Area is summed before the threshold below, so faint edge pixels count towards it
            // without widening the bounds.
            m.area += cover;
            if (cover < 0.02) continue;
            m.left = std::min(m.left, x);
            m.right = std::max(m.right, x);
            m.top = std::min(m.top, y);
            m.bottom = std::max(m.bottom, y);
        }
    }
    return m;
}

TEST(SubCanvasCommit, TurnedPictureFillsItsBoundingBoxFromTheCorner) {
    const double angles[] = {30, 45, 135, 200, 300, -20};
    for (double angle : angles) {
        SCOPED_TRACE(angle);
        DrawAreaImpl parent;
        parent.setSize(120, 120, 0xffffff);
        std::unique_ptr<DrawArea> sub(parent.createSubArea(40, 20));
        sub->setBgColor(0xff0000);
        sub->commitToParent(30, 25, angle);
        const double t = angle * M_PI / 180;
        // The absolute values keep the box positive in every quadrant. At 30 degrees it is 34.64 +
        // 10 = 44.64 wide and 20 + 17.32 = 37.32 high, so the right edge is expected near 74.64
        // and the bottom near 62.32.
        const double boxW = std::fabs(std::cos(t) * 40) + std::fabs(std::sin(t) * 20);
        const double boxH = std::fabs(std::sin(t) * 40) + std::fabs(std::cos(t) * 20);
        const Painted m = measure(parent);
        EXPECT_NEAR(m.left, 30, 1);
        EXPECT_NEAR(m.top, 25, 1);
        EXPECT_NEAR(m.right, 30 + boxW, 1.5);
        EXPECT_NEAR(m.bottom, 25 + boxH, 1.5);
        // Bilinear sampling keeps the area of the picture.
        EXPECT_NEAR(m.area, 800, 800 * 0.02);
    }
}

TEST(SubCanvasCommit, PositiveAnglesTurnCounterClockwise) {
    DrawAreaImpl parent;
    parent.setSize(100, 100, 0xffffff);
    std::unique_ptr<DrawArea> sub(parent.createSubArea(40, 20));
    sub->setBgColor(0x0000ff);
    // Mark the sub-canvas's right end.
    for (int y = 0; y < 20; ++y) {
        for (int x = 30; x < 40; ++x) sub->pixel(x, y, 0xff0000);
    }
    sub->commitToParent(10, 10, 45);
    // The sub-canvas's centre lands in the middle of the box, its right
    // end up and to the right of it.
    const double s = std::sqrt(0.5);
    // The sub-canvas's own top left corner lands on the left side of the box, 40 * sin 45 = 28.28
    // below its top, so by is 38.28.
    const double bx = 10, by = 10 + s * 40;
    // y grows downwards, so a step along u goes right and up, and a step along v right and down.
    // The centre (20, 10) lands at (31, 31) and the red end (35, 10) at (42, 21).
    auto land = [&](double u, double v) {
        return std::pair<int, int>(int(std::lround(bx + s * u + s * v)),
                                   int(std::lround(by - s * u + s * v)));
    };
    const auto centre = land(20, 10), end = land(35, 10);
    EXPECT_EQ(uint32_t(parent.getPixel(centre.first, centre.second)), 0x0000ffu);
    EXPECT_EQ(uint32_t(parent.getPixel(end.first, end.second)), 0xff0000u);
    EXPECT_LT(end.second, centre.second);
    EXPECT_EQ(uint32_t(parent.getPixel(10, 10)), 0xffffffu);  // corner of the box stays
}

TEST(SubCanvasCommit, TransparentPixelsAndTheClipLeaveTheParentAlone) {
    DrawAreaImpl parent;
    parent.setSize(60, 60, 0x336699);
    std::unique_ptr<DrawArea> empty(parent.createSubArea(30, 30));
    // Nothing was painted on this sub-canvas, so even the blended edges must leave the parent's
    // words unchanged.
    empty->commitToParent(5, 5, 33);
    for (uint32_t p : wordsOf(parent)) ASSERT_EQ(p, 0x336699u);

    std::unique_ptr<DrawArea> sub(parent.createSubArea(30, 30));
    sub->setBgColor(0x000000);
    // The clip's right edge is inclusive: column 19 may be painted, column 20 may not.
    parent.setClipRect(0, 0, 19, 59);
    sub->commitToParent(5, 5, 33);
    for (int y = 0; y < 60; ++y) {
        for (int x = 20; x < 60; ++x) ASSERT_EQ(parent.store().row(y)[x], 0x336699u) << x << "," << y;
    }
    // Far outside and huge positions neither loop long nor overflow.
    parent.setClipRect(0, 0, 59, 59);
    sub->commitToParent(int(0x80000000u), 0x7fffffff, 33);
    sub->commitToParent(0x7fffff00, 0, 10);
}

}  // namespace
