// Arrows as they come out of the PNG encoder, read back with libpng.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "graphics/canvas/draw_area_impl.h"
#include "graphics/image_check.h"
#include "xy/vector/arrow_style.h"
#include "xy/vector/vector_shape.h"

namespace {

using imagecheck::RgbaImage;

constexpr int kStem = 0xff0000, kHead = 0x0000ff;
constexpr double kPi = 3.14159265358979323846;

int red(uint32_t p) { return int(p >> 16 & 0xff); }
int blue(uint32_t p) { return int(p & 0xff); }
bool painted(uint32_t p) { return (p & 0xffffff) != 0xffffff; }
// At least a quarter covered: antialiasing spills faint edges half a pixel
// beyond a shape's corners.
bool covered(uint32_t p) { return std::min({red(p), int(p >> 8 & 0xff), blue(p)}) < 0xc0; }

RgbaImage decoded(DrawAreaImpl& canvas) {
    MemBlock png = canvas.outPNG2();
    return imagecheck::readPngWithLibpng(std::string(png.data, size_t(png.len)));
}

RgbaImage arrowImage(double direction, double length, int lineWidth) {
    ulm::ArrowStyle style;
    DrawAreaImpl canvas;
    canvas.setSize(100, 100, 0xffffff);
    style.draw(&canvas, 50, 50, direction, length, lineWidth, kHead, kHead, kStem, kStem);
    return decoded(canvas);
}

TEST(ArrowPixels, DirectionTipAndStem) {
    struct Case {
        const char* name;
        double direction, length;
        double bearing;  // where the arrow should point, compass degrees
    };
    const Case cases[] = {
        {"0 points up", 0, 30, 0},          {"90 points right", 90, 30, 90},
        {"180 points down", 180, 30, 180},  {"270 points left", 270, 30, 270},
        {"-30 at 90 points left", 90, -30, 270}, {"45 points up right", 45, 30, 45},
        {"a full turn more", 450, 30, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RgbaImage img = arrowImage(c.direction, c.length, 1);
        ASSERT_TRUE(img.ok);
        // The painted pixels: their darkness-weighted mean bearing seen from
        // the tail, and the farthest of them.
        double sx = 0, sy = 0, farthest = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                const uint32_t p = img.at(x, y);
                if (!painted(p)) continue;
                const double w = 765 - (red(p) + int(p >> 8 & 0xff) + blue(p));
                sx += w * (x - 50);
                sy += w * (y - 50);
                farthest = std::max(farthest, std::hypot(x - 50, y - 50));
            }
        const double bearing = std::fmod(std::atan2(sx, -sy) * 180 / kPi + 360, 360);
        EXPECT_NEAR(std::remainder(bearing - c.bearing, 360), 0, 1.5) << "bearing " << bearing;
        EXPECT_GE(farthest, 29.0);
        EXPECT_LE(farthest, 31.0);
        // Along the arrow: stem colour in the stem, head colour near the tip.
        const double b = c.bearing * kPi / 180;
        auto along = [&](double d) {
            return img.at(int(std::floor(50 + std::sin(b) * d + 0.5)), int(std::floor(50 - std::cos(b) * d + 0.5)));
        };
        EXPECT_GT(red(along(12)) - blue(along(12)), 100);
        EXPECT_GT(blue(along(28)) - red(along(28)), 100);
        if (std::fmod(c.bearing, 90) == 0) {
            // The stem meets the head's notch 26 pixels out.
            int stemEnd = 0;
            for (int d = 1; d <= 30; ++d)
                if (red(along(d)) > 200 && blue(along(d)) < 100) stemEnd = d;
            EXPECT_TRUE(stemEnd == 25 || stemEnd == 26) << "stem ends at " << stemEnd;
        }
    }
}

TEST(ArrowPixels, NothingForNonFiniteArrows) {
    const double bad[][2] = {{NAN, 30}, {90, NAN}, {INFINITY, 30}, {90, -INFINITY}};
    for (const auto& b : bad) {
        SCOPED_TRACE(std::to_string(b[0]) + " " + std::to_string(b[1]));
        const RgbaImage img = arrowImage(b[0], b[1], 1);
        ASSERT_TRUE(img.ok);
        int count = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) count += painted(img.at(x, y));
        EXPECT_EQ(count, 0);
    }
}

// The legend icon fills its box: the rearmost point on the left edge, the
// tip on the right one, the head's sides on the top and bottom rows; faint
// antialiasing reaches one pixel further at most.
TEST(VectorShape, IconSizeAndPixels) {
    struct Case {
        const char* name;
        void (*setUp)(ulm::ArrowStyle&);
        int width, height;
    };
    const Case cases[] = {
        {"default", [](ulm::ArrowStyle&) {}, 21, 9},
        {"length 30, head 6", [](ulm::ArrowStyle& s) { s.setIconSize(30, 6); }, 31, 7},
        {"head 12 x 12", [](ulm::ArrowStyle& s) { s.setArrowHead(12, 0); }, 31, 13},
        {"head 12 x 6", [](ulm::ArrowStyle& s) { s.setArrowHead(12, 6); }, 16, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ulm::ArrowStyle style;
        c.setUp(style);
        ulm::VectorShape icon(&style, 1, kHead, kHead, kStem, kStem);
        EXPECT_EQ(icon.getWidth(), c.width);
        EXPECT_EQ(icon.getHeight(), c.height);
        DrawAreaImpl canvas;
        canvas.setSize(60, 40, 0xffffff);
        icon.draw(&canvas, 10, 10);
        const RgbaImage img = decoded(canvas);
        ASSERT_TRUE(img.ok);
        int left = 99, right = -1, top = 99, bottom = -1, spilt = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                const uint32_t p = img.at(x, y);
                if (painted(p) && (x < 9 || x > 10 + c.width || y < 9 || y > 10 + c.height)) ++spilt;
                if (!covered(p)) continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        EXPECT_EQ(spilt, 0);
        EXPECT_EQ(left, 10);
        EXPECT_EQ(right, 10 + c.width - 1);
        EXPECT_EQ(top, 10);
        EXPECT_EQ(bottom, 10 + c.height - 1);
    }
}

}  // namespace
