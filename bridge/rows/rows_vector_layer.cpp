// Script rows of VectorLayer. "VectorLayer.setIconSize" passes its two
// integers in the operation's own order.
#include "bridge/method_registry.h"
#include "xy/vector_layer.h"

namespace ulm {

void registerVectorLayerRows() {
    addMethod<VectorLayer>("VectorLayer.setVector", &VectorLayer::setVector);
    addMethod<VectorLayer>("VectorLayer.setArrowHead", &VectorLayer::setArrowHead);
    addMethod<VectorLayer>("VectorLayer.setArrowHead2", &VectorLayer::setArrowHead2);
    addMethod<VectorLayer>("VectorLayer.setArrowStem", &VectorLayer::setArrowStem);
    addMethod<VectorLayer>("VectorLayer.setArrowAlignment", &VectorLayer::setArrowAlignment);
    addMethod<VectorLayer>("VectorLayer.setIconSize", &VectorLayer::setIconSize);
    addMethod<VectorLayer>("VectorLayer.setVectorMargin", &VectorLayer::setVectorMargin);
}

}  // namespace ulm
