// Script rows of Mark; its text settings are the TextBox rows, reached
// through the class table.
#include "axis/mark.h"
#include "bridge/method_registry.h"
#include "chart/line_obj.h"

namespace ulm {

void registerMarkRows() {
    addMethod<Mark>("Mark.setValue", &Mark::setValue);
    addMethod<Mark>("Mark.setMarkColor", &Mark::setMarkColor);
    addMethod<Mark>("Mark.setLineWidth", &Mark::setLineWidth);
    addMethod<Mark>("Mark.setDrawOnTop", &Mark::setDrawOnTop);
    addMethod<Mark>("Mark.getLine", &Mark::getLine);
}

}  // namespace ulm
