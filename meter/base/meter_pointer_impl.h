// The pointer settings both meter types share; each type paints its own
// pointers from them.
#pragma once

#include <vector>

#include "meter/meter_pointer.h"

class BaseMeterImpl;

class MeterPointerImpl : public MeterPointer {
public:
    void setColor(int fillColor, int edgeColor) override;
    void setPos(double value) override;
    void setShape2(IntArray points, double lengthRatio, double widthRatio) override;
    void setShape(int shapeCode, double lengthRatio, double widthRatio) override;

    double value() const { return value_; }
    int fillColor() const { return fillColor_; }
    int edgeColor() const { return edgeColor_; }
    double lengthRatio() const { return lengthRatio_; }
    double widthRatio() const { return widthRatio_; }
    int shapeCode() const { return shapeCode_; }
    // The custom shape when there is one, else builtIn; x, y pairs.
    IntArray shapeOr(IntArray builtIn) const;

protected:
    MeterPointerImpl(double value, int fillColor, int edgeColor, int shapeCode, double lengthRatio);

private:
    void setRatios(double lengthRatio, double widthRatio);

    int shapeCode_;
    std::vector<int32_t> customShape_;
    int fillColor_;
    int edgeColor_;
    double lengthRatio_;
    double widthRatio_ = 1.0;
    double value_;
};
