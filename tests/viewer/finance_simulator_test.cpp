// The finance simulator: its time stamps against Python's datetime, its
// prices and volumes against the random-table model, the invariants of long
// histories, and the ranges and resolutions that give no stamps.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/time/chart_time.h"
#include "plotwr.h"
#include "tests/bridge/script_host.h"
#include "tests/viewer/reference_check.h"
#include "viewer/finance_simulator.h"

using script_test::HostResult;
using script_test::HostValue;
using script_test::ScriptHost;
using ulm::chartTime;
using viewertest::jsonNumbers;
using viewertest::runReferenceCheck;

namespace {

// Lets unique_ptr end a simulator through its own destroy() instead of delete. unique_ptr skips
// the deleter for a null pointer, so destroy() is not called on null here.
struct SimulatorDeleter {
    void operator()(FinanceSimulator* f) const { f->destroy(); }
};
using SimulatorPtr = std::unique_ptr<FinanceSimulator, SimulatorDeleter>;

// Takes ownership of the created object, so a test that stops early at a failed ASSERT still
// destroys it.
SimulatorPtr simulate(int seed, double start, double end, int resolution) {
    return SimulatorPtr(FinanceSimulator::create(seed, start, end, resolution));
}

// Copies the array out, because a DoubleArray is just a pointer and a length. An empty array gives
// an empty vector, even with a null pointer, since nothing is read.
std::vector<double> values(DoubleArray a) { return std::vector<double>(a.data, a.data + a.len); }

constexpr int kDay = 86400;

}  // namespace

