// Random tables and series: the values against the reference model, the
// calendar steps of date columns against Python's datetime, the statistics
// of long columns, and the edge cases of the interface.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "core/time/chart_time.h"
#include "plotwr.h"
#include "tests/bridge/script_host.h"
#include "tests/viewer/reference_check.h"
#include "viewer/ran_series.h"
#include "viewer/ran_table.h"
#include "viewer/random/ran_series_impl.h"

using script_test::HostResult;
using script_test::HostValue;
using script_test::ScriptHost;
using viewertest::jsonNumbers;
using viewertest::runReferenceCheck;

namespace {

// Copies the column, so the result can be compared after later calls change the table. A column
// outside the table gives an empty vector.
std::vector<double> column(RanTable* t, int c) {
    DoubleArray a = t->getCol(c);
    return std::vector<double>(a.data, a.data + a.len);
}

// Copies a series while its RanSeries is alive; the array behind it is kept until destroy.
std::vector<double> values(DoubleArray a) { return std::vector<double>(a.data, a.data + a.len); }

// Ends a table through destroy(), also when a failed ASSERT leaves the test early.
struct TableDeleter {
    void operator()(RanTable* t) const { t->destroy(); }
};
using TablePtr = std::unique_ptr<RanTable, TableDeleter>;

TablePtr makeTable(int seed, int columns, int rows) { return TablePtr(RanTable::create(seed, columns, rows)); }

}  // namespace

// One generator per object: the model replays the same calls in the same
// order, ignored calls drawing nothing.
TEST(RanTable, ColumnsAndSeriesMatchTheReference) {
    // The order of the calls is part of the test: each column continues the random sequence where
    // the previous one stopped. An ignored call that drew values would shift the columns after it.
    TablePtr t = makeTable(99, 8, 300);
    t->setCol(0, 10, 0);
    t->setCol(9, 0, 1);  // outside: no draws
    // The steps are given as 5, -3 while the model gets -3, 5: a table puts them in ascending
    // order before drawing.
    t->setCol2(1, 50, 5, -3, 0, 100);
    // Fills the four columns 2 to 5 with high, low, open and close.
    t->setHLOCCols(2, 100, -5, 5, 1e-308, 1e308);
    t->setHLOCCols(4, 100, -5, 5, 0, 1e308);  // 4 + 4 is not below 8: ignored
    t->setCol2(6, -20, -1, 4, 0, 60);          // starts below the limits
    t->setCol(7, -1, 1);
    // The series has a generator and a seed of its own, so the table's draws do not affect it.
    RanSeries* s = RanSeries::create(-5);
    // The bounds stay as given, 3 before -2, and the model is called the same way. A table column
    // would sort them first.
    DoubleArray s1 = s->getSeries(400, 3, -2);
    DoubleArray s2 = s->getSeries2(400, 10, 2, -1, 5, 40);  // steps not reordered
    DoubleArray s3 = s->getSeries(0, 0, 1);

    std::string input = "{\"table\":[";
    for (int c = 0; c < 8; ++c) input += (c ? "," : "") + jsonNumbers(column(t.get(), c));
    input += "],\"series\":[" + jsonNumbers(s1.data, s1.len) + "," + jsonNumbers(s2.data, s2.len) + "," +
             jsonNumbers(s3.data, s3.len) + "]}";
    // The arrays have been written into the input text by now, so the series is no longer needed.
    s->destroy();
    // Repeats the calls above in the same order with one generator per object. At a mismatch it
    // prints the first differing row, or both lengths if one list is the start of the other, and
    // exits normally so that the message reaches the comparison.
    EXPECT_EQ(runReferenceCheck(R"(
import random_model as m
got = json.load(open(sys.argv[1]))
rng = m.Isaac16(99)
n = 300
table = [[0.0] * n for _ in range(8)]
table[0] = m.uniform_column(rng, n, 0, 10)
table[1] = m.walk_column(rng, n, 50, -3, 5, 0, 100)
table[2:6] = m.hloc_columns(rng, n, 100, -5, 5, 1e-308, 1e308)
table[6] = m.walk_column(rng, n, -20, -1, 4, 0, 60)
table[7] = m.uniform_column(rng, n, -1, 1)
rng = m.Isaac16(-5)
series = [m.uniform_column(rng, 400, 3, -2), m.walk_column(rng, 400, 10, 2, -1, 5, 40), []]
for name, a, b in [("table", got["table"], table), ("series", got["series"], series)]:
    for i, (x, y) in enumerate(zip(a, b)):
        if x != y:
            j = next((j for j in range(min(len(x), len(y))) if x[j] != y[j]), None)
            print(name, i, "row", j, x[j] if j is not None else len(x), y[j] if j is not None else len(y))
            sys.exit(0)
print("ok")
)",
                                input),
              "ok\n");
}

