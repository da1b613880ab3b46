// Script rows of BoxWhiskerLayer.
#include "bridge/method_registry.h"
#include "xy/box_whisker_layer.h"

namespace ulm {

// Binds the box-whisker colour settings to script names; setBoxColors and setBoxColor differ by
// one letter but are separate members.
void registerBoxWhiskerLayerRows() {
    addMethod<BoxWhiskerLayer>("BoxWhiskerLayer.setBoxColors", &BoxWhiskerLayer::setBoxColors);
    addMethod<BoxWhiskerLayer>("BoxWhiskerLayer.setBoxColor", &BoxWhiskerLayer::setBoxColor);
    addMethod<BoxWhiskerLayer>("BoxWhiskerLayer.setWhiskerBrightness", &BoxWhiskerLayer::setWhiskerBrightness);
}

}  // namespace ulm