TEST(FinanceSimulator, StampsFollowTheCalendar) {
    // Each case pins the first stamp by hand and, where the count is nonzero, the number of
    // stamps. Hourly stamps from 09:30 to 15:30 are 7 a day, so Monday to Friday gives 35. Half
    // hours from 09:30 up to and including 16:00 give 14. Months from December 2023 to January
    // 2026, both included, give 1 + 12 + 12 + 1 = 26.
    struct Case {
        const char* name;
        double start, end;
        int resolution;
        double first;  // the first stamp, worked out by hand
        size_t count;  // 0: only against the model
    };
    // 2024-03-02 is a Saturday, 2024-03-04 a Monday, 2024-03-06 a Wednesday.
    const Case cases[] = {
        {"days from a Saturday", chartTime(2024, 3, 2, 12, 0, 0), chartTime(2024, 4, 30, 0, 0, 0), kDay,
         chartTime(2024, 3, 4, 9, 30, 0), 0},
        {"hours from a Monday 09:30", chartTime(2024, 3, 4, 9, 30, 0), chartTime(2024, 3, 8, 23, 0, 0), 3600,
         chartTime(2024, 3, 4, 9, 30, 0), 35},
        {"half hours keep 16:00", chartTime(2024, 3, 4, 9, 30, 0), chartTime(2024, 3, 4, 23, 0, 0), 1800,
         chartTime(2024, 3, 4, 9, 30, 0), 14},
        {"minutes from a Sunday night", chartTime(2024, 3, 3, 23, 0, 0), chartTime(2024, 3, 12, 0, 0, 0), 420,
         chartTime(2024, 3, 4, 9, 30, 0), 0},
        {"odd seconds across days", chartTime(2024, 3, 1, 15, 59, 59), chartTime(2024, 3, 20, 0, 0, 0), 4999,
         chartTime(2024, 3, 1, 15, 59, 59), 0},
        {"after hours on a Friday", chartTime(2024, 3, 1, 16, 0, 1), chartTime(2024, 3, 20, 0, 0, 0), 600,
         chartTime(2024, 3, 4, 9, 30, 0), 0},
        {"two days a step", chartTime(2024, 3, 6, 17, 0, 0), chartTime(2024, 5, 1, 0, 0, 0), 2 * kDay + 5,
         chartTime(2024, 3, 6, 9, 30, 0), 0},
        {"weeks from a Wednesday", chartTime(2024, 3, 6, 13, 0, 0), chartTime(2025, 3, 6, 0, 0, 0), 7 * kDay,
         chartTime(2024, 3, 11, 0, 0, 0), 0},
        {"three weeks", chartTime(2024, 3, 4, 0, 0, 0), chartTime(2025, 3, 6, 0, 0, 0), 22 * kDay,
         chartTime(2024, 3, 4, 0, 0, 0), 0},
        {"months from the 15th", chartTime(2023, 11, 15, 8, 0, 0), chartTime(2026, 1, 1, 0, 0, 0), 30 * kDay,
         chartTime(2023, 12, 1, 0, 0, 0), 26},
        {"months from the 1st at 10:00", chartTime(2024, 1, 1, 10, 0, 0), chartTime(2024, 12, 31, 0, 0, 0),
         30 * kDay, chartTime(2024, 1, 1, 0, 0, 0), 12},
        {"two months a step", chartTime(2024, 1, 31, 0, 0, 0), chartTime(2025, 12, 1, 0, 0, 0), 60 * kDay,
         chartTime(2024, 2, 1, 0, 0, 0), 12},
        {"a year a step", chartTime(1999, 6, 2, 0, 0, 0), chartTime(2030, 1, 1, 0, 0, 0), 365 * kDay,
         chartTime(1999, 7, 1, 0, 0, 0), 0},
        {"the end is inclusive", chartTime(2024, 3, 4, 9, 30, 0), chartTime(2024, 3, 5, 9, 30, 0), kDay,
         chartTime(2024, 3, 4, 9, 30, 0), 2},
        {"fractions are truncated", chartTime(2024, 3, 4, 9, 30, 0) + 0.9, chartTime(2024, 3, 4, 9, 40, 0) - 0.1,
         300, chartTime(2024, 3, 4, 9, 30, 0), 2},
    };
    // All cases go into one JSON array, so the Python model is started once for the whole table.
    std::string input = "[";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatorPtr f = simulate(1, c.start, c.end, c.resolution);
        std::vector<double> stamps = values(f->getTimeStamps());
        // A fatal check, because stamps[0] must not be read from an empty vector.
        ASSERT_FALSE(stamps.empty());
        EXPECT_EQ(stamps[0], c.first);
        if (c.count) {
            EXPECT_EQ(stamps.size(), c.count);
        }
        char head[160];
        // 17 significant digits bring a double back unchanged, so the model truncates the same
        // fractional start and end as the simulator. The comma is left out while the input holds
        // just the opening bracket.
        std::snprintf(head, sizeof head, "%s[\"%s\",%.17g,%.17g,%d,", input.size() > 1 ? "," : "", c.name, c.start,
                      c.end, c.resolution);
        input += head + jsonNumbers(stamps) + "]";
    }
    input += "]";
    // The for loop's else branch prints ok when no case broke out of it. The output must equal
    // "ok" and a newline, so a script that prints nothing fails as well.
    EXPECT_EQ(runReferenceCheck(R"(
import finance_model
for name, start, end, resolution, got in json.load(open(sys.argv[1])):
    expected = finance_model.stamps(start, end, resolution)
    if got != expected:
        i = next((i for i in range(min(len(got), len(expected))) if got[i] != expected[i]), None)
        print(name, len(got), len(expected), "first difference at", i)
        break
else:
    print("ok")
)",
                                input),
              "ok\n");
}

// Prices and volumes are the random table's: high, low, open and close from
// 1000 in steps of at most 20, then uniform volumes, in that order.
TEST(FinanceSimulator, SeriesFollowTheRandomTable) {
    // Two years give the daily run several hundred rows, well above the minimum of 100 that the
    // script demands.
    const double start = chartTime(2023, 1, 1, 0, 0, 0), end = chartTime(2024, 12, 31, 0, 0, 0);
    SimulatorPtr f = simulate(-77, start, end, 3600);
    // The text "abc" has the seed 2083, so this simulator must equal the one made from that number
    // over the same range and resolution.
    SimulatorPtr text(FinanceSimulator::create2("abc", start, end, kDay));
    SimulatorPtr number = simulate(2083, start, end, kDay);
    EXPECT_EQ(values(text->getCloseData()), values(number->getCloseData()));
    // Volumes are drawn after the prices, so equal volumes also show that both runs used up the
    // same number of random values before them.
    EXPECT_EQ(values(text->getVolData()), values(number->getVolData()));

    std::string input = "[";
    // The order f, number must stay in step with the seeds (-77, 2083) in the script, and the
    // columns with the model's high, low, open, close, volume. The columns are compared as whole
    // lists, so a swap reads as a difference.
    for (FinanceSimulator* s : {f.get(), number.get()}) {
        input += std::string(input.size() > 1 ? "," : "") + "[" + jsonNumbers(values(s->getHighData())) + "," +
                 jsonNumbers(values(s->getLowData())) + "," + jsonNumbers(values(s->getOpenData())) + "," +
                 jsonNumbers(values(s->getCloseData())) + "," + jsonNumbers(values(s->getVolData())) + "]";
    }
    input += "]";
    // One generator per seed serves the prices first and the volumes after them. Drawing in
    // another order would change the values even with the right formulas. The comparison is exact,
    // without a tolerance.
    EXPECT_EQ(runReferenceCheck(R"(
import random_model as m
got = json.load(open(sys.argv[1]))
for seed, columns in zip((-77, 2083), got):
    n = len(columns[0])
    rng = m.Isaac16(seed)
    expected = list(m.hloc_columns(rng, n, 1000, -20, 20, 0, 1e308))
    expected.append(m.uniform_column(rng, n, 500000, 2500000))
    if n < 100 or any(len(c) != n for c in columns) or columns != expected:
        print("seed", seed, "differs", n)
        break
else:
    print("ok")
)",
                                input),
              "ok\n");
}

