// Script rows of PlotArea, the decorated rectangle of an XY chart.
#include "bridge/method_registry.h"
#include "axis/axis.h"
#include "xy/layer.h"
#include "xy/plot_area.h"

namespace ulm {

// Exposes the plot area's background and grid settings together with six getters for its edges and
// size. No row creates or destroys a PlotArea, so this block gives scripts no ownership of one.
void registerPlotAreaRows() {
    addMethod<PlotArea>("PlotArea.setBackground", &PlotArea::setBackground);
    addMethod<PlotArea>("PlotArea.setBackground2", &PlotArea::setBackground2);
    addMethod<PlotArea>("PlotArea.setGridColor", &PlotArea::setGridColor);
    addMethod<PlotArea>("PlotArea.setGridWidth", &PlotArea::setGridWidth);
    addMethod<PlotArea>("PlotArea.set4QBgColor", &PlotArea::set4QBgColor);
    addMethod<PlotArea>("PlotArea.setAltBgColor", &PlotArea::setAltBgColor);
    addMethod<PlotArea>("PlotArea.setGridAxis", &PlotArea::setGridAxis);
    addMethod<PlotArea>("PlotArea.moveGridBefore", &PlotArea::moveGridBefore);
    // The getters are bound one by one, with left, top, right and bottom as separate rows beside
    // width and height. A script reads each value with its own call instead of receiving a
    // rectangle.
    addMethod<PlotArea>("PlotArea.getLeftX", &PlotArea::getLeftX);
    addMethod<PlotArea>("PlotArea.getTopY", &PlotArea::getTopY);
    addMethod<PlotArea>("PlotArea.getWidth", &PlotArea::getWidth);
    addMethod<PlotArea>("PlotArea.getHeight", &PlotArea::getHeight);
    addMethod<PlotArea>("PlotArea.getRightX", &PlotArea::getRightX);
    addMethod<PlotArea>("PlotArea.getBottomY", &PlotArea::getBottomY);
}

}  // namespace ulm
