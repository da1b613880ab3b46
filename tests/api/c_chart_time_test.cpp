/*
 * Pins the C date calls to fixed results, including day 32 rolling into February and a fraction of
 * a second staying within its day.
 */
#include <gtest/gtest.h>

#include "plotwr.h"

namespace {

TEST(CChartTime, ForwardsTheDateFunctions) {
    EXPECT_EQ(ZOzava_chartTime(1970, 1, 1, 0, 0, 0), 62135596800.0);
    EXPECT_EQ(ZOzava_chartTime(2000, 1, 32, 0, 0, 0), ZOzava_chartTime(2000, 2, 1, 0, 0, 0));
    EXPECT_EQ(ZOzava_getChartYMD(ZOzava_chartTime(2024, 3, 5, 23, 59, 59) + 0.9), 20240305);
    EXPECT_EQ(ZOzava_getChartYMD(1.7e308), 99991231);
    EXPECT_EQ(ZOzava_chartTime2(-1), ZOzava_chartTime2(0));
}

}  // namespace