TEST(RanTable, EdgeCases) {
    // A table needs one column beyond the four price columns.
    TablePtr four = makeTable(3, 4, 20);
    // The first column plus 4 must be below the column count. Here 0 + 4 is not below 4, so the
    // call is ignored and the table stays zero.
    four->setHLOCCols(0, 100, -1, 1, 0, 1e308);
    for (int c = 0; c < 4; ++c) EXPECT_EQ(column(four.get(), c), std::vector<double>(20, 0.0)) << c;
    TablePtr five = makeTable(3, 5, 20);
    five->setHLOCCols(0, 100, -1, 1, 0, 1e308);
    // The opening price is the third of the four columns, and its first row is the start value
    // itself.
    EXPECT_EQ(column(five.get(), 2)[0], 100);
    EXPECT_NE(column(five.get(), 3), std::vector<double>(20, 0.0));
    EXPECT_EQ(column(five.get(), 4), std::vector<double>(20, 0.0));
    // Columns at the int range's end are outside, without overflow.
    for (int c : {INT_MIN, -1, 1, INT_MAX - 3, INT_MAX}) five->setHLOCCols(c, 1, 1, 1, 0, 1);
    EXPECT_EQ(column(five.get(), 4), std::vector<double>(20, 0.0));

    // Bounds in either order give the same values.
    TablePtr a = makeTable(11, 1, 50), b = makeTable(11, 1, 50);
    // Both tables share a seed, so their draws are equal and just the order of the bounds differs.
    a->setCol(0, 10, 0);
    b->setCol(0, 0, 10);
    EXPECT_EQ(column(a.get(), 0), column(b.get(), 0));

    // A walk from outside its limits keeps the start, then stays inside.
    TablePtr w = makeTable(12, 1, 200);
    w->setCol2(0, 500, -2, 2, 0, 100);
    std::vector<double> walk = column(w.get(), 0);
    EXPECT_EQ(walk[0], 500);
    // Begins at row 1, since row 0 holds the start of 500, which lies above the upper limit of
    // 100.
    for (size_t i = 1; i < walk.size(); ++i) ASSERT_TRUE(walk[i] >= 0 && walk[i] <= 100) << i;

    // A lower limit of 1e-308 stands for the second step.
    TablePtr p = makeTable(13, 5, 500);
    p->setHLOCCols(0, 100, -20, 20, 1e-308, 1e308);
    // Column 1 holds the lows. With 20 in place of the tiny limit, no low may fall under 20.
    for (double low : column(p.get(), 1)) ASSERT_GE(low, 20);

    // Negative counts are 0; columns outside the table read empty.
    for (auto [columns, rows] : {std::pair{-3, 5}, std::pair{3, -5}, std::pair{0, 0}}) {
        TablePtr e = makeTable(1, columns, rows);
        ASSERT_NE(e, nullptr);
        e->setCol(0, 0, 1);
        EXPECT_EQ(e->getCol(0).len, 0);
        EXPECT_EQ(e->selectDate(0, 0, 1), 0);
    }
    EXPECT_EQ(five->getCol(-1).len, 0);
    // The table has columns 0 to 4, so 5 is the first index past the end.
    EXPECT_EQ(five->getCol(5).len, 0);
    EXPECT_EQ(five->getCol(-1).data, nullptr);
}

TEST(RanSeries, MirroredBoundsAndKeptArrays) {
    RanSeries* up = RanSeries::create(21);
    RanSeries* down = RanSeries::create(21);
    std::vector<double> x = values(up->getSeries(100, 0, 10));
    std::vector<double> y = values(down->getSeries(100, 10, 0));
    // Equal seeds give equal draws u. One side computes 10u and the other 10 - 10u, so each pair
    // adds up to 10. Sorting the bounds, as a table does, would make the two series equal instead.
    for (size_t i = 0; i < x.size(); ++i) EXPECT_EQ(y[i], 10 - x[i]) << i;

    // Every array stays readable and unchanged until destroy.
    auto* series = static_cast<RanSeriesImpl*>(up);
    DoubleArray first = up->getSeries(1000, 0, 1);
    const std::vector<double> firstCopy = values(first);
    DoubleArray second = up->getSeries2(1000, 5, -1, 1, 0, 10);
    DoubleArray third = up->getDateSeries(1000, 0, 86400, true);
    // The count includes the array behind x, made before these three.
    EXPECT_EQ(series->arrayCount(), 4u);
    // Compared after two further calls, so storage that moved or reused the first array would show
    // up.
    EXPECT_EQ(values(first), firstCopy);
    EXPECT_NE(first.data, second.data);
    EXPECT_NE(second.data, third.data);
    EXPECT_EQ(up->getSeries(-4, 0, 1).len, 0);
    up->destroy();
    down->destroy();
}

