// PolarSplineLineLayerImpl: the line layer's loop and gap style along a
// cardinal spline; no curve below 3 valid points.
#pragma once

#include "polar/line/polar_line_layer_impl.h"
#include "polar/polar_spline_line_layer.h"

class PolarSplineLineLayerImpl : public virtual PolarSplineLineLayer, public PolarLineLayerImpl {
public:
    void setTension(double tension) override { tension_ = tension; }
    double getTension() const { return tension_; }

protected:
    void paintData() override;

private:
    double tension_ = 0;
};
