// Script rows of BaseMeter.
#include "bridge/method_registry.h"
#include "chart/text_box.h"
#include "meter/base_meter.h"
#include "meter/meter_pointer.h"

namespace ulm {

// Binds the operations common to meters, such as pointers, scale, labels and ticks, to script
// names. The rows act on a meter the script already has, since none of them creates one.
void registerBaseMeterRows() {
    addMethod<BaseMeter>("BaseMeter.addPointer", &BaseMeter::addPointer);
    // setScale, setScale2 and setScale3 are three members, not overloads, so each type is deduced
    // from its name.
    addMethod<BaseMeter>("BaseMeter.setScale", &BaseMeter::setScale);
    addMethod<BaseMeter>("BaseMeter.setScale2", &BaseMeter::setScale2);
    addMethod<BaseMeter>("BaseMeter.setScale3", &BaseMeter::setScale3);
    addMethod<BaseMeter>("BaseMeter.addLabel", &BaseMeter::addLabel);
    addMethod<BaseMeter>("BaseMeter.getLabel", &BaseMeter::getLabel);
    // Bound without a function type, unlike Axis.getTicks; a second getTicks overload in BaseMeter
    // would make this pointer ambiguous.
    addMethod<BaseMeter>("BaseMeter.getTicks", &BaseMeter::getTicks);
    addMethod<BaseMeter>("BaseMeter.setLabelStyle", &BaseMeter::setLabelStyle);
    addMethod<BaseMeter>("BaseMeter.setLabelPos", &BaseMeter::setLabelPos);
    addMethod<BaseMeter>("BaseMeter.setLabelFormat", &BaseMeter::setLabelFormat);
    addMethod<BaseMeter>("BaseMeter.setTickLength", &BaseMeter::setTickLength);
    addMethod<BaseMeter>("BaseMeter.setLineWidth", &BaseMeter::setLineWidth);
    addMethod<BaseMeter>("BaseMeter.setMeterColors", &BaseMeter::setMeterColors);
    addMethod<BaseMeter>("BaseMeter.getCoor", &BaseMeter::getCoor);
}

}  // namespace ulm
