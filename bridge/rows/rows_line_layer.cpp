// Script rows of LineLayer, which also serve "ScatterLayer"; its fifth row
// is registered with the InterLineLayer block.
#include "bridge/method_registry.h"
#include "chart/line_obj.h"
#include "xy/line_layer.h"

namespace ulm {

void registerLineLayerRows() {
    addMethod<LineLayer>("LineLayer.setGapColor", &LineLayer::setGapColor);
    addMethod<LineLayer>("LineLayer.setImageMapWidth", &LineLayer::setImageMapWidth);
    addMethod<LineLayer>("LineLayer.setSymbolScale", &LineLayer::setSymbolScale);
    addMethod<LineLayer>("LineLayer.getLine", &LineLayer::getLine);
}

}  // namespace ulm
