// PlotArea: the rectangle of an XY chart in which the layers draw, with its
// background, bands, grid and border. The order of the operations is part
// of the interface; add nothing in the middle.
#pragma once

#include "core/runtime/live_object.h"

class Axis;
class Layer;

class PlotArea : public ulm::LiveObject {
public:
    ~PlotArea() override = default;

    virtual void setBackground2(const char* image, int alignment) = 0;
    virtual void setBackground(int color, int altBgColor, int edgeColor) = 0;
    // Quadrants counted counter-clockwise from x > 0, y > 0.
    virtual void set4QBgColor(int q1Color, int q2Color, int q3Color, int q4Color,
                              int edgeColor) = 0;
    virtual void setAltBgColor(bool horizontal, int color1, int color2, int edgeColor) = 0;
    virtual void setGridColor(int hGridColor, int vGridColor, int minorHGridColor,
                              int minorVGridColor) = 0;
    virtual void setGridWidth(int hGridWidth, int vGridWidth, int minorHGridWidth,
                              int minorVGridWidth) = 0;
    // A null axis keeps the one set before; an axis of another chart is ignored.
    virtual void setGridAxis(const Axis* xGridAxis, const Axis* yGridAxis) = 0;
    // The layer and every layer drawn below it are painted before the grid.
    virtual void moveGridBefore(Layer* layer) = 0;
    virtual int getLeftX() const = 0;
    virtual int getTopY() const = 0;
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    virtual int getRightX() const = 0;
    virtual int getBottomY() const = 0;
    virtual void moveLayerBefore(Layer* layer, Layer* landmark) = 0;
    virtual void moveLayerAfter(Layer* layer, Layer* landmark) = 0;
    // Null gives 2 (the first y axis); an axis not on this chart gives -1.
    virtual int getAxisIndex(const Axis* axis) const = 0;
    // The clip rectangle around the plot area and its 3D depth, or null
    // while clipping is off.
    virtual int* getOuterRect(int out[4]) const = 0;

protected:
    PlotArea() = default;
};
