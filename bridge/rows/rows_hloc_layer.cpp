// Script rows of HLOCLayer.
#include "bridge/method_registry.h"
#include "xy/hloc_layer.h"

namespace ulm {

void registerHLOCLayerRows() {
    addMethod<HLOCLayer>("HLOCLayer.setColorMethod", &HLOCLayer::setColorMethod);
}

}  // namespace ulm
