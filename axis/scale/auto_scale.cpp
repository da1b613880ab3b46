/*
 * Widens a data range and chooses its ticks. The range is first brought into ascending order, and
 * for a log scale of negative values also mirrored to positive ones. It is then extended according
 * to its kind and passed to the matching generator, whose request carries the final ends back. The
 * mirroring and the exchange are undone last, in the opposite order.
 */
#include "axis/scale/auto_scale.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "axis/scale/linear_tick_generator.h"
#include "axis/scale/log_tick_generator.h"
#include "axis/scale/scale_extension.h"
#include "axis/scale/time_tick_generator.h"

namespace ulm {

namespace {

// An extension counts as set for date rounding when the caller gave one
// other than 0.
bool extensionSet(double stored) { return stored != NoValue && stored != 0; }

double storedOrZero(double stored) { return stored != NoValue ? stored : 0; }

}  // namespace

void autoScale(const AutoScaleSettings& s, double& min, double& max, int majorCount, int minorCount,
               std::vector<double>& major, std::vector<double>& minor) {
    bool log = s.kind == AutoScaleSettings::Log, date = s.kind == AutoScaleSettings::Date;
    // For example, -5 to 1000 becomes 0.1 to 1000, and -1000 to 5 becomes -1000 to -0.1.
    if (log && ((min < 0 && 0 <= max) || (max < 0 && 0 <= min))) {
        // A log scale cannot cross zero: keep the larger end's side.
        if (std::fabs(max) >= std::fabs(min))
            min = max / 10000;
        else
            max = min / 10000;
    }
    if (date) {
        min = std::max(min, 0.0);
        max = std::max(max, 0.0);
    }
    // A range of -1000 to -1 is handled as 1 to 1000, and its ends and ticks are negated again at
    // the end.
    bool negated = log && min < 0 && max < 0;
    if (negated) {
        min = -min;
        max = -max;
    }
    bool exchanged = max < min;
    if (exchanged) std::swap(min, max);

    AutoTickRequest request;
    request.majorCount = std::max(majorCount, 1);
    request.minorCount = std::max(minorCount, 1);
    request.roundMin = s.roundMin;
    request.roundMax = s.roundMax;
    request.minTickInc = s.minTickInc;
    request.topExtensionSet = extensionSet(s.topExtension);
    request.bottomExtensionSet = extensionSet(s.bottomExtension);

    LinearTickGenerator linear;
    LogTickGenerator logarithmic;
    TimeTickGenerator time;
    TickGenerator* generator = &linear;
    if (date) {
        // Dates take an unset extension as 0, whereas the linear and log branches fall back to the
        // default extensions.
        extendDateRange(min, max, storedOrZero(s.topExtension), storedOrZero(s.bottomExtension));
        generator = &time;
    } else if (log) {
        extendLogRange(min, max, s.top(), s.bottom());
        generator = &logarithmic;
    } else {
        extendLinearRange(min, max, s.top(), s.bottom(), s.affinity());
    }
    request.min = min;
    request.max = max;
    generator->autoTicks(request);
    min = request.min;
    max = request.max;

    // A single major tick without minor ticks cannot show a scale, so the two ends serve as major
    // ticks instead. This precedes the negation below, which must reach them too.
    if (generator->majorTicks.size() >= 2 || !generator->minorTicks.empty()) {
        major = std::move(generator->majorTicks);
    } else {
        major = {min, max};
    }
    minor = std::move(generator->minorTicks);

    if (exchanged) std::swap(min, max);
    if (negated) {
        min = -min;
        max = -max;
        for (double& t : major) t = -t;
        for (double& t : minor) t = -t;
    }
}

}  // namespace ulm
