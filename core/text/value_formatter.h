// Each chart's number and date settings, with the formatting that every
// label goes through. Unset settings are read from the parent formatter
// (the parent chart's), then from the defaults. Formatting allocates
// nothing: the text is built in the formatter's own 256-byte buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/arrays/arrays.h"

namespace ulm {

class ValueFormatter {
public:
    static constexpr size_t kOutputSize = 256;
    // A byte setting left to the parent.
    static constexpr uint8_t kInherit = 255;
    // Precisions beyond this cannot show in a 255-character label.
    static constexpr int kMaxPrecision = 400;

    enum NameTable { MonthNames, WeekDayNames, AmPmNames };

    ValueFormatter() = default;
    ValueFormatter(const ValueFormatter&) = delete;
    ValueFormatter& operator=(const ValueFormatter&) = delete;

    void setParent(const ValueFormatter* parent) { parent_ = parent; }
    const ValueFormatter* getParent() const { return parent_; }

    // 255 inherits; 0 is none (for the decimal point: keep '.').
    void setThousandSeparator(uint8_t c) { thousandSeparator_ = c; }
    void setDecimalPoint(uint8_t c) { decimalPoint_ = c; }
    void setNegativeSign(uint8_t c) { negativeSign_ = c; }
    // Resolved along the parent chain: 0 (none), '.' and '-' by default.
    char getThousandSeparator() const;
    char getDecimalPoint() const;
    char getNegativeSign() const;

    // The precision that '@' in a number format stands for (-1: none); not
    // inherited. Returns the previous value.
    int setAutoPrecision(int p);
    int getAutoPrecision() const { return autoPrecision_; }

    // Replaces a table (12 months, 7 week days from Sunday, am and pm) by
    // copies of the first names given; entries not given, and null names,
    // are empty text and do not fall back to the parent.
    void setNames(NameTable table, StringArray names);
    // The same with the caller's idea of the table size (12, 7 or 2): only
    // names below it are taken; the table keeps its own size.
    void setNames(NameTable table, StringArray names, int size);
    void setMonthNames(StringArray names) { setNames(MonthNames, names); }
    void setWeekDayNames(StringArray names) { setNames(WeekDayNames, names); }
    void setAMPM(const char* am, const char* pm);
    // Empties every entry of a table that is set; the table stays set.
    void freeNames(NameTable table);
    // Resolved along the parent chain; never null, and neither are entries.
    const char* const* getMonthNames() const { return names(MonthNames); }
    const char* const* getWeekDayNames() const { return names(WeekDayNames); }
    const char* const* getAMPMNames() const { return names(AmPmNames); }

    // The number format; plain mode writes numbers that read back exactly.
    const char* formatNumber(const char* spec, double value, bool plain);
    // The date format of a chart time.
    const char* formatDate(const char* spec, double value);

    // The text of the last format call.
    const char* getOutput() const { return output_; }

private:
    struct NameList {
        bool set = false;
        std::vector<std::string> text;
        std::vector<const char*> view;
    };

    const char* const* names(NameTable table) const;
    static int tableSize(NameTable table);

    const ValueFormatter* parent_ = nullptr;
    uint8_t thousandSeparator_ = kInherit;
    uint8_t decimalPoint_ = kInherit;
    uint8_t negativeSign_ = kInherit;
    int autoPrecision_ = -1;
    NameList names_[3];
    char output_[kOutputSize] = {};
};

// A leading byte 0x01 selects plain mode; then a first character that is
// one of "eEgGpP", not an ASCII letter, or missing selects the number
// format, any other letter the date format. NoValue, and a null formatter,
// give empty text.
const char* formatValueSpec(ValueFormatter* formatter, const char* spec, double value);

// True for values between the chart times of 1800-01-01 and 2200-01-01,
// both included: the numbers that are shown as dates.
bool isInDateRange(double value);

}  // namespace ulm
