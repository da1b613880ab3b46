// PolarSplineAreaLayerImpl: the area inside a closed cardinal spline
// through the valid points; nothing below 3 of them.
#pragma once

#include "polar/area/polar_area_layer_impl.h"
#include "polar/polar_spline_area_layer.h"

class PolarSplineAreaLayerImpl : public virtual PolarSplineAreaLayer, public PolarAreaLayerImpl {
public:
    void setTension(double tension) override { tension_ = tension; }
    double getTension() const { return tension_; }

protected:
    void paintData() override;

private:
    double tension_ = 0;
};
