// Ticks of a date scale in chart time: seconds up to days by plain
// addition, months and years by calendar steps.
#pragma once

#include "axis/scale/tick_generator.h"

namespace ulm {

class TimeTickGenerator : public TickGenerator {
public:
    double next(double value, double step) override;
    double alignDown(double low, double high, double reference, double step) override;
    bool autoTicks(AutoTickRequest& request) override;
};

// The calendar start of t for a major step over a span of span seconds
// (minute, hour, day, month or year), and in unit the step by which that
// start may be moved back into the phase of the range.
double timeStart(double t, double majorStep, double span, double* unit);

}  // namespace ulm
