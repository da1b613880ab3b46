// Axes for tests, and Python's datetime as the reference for chart times.
#pragma once

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "axis/axis_impl.h"
#include "support/run_python.h"

namespace axistest {

struct AxisDeleter {
    void operator()(Axis* a) const { a->destroy(); }
};
using AxisPtr = std::unique_ptr<AxisImpl, AxisDeleter>;

// A horizontal axis (bottom) of the given length, as a chart would place it.
inline AxisPtr makeAxis(int length = 300, int alignment = 2, ulm::ValueFormatter* formatter = nullptr) {
    AxisPtr a(dynamic_cast<AxisImpl*>(createAxis(nullptr, nullptr, formatter)));
    a->setLength(length);
    a->setAlignment(alignment);
    return a;
}

inline std::vector<double> ticksOf(Axis* a, bool all = false) {
    DoubleArray t = a->getTicks(all);
    return std::vector<double>(t.data, t.data + t.len);
}

// Keys of the label entries with or without the minor flag.
inline std::vector<double> entryKeys(const AxisImpl& a, bool minor) {
    std::vector<double> keys;
    for (const auto& [key, e] : a.getLabelEntries())
        if (e.has(AxisLabelEntry::MinorTick) == minor) keys.push_back(key);
    return keys;
}

// Chart times (seconds from 0001-01-01 00:00:00) as "YYYY-MM-DD HH:MM:SS",
// computed by Python's datetime.
inline std::vector<std::string> isoTimes(const std::vector<double>& times, bool* ok) {
    std::ostringstream in;
    in.precision(17);
    for (double t : times) in << t << "\n";
    std::string out = testsupport::runPython(
        "import sys, datetime\n"
        "base = datetime.datetime(1, 1, 1)\n"
        "for line in open(sys.argv[1]):\n"
        "    print((base + datetime.timedelta(seconds=float(line))).strftime('%Y-%m-%d %H:%M:%S'))\n",
        in.str(), ok);
    std::vector<std::string> lines;
    std::istringstream read(out);
    for (std::string line; std::getline(read, line);) lines.push_back(line);
    return lines;
}

// The chart time of a calendar date, computed by Python's datetime.
inline double pythonChartTime(const std::string& iso) {
    bool ok = false;
    std::string out = testsupport::runPython(
        "import sys, datetime\n"
        "t = datetime.datetime.strptime(open(sys.argv[1]).read().strip(), '%Y-%m-%d %H:%M:%S')\n"
        "print(int((t - datetime.datetime(1, 1, 1)).total_seconds()))\n",
        iso, &ok);
    return ok ? std::stod(out) : -1;
}

}  // namespace axistest
