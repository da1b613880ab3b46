// RadialAxisImpl: the axis of a polar chart that runs from the centre along
// a spoke. An ordinary axis drawn at a free angle; its labels and mark
// labels sit on small boxes over the grid, and its scale starts at zero.
#pragma once

#include "axis/axis_impl.h"

class RadialAxisImpl : public AxisImpl {
public:
    RadialAxisImpl(BaseChart* chart, DrawArea* drawArea, ulm::ValueFormatter* formatter);
    Mark* addMark(double value, int lineColor, const char* text, const char* font, double fontSize) override;
};
