// PolarAreaLayerImpl: one polygon through the valid points, filled in the
// data colour and edged in the border colour; missing values are left out.
#pragma once

#include "polar/layer/polar_layer_impl.h"
#include "polar/polar_area_layer.h"

class PolarAreaLayerImpl : public virtual PolarAreaLayer, public virtual PolarLayerImpl {
protected:
    void paintData() override;
};
