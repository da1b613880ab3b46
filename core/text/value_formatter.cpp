/*
 * Resolves a chart's separators, signs and name tables, and decides whether a value is written as
 * a number or as a date. Lookups walk from the formatter through its parents to the first one that
 * has the setting and end at the built-in defaults, so the parent chain must end in null and
 * parents must still exist when a child is read. formatValueSpec looks at the start of the spec
 * and hands over to formatNumber or formatDate.
 */
#include "core/text/value_formatter.h"

#include <algorithm>
#include <utility>

#include "core/arrays/process_values.h"

namespace ulm {

namespace {

const char* const kMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kWeekDayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kAmPmNames[2] = {"am", "pm"};

bool isAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

char ValueFormatter::getThousandSeparator() const {
    // Only 255 passes the question on; 0 is a setting and ends the walk, so a chart can switch off
    // its parent's separator.
    for (const ValueFormatter* f = this; f; f = f->parent_)
        if (f->thousandSeparator_ != kInherit) return char(f->thousandSeparator_);
    return 0;
}

char ValueFormatter::getDecimalPoint() const {
    for (const ValueFormatter* f = this; f; f = f->parent_)
        if (f->decimalPoint_ != kInherit) return char(f->decimalPoint_);
    return '.';
}

char ValueFormatter::getNegativeSign() const {
    for (const ValueFormatter* f = this; f; f = f->parent_)
        if (f->negativeSign_ != kInherit) return char(f->negativeSign_);
    return '-';
}

int ValueFormatter::setAutoPrecision(int p) {
    int old = autoPrecision_;
    autoPrecision_ = p;
    return old;
}

int ValueFormatter::tableSize(NameTable table) {
    return table == MonthNames ? 12 : table == WeekDayNames ? 7 : 2;
}

void ValueFormatter::setNames(NameTable table, StringArray given) {
    int size = tableSize(table);
    // The copies are made before the old list is replaced, so names read from this same table may
    // be passed in.
    std::vector<std::string> text(size);
    for (int i = 0; i < size && i < given.len; ++i)
        if (given[i]) text[i] = given[i];
    NameList& list = names_[table];
    list.set = true;
    list.text = std::move(text);
    list.view.clear();
    // The view points into the strings of text and has to be rebuilt whenever text is replaced.
    for (const std::string& s : list.text) list.view.push_back(s.c_str());
}

void ValueFormatter::setNames(NameTable table, StringArray given, int size) {
    // Size can shorten the input but not lengthen it: 3 with twelve months copies the first three
    // and leaves nine entries empty.
    if (size < given.len) given.len = std::max(size, 0);
    setNames(table, given);
}

void ValueFormatter::setAMPM(const char* am, const char* pm) {
    const char* given[2] = {am, pm};
    setNames(AmPmNames, StringArray(given, 2));
}

void ValueFormatter::freeNames(NameTable table) {
    NameList& list = names_[table];
    if (!list.set) return;
    for (size_t i = 0; i < list.text.size(); ++i) {
        list.text[i].clear();
        list.view[i] = list.text[i].c_str();
    }
}

const char* const* ValueFormatter::names(NameTable table) const {
    for (const ValueFormatter* f = this; f; f = f->parent_)
        if (f->names_[table].set) return f->names_[table].view.data();
    return table == MonthNames ? kMonthNames : table == WeekDayNames ? kWeekDayNames : kAmPmNames;
}

const char* formatValueSpec(ValueFormatter* formatter, const char* spec, double value) {
    // Without a formatter there is no buffer to write to.
    if (!formatter) return "";
    bool plain = spec && spec[0] == '\x01';
    // The flag adds 0 or 1, which steps over the mode byte only when it is there.
    const char* rest = spec ? spec + plain : nullptr;
    char c = rest ? rest[0] : 0;
    bool number = c == 0 || !isAsciiLetter(c) || c == 'e' || c == 'E' || c == 'g' || c == 'G' || c == 'p' ||
                  c == 'P';
    return number ? formatter->formatNumber(rest, value, plain) : formatter->formatDate(rest, value);
}

bool isInDateRange(double value) {
    double low = dateRangeLow, high = dateRangeHigh;
    if (low > high) std::swap(low, high);
    return value >= low && value <= high;
}

}  // namespace ulm
