// Script rows of StepLineLayer.
#include "bridge/method_registry.h"
#include "xy/step_line_layer.h"

namespace ulm {

void registerStepLineLayerRows() {
    addMethod<StepLineLayer>("StepLineLayer.setAlignment", &StepLineLayer::setAlignment);
}

}  // namespace ulm
