#include "xy/contour/exact_predicates.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Four points of the circle x² + y² = 5² · k² around a centre far out,
// where rounded arithmetic cannot tell on, inside and outside apart.
TEST(ExactPredicates, InCircleDecidesNearlyCocircularPointsExactly) {
    struct Case {
        const char* name;
        int64_t cx, cy, k;
        int64_t nudge;  // moves d towards the centre (> 0) or away (< 0)
        bool inside;
    };
    const Case cases[] = {
        {"on the circle, small", 0, 0, 1, 0, false},
        {"just inside, small", 0, 0, 1, 1, true},
        {"just outside, small", 0, 0, 1, -1, false},
        {"on the circle, far out", 2147483647 - 600000000, -2147483647 + 600000000, 100000000, 0,
         false},
        {"one unit inside, far out", 2147483647 - 600000000, -2147483647 + 600000000, 100000000, 1,
         true},
        {"one unit outside, far out", 2147483647 - 600000000, -2147483647 + 600000000, 100000000,
         -1, false},
        {"one unit inside, full range", 0, 0, 400000000, 1, true},
        {"on the circle, full range", 0, 0, 400000000, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // (5, 0), (0, 5), (−5, 0) counter-clockwise; d = (3, −4) nudged along x.
        const int32_t ax = int32_t(c.cx + 5 * c.k), ay = int32_t(c.cy);
        const int32_t bx = int32_t(c.cx), by = int32_t(c.cy + 5 * c.k);
        const int32_t qx = int32_t(c.cx - 5 * c.k), qy = int32_t(c.cy);
        const int32_t dx = int32_t(c.cx + 3 * c.k - c.nudge), dy = int32_t(c.cy - 4 * c.k);
        EXPECT_EQ(ulm::inCircle(ax, ay, bx, by, qx, qy, dx, dy), c.inside);
        // Any rotation of the three circle points asks the same question.
        EXPECT_EQ(ulm::inCircle(bx, by, qx, qy, ax, ay, dx, dy), c.inside);
    }
}

TEST(ExactPredicates, OrientationAtTheInt32Limits) {
    const int32_t lo = INT32_MIN, hi = INT32_MAX;
    EXPECT_EQ(ulm::orientation(lo, lo, hi, hi, hi - 1, hi), 1);
    EXPECT_EQ(ulm::orientation(lo, lo, hi, hi, hi, hi - 1), -1);
    EXPECT_EQ(ulm::orientation(lo, lo, 0, 0, hi, hi), 0);
    EXPECT_EQ(ulm::orientation(lo, lo, hi, lo, lo, hi), 1);
}

}  // namespace
