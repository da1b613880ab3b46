/*
 * Checks how ValueFormatter turns a date pattern and a time in seconds into text. Literal tables
 * cover the pattern letters, quoting and the 12-hour clock; further tests cover names taken from a
 * parent formatter, output too long for the buffer and values outside the calendar. The last test
 * compares random times with the std::chrono calendar. Times are counted from the start of
 * 0001-01-01, the epoch that test uses.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

#include "core/arrays/arrays.h"
#include "core/time/chart_time.h"
#include "core/text/value_formatter.h"

namespace {

using ulm::ValueFormatter;

// 2024-03-05 14:07:09.25, a Tuesday.
const double kSample = 63845244429.25;

struct Case {
    const char* spec;
    const char* text;
};

void expectDates(ValueFormatter& f, double value, const Case* cases, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(cases[i].spec);
        EXPECT_STREQ(f.formatDate(cases[i].spec, value), cases[i].text);
    }
}

TEST(DateFormat, LettersRunsQuotesAndEscapes) {
    // Ties the hand-written constant to the calendar date that the expected texts below assume.
    ASSERT_EQ(ulm::chartTime(2024, 3, 5, 14, 7, 9) + 0.25, kSample);
    // A run longer than the longest form is split from the left: mmmm is mmm then m, giving Mar
    // and 3, and ffff is fff then f, giving 250 and 2. The exception is yyy, which gives the last
    // three digits of the year. Upper-case M takes as many characters of the month name as there
    // are letters, up to three.
    const Case cases[] = {
        {"mmm dd, yyyy", "Mar 05, 2024"},
        {"mmm dd, yyyy hh:nn:ss", "Mar 05, 2024 14:07:09"},
        {"yyyy-mm-dd", "2024-03-05"},
        {"yy/m/d", "24/3/5"},
        {"MMM", "MAR"},
        {"M", "M"},
        {"MM", "MA"},
        {"w d", "Tue 5"},
        {"hh:nn a", "02:07 pm"},
        {"h:nn:ss.fff", "14:07:09.250"},
        {"s.f", "9.2"},
        {"ff", "25"},
        {"'Week of' mmm d", "Week of Mar 5"},
        {"mmmm", "Mar3"},
        {"MMMM", "MARM"},
        {"yyyyy", "20242024"},
        {"yyy", "024"},
        {"y", "2024"},
        {"hhh", "1414"},
        {"ffff", "2502"},
        {"'a' h", "a 14"},            // a quoted 'a' keeps the 24-hour clock
        {"\\a h", "a 14"},            // so does an escaped one
        {"\"it's\" h", "it's 14"},    // the other quote closes only on its own kind
        {"'don\\'t' h", "don't 14"},  // a backslash escapes inside quotes too
        {"'open h", "open h"},        // an unclosed quote runs to the end
        {"h'", "14"},
        {"h\\", "14"},
        {"x#:z", "x#:z"},
    };
    ValueFormatter f;
    expectDates(f, kSample, cases, std::size(cases));
    EXPECT_STREQ(f.formatDate("", kSample), "");
    EXPECT_STREQ(f.formatDate(nullptr, kSample), "");
    EXPECT_STREQ(f.formatDate("yyyy", NoValue), "");
}

TEST(DateFormat, TwelveHourClock) {
    ValueFormatter f;
    struct HourCase {
        int hour, minute;
        const char* spec;
        const char* text;
    };
    // An unquoted a switches the hour to the 12-hour clock wherever it stands, even before the h.
    // Hours 0 and 12 both show as 12; without an a, hour 0 stays 0.
    const HourCase cases[] = {
        {0, 30, "h:nn a", "12:30 am"}, {12, 0, "h a", "12 pm"},  {13, 5, "hh:nn a", "01:05 pm"},
        {11, 59, "h a", "11 am"},      {23, 0, "a h", "pm 11"},  {0, 0, "h", "0"},
        {13, 0, "h 'x'a", "1 xpm"},
    };
    for (const HourCase& c : cases) {
        SCOPED_TRACE(c.spec);
        EXPECT_STREQ(f.formatDate(c.spec, ulm::chartTime(2024, 1, 1, c.hour, c.minute, 0)), c.text);
    }
}

TEST(DateFormat, FractionsNeverReachAWholeSecond) {
    ValueFormatter f;
    double base = ulm::chartTime(2024, 1, 1, 0, 0, 0);
    // Fractions are cut, not rounded, since .999996 would otherwise become 1.000 without the
    // seconds moving on. Doubles of this size are about 0.0000076 apart, so the sum is stored as
    // roughly .9999924, still below the whole second.
    EXPECT_STREQ(f.formatDate("s.fff", base + 0.999996), "0.999");
    EXPECT_STREQ(f.formatDate("s.fff", base + 0.0004), "0.000");
    EXPECT_STREQ(f.formatDate("s.ff", base + 0.5), "0.50");
}

TEST(DateFormat, NamesFromTheChainAndShortTables) {
    ValueFormatter parent, f;
    // f has no month names of its own and takes them from parent, while its weekday names and AM
    // text are set directly.
    f.setParent(&parent);
    const char* months[] = {"janv.", "f\xC3\xA9vr.", "mars", "avril", "mai", "juin"};
    parent.setMonthNames(StringArray(months, 6));
    const char* days[] = {"dim", nullptr, "mar"};
    f.setWeekDayNames(StringArray(days, 3));
    f.setAMPM("AM", nullptr);
    double feb = ulm::chartTime(2024, 2, 5, 9, 0, 0);  // a Monday
    double jul = ulm::chartTime(2024, 7, 7, 15, 0, 0);  // a Sunday
    // MMM counts characters, not bytes: the two-byte letter is one of the three. Only the ASCII
    // letters turn to upper case. Monday's entry is null, so w gives nothing.
    const Case febCases[] = {{"mmm", "f\xC3\xA9vr."}, {"MMM", "F\xC3\xA9V"}, {"MM", "F\xC3\xA9"},
                             {"w", ""},               {"h a", "9 AM"}};
    expectDates(f, feb, febCases, std::size(febCases));
    // July would be the seventh name in a table of six, so both month forms are empty. The PM text
    // is null, which leaves just the space after the 3.
    const Case julCases[] = {{"[mmm]", "[]"}, {"[MMM]", "[]"}, {"w", "dim"}, {"h a", "3 "}};
    expectDates(f, jul, julCases, std::size(julCases));
}

TEST(DateFormat, LongOutputStopsInsideTheBuffer) {
    ValueFormatter f;
    std::string longName(300, 'x');
    // Three entries are enough, because the sample date lies in March.
    const char* months[] = {longName.c_str(), longName.c_str(), longName.c_str()};
    f.setMonthNames(StringArray(months, 3));
    std::string specs[] = {std::string(400, 'y'), std::string(400, 'M'), std::string(400, 'a'),
                           "'" + std::string(400, 'q'), std::string(100, 'w') + "mmm", "mmm"};
    for (const std::string& spec : specs) {
        const char* text = f.formatDate(spec.c_str(), kSample);
        EXPECT_LE(std::strlen(text), 255u) << spec.substr(0, 5);
    }
    EXPECT_EQ(std::strlen(f.formatDate("mmm", kSample)), 254u);
    // A multi-byte name is cut between characters.
    std::string wide;
    for (int i = 0; i < 150; ++i) wide += "\xC3\xA9";
    const char* w[] = {wide.c_str(), wide.c_str(), wide.c_str()};
    f.setMonthNames(StringArray(w, 3));
    std::string text = f.formatDate("xmmm", kSample);
    // The text is limited to 254 bytes. After the x, 126 two-byte letters reach 1 + 252 = 253, and
    // another would need 255.
    EXPECT_EQ(text.size(), 253u);
    EXPECT_EQ(text.back(), '\xA9');
}

TEST(DateFormat, OutOfCalendarValuesClamp) {
    ValueFormatter f;
    // Values below the calendar become its first instant and values above it the last millisecond
    // of year 9999. NaN is treated like a value that is too low.
    EXPECT_STREQ(f.formatDate("yyyy-mm-dd hh:nn:ss.fff w", -1.7e308), "0001-01-01 00:00:00.000 Mon");
    EXPECT_STREQ(f.formatDate("yyyy-mm-dd hh:nn:ss.fff w", 1.5e308), "9999-12-31 23:59:59.999 Fri");
    EXPECT_STREQ(f.formatDate("yyyy-mm-dd", NAN), "0001-01-01");
}

TEST(DateFormat, AgreesWithTheStandardCalendar) {
    using namespace std::chrono;
    const sys_days epoch = sys_days(year{1} / January / 1);
    std::mt19937_64 rng(23);
    // The range runs from 1800-01-01 to 2200-01-01: the lower bound is 657071 days of 86400
    // seconds after the epoch.
    std::uniform_int_distribution<int64_t> any(int64_t(56770934400), int64_t(69393715200));
    ValueFormatter f;
    static const char* const kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    for (int i = 0; i < 20000; ++i) {
        int64_t s = any(rng);
        // Whole days pick the date and the rest is the time of day. For example, 63845244429 is
        // 738949 days and 50829 seconds, which is 2024-03-05 14:07:09.
        sys_days day = epoch + days{s / 86400};
        year_month_day ymd(day);
        int sod = int(s % 86400);
        char want[64];
        std::snprintf(want, sizeof want, "%04d-%02u-%02u %02d:%02d:%02d %s", int(ymd.year()),
                      unsigned(ymd.month()), unsigned(ymd.day()), sod / 3600, sod / 60 % 60, sod % 60,
                      kDays[weekday(day).c_encoding()]);
        ASSERT_STREQ(f.formatDate("yyyy-mm-dd hh:nn:ss w", double(s)), want);
    }
}

}  // namespace
