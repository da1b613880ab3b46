// The straight line through two points that bounds one filled segment of an
// area, as the canvas's fill between two lines reads it.
#pragma once

#include "chart/line_obj.h"

class AreaLine : public LineObj {
public:
    // Through (x1, y1) and (x2, y2); a vertical segment answers y1.
    AreaLine(double x1, double y1, double x2, double y2) {
        if (x1 == x2) {
            slope_ = NoValue;
            intercept_ = y1;
        } else {
            slope_ = (y2 - y1) / (x2 - x1);
            intercept_ = y1 - slope_ * x1;
        }
    }
    double getYAt(double x) override { return slope_ == NoValue ? intercept_ : slope_ * x + intercept_; }

private:
    double slope_ = NoValue;
    double intercept_ = 0;
};
