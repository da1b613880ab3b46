// The label table: what the three scale setters and addLabel put in it, the
// entries of a full-circle dial, and scale loops that must end whatever the
// limits and increments.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

#include "meter/angular_meter.h"
#include "meter/meter_test_support.h"

using metertest::countKind;
using metertest::entries;

TEST(MeterScale, GeneratedTicksByKind) {
    struct Case {
        const char* name;
        double lo, hi, major, minor, micro;
        int total, majors, minors, micros;
        double first, second, last;
    };
    // An entry counts once, under its highest kind: 0 to 100 by 1 has 101 positions, of which 11
    // are multiples of 10, 10 more are multiples of 5 and 80 remain. Entries ascend even with
    // reversed limits. For 0 to 1e6 the major step 1 is raised to 1e6 / 2000 = 500, which gives
    // 2001 entries.
    const Case cases[] = {
        {"major, minor and micro", 0, 100, 10, 5, 1, 101, 11, 10, 80, 0, 1, 100},
        {"micro needs a minor increment", 0, 100, 10, 0, 1, 11, 11, 0, 0, 0, 10, 100},
        {"reversed limits", 100, 0, 10, 0, 0, 11, 11, 0, 0, 0, 10, 100},
        {"major raised to a 2000th of the range", 0, 1e6, 1, 0, 0, 2001, 2001, 0, 0, 0, 500, 1e6},
        {"NoValue minor and micro", 0, 50, 10, NoValue, NoValue, 6, 6, 0, 0, 0, 10, 50},
        {"negative increments count by size", -20, 20, -10, -5, 0, 9, 5, 4, 0, -20, -15, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = metertest::newAngular();
        m->setScale(c.lo, c.hi, c.major, c.minor, c.micro);
        const auto e = entries(m.get());
        ASSERT_EQ(int(e.size()), c.total);
        EXPECT_EQ(countKind(m.get(), "^"), c.majors);
        EXPECT_EQ(countKind(m.get(), "-"), c.minors);
        EXPECT_EQ(countKind(m.get(), ":"), c.micros);
        EXPECT_EQ(e[0].first, c.first);
        EXPECT_EQ(e[1].first, c.second);
        EXPECT_EQ(e.back().first, c.last);
    }
}

TEST(MeterScale, EveryPositionOfTheFineScale) {
    auto m = metertest::newAngular();
    m->setScale(0, 100, 10, 5, 1);
    const auto e = entries(m.get());
    ASSERT_EQ(e.size(), 101u);
    for (int v = 0; v <= 100; ++v) {
        SCOPED_TRACE(v);
        EXPECT_EQ(e[v].first, v);
        // The coarser kind wins where steps coincide: 20 is major although 5 and 1 divide it too,
        // and 15 is minor.
        EXPECT_EQ(e[v].second, v % 10 == 0 ? "^" : v % 5 == 0 ? "-" : ":");
    }
}

TEST(MeterScale, LimitsAloneAndEqualLimits) {
    auto m = metertest::newAngular();
    m->setMeter(100, 100, 80, -90, 90);
    m->setScale(0, 100, 10, 0, 0);
    // A major increment of 0, NoValue or NaN moves the limits, keeps the table.
    for (double major : {0.0, NoValue, std::nan("")}) {
        // The limits move without new ticks: the 11 entries of the first scale stay, the minor and
        // micro steps are ignored, and the arc's end now stands for 200 instead of 100.
        m->setScale(0, 200, major, 5, 1);
        EXPECT_EQ(entries(m.get()).size(), 11u);
        EXPECT_EQ(m->getCoor(200), 90);
        // Restores 0 to 100, so the next round and the checks after the loop start from the same
        // limits.
        m->setScale(0, 100, major, 0, 0);
    }
    // Equal limits change nothing, in all three setters.
    const char* texts[] = {"a", "b"};
    const double values[] = {1, 2};
    m->setScale(5, 5, 1, 0, 0);
    m->setScale2(5, 5, StringArray(texts, 2));
    m->setScale3(5, 5, DoubleArray(values, 2), nullptr);
    EXPECT_EQ(entries(m.get()).size(), 11u);
    EXPECT_EQ(m->getCoor(100), 90);
    // Reversed limits reverse the direction.
    m->setScale(100, 0, 10, 0, 0);
    EXPECT_EQ(m->getCoor(100), -90);
    EXPECT_EQ(m->getCoor(0), 90);
}

TEST(MeterScale, EvenlySpacedTextsOnArcAndFullCircle) {
    const char* four[] = {"A", "B", "C", "D"};
    struct Case {
        const char* name;
        double start, end;
        std::vector<double> positions;
    };
    // On an open arc n texts divide the range into n - 1 steps, here 100 / 3. On a full circle
    // both limits share one point, so there are n steps, here 100 / 4 = 25, and the last text does
    // not cover the first.
    const Case cases[] = {
        {"half circle: the last text at the upper limit", -90, 90, {0, 100.0 / 3, 200.0 / 3, 100}},
        {"full circle: the last position stays free", 0, 360, {0, 25, 50, 75}},
        {"full circle anticlockwise", 180, -180, {0, 25, 50, 75}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = metertest::newAngular();
        m->setMeter(100, 100, 80, c.start, c.end);
        m->setScale2(0, 100, StringArray(four, 4));
        const auto e = entries(m.get());
        ASSERT_EQ(e.size(), c.positions.size());
        for (size_t i = 0; i < e.size(); ++i) {
            EXPECT_DOUBLE_EQ(e[i].first, c.positions[i]);
            EXPECT_EQ(e[i].second, four[i]);
        }
        // Generated ticks also leave the last position of a full circle free.
        m->setScale(0, 100, 10, 0, 0);
        // The absolute difference covers both directions: from 180 to -180 is a full circle as
        // well.
        const bool full = std::fabs(c.end - c.start) == 360;
        EXPECT_EQ(entries(m.get()).size(), full ? 10u : 11u);
        EXPECT_EQ(m->getLabel(100) == nullptr, full);
    }
}

TEST(MeterScale, TextListsSkipEmptyEntries) {
    auto m = metertest::newAngular();
    const char* one[] = {"only"};
    // With one text there are no n - 1 steps to divide by; it stands at the lower limit.
    m->setScale2(0, 100, StringArray(one, 1));
    ASSERT_EQ(entries(m.get()).size(), 1u);
    EXPECT_STREQ(m->getLabel(0), "only");

    const char* gaps[] = {"-5", nullptr, "", "\\x"};
    // Null and empty texts make no entry but keep their place in the spacing: four texts over 0 to
    // 30 stand 10 apart, so the last one is at 30, not at 10.
    m->setScale2(0, 30, StringArray(gaps, 4));
    const auto e = entries(m.get());
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0], std::make_pair(0.0, std::string("-5")));
    EXPECT_EQ(e[1], std::make_pair(30.0, std::string("\\x")));
}