TEST(RanTable, SelectDateKeepsTheRowsInRange) {
    struct Case {
        const char* name;
        int column;
        double start, end;
        int first, kept;  // expected: rows first.. of the original, kept of them
    };
    // Column 0 holds 0, 10, 20, ..., 90.
    const Case cases[] = {
        {"inside", 0, 15, 45, 2, 3},          {"bounds included", 0, 20, 40, 2, 3},
        {"everything", 0, -1e9, 1e9, 0, 10},  {"no value in range", 0, 41, 49, 0, 0},
        {"end before start", 0, 60, 20, 0, 0}, {"column outside", 2, 0, 100, 0, 10},
        {"negative column", -1, 0, 100, 0, 10},
    };
    // Each case gets a fresh table, because selectDate removes rows for good.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TablePtr t = makeTable(5, 2, 10);
        t->setDateCol(0, 0, 10, false);
        // Random values in the second column show whether its rows move together with those of the
        // date column.
        t->setCol(1, 0, 1);
        const std::vector<double> before = column(t.get(), 1);
        // The table has two columns, so index 2 is outside. Such a call returns 0 and leaves all
        // 10 rows, whereas 0 for a valid column means that no row was kept.
        const bool outside = c.column < 0 || c.column > 1;
        EXPECT_EQ(t->selectDate(c.column, c.start, c.end), outside ? 0 : c.kept);
        std::vector<double> expected0, expected1;
        // For 20 to 40 with first 2 and kept 3, rows 2, 3 and 4 remain, holding 20, 30 and 40.
        // Both bounds belong to the range.
        for (int i = c.first; i < c.first + c.kept; ++i) {
            expected0.push_back(10.0 * i);
            expected1.push_back(before[size_t(i)]);
        }
        EXPECT_EQ(column(t.get(), 0), expected0);
        EXPECT_EQ(column(t.get(), 1), expected1);
    }
}

TEST(RanTable, DateColumnsFollowTheCalendar) {
    using ulm::chartTime;
    struct Case {
        const char* name;
        double start, step;
        bool weekdaysOnly;
        int rows;
    };
    // In a step, a month counts as 30 days and a year as 12 such months, 360 days. They are
    // doubles because 400 years come to 12441600000 seconds, more than a 32-bit int holds.
    const double day = 86400, month = 2592000, year = 31104000;
    const Case cases[] = {
        {"working days from a Friday", chartTime(2024, 3, 1, 12, 0, 0), day, true, 12},
        {"working days from a Saturday", chartTime(2024, 3, 2, 9, 0, 0), day, true, 12},
        {"hours as exact sums", chartTime(2024, 3, 2, 9, 0, 0) + 0.25, 3600.1, false, 50},
        {"negative seconds as sums", chartTime(2024, 3, 2, 9, 0, 0), -7777.5, false, 20},
        {"months from January 31", chartTime(2023, 1, 31, 0, 0, 0), month, false, 14},
        {"years from February 29", chartTime(2000, 2, 29, 6, 0, 0), year, false, 9},
        {"mixed units with carry", chartTime(2020, 12, 30, 23, 59, 30), year + 2 * month + 3 * day + 5 * 3600 + 61,
         false, 20},
        {"months backwards from March 31", chartTime(2001, 3, 31, 0, 0, 0), -month, false, 14},
        {"mixed units backwards", chartTime(2001, 3, 1, 0, 0, 0), -(month + 40 * day + 7200 + 59), false, 20},
        {"backwards on working days", chartTime(2024, 3, 4, 8, 0, 0), -(3 * day + 7200), true, 30},
        {"hours on working days", chartTime(2024, 3, 1, 20, 0, 0), 7 * 3600, true, 40},
        {"rounded step", chartTime(2024, 3, 1, 0, 0, 0) + 0.7, day - 0.4, true, 10},
        // Steps that cannot leave a weekend are taken once per row.
        {"whole weeks from a Sunday", chartTime(2024, 3, 3, 0, 0, 0), 7 * day, true, 6},
        {"zero step from a Saturday", chartTime(2024, 3, 2, 0, 0, 0), 0.4, true, 5},
        {"400 years from a Saturday", chartTime(1600, 1, 1, 0, 0, 0), 400 * year, true, 3},
        {"a week and a second from a Saturday", chartTime(2024, 3, 2, 0, 0, 0), 7 * day + 1, true, 4},
    };
    std::string input = "[";
    for (const Case& c : cases) {
        TablePtr t = makeTable(1, 1, c.rows);
        t->setDateCol(0, c.start, c.step, c.weekdaysOnly);
        char head[200];
        // The weekday flag is written as true or false, which JSON reads as a boolean. 17 digits
        // keep fractional starts and steps such as 3600.1 exact.
        std::snprintf(head, sizeof head, "%s[\"%s\",%.17g,%.17g,%s,", input.size() > 1 ? "," : "", c.name, c.start,
                      c.step, c.weekdaysOnly ? "true" : "false");
        input += head + jsonNumbers(column(t.get(), 0)) + "]";
    }
    input += "]";
    // The expected dates come from the model for the same number of rows and must be equal to the
    // last bit, with the first differing row printed.
    EXPECT_EQ(runReferenceCheck(R"(
import calendar_model
for name, start, step, weekdays, got in json.load(open(sys.argv[1])):
    expected = calendar_model.date_sequence(len(got), start, step, weekdays)
    if got != expected:
        i = next(i for i in range(len(got)) if got[i] != expected[i])
        print(name, "row", i, got[i], "expected", expected[i])
        break
else:
    print("ok")
)",
                                input),
              "ok\n");
}

