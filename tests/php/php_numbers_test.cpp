// The PHP module's number rules, without an engine: sentinel snapping and
// the integer rule through a double.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "php/php_numbers.h"

// Feeds doubles to the two number rules and compares the results exactly. A value strictly between
// 1.69e308 and 1.71e308 becomes 1.7e308, while both ends of that window stay as they are.
TEST(PhpNumbers, SentinelsSnapInsideTheirWindowsOnly) {
    struct Case {
        double in, out;
    };
    const Case cases[] = {
        {1.7e308, 1.7e308},     {1.705e308, 1.7e308},   {1.6951e308, 1.7e308},     {1.69e308, 1.69e308},
        {1.71e308, 1.71e308},   {-1.705e308, -1.7e308}, {-1.7000001e-100, -1.7e-100}, {-1.72e-100, -1.72e-100},
        {1.5004e308, 1.5e308},  {1.499e308, 1.499e308}, {0, 0},                    {-1.7e308, -1.7e308},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(plotwr_php::snapSentinel(c.in), c.out);
    }
    // NaN compares unequal to itself, so it cannot stand in the table above.
    EXPECT_TRUE(std::isnan(plotwr_php::snapSentinel(std::nan(""))));
}

TEST(PhpNumbers, IntegersRoundHalfUpAndWrapAboveTheSignedRange) {
    struct Case {
        double in;
        int32_t out;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // After floor(v + 0.5), results up to 4294967295 wrap as unsigned 32-bit numbers, so
    // 4278190080 (0xff000000) becomes -16777216. Anything outside the range, infinite or NaN gives
    // INT32_MIN.
    const Case cases[] = {
        {2.5, 3},
        {-2.5, -2},
        {-0.5, 0},
        {2147483647.4, 2147483647},
        {2147483647.5, INT32_MIN},
        {4294967295.0, -1},
        {4294967295.5, INT32_MIN},
        {4294967296.0, INT32_MIN},
        {4278190080.0, -16777216},
        {-2147483648.0, INT32_MIN},
        {-2147483648.5, INT32_MIN},
        {-2147483649.0, INT32_MIN},
        {inf, INT32_MIN},
        {-inf, INT32_MIN},
        {std::nan(""), INT32_MIN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(plotwr_php::integerRule(c.in), c.out);
    }
}
