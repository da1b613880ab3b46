// A zone of the linear meter: a chart text box that covers the span of the
// body between two values, its background in the zone colour and its label
// inside. It is sized again at every paint, so it follows later changes of
// the body and the scale; everything else is the text box's own.
#pragma once

#include "chart/text_box_impl2.h"

class LinearMeterImpl;

class LinearMeterZone : public TextBoxImpl2 {
public:
    LinearMeterZone(const LinearMeterImpl* meter, DrawArea* canvas, double startValue, double endValue, int color,
                    const char* label);
    void paint(DrawArea* d) override;

private:
    const LinearMeterImpl* meter_;
    double startValue_, endValue_;
};
