/*
 * Checks that roundCorners paints the area outside a quarter disc at each corner and leaves the
 * rest of the picture alone. Pixels are compared with the distance to the disc's centre, with
 * their mirror images, and with limits on the stored radii. The canvas must be flagged as having
 * transparency just when the corner colour has a nonzero top byte.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>

#include "graphics/shape_canvas.h"
#include "graphics/canvas/draw_area_impl.h"

namespace {

TEST(RoundCorners, PaintsOutsideTheQuarterDiscs) {
    for (bool aa : {true, false}) {
        SCOPED_TRACE(aa ? "antialiased" : "plain");
        DrawAreaImpl c;
        c.setSize(60, 40, 0x000000);
        c.setAntiAlias(aa, 2);
        // Only the first radius, the top left one, is set, so the other corners must stay black.
        c.roundCorners(10, 0, 0, 0, 0xffffff);
        EXPECT_EQ(colorAt(c, 0, 0), 0xffffffu);
        EXPECT_EQ(colorAt(c, 1, 1), 0xffffffu);
        EXPECT_EQ(colorAt(c, 8, 8), 0u);
        EXPECT_EQ(colorAt(c, 59, 0), 0u);
        EXPECT_EQ(colorAt(c, 0, 39), 0u);
        // Against the disc (pixel centres on whole coordinates; the rim is
        // outlined, so it reaches a pixel further).
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                // A radius of 10 puts the disc's centre at (10, 10). Distances from 8.5 to 11.5
                // are left unchecked, as the rim there depends on antialiasing.
                const double d = std::hypot(10 - x, 10 - y);
                if (d > 11.5) {
                    EXPECT_EQ(colorAt(c, x, y), 0xffffffu) << x << "," << y;
                }
                if (d < 8.5) {
                    EXPECT_EQ(colorAt(c, x, y), 0u) << x << "," << y;
                }
            }
        }
        EXPECT_FALSE(c.imageSettings().hasTransparency);
    }
}

TEST(RoundCorners, CornersMirrorEachOther) {
    DrawAreaImpl c;
    c.setSize(50, 30, 0x204060);
    c.roundCorners(8, 8, 8, 8, 0x80ffffff);
    dumpCanvas(c, "round_corners");
    EXPECT_TRUE(c.imageSettings().hasTransparency);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const uint32_t p = colorAt(c, x, y);
            // The mirror of x is width - 1 - x, here 49 - x, and that of y is 29 - y.
            EXPECT_EQ(colorAt(c, 49 - x, y), p);
            EXPECT_EQ(colorAt(c, x, 29 - y), p);
            EXPECT_EQ(colorAt(c, 49 - x, 29 - y), p);
        }
    }
}

TEST(RoundCorners, RadiiLargerThanTheCanvasAreLimited) {
    DrawAreaImpl c;
    c.setSize(20, 12, 0x000000);
    // INT_MAX overflows an int as soon as it is doubled or added to, so the radii must be limited
    // before such sums.
    c.roundCorners(1000, INT_MAX, 500, 30, 0xff000000);
    EXPECT_TRUE(c.imageSettings().hasTransparency);
    for (int r : std::span<const int32_t>(c.roundedCornerRadii(), 4)) {
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 12);
    }
    EXPECT_EQ(colorAt(c, 0, 0), 0xff000000u);
}

}  // namespace
