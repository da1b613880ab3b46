// The path of a step-line data set: the points joined by a horizontal and a
// vertical step each, placed at the next point, half-way or at the previous
// point.
#pragma once

#include "xy/line/multi_line.h"

class StepLine : public MultiLine {
public:
    void setAlignment(int alignment) { alignment_ = alignment; }
    void finish(int offsetX, int offsetY, int plotWidth, int plotHeight) override;

    // Where an alignment code puts the step: 1 at the next point, 2 half-way,
    // 3 at the previous point.
    static int stepColumn(int alignment);

private:
    int alignment_ = 4;
};
