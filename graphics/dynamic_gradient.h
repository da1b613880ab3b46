// Dynamic colours that later subsystems make and the SVG sink reads back
// when it writes the document: the colour scale of a colour axis, and the
// face colour of a surface chart.
#pragma once

#include "core/arrays/arrays.h"
#include "graphics/color_brush.h"

namespace ulm {

class DynamicGradient : public ColorBrush {
public:
    // The scale's level values (owned by the brush).
    virtual DoubleArray getLevels() = 0;
    // Pixel offset of a value along the scale, and back.
    virtual double getOffset(double value) = 0;
    virtual double getValue(double offset) = 0;
    virtual int32_t getValueColor(double value) = 0;
    // getColor measures x from the origin when horizontal, else origin - y.
    virtual bool isHorizontal() = 0;
    // False: one colour per band between levels.
    virtual bool isContinuous() = 0;
    virtual int32_t getOrigin() = 0;
};

class TransformableGradient : public ColorBrush {
public:
    virtual DoubleArray getLevels() = 0;
    virtual int32_t getValueColor(double value) = 0;
    virtual bool isContinuous() = 0;
    // The plane z = a x + b y + c of the face being painted and its
    // brightness d in 1/1024; true once after each change of the plane.
    virtual bool getPlane(double& a, double& b, double& c, double& d) = 0;
};

}  // namespace ulm
