// ContourLayer: z values over the plot area as a colour map, with contour
// lines at the levels of its colour axis. The data are a regular grid (one x
// per column, one y per row, z row by row) or scattered x, y, z triples. The
// order of the operations is part of the interface; add nothing in the
// middle.
#pragma once

#include "axis/color_axis.h"
#include "xy/layer.h"

class ContourLayer : public virtual Layer {
public:
    // NaN is stored as NoValue.
    virtual void setZData(DoubleArray zData) = 0;
    // NoValue leaves a side open; -1.7e-100 stands for the z data's own
    // minimum or maximum. Bounds given the wrong way round are exchanged.
    virtual void setZBounds(double zMin, double zMax) = 0;
    virtual void setSmoothInterpolation(bool smooth) = 0;
    // -1 keeps a colour; a minor colour of -1 takes the major one.
    virtual void setContourColor(int contourColor, int minorContourColor) = 0;
    // Negative keeps a width; a minor width of -1 takes the major one.
    virtual void setContourWidth(int contourWidth, int minorContourWidth) = 0;
    // Whether plateaus lying exactly on a level (of a tick, of a mark) are
    // outlined on every side rather than only towards lower values.
    virtual void setExactContour(bool contour) { setExactContour(contour, contour); }
    virtual void setExactContour(bool contour, bool markContour) = 0;
    virtual ColorAxis* setColorAxis(int x, int y, int alignment, int length, int orientation) = 0;
    virtual ColorAxis* colorAxis() = 0;

protected:
    ContourLayer() = default;
};
