// Script rows of BaseBoxLayer, which also serve the HLOC, candlestick and
// box-whisker layers.
#include "bridge/method_registry.h"
#include "xy/base_box_layer.h"

namespace ulm {

void registerBaseBoxLayerRows() {
    addMethod<BaseBoxLayer>("BaseBoxLayer.setDataGap", &BaseBoxLayer::setDataGap);
    addMethod<BaseBoxLayer>("BaseBoxLayer.setDataWidth", &BaseBoxLayer::setDataWidth);
    addMethod<BaseBoxLayer>("BaseBoxLayer.setMinImageMapSize", &BaseBoxLayer::setMinImageMapSize);
}

}  // namespace ulm
