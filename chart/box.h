// Box: a rectangular decoration with a position, a size, a background, an
// edge with a raised effect and four rounded corners. Text boxes, the legend
// and axis marks derive from it. Position, size and background belong to the
// implementations; the corner radii and the chart whose frame corners the box
// may adopt are shared here. The order of the operations is part of the
// interface; add nothing in the middle.
#pragma once

#include "chart/draw_obj.h"

class BaseChart;

class Box : public DrawObj {
public:
    virtual void copyBoxSettings(const Box* other);
    virtual void setPos(int x, int y) = 0;
    virtual void setSize(int w, int h) = 0;
    virtual void setBackground(int color, int edgeColor, int raisedEffect) = 0;
    // -1 for r2, r3 or r4 repeats r1.
    virtual void setRoundedCorners(int r1, int r2, int r3, int r4);
    virtual void attachToChart(BaseChart* chart) { chart_ = chart; }
    virtual int getLeftX() const = 0;
    virtual int getTopY() const = 0;
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    // The image-map shape attributes of the box; the text lives until the
    // next call.
    virtual const char* getImageCoor(int offsetX, int offsetY) = 0;

protected:
    Box() = default;
    // Paints the box background through drawBoxInChart with this box's radii.
    void drawBox(DrawArea* d, int x0, int y0, int x1, int y1, int edgeColor, int bgColor,
                 int raisedEffect) const;

    BaseChart* chart_ = nullptr;  // borrowed
    // Top-left, top-right, bottom-right, bottom-left; negative: not set.
    int radius_[4] = {-1, -1, -1, -1};
};
