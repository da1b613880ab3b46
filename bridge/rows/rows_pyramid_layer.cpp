// Script rows of PyramidLayer, an interface without a base.
#include "bridge/method_registry.h"
#include "chart/text_box.h"
#include "pyramid/pyramid_layer.h"

namespace ulm {

// Binds the settings of a single pyramid layer. Seven of the eight repeat a member name that
// PyramidChart also has, and setColor is the one without such a namesake. The pointers name
// PyramidLayer itself, so these calls never go through the chart's members.
void registerPyramidLayerRows() {
    addMethod<PyramidLayer>("PyramidLayer.setCenterLabel", &PyramidLayer::setCenterLabel);
    addMethod<PyramidLayer>("PyramidLayer.setRightLabel", &PyramidLayer::setRightLabel);
    addMethod<PyramidLayer>("PyramidLayer.setLeftLabel", &PyramidLayer::setLeftLabel);
    addMethod<PyramidLayer>("PyramidLayer.setColor", &PyramidLayer::setColor);
    addMethod<PyramidLayer>("PyramidLayer.setJoinLine", &PyramidLayer::setJoinLine);
    addMethod<PyramidLayer>("PyramidLayer.setJoinLineGap", &PyramidLayer::setJoinLineGap);
    addMethod<PyramidLayer>("PyramidLayer.setLayerBorder", &PyramidLayer::setLayerBorder);
    addMethod<PyramidLayer>("PyramidLayer.setLayerGap", &PyramidLayer::setLayerGap);
}

}  // namespace ulm
