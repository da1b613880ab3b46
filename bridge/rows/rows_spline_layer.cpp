// Script rows of SplineLayer.
#include "bridge/method_registry.h"
#include "xy/spline_layer.h"

namespace ulm {

void registerSplineLayerRows() {
    addMethod<SplineLayer>("SplineLayer.setTension", &SplineLayer::setTension);
    addMethod<SplineLayer>("SplineLayer.setMonotonicity", &SplineLayer::setMonotonicity);
}

}  // namespace ulm
