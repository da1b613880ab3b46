/*
 * Checks the array operations, statistics and grouping of ArrayMath, along with a few free array
 * functions, against hand-worked tables and slower reference calculations. Holes are marked by
 * NoValue, and NaN passed in as data is stored as NoValue. Operations change the object in place
 * and return it, so a test that needs several results from one input builds several objects.
 * Results come back as views, which are copied into vectors or read again after a change. The
 * random tests use fixed seeds, so a failure can be repeated.
 */
#include "core/arrays/array_math.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "core/arrays/array_math_impl.h"

namespace {

// NoValue equals itself, so holes can be found with ==, unlike NaN, which needs isnan(). Its
// negative is an ordinary value to the statistics but also serves as a second mark in
// selectRegularSpacing.
constexpr double NV = NoValue;
const double kNaN = std::nan("");

struct Destroy {
    void operator()(ArrayMath* a) const { a->destroy(); }
};
using ArrayMathPtr = std::unique_ptr<ArrayMath, Destroy>;

// Tests pass temporary vectors here and go on using the object, so they rely on create() keeping
// its own copy of the values.
ArrayMathPtr make(const std::vector<double>& v) { return ArrayMathPtr(ArrayMath::create(ulm::makeDoubleArray(v))); }

// A view of a temporary array, alive until the end of the full expression.
DoubleArray da(const std::vector<double>& v) { return ulm::makeDoubleArray(v); }

// Copies the values out, because the view returned by result() belongs to the object and later
// operations change it.
std::vector<double> values(const ArrayMath& a) {
    DoubleArray r = a.result();
    return std::vector<double>(r.data, r.data + r.len);
}

// Compares element by element, NaN equal to NaN, printing the arrays on
// failure.
void expectValues(const std::vector<double>& got, const std::vector<double>& want, double tolerance = 0) {
    // A size mismatch stops this helper before it indexes past the shorter array, but the calling
    // test itself carries on.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        if (std::isnan(want[i])) {
            // An expected NaN means a real NaN in the result, not a hole, as with the correlation
            // of a constant window, where zero is divided by zero.
            EXPECT_TRUE(std::isnan(got[i])) << "at " << i << ": " << got[i];
        } else if (tolerance == 0 || std::fabs(want[i]) >= NV) {
            // Infinities and plus or minus NoValue are compared exactly. The difference of two
            // equal infinities is NaN, which would fail a tolerance check, and a tolerance scaled
            // by NoValue would let almost anything pass.
            EXPECT_EQ(got[i], want[i]) << "at " << i;
        } else {
            // The tolerance is relative above 1 and absolute below it: with 1e-12, an expected 12
            // may be off by 1.2e-11 and an expected 0.5 by 1e-12.
            EXPECT_NEAR(got[i], want[i], tolerance * std::max(1.0, std::fabs(want[i]))) << "at " << i;
        }
    }
}

struct OpCase {
    const char* name;
    std::vector<double> input;
    std::function<void(ArrayMath&)> op;
    std::vector<double> want;
};