TEST(MeterScale, NumericLabelsWithTickMarkers) {
    auto m = metertest::newAngular();
    // The position comes from the index, not from the value: six items over -10 to 15 stand 5
    // apart. The two huge negative numbers become a minor mark at -5 and a micro mark at 5, and
    // NoValue leaves 15 without an entry.
    const double values[] = {-10, -1.7e308, 0, -1.6e308, 10, NoValue};
    m->setScale3(-10, 15, DoubleArray(values, 6), "{value}");
    const auto e = entries(m.get());
    const std::vector<std::pair<double, std::string>> expected = {
        {-10, "\\-10"}, {-5, "-"}, {0, "0"}, {5, ":"}, {10, "10"}};
    EXPECT_EQ(e, expected);

    // A format that starts with a minus sign asks for minor ticks itself;
    // an empty or null format is "{value}".
    m->setScale3(0, 10, DoubleArray(values, 1), "-{value}");
    // The single value -10 stands at the lower limit 0. Its text already starts with the format's
    // own minus, so no backslash is put before it.
    EXPECT_STREQ(m->getLabel(0), "--10");
    m->setScale3(0, 10, DoubleArray(values + 2, 1), nullptr);
    EXPECT_STREQ(m->getLabel(0), "0");
    m->setScale3(0, 10, DoubleArray(values + 4, 1), "");
    EXPECT_STREQ(m->getLabel(0), "10");
}

