// Script rows of BarLayer.
#include "bridge/method_registry.h"
#include "xy/bar_layer.h"

namespace ulm {

// Gives scripts the bar layer's size, gap, shape and icon settings by tying each script name to
// the BarLayer member of the same name.
void registerBarLayerRows() {
    addMethod<BarLayer>("BarLayer.setBarGap", &BarLayer::setBarGap);
    addMethod<BarLayer>("BarLayer.setBarWidth", &BarLayer::setBarWidth);
    // AreaLayer has a row for setMinLabelSize too; the class prefix keeps the two script names
    // apart.
    addMethod<BarLayer>("BarLayer.setMinLabelSize", &BarLayer::setMinLabelSize);
    addMethod<BarLayer>("BarLayer.setOverlapRatio", &BarLayer::setOverlapRatio);
    addMethod<BarLayer>("BarLayer.setIconSize", &BarLayer::setIconSize);
    addMethod<BarLayer>("BarLayer.setBarShape", &BarLayer::setBarShape);
    addMethod<BarLayer>("BarLayer.setBarShape2", &BarLayer::setBarShape2);
    addMethod<BarLayer>("BarLayer.setMinImageMapSize", &BarLayer::setMinImageMapSize);
}

}  // namespace ulm
