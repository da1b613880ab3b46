// Script rows of VectorLayer. "VectorLayer.setIconSize" takes the legend
// arrow's length first, as the C function does, and exchanges the two for
// the operation.
#include "bridge/method_registry.h"
#include "xy/vector_layer.h"

namespace ulm {

void registerVectorLayerRows() {
    addMethod<VectorLayer>("VectorLayer.setVector", &VectorLayer::setVector);
    addMethod<VectorLayer>("VectorLayer.setArrowHead", &VectorLayer::setArrowHead);
    addMethod<VectorLayer>("VectorLayer.setArrowHead2", &VectorLayer::setArrowHead2);
    addMethod<VectorLayer>("VectorLayer.setArrowStem", &VectorLayer::setArrowStem);
    addMethod<VectorLayer>("VectorLayer.setArrowAlignment", &VectorLayer::setArrowAlignment);
    addMethod<VectorLayer>("VectorLayer.setIconSize", +[](VectorLayer* layer, int width, int height) {
        layer->setIconSize(height, width);
    });
    addMethod<VectorLayer>("VectorLayer.setVectorMargin", &VectorLayer::setVectorMargin);
}

}  // namespace ulm
