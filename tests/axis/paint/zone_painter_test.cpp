// Axis zones painted on a canvas and read back from the PNG pixels.
#include <gtest/gtest.h>

#include <vector>

#include "axis/axis_impl.h"
#include "axis/axis_test_support.h"
#include "axis/canvas_check.h"

using canvascheck::Canvas;
using canvascheck::rgb;
using imagecheck::range;

namespace {

constexpr int kRed = 0xff0000;
constexpr int kTransparent = int(0xff000000u);
// The plot area: bottom-left corner, width and height.
constexpr int kX = 40, kY = 170, kW = 200, kH = 150;

struct Zone {
    double start, end;
    int color;
};

axistest::AxisPtr axisOn(DrawArea* d, int alignment, int length, double max) {
    axistest::AxisPtr a(dynamic_cast<AxisImpl*>(createAxis(nullptr, d, nullptr)));
    a->setAlignment(alignment);
    a->setLength(length);
    a->setLinearScale(0, max, max / 5, 0);
    return a;
}

// Rows (or columns) of one column (row) that are fully red.
std::vector<int> redRun(const imagecheck::RgbaImage& p, bool alongY, int at) {
    std::vector<int> r;
    const int n = alongY ? p.height : p.width;
    for (int i = 0; i < n; ++i)
        if (rgb(p, alongY ? at : i, alongY ? i : at) == uint32_t(kRed)) r.push_back(i);
    return r;
}

}  // namespace

TEST(ZonePainter, ZonesStayWithinTheAxis) {
    // A left axis of 150 px showing 0 to 15 (10 px a unit) and a bottom axis
    // of 200 px showing 0 to 20 (10 px a unit).
    struct Case {
        const char* name;
        bool vertical;  // a left axis: bands across the plot area
        Zone zone;
        std::vector<int> covered;  // rows of column 100, or columns of row 100
    };
    const Case cases[] = {
        {"past the axis end", true, {10, 20, kRed}, range(kY - 150, kY - 100)},
        {"inside", true, {2, 5, kRed}, range(kY - 50, kY - 20)},
        {"ends given downward", true, {5, 2, kRed}, range(kY - 50, kY - 20)},
        {"NoValue end", true, {5, NoValue, kRed}, range(kY - 150, kY - 50)},
        {"huge both ways", true, {-1e300, 1e300, kRed}, range(kY - 150, kY)},
        {"transparent", true, {2, 5, kTransparent}, {}},
        {"bottom axis", false, {10, 30, kRed}, range(kX + 100, kX + 200)},
        {"bottom axis, NaN start", false, {std::nan(""), 3, kRed}, range(kX, kX + 30)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(300, 200);
        auto a = c.vertical ? axisOn(canvas.d, 4, kH, 15) : axisOn(canvas.d, 2, kW, 20);
        a->addZone(c.zone.start, c.zone.end, c.zone.color);
        if (c.vertical)
            a->paintHorizontalZones(kX, kY, kW, 0, 0);
        else
            a->paintVerticalZones(kX, kY, kH, 0, 0);
        const auto p = canvas.picture();
        ASSERT_TRUE(p.ok);
        EXPECT_EQ(redRun(p, c.vertical, 100), c.covered);
        if (c.covered.empty()) {
            EXPECT_EQ(canvascheck::boundsOf(p, kRed, 60).count, 0);
        }
    }
}

TEST(ZonePainter, DepthMovesTheBandToTheBackAndOntoTheWall) {
    struct Case {
        const char* name;
        bool vertical;
        int alongAt;                     // the column (row) read on the back plane
        std::vector<int> back;           // what it covers there
        int wallX, wallY;                // a pixel on the wall or floor
        int offX, offY;                  // a pixel off it
    };
    // Zone 2 to 5: 20 to 50 px from the axis start, depth (10, 10).
    const Case cases[] = {
        {"left axis", true, 100, range(kY - 60, kY - 30), kX + 5, kY - 40, kX + 5, kY - 15},
        {"bottom axis", false, 100, range(kX + 30, kX + 60), kX + 40, kY - 5, kX + 75, kY - 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(300, 200);
        auto a = c.vertical ? axisOn(canvas.d, 4, kH, 15) : axisOn(canvas.d, 2, kW, 20);
        a->addZone(2, 5, kRed);
        if (c.vertical)
            a->paintHorizontalZones(kX, kY, kW, 10, 10);
        else
            a->paintVerticalZones(kX, kY, kH, 10, 10);
        const auto p = canvas.picture();
        EXPECT_EQ(redRun(p, c.vertical, c.alongAt), c.back);
        EXPECT_EQ(rgb(p, c.wallX, c.wallY), uint32_t(kRed));
        EXPECT_EQ(rgb(p, c.offX, c.offY), uint32_t(canvascheck::kWhite));
    }
}

TEST(ZonePainter, CircularZonesAreRingsBetweenClampedRadii) {
    struct Case {
        const char* name;
        Zone zone;
        std::vector<int> covered;  // distances from the centre, to the right
    };
    const Case cases[] = {
        {"inside", {30, 60, kRed}, range(30, 60)},
        {"past the end", {50, 500, kRed}, range(50, 90)},
        {"transparent", {30, 60, kTransparent}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas canvas(200, 200);
        auto a = axisOn(canvas.d, 5, 90, 90);
        a->addZone(c.zone.start, c.zone.end, c.zone.color);
        a->paintCircularZones(100, 100, DoubleArray());
        const auto p = canvas.picture();
        std::vector<int> covered;
        for (int d = 0; d < 100; ++d)
            if (rgb(p, 100 + d, 100) == uint32_t(kRed)) covered.push_back(d);
        EXPECT_EQ(covered, c.covered);
    }
}

TEST(ZonePainter, ZonesAreKeptInInsertionOrder) {
    Canvas canvas(300, 200);
    auto a = axisOn(canvas.d, 4, kH, 15);
    a->addZone(0, 10, kRed);
    a->addZone(5, 15, 0x0000ff);  // painted later, over the first
    a->paintHorizontalZones(kX, kY, kW, 0, 0);
    const auto p = canvas.picture();
    EXPECT_EQ(rgb(p, 100, kY - 75), 0x0000ffu);
    EXPECT_EQ(rgb(p, 100, kY - 25), uint32_t(kRed));
    ASSERT_EQ(a->getZones().size(), 2u);
    EXPECT_EQ(a->getZones()[1].color, 0x0000ff);
}
