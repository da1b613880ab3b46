// A zone of an axis: a band between two values, filled behind the layers.
#pragma once

#include <cstdint>

struct AxisZone {
    double start;
    double end;
    int32_t color;
};