// Times and steps that do not fit an integer never reach a conversion.
TEST(RanTable, DateColumnsSaturate) {
    // The last second of the calendar is far below 2 to the 53rd, so it is exact as a double and
    // can be compared with ==.
    const double last = double(ulm::kLastChartSecond);
    struct Case {
        const char* name;
        double start, step;
        bool weekdaysOnly;
        double firstRow;
    };
    // Starts outside the calendar move to its nearest end, and a NaN start becomes 0. A step that
    // is NaN or too large must still leave a valid start in the first row.
    const Case cases[] = {
        {"NaN step on working days", 1000, NAN, true, 1000},
        {"NaN start with a calendar step", NAN, 2592000, false, 0},
        {"start beyond the calendar", 1e300, 86400, true, last},
        {"start before the calendar", -1e300, -86400, true, 0},
        {"step beyond the calendar", 0, 1e300, true, 0},
        {"step below the calendar", 1e10, -1e300, true, 1e10},
        {"infinite step", 0, INFINITY, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TablePtr t = makeTable(1, 1, 5);
        t->setDateCol(0, c.start, c.step, c.weekdaysOnly);
        std::vector<double> rows = column(t.get(), 0);
        EXPECT_EQ(rows[0], c.firstRow);
        // An infinite step is the trap here: start + 0 * step would already be NaN in row 0. NaN
        // differs from itself, so it needs isnan instead of a comparison.
        for (double v : rows) EXPECT_FALSE(std::isnan(v));
    }
}

TEST(RanTable, LongColumnsHaveTheirDistributions) {
    // Uniform values, and the steps of a walk whose limits never bind.
    TablePtr t = makeTable(2024, 2, 100000);
    t->setCol(0, -3, 5);
    // 100000 steps of at most 2 move the walk by no more than 200000, far inside limits of 1e12,
    // so no step is cut short.
    t->setCol2(1, 0, -1, 2, -1e12, 1e12);
    std::vector<double> steps, walk = column(t.get(), 1);
    // Differences of neighbouring rows recover the steps, one fewer than there are rows.
    for (size_t i = 1; i < walk.size(); ++i) steps.push_back(walk[i] - walk[i - 1]);
    // A Kolmogorov-Smirnov test compares each sample with its uniform distribution. In scipy, loc
    // is the lower bound and scale the width, so -3 to 5 is written as loc -3, scale 8. The seed
    // is fixed, so the p-values do not vary from run to run.
    EXPECT_EQ(runReferenceCheck(R"(
from scipy import stats
data = json.load(open(sys.argv[1]))
p1 = stats.kstest(data[0], stats.uniform(loc=-3, scale=8).cdf).pvalue
p2 = stats.kstest(data[1], stats.uniform(loc=-1, scale=3).cdf).pvalue
print("ok" if p1 > 1e-3 and p2 > 1e-3 else "p-values %g %g" % (p1, p2))
)",
                                "[" + jsonNumbers(column(t.get(), 0)) + "," + jsonNumbers(steps) + "]"),
              "ok\n");
}

