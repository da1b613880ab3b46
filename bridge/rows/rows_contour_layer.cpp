// Script rows of ContourLayer. "ContourLayer.setExactContour" takes both
// flags; the one-flag form has no row.
#include "bridge/method_registry.h"
#include "xy/contour_layer.h"

namespace ulm {

// Ties the contour layer's data, line, interpolation and colour axis operations to script names,
// all acting on an existing layer.
void registerContourLayerRows() {
    addMethod<ContourLayer>("ContourLayer.setZData", &ContourLayer::setZData);
    addMethod<ContourLayer>("ContourLayer.setSmoothInterpolation", &ContourLayer::setSmoothInterpolation);
    addMethod<ContourLayer>("ContourLayer.setContourColor", &ContourLayer::setContourColor);
    addMethod<ContourLayer>("ContourLayer.setContourWidth", &ContourLayer::setContourWidth);
    addMethod<ContourLayer>("ContourLayer.setColorAxis", &ContourLayer::setColorAxis);
    addMethod<ContourLayer>("ContourLayer.colorAxis", &ContourLayer::colorAxis);
    addMethod<ContourLayer>("ContourLayer.setZBounds", &ContourLayer::setZBounds);
    // A member pointer carries no default arguments, so a C++ default cannot fill in a flag that
    // the script leaves out.
    addMethod<ContourLayer, void(bool, bool)>("ContourLayer.setExactContour", &ContourLayer::setExactContour);
}

}  // namespace ulm
