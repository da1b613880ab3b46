/*
 * Checks the array math forwarders by their numbers: chained changes, statistics on what is left,
 * grouping, a search in a sorted array and an empty array. The axis of control is one object whose
 * contents each step changes, so later expectations build on earlier calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "plotwr.h"

namespace {

TEST(CArrayMath, ChainsAndHandsResultsOut) {
    const double v[] = {1, 2, 3, 4, 5};
    ArrayMath* a = CArrayMath_create(v, 5);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(CArrayMath_trim(CArrayMath_mul2(a, 2), 1, 3), a);
    const double* data = nullptr;
    int len = -1;
    CArrayMath_result(a, &data, &len);
    ASSERT_EQ(len, 3);
    EXPECT_EQ(data[0], 4);
    EXPECT_EQ(data[2], 8);
    EXPECT_EQ(CArrayMath_sum(a), 18);
    // Over 4, 6, 8 the position is 0.25 * 2 = 0.5, half-way from 4 to 6.
    EXPECT_EQ(CArrayMath_percentile(a, 25), 5);
    EXPECT_EQ(CArrayMath_maxIndex(a), 2);

    // Values 4, NoValue, 8 group the source as 1, 2 | 3; the source stays.
    const double source[] = {1, 2, 3};
    CArrayMath_replace(a, 6, 1.7e308);
    CArrayMath_aggregate(a, source, 3, 0, 0, &data, &len);
    ASSERT_EQ(len, 2);
    EXPECT_EQ(data[0], 3);
    EXPECT_EQ(data[1], 3);
    EXPECT_NE(data, source);
    EXPECT_EQ(source[0], 1);
    CArrayMath_destroy(a);

    const double sorted[] = {0, 10, 20};
    // 15 lies half-way between index 1 and index 2.
    EXPECT_EQ(ZOzava_bSearch(sorted, 3, 15), 1.5);
    EXPECT_EQ(ZOzava_bSearch(sorted, 0, 15), -1);
    EXPECT_EQ(ZOzava_bSearch(nullptr, -4, 15), -1);

    ArrayMath* empty = CArrayMath_create(nullptr, -1);
    CArrayMath_result(empty, &data, &len);
    EXPECT_EQ(len, 0);
    CArrayMath_destroy(empty);
}

}  // namespace
