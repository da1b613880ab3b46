// Ticks of a logarithmic scale, listed in decades (log10 of the values):
// whole decades, the 1-2-5 or 1-to-9 positions of each decade, or plain
// decade steps.
#pragma once

#include "axis/scale/tick_generator.h"

namespace ulm {

class LogTickGenerator : public TickGenerator {
public:
    double next(double value, double step) override;
    double alignDown(double low, double high, double reference, double step) override;
    // Works on the values; the ticks it leaves are values, not decades.
    bool autoTicks(AutoTickRequest& request) override;
};

}  // namespace ulm