TEST(MeterScale, AddLabelSetsReplacesAndRemoves) {
    auto m = metertest::newAngular();
    m->setScale(0, 100, 50, 0, 0);
    m->addLabel(25, "~Max");
    m->addLabel(50, "half");
    EXPECT_STREQ(m->getLabel(25), "~Max");
    EXPECT_STREQ(m->getLabel(50), "half");
    m->addLabel(50, "");
    EXPECT_EQ(m->getLabel(50), nullptr);
    // A null text removes an entry just as an empty one does, which leaves 25 and 100 of the
    // positions 0, 25, 50 and 100.
    m->addLabel(0, nullptr);
    m->addLabel(75, "");  // no entry there: nothing changes
    const auto e = entries(m.get());
    ASSERT_EQ(e.size(), 2u);
    EXPECT_EQ(e[0].first, 25);
    EXPECT_EQ(e[1].first, 100);
    // Only an exact position finds an entry; NaN finds none and adds none.
    EXPECT_EQ(m->getLabel(25.000001), nullptr);
    // NaN equals nothing, itself included, so such an entry could not be found or removed again.
    m->addLabel(std::nan(""), "x");
    EXPECT_EQ(m->getLabel(std::nan("")), nullptr);
    EXPECT_EQ(entries(m.get()).size(), 2u);
}

TEST(MeterScale, TickBufferGrowsAndKeepsTheCount) {
    auto m = metertest::newAngular();
    m->setScale(0, 100, 1, 0, 0);
    DoubleArray big = m->getTicks();
    ASSERT_EQ(big.len, 101);
    m->setScale(0, 100, 50, 0, 0);
    DoubleArray small = m->getTicks();
    ASSERT_EQ(small.len, 3);
    // The array is a view of the meter's buffer, not a copy: after the second call big still says
    // 101 entries, but its memory now starts with the three new ticks. Callers have to read or
    // copy the values before asking again.
    EXPECT_EQ(small.data, big.data) << "the buffer is reused, not shrunk";
    EXPECT_EQ(small[2], 100);
    m->setScale2(0, 1, StringArray());
    EXPECT_EQ(m->getTicks().len, 0);
}

TEST(MeterScale, LoopsEndWhateverTheLimits) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    struct Case {
        const char* name;
        double lo, hi, major, minor, micro;
        int minEntries, maxEntries;
    };
    // Near 1e20 neighbouring doubles are 16384 apart, so adding the raised step 1e5 / 2000 = 50
    // changes nothing and a loop waiting to pass the limit would not end; one entry is expected.
    // From -1e308 to 1e308 the plain difference overflows to infinity, yet about 2000 steps must
    // result. Where rounding or infinity decides the last ticks, the case gives a range of counts.
    const Case cases[] = {
        {"step lost in the value's precision", 1e20, 1e20 + 1e5, 1, 0, 0, 1, 1},
        {"minor and micro lost too", 1e20, 1e20 + 1e5, 1, 1, 1, 1, 1},
        {"the whole double range", -1e308, 1e308, 1, 0, 0, 2000, 2001},
        {"tiny increments meet their floors", 0, 100, 1e-300, 1e-300, 1e-300, 45000, 52002},
        {"infinite upper limit", 0, inf, 1, 1, 1, 1, 3},
        {"infinite lower limit", -inf, 0, 1, 1, 1, 1, 3},
        {"NaN lower limit", nan, 100, 10, 5, 1, 0, 0},
        {"NaN upper limit", 0, nan, 10, 5, 1, 0, 0},
        {"NaN minor and micro", 0, 100, 10, nan, nan, 11, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = metertest::newAngular();
        m->setScale(c.lo, c.hi, c.major, c.minor, c.micro);
        const DoubleArray ticks = m->getTicks();
        EXPECT_GE(ticks.len, c.minEntries);
        EXPECT_LE(ticks.len, c.maxEntries);
        // Strictly ascending ticks rule out duplicates from a stalled step, and a NaN among
        // several ticks would fail the comparison too.
        for (int i = 1; i < ticks.len; ++i) ASSERT_LT(ticks[i - 1], ticks[i]);
    }
}
