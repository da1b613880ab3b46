// Script rows of PolarVectorLayer. "PolarVectorLayer.setIconSize" takes its
// two integers in the operation's order (width, then length), unlike the C
// function.
#include "bridge/method_registry.h"
#include "polar/polar_vector_layer.h"

namespace ulm {

void registerPolarVectorLayerRows() {
    addMethod<PolarVectorLayer>("PolarVectorLayer.setVector", &PolarVectorLayer::setVector);
    addMethod<PolarVectorLayer>("PolarVectorLayer.setArrowHead", &PolarVectorLayer::setArrowHead);
    addMethod<PolarVectorLayer>("PolarVectorLayer.setArrowHead2", &PolarVectorLayer::setArrowHead2);
    addMethod<PolarVectorLayer>("PolarVectorLayer.setArrowStem", &PolarVectorLayer::setArrowStem);
    addMethod<PolarVectorLayer>("PolarVectorLayer.setArrowAlignment", &PolarVectorLayer::setArrowAlignment);
    addMethod<PolarVectorLayer>("PolarVectorLayer.setIconSize", &PolarVectorLayer::setIconSize);
    addMethod<PolarVectorLayer>("PolarVectorLayer.setVectorMargin", &PolarVectorLayer::setVectorMargin);
}

}  // namespace ulm
