// Script rows of ColorAxis; the Axis rows reach colour axes through the
// class edge to Axis.
#include "axis/color_axis.h"
#include "bridge/method_registry.h"

namespace ulm {

// Adds the script names for what ColorAxis has beyond a plain axis: its gradient, levels, position
// and surrounding box. Each row acts on an existing colour axis.
void registerColorAxisRows() {
    addMethod<ColorAxis>("ColorAxis.setColorGradient", &ColorAxis::setColorGradient);
    addMethod<ColorAxis>("ColorAxis.setAxisPos", &ColorAxis::setAxisPos);
    addMethod<ColorAxis>("ColorAxis.setLevels", &ColorAxis::setLevels);
    addMethod<ColorAxis>("ColorAxis.setCompactAxis", &ColorAxis::setCompactAxis);
    addMethod<ColorAxis>("ColorAxis.setAxisBorder", &ColorAxis::setAxisBorder);
    addMethod<ColorAxis>("ColorAxis.setBoundingBox", &ColorAxis::setBoundingBox);
    addMethod<ColorAxis>("ColorAxis.setBoxMargin", &ColorAxis::setBoxMargin);
    // A member distinct from setBoxMargin, so both rows can leave the type to be deduced. Merging
    // them into overloads would require a function type on each.
    addMethod<ColorAxis>("ColorAxis.setBoxMargin2", &ColorAxis::setBoxMargin2);
    addMethod<ColorAxis>("ColorAxis.setRoundedCorners", &ColorAxis::setRoundedCorners);
    addMethod<ColorAxis>("ColorAxis.getBoxWidth", &ColorAxis::getBoxWidth);
    addMethod<ColorAxis>("ColorAxis.getBoxHeight", &ColorAxis::getBoxHeight);
    addMethod<ColorAxis>("ColorAxis.getColor", &ColorAxis::getColor);
}

}  // namespace ulm
