// Dash, pattern, transformed, brightness and zone brushes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "graphics/paint/brightness.h"
#include "graphics/paint/fake_brush_canvas.h"
#include "graphics/paint/raster_brushes.h"

namespace {

using brush_test::FakeCanvas;
using brush_test::kProbe;
using brush_test::probeColor;

// The word that stands for nothing painted: dash gaps give it, and so does a pattern brush with
// bad sizes.
constexpr uint32_t kT = 0xff000000u;

// Reads count pixels from left to right along row y and writes '.' for a gap, '#' for paint. The
// order matters, because the brush carries its place in the dash from one call to the next.
std::string onOff(ulm::DashLineBrush& b, int count, int y = 0) {
    std::string s;
    for (int x = 0; x < count; ++x) s += uint32_t(b.getColor(x, y)) == kT ? '.' : '#';
    return s;
}

TEST(DashLineBrush, PatternsAlongAPath) {
    struct Case {
        uint32_t code;
        const char* want;
    };
    // The runs go from the high byte to the low byte and alternate on, off, on, off. 0x01020304
    // gives one on, two off, three on, four off, then repeats after ten pixels. A zero run adds no
    // pixels, so 0x02010000 is two on, one off, while 0x00000001 has just an off run and paints
    // nothing. Code 0 falls back to five on, five off.
    const Case cases[] = {{0x02010000u, "##.##.##.##."},
                          {0, "#####.....#####....."},
                          {0x0505u, "#####.....#####"},  // the last two runs: five on, five off
                          {0x01020304u, "#..###....#..###...."},
                          {0x00000001u, "......"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ulm::DashLineBrush b(0x00ff0000u, c.code);
        EXPECT_EQ(onOff(b, int(std::string(c.want).size())), c.want);
    }
}

TEST(DashLineBrush, RestartsAfterAJumpAndHoldsOnARepeatedPixel) {
    ulm::DashLineBrush b(0x00ff0000u, 0x02010000u);
    // Leaves the brush on the second pixel of the two-pixel dash, at (1, 0).
    EXPECT_EQ(onOff(b, 2), "##");
    // The same pixel again does not advance the dash.
    EXPECT_EQ(uint32_t(b.getColor(1, 0)), 0x00ff0000u);
    // The third pixel of the pattern is its gap, so the repeated read before it must not have used
    // up a place.
    EXPECT_EQ(uint32_t(b.getColor(2, 1)), kT);  // a diagonal neighbour continues
    EXPECT_EQ(uint32_t(b.getColor(50, 50)), 0x00ff0000u);  // a jump restarts
    EXPECT_EQ(uint32_t(b.getColor(51, 50)), 0x00ff0000u);
    EXPECT_EQ(uint32_t(b.getColor(52, 50)), kT);
    // The step from y = 50 down to the lowest int does not fit in an int, so the distance test has
    // to cope with such a difference.
    EXPECT_EQ(uint32_t(b.getColor(2147483647, -2147483647 - 1)), 0x00ff0000u);
}

TEST(PatternBrush, TilesInEveryDirection) {
    const uint32_t tile[] = {1, 2, 3, 4};  // 2 x 2
    // The last two arguments place the tile's first pixel at (1, 1). Pixel (0, 0) is then at
    // offset (-1, -1), which wraps to column 1, row 1 and reads the value 4.
    ulm::PatternBrush b(tile, 2, 2, 1, 1);
    struct Case {
        int x, y;
        uint32_t want;
    };
    // Offsets left of or above the origin must wrap upwards, not give a negative remainder. For
    // the lowest int, x - 1 is odd and does not fit in an int; the answer is still column 1, and
    // with an even y offset that is the value 2.
    const Case cases[] = {{1, 1, 1}, {2, 1, 2}, {1, 2, 3}, {0, 0, 4}, {-1, -1, 1},
                          {-2147483647 - 1, 2147483647, 2}, {2147483647, 0, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(uint32_t(b.getColor(c.x, c.y)), c.want);
    }
}

TEST(PatternBrush, BadSizesPaintTransparent) {
    const uint32_t tile[] = {1, 2, 3, 4};
    struct Case {
        const uint32_t* pixels;
        int w, h;
    };
    // The array holds four words. If the width 65536 were accepted, x = -5 would wrap to column
    // 65531, far past its end.
    const Case cases[] = {{tile, 0, 2}, {tile, 2, 0}, {tile, -1, 4}, {tile, 65536, 1}, {nullptr, 2, 2}};
    for (const Case& c : cases) {
        ulm::PatternBrush b(c.pixels, c.w, c.h, 0, 0);
        EXPECT_EQ(uint32_t(b.getColor(0, 0)), kT);
        EXPECT_EQ(uint32_t(b.getColor(-5, 7)), kT);
    }
}

TEST(TransformedBrush, ReadsTheColourAtTheMappedPixel) {
    FakeCanvas canvas;
    // x' = x + y / 2 + 3, y' = y, in 1/4096.
    ulm::TransformedBrush b(canvas.view(), kProbe, 4096, 2048, 3 * 4096, 0, 4096, 0);
    // 10 + 20 / 2 + 3 = 23.
    EXPECT_EQ(uint32_t(b.getColor(10, 20)), probeColor(23, 20));
    // Here x' = -10 + 0.5 + 3 = -6.5, and rounding down gives -7; cutting towards zero would give
    // -6.
    EXPECT_EQ(uint32_t(b.getColor(-10, 1)), probeColor(-7, 1));  // -7.5 rounds down
    // The mapped x is about one and a half times the largest int.
    b.getColor(2147483647, 2147483647);
    EXPECT_EQ(canvas.lastX, 2147483647);  // clamped, not wrapped
}

TEST(BrightnessAdjustmentBrush, ScalesTheWrappedColour) {
    FakeCanvas canvas;
    ulm::BrightnessAdjustmentBrush b(canvas.view(), kProbe, 512);
    EXPECT_EQ(uint32_t(b.getColor(200, 100)), ulm::scaleBrightness(probeColor(200, 100), 512));
    // Transparent is a marker, not a black to be scaled, so it has to come through unchanged at a
    // different factor as well.
    ulm::BrightnessAdjustmentBrush t(canvas.view(), kT, 2048);
    EXPECT_EQ(uint32_t(t.getColor(1, 1)), kT);
}

// A split line that counts its property reads and its destruction. The counters belong to the
// test, because the object deletes itself in destroy() and could not be asked afterwards. It must
// therefore be made with new, and the counters must outlive the brush.
class FakeSplit : public ulm::SplitLine {
public:
    FakeSplit(bool vertical, bool firstHigh, double position, int* destroyed, int* reads)
        : vertical_(vertical), firstHigh_(firstHigh), position_(position), destroyed_(destroyed), reads_(reads) {}
    void destroy() override {
        ++*destroyed_;
        delete this;
    }
    // The comma operator counts the read first and then returns the value.
    bool isVertical() override { return ++*reads_, vertical_; }
    bool isFirstColorHigh() override { return ++*reads_, firstHigh_; }
    double getPosition() override { return ++*reads_, position_; }

private:
    bool vertical_, firstHigh_;
    double position_;
    int *destroyed_, *reads_;
};

TEST(XYZoneBrush, SplitsByTheLineReadOnce) {
    struct Case {
        const char* name;
        bool vertical, firstHigh;
        double position;
        int x, y;
        uint32_t want;
    };
    const uint32_t a = 0x00aa0000u, b = 0x000000bbu;
    // With vertical false the x coordinate is compared, otherwise y. A pixel beyond the position
    // takes the first colour when firstHigh is set, and a pixel at it takes the second: 11 is
    // beyond 10.7, 10 is not. For -0.5, pixel 0 is beyond the line, so the position must not be
    // cut to 0. NaN and 1e300 fit no int and need a fixed answer.
    const Case cases[] = {
        {"x above", false, true, 10.7, 11, 0, a},  {"x at", false, true, 10.7, 10, 99, b},
        {"y above", true, true, 10.0, 0, 11, a},   {"y at", true, true, 10.0, 99, 10, b},
        {"swapped", false, false, 10.0, 11, 0, b}, {"swapped low", false, false, 10.0, 3, 0, a},
        {"negative", true, true, -0.5, 0, 0, a},   {"NaN position", false, true, std::nan(""), 1, 0, a},
        {"huge position", false, true, 1e300, 2147483647, 0, b},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int destroyed = 0, reads = 0;
        {
            ulm::XYZoneBrush brush(new FakeSplit(c.vertical, c.firstHigh, c.position, &destroyed, &reads), a, b);
            EXPECT_EQ(uint32_t(brush.getColor(c.x, c.y)), c.want);
            // The count is taken after one colour has been read, so the brush may read the line in
            // its constructor or at the first pixel. Later pixels must use the stored values.
            int afterFirst = reads;
            brush.getColor(0, 0);
            EXPECT_EQ(reads, afterFirst);
        }
        // The inner block has ended the brush's life, and the brush owns the line: it must destroy
        // it exactly once.
        EXPECT_EQ(destroyed, 1);
    }
    // Without a line there is nothing to destroy or ask, and pixel (1, 0) still gets the first
    // colour.
    ulm::XYZoneBrush none(nullptr, a, b);
    EXPECT_EQ(uint32_t(none.getColor(1, 0)), a);
}

}  // namespace