TEST(ArrayMath, TransformsSkipHolesAndKeepTails) {
    // Input for the trim cases. A length of -1 runs to the end, a negative start counts as 0, and
    // a start past the end leaves nothing. A length beyond the end is cut, even where start plus
    // length would overflow an int.
    const std::vector<double> five = {1, 2, 3, 4, 5};
    // Moving windows and offsets count values, not positions, so holes are stepped over: movAvg(3)
    // of 1, 2, hole, 3, 4 gives (1 + 2 + 3) / 3 = 2 at the fourth place. Places without a full
    // window become holes. movPercentile(2, 25) interpolates, so 1 and 5 give 1 + 0.25 * 4 = 2.
    // financeDiv turns 0 / 0 into the given value and 5 / 0 into a hole. In movCorr a pair counts
    // only if both sides are present, and an empty second array stands for the index.
    const OpCase cases[] = {
        {"create stores NaN as NoValue", {1, kNaN, 3}, [](ArrayMath&) {}, {1, NV, 3}},
        {"add shorter array keeps the tail", {1, 2, 3}, [](ArrayMath& a) { a.add(da({10, 20})); }, {11, 22, 3}},
        {"add with holes", {1, NV, 3}, [](ArrayMath& a) { a.add(da({1, 1, NV})); }, {2, NV, NV}},
        {"add2 NaN", {1, 2}, [](ArrayMath& a) { a.add2(kNaN); }, {NV, NV}},
        {"sub2", {5, NV}, [](ArrayMath& a) { a.sub2(1); }, {4, NV}},
        {"mul", {2, 3}, [](ArrayMath& a) { a.mul(da({4, 5})); }, {8, 15}},
        {"div by zero is IEEE", {1, -1}, [](ArrayMath& a) { a.div2(0); }, {INFINITY, -INFINITY}},
        {"financeDiv", {0, 5, 6, 7}, [](ArrayMath& a) { a.financeDiv(da({0, 0, 3}), 1); }, {1, NV, 2, 7}},
        {"financeDiv NaN zero value", {0}, [](ArrayMath& a) { a.financeDiv(da({0}), kNaN); }, {NV}},
        {"delta(1)", {1, NV, 4, 9}, [](ArrayMath& a) { a.delta(1); }, {NV, NV, 3, 5}},
        {"rate(1)", {2, 0, 0, 4}, [](ArrayMath& a) { a.rate(1); }, {NV, 0, 1, NV}},
        {"shift(1, 0)", {1, 2, 3}, [](ArrayMath& a) { a.shift(1, 0); }, {0, 1, 2}},
        {"shift skips NoValue", {1, NV, 2, 3}, [](ArrayMath& a) { a.shift(1, kNaN); }, {NV, NV, 1, 2}},
        {"shift(0) keeps", {1, 2}, [](ArrayMath& a) { a.shift(0, 9); }, {1, 2}},
        {"shift beyond the length", {1, 2}, [](ArrayMath& a) { a.shift(INT_MAX, 7); }, {7, 7}},
        {"negative offsets change nothing", {1, 2, 3},
         [](ArrayMath& a) { a.shift(-1, 0)->delta(-2)->rate(INT_MIN); }, {1, 2, 3}},
        {"delta huge offset", {1, 2}, [](ArrayMath& a) { a.delta(INT_MAX); }, {NV, NV}},
        {"abs", {-1, NV, 2}, [](ArrayMath& a) { a.abs(); }, {1, NV, 2}},
        {"acc skips NoValue", {1, NV, 2, 3}, [](ArrayMath& a) { a.acc(); }, {1, NV, 3, 6}},
        {"trim(2, -1)", five, [](ArrayMath& a) { a.trim(2, -1); }, {3, 4, 5}},
        {"trim(0, 2)", five, [](ArrayMath& a) { a.trim(0, 2); }, {1, 2}},
        {"trim(7, 1)", five, [](ArrayMath& a) { a.trim(7, 1); }, {}},
        {"trim negative start", five, [](ArrayMath& a) { a.trim(-3, 1); }, {1}},
        {"trim huge", five, [](ArrayMath& a) { a.trim(INT_MAX, INT_MAX)->trim(0, INT_MAX); }, {}},
        {"trim huge length", five, [](ArrayMath& a) { a.trim(4, INT_MAX); }, {5}},
        {"insert", {1, 2}, [](ArrayMath& a) { a.insert(da({7, kNaN}), 1); }, {1, 7, NV, 2}},
        {"insert beyond appends", {1}, [](ArrayMath& a) { a.insert(da({7}), 5); }, {1, 7}},
        {"insert negative appends", {1}, [](ArrayMath& a) { a.insert(da({7}), -1); }, {1, 7}},
        {"insert empty", {1}, [](ArrayMath& a) { a.insert(DoubleArray(), 0); }, {1}},
        {"insert2", {1, 2}, [](ArrayMath& a) { a.insert2(kNaN, 2, 0); }, {NV, NV, 1, 2}},
        {"insert2 none", {1}, [](ArrayMath& a) { a.insert2(3, 0, 0)->insert2(3, -5, 0); }, {1}},
        {"insert2 past the length limit", {1, 2},
         [](ArrayMath& a) { a.insert2(3, INT_MAX, 0)->insert2(3, INT_MAX - 1, 1); }, {1, 2}},
        {"replace NaN", {1, NV, 2}, [](ArrayMath& a) { a.replace(kNaN, 5); }, {1, 5, 2}},
        {"replace to NaN", {1, 2, 1}, [](ArrayMath& a) { a.replace(1, kNaN); }, {NV, 2, NV}},
        {"selectGTZ own values", {-1, 0, 2, NV}, [](ArrayMath& a) { a.selectGTZ(DoubleArray(), 9); }, {9, 9, 2, NV}},
        {"selectLEZ condition", {1, 2, 3, 4},
         [](ArrayMath& a) { a.selectLEZ(da({-1, 1, NV}), kNaN); }, {1, NV, NV, 4}},
        {"selectGEZ", {1, 2, 3}, [](ArrayMath& a) { a.selectGEZ(da({0, -1, 1}), 0); }, {1, 0, 3}},
        {"selectLTZ", {1, 2}, [](ArrayMath& a) { a.selectLTZ(da({-1, 0}), 0); }, {1, 0}},
        {"selectEQZ", {1, 2}, [](ArrayMath& a) { a.selectEQZ(da({0, 1}), 0); }, {1, 0}},
        {"selectNEZ", {1, 2}, [](ArrayMath& a) { a.selectNEZ(da({0, 1}), 0); }, {0, 2}},
        {"selectRegularSpacing(3, 1, 0)", {0, 1, 2, 3, 4, 5, 6},
         [](ArrayMath& a) { a.selectRegularSpacing(3, 1, 0); }, {0, -NV, -NV, 3, -NV, -NV, 6}},
        {"selectRegularSpacing minor and margin", {0, 1, 2, 3, 4, 5},
         [](ArrayMath& a) { a.selectRegularSpacing(4, 2, 1); }, {NV, 1, NV, -NV, NV, 5}},
        {"selectRegularSpacing step 0 keeps all", {0, 1, 2},
         [](ArrayMath& a) { a.selectRegularSpacing(0, 0, INT_MIN)->selectRegularSpacing(-3, 0, 0); }, {0, 1, 2}},
        {"movAvg(3)", {1, 2, NV, 3, 4}, [](ArrayMath& a) { a.movAvg(3); }, {NV, NV, NV, 2, 3}},
        {"movAvg(1) unchanged", {1, 2}, [](ArrayMath& a) { a.movAvg(1)->movMax(0)->movStdDev(-4); }, {1, 2}},
        {"movMax(2)", {1, 5, 2}, [](ArrayMath& a) { a.movMax(2); }, {NV, 5, 5}},
        {"movMin(2)", {1, 5, 2, NV, 7}, [](ArrayMath& a) { a.movMin(2); }, {NV, 1, 2, NV, 2}},
        {"movMed(3)", {3, 1, 2, 9}, [](ArrayMath& a) { a.movMed(3); }, {NV, NV, 2, 2}},
        {"movPercentile(2, 25)", {1, 5, 3}, [](ArrayMath& a) { a.movPercentile(2, 25); }, {NV, 2, 3.5}},
        {"movStdDev(2)", {1, 3, NV, 3}, [](ArrayMath& a) { a.movStdDev(2); }, {NV, 1, NV, 0}},
        {"movAvg wider than the data", {1, 2}, [](ArrayMath& a) { a.movAvg(INT_MAX); }, {NV, NV}},
        {"expAvg(0.5)", {2, NV, 4}, [](ArrayMath& a) { a.expAvg(0.5); }, {2, NV, 3}},
        {"movCorr(3, index)", {1, 2, 3, 4}, [](ArrayMath& a) { a.movCorr(3, DoubleArray()); }, {NV, NV, 1, 1}},
        {"movCorr(3) anti-correlated", {4, 3, 2, 1},
         [](ArrayMath& a) { a.movCorr(3, da({1, 2, 3, 4})); }, {NV, NV, -1, -1}},
        {"movCorr shorter b", {1, 2, 3}, [](ArrayMath& a) { a.movCorr(2, da({1, 2})); }, {NV, 1, NV}},
        {"movCorr invalid pairs", {1, NV, 2, 3},
         [](ArrayMath& a) { a.movCorr(2, da({1, 2, kNaN, 5})); }, {NV, NV, NV, 1}},
        {"movCorr(1)", {5, NV, 7}, [](ArrayMath& a) { a.movCorr(1, da({1, 1})); }, {1, 1, NV}},
        {"movCorr constant window divides by zero", {2, 2, 2},
         [](ArrayMath& a) { a.movCorr(3, DoubleArray()); }, {NV, NV, kNaN}},
        {"lowess of one value", {4}, [](ArrayMath& a) { a.lowess(0.5, 2); }, {4}},
        {"lowess2 with holes", {1, NV, 3, 4},
         [](ArrayMath& a) { a.lowess2(da({0, 1, kNaN}), 1, 0); }, {1, NV, NV, NV}},
        {"lowess2 empty x", {1, 2}, [](ArrayMath& a) { a.lowess2(DoubleArray(), 1, 0); }, {NV, NV}},
    };
    for (const OpCase& c : cases) {
        SCOPED_TRACE(c.name);
        ArrayMathPtr a = make(c.input);
        // The operation works on the object in place, so each case starts from a fresh one.
        c.op(*a);
        expectValues(values(*a), c.want, 1e-12);
    }
}