TEST(RandomData, TooLargeFailsWithoutThrowing) {
    // 2 to the 20th columns and as many rows make 2 to the 40th values, 8 TiB of doubles. The
    // product does not fit a 32-bit int either.
    EXPECT_EQ(CRanTable_create(1, 1 << 20, 1 << 20), nullptr);
    RanSeries* s = CRanSeries_create(1);
    // Starts as a pointer that is not null, with a length of -1, so the checks below prove that
    // the failed call wrote both outputs.
    const double* data = reinterpret_cast<const double*>(&data);
    int len = -1;
    CRanSeries_getSeries(s, INT_MAX, 0, 1, &data, &len);
    EXPECT_EQ(len, 0);
    EXPECT_EQ(data, nullptr);
    CRanSeries_destroy(s);
    CRanTable_destroy(nullptr);
    CRanSeries_destroy(nullptr);

    ScriptHost host;
    HostResult result;
    // Through the script the same failure makes the call return false and leaves its text in
    // error(), where the C interface gives a null pointer.
    EXPECT_FALSE(host.call("RanTable.create",
                           {HostValue::ofNumber(1), HostValue::ofNumber(1 << 20), HostValue::ofNumber(1 << 20)},
                           &result));
    EXPECT_EQ(host.error(), "out of memory");
    std::string series = host.handle("RanSeries.create", {HostValue::ofNumber(1)});
    EXPECT_FALSE(host.call("RanSeries.getSeries",
                           {HostValue::ofText(series), HostValue::ofNumber(INT_MAX), HostValue::ofNumber(0),
                            HostValue::ofNumber(1)},
                           &result));
    EXPECT_EQ(host.error(), "out of memory");
    host.call("RanSeries.destroy", {HostValue::ofText(series)});
}

TEST(RandomData, ScriptRowsReachTheTables) {
    ScriptHost host;
    std::string table = host.handle("RanTable.create", {HostValue::ofNumber(8), HostValue::ofNumber(2),
                                                         HostValue::ofNumber(3)});
    ASSERT_TRUE(host.call("RanTable.setCol", {HostValue::ofText(table), HostValue::ofNumber(1),
                                              HostValue::ofNumber(5), HostValue::ofNumber(6)}));
    HostResult result;
    ASSERT_TRUE(host.call("RanTable.getCol", {HostValue::ofText(table), HostValue::ofNumber(1)}, &result));
    // A table made directly with the same seed and size must hold the same values as the script's,
    // so seed, counts and bounds all arrived unchanged.
    TablePtr same = makeTable(8, 2, 3);
    same->setCol(1, 5, 6);
    EXPECT_EQ(result.doubles, column(same.get(), 1));
    ASSERT_TRUE(host.call("RanTable.getCol", {HostValue::ofText(table), HostValue::ofNumber(-1)}, &result));
    // A column outside the table is not an error for a script: the call succeeds and still
    // delivers a result, an array of length 0.
    EXPECT_EQ(result.kind, "setDoubleArray");
    EXPECT_TRUE(result.doubles.empty());
    host.call("RanTable.destroy", {HostValue::ofText(table)});

    // A series call without a result handle still keeps its array.
    std::string seriesHandle = host.handle("RanSeries.create", {HostValue::ofNumber(8)});
    // No result is asked for, yet the call draws its 10 values and moves the generator on.
    ASSERT_TRUE(host.call("RanSeries.getSeries", {HostValue::ofText(seriesHandle), HostValue::ofNumber(10),
                                                  HostValue::ofNumber(0), HostValue::ofNumber(1)}));
    ASSERT_TRUE(host.call("RanSeries.getSeries", {HostValue::ofText(seriesHandle), HostValue::ofNumber(10),
                                                  HostValue::ofNumber(0), HostValue::ofNumber(1)},
                          &result));
    RanSeries* mirror = RanSeries::create(8);
    // Repeats the script's first call and drops its values. Without it the mirror would return the
    // first 10 draws, while the script's second call holds the next 10.
    mirror->getSeries(10, 0, 1);
    EXPECT_EQ(result.doubles, values(mirror->getSeries(10, 0, 1)));
    mirror->destroy();
    host.call("RanSeries.destroy", {HostValue::ofText(seriesHandle)});
}
