// Script rows of LinearMeter. Its destroy row is BaseChart's destroy: the
// handle is read as a BaseChart.
#include "bridge/method_registry.h"
#include "chart/text_box.h"
#include "meter/linear_meter.h"

namespace ulm {

void registerLinearMeterRows() {
    addFunction("LinearMeter.create", LinearMeter::create);
    addMethod<BaseChart>("LinearMeter.destroy", &BaseChart::destroy);
    addMethod<LinearMeter>("LinearMeter.setMeter", &LinearMeter::setMeter);
    addMethod<LinearMeter>("LinearMeter.setRail", &LinearMeter::setRail);
    addMethod<LinearMeter>("LinearMeter.addZone", &LinearMeter::addZone);
}

}  // namespace ulm
