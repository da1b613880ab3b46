// The spline layer: a line layer whose lines are cardinal splines, with
// image-map areas that follow the curve.
#pragma once

#include "xy/line/line_layer_impl.h"
#include "xy/spline_layer.h"

class SplineLayerImpl : public SplineLayer, public LineLayerImpl {
public:
    SplineLayerImpl();

    void destroy() override { delete this; }
    void setTension(double tension) override { tension_ = tension; }
    void setMonotonicity(int mode) override { monotonicity_ = mode; }

    MultiLine* createLine() override;
    void finishLine(int dx, int dy, MultiLine* line) override;
    std::vector<int32_t> getHotSpot(int dataSet, int i) override;

    double tension() const { return tension_; }
    int monotonicity() const { return monotonicity_; }

private:
    double tension_ = 0;
    int monotonicity_ = 4;
};
