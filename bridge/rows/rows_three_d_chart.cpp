// Script rows of ThreeDChart. It has no factory: each 3D chart type has its
// own, and reaches these rows through the class table.
#include "axis/axis.h"
#include "axis/color_axis.h"
#include "bridge/method_registry.h"
#include "threed/three_d_chart.h"

namespace ulm {

void registerThreeDChartRows() {
    addMethod<ThreeDChart>("ThreeDChart.setPlotRegion", &ThreeDChart::setPlotRegion);
    addMethod<ThreeDChart>("ThreeDChart.setViewAngle", &ThreeDChart::setViewAngle);
    addMethod<ThreeDChart>("ThreeDChart.setPerspective", &ThreeDChart::setPerspective);
    addMethod<ThreeDChart>("ThreeDChart.xAxis", &ThreeDChart::xAxis);
    addMethod<ThreeDChart>("ThreeDChart.yAxis", &ThreeDChart::yAxis);
    addMethod<ThreeDChart>("ThreeDChart.zAxis", &ThreeDChart::zAxis);
    addMethod<ThreeDChart>("ThreeDChart.setZAxisPos", &ThreeDChart::setZAxisPos);
    addMethod<ThreeDChart>("ThreeDChart.setColorAxis", &ThreeDChart::setColorAxis);
    addMethod<ThreeDChart>("ThreeDChart.colorAxis", &ThreeDChart::colorAxis);
    addMethod<ThreeDChart>("ThreeDChart.setWallVisibility", &ThreeDChart::setWallVisibility);
    addMethod<ThreeDChart>("ThreeDChart.setWallColor", &ThreeDChart::setWallColor);
    addMethod<ThreeDChart>("ThreeDChart.setWallThickness", &ThreeDChart::setWallThickness);
    addMethod<ThreeDChart>("ThreeDChart.setWallGrid", &ThreeDChart::setWallGrid);
}

}  // namespace ulm
