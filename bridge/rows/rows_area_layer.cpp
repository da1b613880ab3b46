// Script rows of AreaLayer.
#include "bridge/method_registry.h"
#include "xy/area_layer.h"

namespace ulm {

void registerAreaLayerRows() {
    addMethod<AreaLayer>("AreaLayer.setMinLabelSize", &AreaLayer::setMinLabelSize);
    addMethod<AreaLayer>("AreaLayer.setGapColor", &AreaLayer::setGapColor);
}

}  // namespace ulm