TEST(FinanceSimulator, LongHistoriesKeepTheirInvariants) {
    // Ten years of five-minute stamps: 09:30 to 16:00 holds up to 79 a day, and some 2,600
    // weekdays bring the total to about 200,000.
    SimulatorPtr f = simulate(5, chartTime(2015, 1, 1, 0, 0, 0), chartTime(2024, 12, 31, 0, 0, 0), 300);
    const std::vector<double> stamps = values(f->getTimeStamps()), high = values(f->getHighData()),
                              low = values(f->getLowData()), open = values(f->getOpenData()),
                              close = values(f->getCloseData()), volume = values(f->getVolData());
    ASSERT_GT(stamps.size(), 100000u);
    // The loop below indexes the columns by the position of the stamp, so a shorter column has to
    // stop the test here.
    for (const auto* column : {&high, &low, &open, &close, &volume}) ASSERT_EQ(column->size(), stamps.size());
    EXPECT_EQ(open[0], 1000);
    for (size_t i = 0; i < stamps.size(); ++i) {
        SCOPED_TRACE(i);
        // The first row has no predecessor. From the second on, stamps must strictly increase,
        // which rules out duplicates where one day ends and the next begins.
        if (i) {
            ASSERT_LT(stamps[i - 1], stamps[i]);
        }
        // Checks in the loop are fatal, so a broken rule reports its first row instead of a
        // message for each of the many rows after it.
        ASSERT_GE(high[i], std::max(open[i], close[i]));
        ASSERT_LE(low[i], std::min(open[i], close[i]));
        ASSERT_GE(low[i], 0);
        ASSERT_TRUE(volume[i] >= 500000 && volume[i] <= 2500000);
        // Whole units from 200.
        if (close[i] >= 200) {
            ASSERT_EQ(close[i], std::floor(close[i]));
        }
        // Stamps count seconds from a midnight, so the remainder is the time of day: 34200 is
        // 09:30 and 57600 is 16:00, both allowed.
        const int64_t t = int64_t(stamps[i]), sinceMidnight = t % kDay;
        ASSERT_TRUE(sinceMidnight >= 34200 && sinceMidnight <= 57600);
        // Days 1 to 5 are Monday to Friday, so a weekend stamp falls outside.
        const int day = ulm::chartTimeDayOfWeek(t);
        ASSERT_TRUE(day >= 1 && day <= 5);
    }
}

