// A needle of the angular meter: its shape turned about the meter's centre
// to the angle of its value, y = 1000 reaching the radius times the length
// ratio.
#pragma once

#include "meter/base/meter_pointer_impl.h"

class AngularMeterImpl;

class AngularPointer : public MeterPointerImpl {
public:
    AngularPointer(const AngularMeterImpl* meter, double value, int fillColor, int edgeColor);
    void paint(DrawArea* d) override;

    // The built-in shape of a code, x, y pairs in shape units; unknown codes
    // give shape 0.
    static IntArray builtInShape(int shapeCode);

private:
    const AngularMeterImpl* meter_;
};
