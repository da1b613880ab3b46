// Script rows of InterLineLayer, and the last row of LineLayer.
#include "bridge/method_registry.h"
#include "xy/inter_line_layer.h"
#include "xy/line_layer.h"

namespace ulm {

void registerInterLineLayerRows() {
    addMethod<InterLineLayer>("InterLineLayer.setGapColor", &InterLineLayer::setGapColor);
    addMethod<LineLayer>("LineLayer.setFastLineMode", &LineLayer::setFastLineMode);
}

}  // namespace ulm
