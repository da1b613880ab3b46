// The date half of ValueFormatter.
#include <cmath>
#include <cstring>

#include "core/arrays/arrays.h"
#include "core/time/chart_time.h"
#include "core/text/value_formatter.h"

namespace ulm {

namespace {

// Writing stops while this many bytes or fewer of the buffer are free.
constexpr size_t kReserve = 10;

bool isQuote(char c) { return c == '\'' || c == '"'; }

// Whether an unquoted, unescaped 'a' asks for a 12-hour clock. Quotes and
// escapes are read exactly as the writing loop reads them.
bool hasAmPmMarker(const char* spec) {
    char quote = 0;
    for (const char* p = spec; *p; ++p) {
        if (*p == '\\') {
            // A lone backslash at the end has to stop here, or the loop's own ++p would step past
            // the NUL.
            if (!*++p) break;
        } else if (quote) {
            if (*p == quote) quote = 0;
        } else if (isQuote(*p)) {
            quote = *p;
        } else if (*p == 'a') {
            return true;
        }
    }
    return false;
}

// Appends to the formatter's output buffer. put and number do not test the space; the loop in
// formatDate asks hasRoom before each token, while names limit themselves.
class DateWriter {
public:
    explicit DateWriter(char* out) : out_(out) {}
    bool hasRoom() const { return ValueFormatter::kOutputSize - len_ > kReserve; }
    void put(char c) { out_[len_++] = c; }
    // Zero-padded to width digits; values here are never negative.
    void number(int64_t v, int width) {
        // Digits come out lowest first and are written in reverse, so 7 with width 2 is stored as
        // "70" and printed as "07".
        char digits[24];
        int n = 0;
        do {
            digits[n++] = char('0' + v % 10);
            v /= 10;
        } while (v > 0);
        while (n < width) digits[n++] = '0';
        while (n > 0) put(digits[--n]);
    }
    // A name cut to the free space less 2 bytes, never inside a UTF-8
    // sequence.
    void name(const char* s) {
        size_t room = ValueFormatter::kOutputSize - len_ - 2;
        // Looking one byte past the room tells a name that fits exactly from one that must be cut.
        // After a cut, s[n] is the first byte left out; while it is a continuation byte, the cut
        // lies inside a character and moves back.
        size_t n = strnlen(s, room + 1);
        if (n > room) {
            n = room;
            while (n > 0 && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) --n;
        }
        std::memcpy(out_ + len_, s, n);
        len_ += n;
    }
    // The first count characters of a name, ASCII letters upper-cased;
    // whole characters only, within the same room as a name.
    void upperInitials(const char* s, int count) {
        size_t end = ValueFormatter::kOutputSize - 2;
        for (; *s && count > 0; --count) {
            size_t n = 1;
            while ((static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
            // A character that does not fit whole ends the output instead of being split.
            if (len_ + n > end) break;
            put(*s >= 'a' && *s <= 'z' ? char(*s - 'a' + 'A') : *s);
            for (size_t i = 1; i < n; ++i) put(s[i]);
            s += n;
        }
    }
    const char* finish() {
        out_[len_] = 0;
        return out_;
    }

private:
    char* out_;
    size_t len_ = 0;
};

// A run longer than most is left for the next token: "yyyyy" is a four-digit year followed by a
// plain one.
int runLength(const char* p, int most) {
    int n = 1;
    while (n < most && p[n] == p[0]) ++n;
    return n;
}

}  // namespace

// The text lives in output_, so the next call on the same formatter overwrites it. A null or empty
// spec and NoValue give the empty text.
const char* ValueFormatter::formatDate(const char* spec, double value) {
    DateWriter out(output_);
    if (!spec || !*spec || value == NoValue) return out.finish();

    int64_t seconds = chartTimeSeconds(value);
    CalendarTime t;
    t.fromChartTime(seconds);
    // Hundred-thousandths of a second, never a whole second.
    double q = std::floor((value - double(seconds)) * 100000 + 0.5);
    // A fraction of 0.999996 rounds to 100000 and is held at 99999, since the seconds are already
    // fixed and cannot take a carry.
    int fraction = q >= 0 ? int(std::fmin(q, 99999)) : 0;  // NaN too
    // The whole spec is searched before writing starts, because the hour usually stands before the
    // marker, as in "hh:nn a".
    bool twelveHour = hasAmPmMarker(spec);
    int hour = t.getHour();
    // Hour 0 gives 11 % 12 + 1 = 12, hour 12 gives 23 % 12 + 1 = 12 and hour 13 gives 24 % 12 + 1
    // = 1.
    int shownHour = twelveHour ? (hour + 11) % 12 + 1 : hour;

    const char* p = spec;
    char quote = 0;
    while (*p && out.hasRoom()) {
        char c = *p;
        // Tested ahead of the quote state, so an escaped quote mark inside quotes is printed and
        // does not close them.
        if (c == '\\') {
            if (p[1]) out.put(p[1]), p += 2;
            else ++p;
            continue;
        }
        // Inside quotes the other kind of quote mark is ordinary text, and an unclosed quote runs
        // to the end of the spec.
        if (quote) {
            if (c != quote) out.put(c);
            else quote = 0;
            ++p;
            continue;
        }
        if (isQuote(c)) {
            quote = c;
            ++p;
            continue;
        }
        int run = 1;
        switch (c) {
            case 'y':
                run = runLength(p, 4);
                // The year 2024 prints as 2024, 24, 024 and 2024 for one to four letters.
                if (run == 1) out.number(t.getYear(), 1);
                else if (run == 2) out.number(t.getYear() % 100, 2);
                else if (run == 3) out.number(t.getYear() % 1000, 3);
                else out.number(t.getYear(), 4);
                break;
            case 'm':
                run = runLength(p, 3);
                if (run == 3) out.name(getMonthNames()[t.getMonth() - 1]);
                else out.number(t.getMonth(), run);
                break;
            case 'M':
                run = runLength(p, 3);
                // The run length is the number of characters taken, so "MMM" turns "March" into
                // "MAR".
                out.upperInitials(getMonthNames()[t.getMonth() - 1], run);
                break;
            case 'd':
                run = runLength(p, 2);
                out.number(t.getDay(), run);
                break;
            case 'w':
                out.name(getWeekDayNames()[chartTimeDayOfWeek(seconds)]);
                break;
            case 'h':
                run = runLength(p, 2);
                out.number(shownHour, run);
                break;
            case 'n':
                run = runLength(p, 2);
                out.number(t.getMinute(), run);
                break;
            case 's':
                run = runLength(p, 2);
                out.number(t.getSecond(), run);
                break;
            case 'f': {
                run = runLength(p, 3);
                // The digits are cut, not rounded: a fraction of 98765 prints as 9, 98 and 987.
                int scale = run == 1 ? 10 : run == 2 ? 100 : 1000;
                out.number(int64_t(scale) * fraction / 100000, run);
                break;
            }
            case 'a':
                // Chosen by the 24-hour value, as shownHour no longer tells morning from
                // afternoon.
                out.name(getAMPMNames()[hour < 12 ? 0 : 1]);
                break;
            default:
                out.put(c);
        }
        p += run;
    }
    return out.finish();
}

}  // namespace ulm
