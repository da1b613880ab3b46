// The settings of automatic scaling and the ticks it produced last.
#pragma once

#include <vector>

#include "core/arrays/arrays.h"

struct AutoScaleSettings {
    enum Kind { Unset = 0, Linear = 1, Date = 2, Log = 3 };

    int kind = Unset;
    // Fractions of the final range added beyond the data; NoValue = the
    // default below.
    double topExtension = NoValue, bottomExtension = NoValue;
    // How readily a range near zero is extended to zero; NoValue = default.
    double zeroAffinity = NoValue;
    double defaultTopExtension = 0.1, defaultBottomExtension = 0.1, defaultZeroAffinity = 0;
    // Extend the range to a whole tick at that end: 1 yes, 0 no, -1 auto.
    int roundMax = -1, roundMin = -1;
    // Smallest tick step automatic scaling may choose; 0 = no limit.
    double minTickInc = 0;
    std::vector<double> majorTicks, minorTicks;

    double top() const { return topExtension != NoValue ? topExtension : defaultTopExtension; }
    double bottom() const { return bottomExtension != NoValue ? bottomExtension : defaultBottomExtension; }
    double affinity() const { return zeroAffinity != NoValue ? zeroAffinity : defaultZeroAffinity; }
};
