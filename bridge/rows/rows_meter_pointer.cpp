// Script rows of MeterPointer. Pointers come from "BaseMeter.addPointer"
// and belong to their meter: there is no destroy row.
#include "bridge/method_registry.h"
#include "meter/meter_pointer.h"

namespace ulm {

void registerMeterPointerRows() {
    addMethod<MeterPointer>("MeterPointer.setColor", &MeterPointer::setColor);
    addMethod<MeterPointer>("MeterPointer.setPos", &MeterPointer::setPos);
    addMethod<MeterPointer>("MeterPointer.setShape", &MeterPointer::setShape);
    addMethod<MeterPointer>("MeterPointer.setShape2", &MeterPointer::setShape2);
}

}  // namespace ulm
