// Ticks at steps of 1, 2 or 5 times a power of ten.
#pragma once

#include "axis/scale/tick_generator.h"

namespace ulm {

class LinearTickGenerator : public TickGenerator {
public:
    double next(double value, double step) override { return value + step; }
    double alignDown(double low, double high, double reference, double step) override;
    bool autoTicks(AutoTickRequest& request) override;
};

}  // namespace ulm