TEST(ArrayMath, OperationsReturnTheObjectForChaining) {
    ArrayMathPtr a = make({1, 2, 3});
    // Comparing pointers shows that the last call still returns the first object. The values go
    // from 1, 2, 3 to 2, 3, 4, then 4, 6, 8, and the trim drops the first.
    EXPECT_EQ(a->add2(1)->mul2(2)->trim(1, -1), a.get());
    expectValues(values(*a), {6, 8});
}

TEST(ArrayMath, StatisticsIgnoreHoles) {
    struct Case {
        const char* name;
        std::vector<double> input;
        std::function<double(const ArrayMath&)> stat;
        double want;
    };
    // Builds a percentile statistic for the table. q is captured by value because the returned
    // function outlives this call.
    auto p = [](double q) { return [q](const ArrayMath& a) { return a.percentile(q); }; };
    // A percentile sits at (n - 1) * p / 100 among the sorted values: for 25 and five values that
    // is place 1, the value 2. A lone element is returned as it is, even a hole, while two holes
    // give 0. With no values, max gives -NoValue and min gives NoValue. stdDev divides by n: the
    // eight values have mean 5 and squares adding up to 32, so the result is the root of 4.
    const Case cases[] = {
        {"percentile(25)", {1, 2, 3, 4, 5}, p(25), 2},
        {"med", {4, 1, 3, 2}, [](const ArrayMath& a) { return a.med(); }, 2.5},
        {"percentile clamps", {1, 2, 3}, p(500), 3},
        {"percentile NaN p", {1, 2, 3}, p(kNaN), 1},
        {"percentile one element", {NV}, p(50), NV},
        {"percentile skips holes", {NV, 3, kNaN, 1}, p(50), 2},
        {"percentile of nothing", {NV, NV}, p(50), 0},
        {"sum of holes", {NV, NV}, [](const ArrayMath& a) { return a.sum(); }, 0},
        {"max of holes", {NV, NV}, [](const ArrayMath& a) { return a.max(); }, -NV},
        {"min of holes", {NV}, [](const ArrayMath& a) { return a.min(); }, NV},
        {"max", {1, NV, 3, -4}, [](const ArrayMath& a) { return a.max(); }, 3},
        {"min", {1, NV, 3, -4}, [](const ArrayMath& a) { return a.min(); }, -4},
        {"maxIndex first of equals", {1, 7, NV, 7}, [](const ArrayMath& a) { return double(a.maxIndex()); }, 1},
        {"minIndex", {1, 7, -2, NV}, [](const ArrayMath& a) { return double(a.minIndex()); }, 2},
        {"maxIndex none", {NV}, [](const ArrayMath& a) { return double(a.maxIndex()); }, -1},
        {"minIndex empty", {}, [](const ArrayMath& a) { return double(a.minIndex()); }, -1},
        {"avg", {1, NV, 2}, [](const ArrayMath& a) { return a.avg(); }, 1.5},
        {"avg of nothing", {}, [](const ArrayMath& a) { return a.avg(); }, 0},
        {"stdDev", {2, 4, 4, 4, 5, 5, 7, 9}, [](const ArrayMath& a) { return a.stdDev(); }, 2},
        {"stdDev of nothing", {NV}, [](const ArrayMath& a) { return a.stdDev(); }, 0},
        {"stdDev of equal values", {0.1, 0.1, 0.1}, [](const ArrayMath& a) { return a.stdDev(); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArrayMathPtr a = make(c.input);
        // EXPECT_DOUBLE_EQ allows only a few units in the last place, which around 0 is next to
        // nothing. The three equal 0.1 values therefore need a deviation of zero, not a small
        // rounding remainder.
        EXPECT_DOUBLE_EQ(c.stat(*a), c.want);
    }
}

// Large values with a small spread: the textbook running-sum formula loses
// every digit here.
TEST(ArrayMath, StandardDeviationsKeepPrecisionOnLargeValues) {
    std::vector<double> v;
    // Values alternate between 1e9 - 1 and 1e9 + 1, so the mean is 1e9 and the deviation exactly
    // 1. Their squares are near 1e18, where neighbouring doubles are 128 apart, too coarse to hold
    // that difference.
    for (int i = 0; i < 1000; ++i) v.push_back(1e9 + (i % 2 ? 1 : -1));
    ArrayMathPtr a = make(v);
    EXPECT_NEAR(a->stdDev(), 1, 1e-9);
    // This overwrites the values with the moving result, so the overall deviation has to be read
    // first.
    a->movStdDev(10);
    DoubleArray r = a->result();
    // Index 9 ends the first full window. Every window of ten holds five values of each kind, so
    // its deviation is 1 as well.
    for (int i = 9; i < r.len; ++i) ASSERT_NEAR(r[i], 1, 1e-6) << "at " << i;

    ArrayMathPtr corr = make(v);
    std::vector<double> b(v.size());
    // b falls by 3 whenever v rises by 1 around its mean, which makes the correlation exactly -1
    // in every window. For i = 0, v is 1e9 - 1 and b is 5e8 + 3.
    for (size_t i = 0; i < b.size(); ++i) b[i] = 5e8 - 3 * (v[i] - 1e9);
    corr->movCorr(8, ulm::makeDoubleArray(b));
    r = corr->result();
    for (int i = 7; i < r.len; ++i) ASSERT_NEAR(r[i], -1, 1e-9) << "at " << i;
}

TEST(ArrayMath, ResultViewFollowsLengthChanges) {
    ArrayMathPtr a = make({});
    EXPECT_EQ(a->result().len, 0);
    // Starts from an empty object, puts in three 2s, then a 1 in front. Both calls lengthen the
    // data, so the view has to be fetched again afterwards.
    a->insert2(2, 3, 0)->insert(da({1}), 0);
    expectValues(values(*a), {1, 2, 2, 2});
    // A length of 0 empties the array, unlike -1, which keeps everything from the start on.
    a->trim(0, 0);
    EXPECT_EQ(a->result().len, 0);
}

TEST(ArrayMath, AggregateAppliesEachMethodPerGroup) {
    const std::vector<double> source = {1, 2, 3, 4, 5};
    // Each entry that is not a hole starts a new group, so these entries split the source into {1,
    // 2} and {3, 4, 5}.
    const std::vector<double> groups = {0, NV, 0, NV, NV};
    struct Case {
        const char* name;
        std::vector<double> groups, source;
        int method;
        double parameter;
        std::vector<double> want;
    };
    // With the usual groups, percentile 25 gives 1 + 0.25 = 1.25 and 3 + 0.5 = 3.5. First and last
    // take the element at that place even when it is a hole. A group of holes sums to a hole here,
    // although sum() over holes gives 0. Source elements beyond a short grouping each form their
    // own group: {1, 2}, {3}, {4}, {5} gives 3, 3, 4, 5.
    const Case cases[] = {
        {"sum", groups, source, 0, 0, {3, 12}},
        {"count", groups, source, 9, 0, {2, 3}},
        {"mean", groups, source, 1, 0, {1.5, 4}},
        {"unknown method is the mean", groups, source, 42, 0, {1.5, 4}},
        {"stdDev", groups, source, 2, 0, {0.5, std::sqrt(2.0 / 3)}},
        {"min", groups, source, 3, 0, {1, 3}},
        {"median", groups, source, 4, 0, {1.5, 4}},
        {"max", groups, source, 5, 0, {2, 5}},
        {"percentile", groups, source, 6, 25, {1.25, 3.5}},
        {"first", groups, {kNaN, 2, 3, 4, 5}, 7, 0, {NV, 3}},
        {"last", groups, {1, 2, 3, 4, kNaN}, 8, 0, {2, NV}},
        {"group without values", groups, {NV, kNaN, 3, 4, 5}, 0, 0, {NV, 12}},
        {"count without values", groups, {NV, kNaN, 3, 4, 5}, 9, 0, {0, 3}},
        {"short grouping", {0, NV, 0}, source, 0, 0, {3, 3, 4, 5}},
        {"first index always starts", {NV, NV, 0}, source, 0, 0, {3, 3, 4, 5}},
        {"empty source", groups, {}, 0, 0, {}},
        {"empty grouping", {}, {1, 2}, 0, 0, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ArrayMathPtr a = make(c.groups);
        DoubleArray r = a->aggregate(ulm::makeDoubleArray(c.source), c.method, c.parameter);
        expectValues(std::vector<double>(r.data, r.data + r.len), c.want, 1e-12);
        // An empty source is let through because its data pointer may be null, and so may that of
        // the empty result.
        EXPECT_TRUE(c.source.empty() || r.data != c.source.data()) << "the result must be the object's own";
    }
}

TEST(ArrayMath, AggregateLeavesTheSourceAndValuesAlone) {
    const std::vector<double> source = {1, 2, 3, 4, 5};
    ArrayMathPtr a = make({0, NV, 0, NV, NV});
    DoubleArray r = a->aggregate(ulm::makeDoubleArray(source), 0, 0);
    // Neither the source nor the grouping values may change, so the same grouping can be applied
    // to several sources in turn.
    expectValues(source, {1, 2, 3, 4, 5});
    expectValues(values(*a), {0, NV, 0, NV, NV});
    expectValues(std::vector<double>(r.data, r.data + r.len), {3, 12});
    // Aggregating the object's own values reads them only.
    r = a->aggregate(a->result(), 9, 0);
    // Counting the object's own entries 0, hole and 0, hole, hole finds one value in each group.
    expectValues(std::vector<double>(r.data, r.data + r.len), {1, 1});
}

TEST(ArrayMath, SearchFilterCodesAndExtremes) {
    const double sorted[] = {0, 10, 20};
    struct Case {
        double v, want;
    };
    // The result is a place that may fall between two elements: 15 lies halfway from 10 to 20,
    // giving 1.5. Values outside the array are held at the first or last index, and NaN gives 0.
    const Case searches[] = {{10, 1}, {15, 1.5}, {25, 2}, {-5, 0}, {0, 0}, {20, 2}, {kNaN, 0}};
    for (const Case& c : searches) EXPECT_EQ(ulm::bSearch(DoubleArray(sorted, 3), c.v), c.want) << c.v;
    // -1 sets an empty array apart from a match at the first element.
    EXPECT_EQ(ulm::bSearch(DoubleArray(), 1), -1);

    // The first argument fills the top 4 bits, the third, held between 0 and 1, the next 12, and
    // the second the low 16. So 2, 1 and 0.5 give 2, 0x800 and 0x0001.
    EXPECT_EQ(ulm::encodeFilter(2, 1, 0.5), 0x28000001);
    EXPECT_EQ(uint32_t(ulm::encodeFilter(0x1f, -1, 2)), 0xffffffffu);  // type keeps its low 4 bits
    // Only the low 16 bits of 0x12345 remain, which is 0x2345, and a NaN fraction counts as 0.
    EXPECT_EQ(ulm::encodeFilter(1, 0x12345, kNaN), 0x10002345);
    EXPECT_EQ(ulm::encodeFilter(0, 0, -1), 0);

    const double mixed[] = {NV, -3, kNaN, 8, -NV};
    EXPECT_EQ(ulm::maxValue(DoubleArray(mixed, 5)), 8);
    // Only NoValue and NaN are skipped. -NoValue takes part as a number and is the smallest here.
    EXPECT_EQ(ulm::minValue(DoubleArray(mixed, 5)), -NV);
    EXPECT_EQ(ulm::maxValue(DoubleArray(mixed, 1)), -NV);
    EXPECT_EQ(ulm::minValue(DoubleArray()), NV);
    const double minusInf[] = {-INFINITY};
    // Negative infinity lies below -NoValue, the answer for an array without values, so the search
    // must take its first real value and not merely compare against that start.
    EXPECT_EQ(ulm::maxValue(DoubleArray(minusInf, 1)), -INFINITY);
}

}  // namespace

namespace {

// Statistics of random data with holes against a full sort and long double
// sums.
TEST(ArrayMath, StatisticsMatchReferenceOnRandomData) {
    std::mt19937_64 rng(11);
    std::normal_distribution<double> noise(0, 3);
    std::uniform_real_distribution<double> unit(0, 1);
    for (double offset : {0.0, 1e9, -7e5}) {
        for (size_t n : {size_t(1), size_t(2), size_t(17), size_t(1000)}) {
            SCOPED_TRACE("offset " + std::to_string(offset) + " n " + std::to_string(n));
            std::vector<double> v(n);
            std::vector<double> valid;
            for (double& e : v) {
                double u = unit(rng);
                // About one element in ten becomes a hole. The noise is drawn only for the others,
                // so the order of draws, and with it the data, depends on this line.
                e = u < 0.1 ? NV : offset + noise(rng);
                if (e != NV) valid.push_back(e);
            }
            if (valid.empty() || n == 1) continue;
            ArrayMathPtr a = make(v);
            std::vector<double> sorted = valid;
            std::sort(sorted.begin(), sorted.end());
            long double total = 0;
            for (double x : valid) total += x;
            // The reference is summed in long double and takes the squares around the finished
            // mean, so it does not suffer from cancellation at the offset of 1e9.
            long double mean = total / valid.size(), squares = 0;
            for (double x : valid) squares += (x - mean) * (x - mean);
            // Rounding errors of sums grow with the size of the values, so the tolerances are
            // scaled by it: for offset 1e9 and 1000 elements the sum may be off by about 0.1.
            double scale = std::fabs(offset) + 3;
            EXPECT_NEAR(a->sum(), double(total), 1e-13 * scale * n);
            EXPECT_NEAR(a->avg(), double(mean), 1e-13 * scale);
            // This bound stays the same for every offset, so a method that loses digits on large
            // values fails here.
            EXPECT_NEAR(a->stdDev(), double(std::sqrt(squares / valid.size())), 1e-9);
            EXPECT_EQ(a->max(), sorted.back());
            EXPECT_EQ(a->min(), sorted.front());
            // maxIndex() counts holes, so its result indexes v and not the shorter list of valid
            // values.
            EXPECT_EQ(v[size_t(a->maxIndex())], sorted.back());
            for (double p : {0.0, 10.0, 25.0, 50.0, 90.0, 100.0}) {
                double pos = (sorted.size() - 1) * p / 100;
                size_t k = size_t(pos);
                // At 100 percent pos is the last index and there is no next element to blend with.
                // Otherwise the fraction of pos sets the blend: pos 1.6 gives sorted[1] plus 0.6
                // of the step to sorted[2].
                double want = k + 1 < sorted.size() ? sorted[k] + (pos - k) * (sorted[k + 1] - sorted[k]) : sorted[k];
                EXPECT_NEAR(a->percentile(p), want, 4e-16 * std::fabs(want) + 1e-12) << p;
            }
            // Cumulative sums over the values other than NoValue.
            a->acc();
            DoubleArray r = a->result();
            long double running = 0;
            for (size_t i = 0; i < n; ++i) {
                if (v[i] == NV) {
                    // A hole stays a hole and leaves the running sum as it was.
                    EXPECT_EQ(r[int32_t(i)], NV);
                    continue;
                }
                running += v[i];
                ASSERT_NEAR(r[int32_t(i)], double(running), 1e-13 * scale * (i + 1)) << i;
            }
        }
    }
}

}  // namespace

namespace {

// shift, delta and rate against the values other than NoValue listed first.
TEST(ArrayMath, RunningTransformsMatchListedValues) {
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<double> v(500);
    // About a fifth of the elements are holes and one in twenty of the rest is 0, which makes
    // rate() meet zero divisors.
    for (double& e : v) e = unit(rng) < 0.2 ? NV : (unit(rng) < 0.05 ? 0 : unit(rng) * 10);
    // The offsets cover none at all, the last index of 500 elements, and one beyond the length.
    for (int k : {0, 1, 3, 50, 499, 800}) {
        SCOPED_TRACE(k);
        std::vector<double> listed;
        for (double e : v)
            if (e != NV) listed.push_back(e);
        // Each operation overwrites its object, so the three start from separate copies of the
        // same data.
        ArrayMathPtr shifted = make(v), delta = make(v), rate = make(v);
        shifted->shift(k, -1);
        delta->delta(k);
        rate->rate(k);
        size_t p = 0;
        for (size_t i = 0; i < v.size(); ++i) {
            double wantShift = NV, wantDelta = NV, wantRate = NV;
            if (v[i] != NV) {
                // p is the number of values before this one, so listed[p - k] is the value k steps
                // earlier with holes left out.
                if (p >= size_t(k)) {
                    double earlier = listed[p - size_t(k)];
                    wantShift = earlier;
                    wantDelta = v[i] - earlier;
                    // An earlier value of 0 gives 1 for 0 / 0 and a hole for anything else, never
                    // an infinity.
                    wantRate = earlier == 0 ? (v[i] == 0 ? 1 : NV) : v[i] / earlier;
                }
                ++p;
            }
            // The fill goes by position, not by count: the first k places get -1 even where the
            // input has a hole. With k = 3 and 1, hole, 2, 3, the last place has only two values
            // before it and becomes a hole instead.
            if (i < size_t(k)) wantShift = -1;
            ASSERT_EQ(shifted->result()[int32_t(i)], v[i] == NV && i >= size_t(k) ? NV : wantShift) << i;
            // Exact equality is fair, because the expected difference and ratio each come from a
            // single operation on the same two doubles.
            ASSERT_EQ(delta->result()[int32_t(i)], wantDelta) << i;
            ASSERT_EQ(rate->result()[int32_t(i)], wantRate) << i;
        }
    }
}

}  // namespace
