// Line: a straight line between two pixel points that BaseChart::addLine adds
// to a chart, painted by z-order like every decoration. The order of the
// operations is part of the interface; add nothing in the middle.
#pragma once

#include "chart/draw_obj.h"

class Line : public DrawObj {
public:
    virtual void setPos(int x1, int y1, int x2, int y2) = 0;
    virtual void setColor(int color) = 0;
    virtual void setWidth(int width) = 0;

protected:
    Line() = default;
};
