// Axes with a formatter of their own, for tests of label texts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "axis_test_support.h"
#include "core/text/value_formatter.h"

namespace labeltest {

// Builds axes that have their own formatter, turns their label entries into comparable values, and
// gets expected date texts from Python. A test sets labels through the arrow operator, then
// compares what labelsOf or shownTexts returns; pythonDates supplies both the chart time to feed
// in and the text to expect back. The formatter is declared before the axis, so it is created
// first and destroyed last, after the axis that was given its raw pointer.
struct FormattedAxis {
    std::unique_ptr<ulm::ValueFormatter> formatter = std::make_unique<ulm::ValueFormatter>();
    axistest::AxisPtr axis;
    explicit FormattedAxis(int length = 300, int alignment = 2)
        : axis(dynamic_cast<AxisImpl*>(createAxis(nullptr, nullptr, formatter.get()))) {
        axis->setLength(length);
        axis->setAlignment(alignment);
    }
    AxisImpl* operator->() const { return axis.get(); }
};

struct Label {
    double key;
    std::string text;
    int flags;
    bool operator==(const Label& o) const { return key == o.key && text == o.text && flags == o.flags; }
};

inline std::ostream& operator<<(std::ostream& os, const Label& l) {
    return os << "{" << l.key << ", \"" << l.text << "\", " << l.flags << "}";
}

inline std::vector<Label> labelsOf(const AxisImpl& a) {
    std::vector<Label> out;
    for (const auto& [key, e] : a.getLabelEntries()) out.push_back({key, e.text, e.flags});
    return out;
}

// Texts of the entries that show a label, in key order.
inline std::vector<std::string> shownTexts(const AxisImpl& a) {
    std::vector<std::string> out;
    for (const auto& [key, e] : a.getLabelEntries())
        if (!e.has(AxisLabelEntry::NoLabel)) out.push_back(e.text);
    return out;
}

}  // namespace labeltest

namespace labeltest {

struct PythonDate {
    double chartTime;
    std::string text;
};

// Chart times of "YYYY-MM-DD HH:MM:SS" texts and their strftime texts,
// computed by Python's datetime ("\n" in the format is a line break).
inline std::vector<PythonDate> pythonDates(const std::vector<std::string>& isoTimes, const std::string& format) {
    // The script takes the first line as the format and each later non-empty line as a time, so
    // the format must come first.
    std::string input = format + "\n";
    for (const std::string& t : isoTimes) input += t + "\n";
    bool ok = false;
    std::string out = testsupport::runPython(
        "import sys, datetime\n"
        "lines = open(sys.argv[1]).read().split('\\n')\n"
        "fmt = lines[0].replace('\\\\n', '\\n')\n"
        "base = datetime.datetime(1, 1, 1)\n"
        "for line in lines[1:]:\n"
        "    if not line: continue\n"
        "    t = datetime.datetime.strptime(line, '%Y-%m-%d %H:%M:%S')\n"
        "    text = t.strftime(fmt).replace('\\n', '|')\n"
        "    print('%d\\t%s' % ((t - base).total_seconds(), text))\n",
        input, &ok);
    std::vector<PythonDate> dates;
    // A failed run yields an empty vector, so callers must check the size before indexing.
    if (!ok) return dates;
    std::istringstream read(out);
    for (std::string line; std::getline(read, line);) {
        // Each output line holds whole seconds since 0001-01-01, a tab and the text; 0001-01-02
        // 00:00:00 would give 86400.
        size_t tab = line.find('\t');
        std::string text = line.substr(tab + 1);
        // The script writes line breaks as '|' to keep one record per line, so a format must not
        // contain a '|' of its own.
        for (char& c : text)
            if (c == '|') c = '\n';
        dates.push_back({std::stod(line.substr(0, tab)), text});
    }
    return dates;
}

}  // namespace labeltest
