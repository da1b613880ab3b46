// The lane scan of data values against extremes taken one value at a time
// here, on random runs of every length around the lane width, with missing,
// NaN and infinite values mixed in.
#include "xy/layer/value_extremes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

// Compares valueExtremes and valueExtremesPlain with a simple reference loop on seeded random
// arrays, then checks valueExtremes on hand-written ones. Each scan takes a starting low and high,
// widens them over the values and reports whether every value was finite. The first constant marks
// a missing value, which is skipped like NaN but still clears that flag.
constexpr double kNoValue = 1.7e308;
constexpr double kInf = std::numeric_limits<double>::infinity();

struct Expected {
    double lo, hi;
    bool allFinite;
};

// The flag is updated before the skip, or missing values and NaN would leave it true. Infinities
// clear it too but still widen the range. Only the exact positive marker counts as missing;
// -kNoValue is an ordinary finite value.
Expected byHand(const std::vector<double>& v, double lo, double hi) {
    Expected e{lo, hi, true};
    for (double x : v) {
        if (x == kNoValue || std::isnan(x) || std::isinf(x)) e.allFinite = false;
        if (x == kNoValue || std::isnan(x)) continue;
        e.lo = std::min(e.lo, x);
        e.hi = std::max(e.hi, x);
    }
    return e;
}

TEST(ValueExtremes, LanesAgreeWithOneValueAtATime) {
    std::mt19937 rng(44);
    std::normal_distribution<double> normal(0, 1000);
    std::uniform_int_distribution<int> pick(0, 39);
    const double specials[] = {kNoValue, std::nan(""), kInf, -kInf, 0.0, -0.0, -kNoValue};
    for (int round = 0; round < 4000; ++round) {
        // Lengths run from 0 to 36. As 37 shares no factor with 2 or 3, each length meets both
        // starting ranges, with and without specials.
        const size_t n = size_t(round % 37);
        std::vector<double> v(n);
        // Some runs have no specials at all, so that allFinite is tried both ways.
        const bool clean = round % 3 == 0;
        for (double& x : v) {
            const int k = pick(rng);
            x = !clean && k < 7 ? specials[k] : normal(rng);
        }
        const double lo = round % 2 ? kNoValue : 5.0, hi = round % 2 ? -kNoValue : -5.0;
        const Expected e = byHand(v, lo, hi);
        for (auto scan : {valueExtremes, valueExtremesPlain}) {
            const ValueExtremes got = scan(v.data(), v.size(), lo, hi);
            // 0.0 and -0.0 compare equal here, so either sign of zero passes.
            ASSERT_EQ(got.lo, e.lo) << "round " << round;
            ASSERT_EQ(got.hi, e.hi) << "round " << round;
            ASSERT_EQ(got.allFinite, e.allFinite) << "round " << round;
        }
    }
}

TEST(ValueExtremes, EdgeCases) {
    struct Case {
        const char* name;
        std::vector<double> values;
        double lo, hi;
        bool allFinite;
    } cases[] = {
        {"empty keeps the start", {}, 3, -3, true},
        {"only missing values", {kNoValue, kNoValue, kNoValue, kNoValue, kNoValue}, 3, -3, false},
        {"infinities count", {1, kInf, 2, -kInf, 3}, -kInf, kInf, false},
        {"NaN in the lanes is skipped", {std::nan(""), 7, 8, 9, 10, 11}, 3, 11, false},
        {"extreme in the tail", {1, 2, 3, 4, 5, 6, 7, 8, -40}, -40, 8, true},
        {"a value equal to the start", {3, 3, 3, 3}, 3, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The start takes part in the result: with values 7 to 11 the low stays 3.
        const ValueExtremes e = valueExtremes(c.values.data(), c.values.size(), 3, -3);
        EXPECT_EQ(e.lo, c.lo);
        EXPECT_EQ(e.hi, c.hi);
        EXPECT_EQ(e.allFinite, c.allFinite);
    }
}

}  // namespace
