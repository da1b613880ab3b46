// Script rows of Line, a straight line a chart holds.
#include "bridge/method_registry.h"
#include "chart/line.h"

namespace ulm {

void registerLineRows() {
    addMethod<Line>("Line.setPos", &Line::setPos);
    addMethod<Line>("Line.setColor", &Line::setColor);
    addMethod<Line>("Line.setWidth", &Line::setWidth);
}

}  // namespace ulm
