// Script rows of AngularAxis.
#include "axis/angular_axis.h"
#include "bridge/method_registry.h"
#include "chart/text_box.h"

namespace ulm {

// Each proxy reads its receiver as a modifiable AngularAxis, even for members that only read. The
// member's function type is deduced from the pointer, so changing a signature in the class also
// changes the argument count and types that scripts must pass. The quoted name is the table key
// and is not checked against the member beside it.
void registerAngularAxisRows() {
    addMethod<AngularAxis>("AngularAxis.setLabelStyle", &AngularAxis::setLabelStyle);
    addMethod<AngularAxis>("AngularAxis.setLabelGap", &AngularAxis::setLabelGap);
    addMethod<AngularAxis>("AngularAxis.setAngle", &AngularAxis::setAngle);
    addMethod<AngularAxis>("AngularAxis.setReverse", &AngularAxis::setReverse);
    addMethod<AngularAxis>("AngularAxis.setLabels", &AngularAxis::setLabels);
    addMethod<AngularAxis>("AngularAxis.setLabels2", &AngularAxis::setLabels2);
    addMethod<AngularAxis>("AngularAxis.addLabel", &AngularAxis::addLabel);
    addMethod<AngularAxis>("AngularAxis.setLinearScale", &AngularAxis::setLinearScale);
    addMethod<AngularAxis>("AngularAxis.setLinearScale2", &AngularAxis::setLinearScale2);
    addMethod<AngularAxis>("AngularAxis.getCoor", &AngularAxis::getCoor);
    addMethod<AngularAxis>("AngularAxis.getLabel", &AngularAxis::getLabel);
    // The function type is spelled out to pick the const member without arguments.
    addMethod<AngularAxis, DoubleArray() const>("AngularAxis.getTicks", &AngularAxis::getTicks);
    addMethod<AngularAxis>("AngularAxis.addZone", &AngularAxis::addZone);
    addMethod<AngularAxis>("AngularAxis.addZone2", &AngularAxis::addZone2);
    addMethod<AngularAxis>("AngularAxis.getAxisImageMap", &AngularAxis::getAxisImageMap);
    addMethod<AngularAxis>("AngularAxis.getHTMLImageMap", &AngularAxis::getHTMLImageMap);
}

}  // namespace ulm
