// A pointer of the linear meter: its shape stands on the rail (y = 0) and
// reaches the length ratio of the body's thickness at y = 1000, centred
// across on the value's coordinate.
#pragma once

#include "meter/base/meter_pointer_impl.h"

class LinearMeterImpl;

class LinearPointer : public MeterPointerImpl {
public:
    LinearPointer(const LinearMeterImpl* meter, double value, int fillColor, int edgeColor);
    void paint(DrawArea* d) override;

    // The built-in shape of a code, x, y pairs in shape units; unknown codes
    // give shape 0.
    static IntArray builtInShape(int shapeCode);

private:
    const LinearMeterImpl* meter_;
};