// Ranges and resolutions that would never end, overflow or exhaust memory
// give an empty simulator.
TEST(FinanceSimulator, DegenerateRangesGiveNoStamps) {
    // This Monday at 09:30 is a valid stamp itself, so the cases starting here with a bad
    // resolution come out empty because of the resolution and not the start.
    const double monday = chartTime(2024, 3, 4, 9, 30, 0);
    struct Case {
        const char* name;
        double start, end;
        int resolution;
    };
    // The most negative int is listed apart because its negation does not fit an int. In "end
    // before the first stamp" the range runs from 08:30:00 to 09:29:59, one second short of the
    // first possible stamp.
    const Case cases[] = {
        {"resolution 0", monday, monday + 10 * kDay, 0},
        {"negative resolution", monday, monday + 10 * kDay, -3600},
        {"most negative resolution", monday, monday + 10 * kDay, INT_MIN},
        {"end before the first stamp", monday - 3600, monday - 1, 1800},
        {"end before start", monday, monday - kDay, 3600},
        {"NaN start", NAN, monday, 3600},
        {"NaN end", monday, NAN, 3600},
        {"infinite end", monday, INFINITY, 30 * kDay},
        {"end before the calendar", -1e300, -1e300, 30 * kDay},
        {"start after the calendar", 1e300, 1e300, 7 * kDay},
        {"too many stamps", 0, 1e300, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatorPtr f = simulate(3, c.start, c.end, c.resolution);
        // All six arrays must be empty together, so a caller can use the length of one for the
        // others.
        for (DoubleArray a : {f->getTimeStamps(), f->getHighData(), f->getLowData(), f->getOpenData(),
                              f->getCloseData(), f->getVolData()})
            EXPECT_EQ(a.len, 0);
    }
    // Finite times beyond the calendar saturate: every month of it.
    SimulatorPtr all = simulate(3, -1e300, 1e300, 30 * kDay);
    const std::vector<double> months = values(all->getTimeStamps());
    // 9999 years of 12 months are 119988 stamps. The first is second 0, where a start far below
    // the calendar ends up.
    ASSERT_EQ(months.size(), 9999u * 12);
    EXPECT_EQ(months.front(), 0);
    EXPECT_EQ(months.back(), chartTime(9999, 12, 1, 0, 0, 0));
    // Stepping past the calendar's last day ends.
    SimulatorPtr last = simulate(3, chartTime(9999, 12, 20, 0, 0, 0), 1e300, kDay);
    EXPECT_EQ(values(last->getTimeStamps()).back(), chartTime(9999, 12, 31, 9, 30, 0));
    // Weekly stamps begin on a Monday. December 28, 9999 is a Tuesday, and the next Monday would
    // fall in the year 10000.
    SimulatorPtr lastWeeks = simulate(3, chartTime(9999, 12, 28, 0, 0, 0), 1e300, 7 * kDay);
    EXPECT_EQ(lastWeeks->getTimeStamps().len, 0);  // no Monday left
}

TEST(FinanceSimulator, CAndScriptReachTheSameData) {
    // January 2024 has 23 weekdays with 7 hourly stamps each, 161 in all, so the length check of
    // more than 100 has room.
    const double start = chartTime(2024, 1, 1, 0, 0, 0), end = chartTime(2024, 2, 1, 0, 0, 0);
    FinanceSimulator* f = CFinanceSimulator_create2("plotwr", start, end, 3600);
    ASSERT_NE(f, nullptr);
    const double* data = nullptr;
    int len = 0;
    CFinanceSimulator_getCloseData(f, &data, &len);
    // The closes are copied at once, because the loop below reuses data for the other arrays.
    const std::vector<double> closes(data, data + len);
    EXPECT_GT(len, 100);
    using Getter = void (*)(FinanceSimulator*, const double**, int*);
    for (Getter g : {CFinanceSimulator_getTimeStamps, CFinanceSimulator_getHighData, CFinanceSimulator_getLowData,
                     CFinanceSimulator_getOpenData, CFinanceSimulator_getVolData}) {
        // Starts at -1, so a getter that fails to write the length cannot pass by leaving the old
        // one in place.
        int n = -1;
        g(f, &data, &n);
        EXPECT_EQ(n, len);
    }

    ScriptHost host;
    // The script side passes objects as text handles. Text seed, range and resolution equal those
    // of the C call, so both closes must agree exactly.
    std::string handle = host.handle("FinanceSimulator.create2", {HostValue::ofText("plotwr"), HostValue::ofNumber(start),
                                                                  HostValue::ofNumber(end), HostValue::ofNumber(3600)});
    HostResult result;
    ASSERT_TRUE(host.call("FinanceSimulator.getCloseData", {HostValue::ofText(handle)}, &result));
    EXPECT_EQ(result.doubles, closes);
    // The script's simulator and the C one are separate objects, and each is destroyed through the
    // interface that made it.
    host.call("FinanceSimulator.destroy", {HostValue::ofText(handle)});
    CFinanceSimulator_destroy(f);
    CFinanceSimulator_destroy(nullptr);
}
