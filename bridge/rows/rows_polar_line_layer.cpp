// Script rows of PolarLineLayer.
#include "bridge/method_registry.h"
#include "polar/polar_line_layer.h"

namespace ulm {

// Adds the two operations that PolarLineLayer has beyond the common polar layer rows: loop closing
// and gap colour.
void registerPolarLineLayerRows() {
    addMethod<PolarLineLayer>("PolarLineLayer.setCloseLoop", &PolarLineLayer::setCloseLoop);
    addMethod<PolarLineLayer>("PolarLineLayer.setGapColor", &PolarLineLayer::setGapColor);
}

}  // namespace ulm
