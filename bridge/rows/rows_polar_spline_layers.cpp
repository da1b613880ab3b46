// Script rows of PolarSplineLineLayer and PolarSplineAreaLayer; the line
// and area layers' rows reach them through their class edges.
#include "bridge/method_registry.h"
#include "polar/polar_spline_area_layer.h"
#include "polar/polar_spline_line_layer.h"

namespace ulm {

void registerPolarSplineLineLayerRows() {
    addMethod<PolarSplineLineLayer>("PolarSplineLineLayer.setTension", &PolarSplineLineLayer::setTension);
}

void registerPolarSplineAreaLayerRows() {
    addMethod<PolarSplineAreaLayer>("PolarSplineAreaLayer.setTension", &PolarSplineAreaLayer::setTension);
}

}  // namespace ulm
