// Script rows of AngularMeter. Its destroy row is BaseChart's destroy: the
// handle is read as a BaseChart.
#include "bridge/method_registry.h"
#include "meter/angular_meter.h"

namespace ulm {

void registerAngularMeterRows() {
    addFunction("AngularMeter.create", AngularMeter::create);
    addMethod<BaseChart>("AngularMeter.destroy", &BaseChart::destroy);
    addMethod<AngularMeter>("AngularMeter.addRing", &AngularMeter::addRing);
    addMethod<AngularMeter>("AngularMeter.addRingSector", &AngularMeter::addRingSector);
    addMethod<AngularMeter>("AngularMeter.setCap", &AngularMeter::setCap);
    addMethod<AngularMeter>("AngularMeter.setMeter", &AngularMeter::setMeter);
    addMethod<AngularMeter>("AngularMeter.addZone", &AngularMeter::addZone);
    addMethod<AngularMeter>("AngularMeter.addZone2", &AngularMeter::addZone2);
}

}  // namespace ulm
