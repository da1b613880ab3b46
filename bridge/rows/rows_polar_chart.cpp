// Script rows of PolarChart. The spline and vector layer factories join as
// their layer types land.
#include "axis/angular_axis.h"
#include "axis/axis.h"
#include "bridge/method_registry.h"
#include "polar/polar_area_layer.h"
#include "polar/polar_chart.h"
#include "polar/polar_line_layer.h"

namespace ulm {

void registerPolarChartRows() {
    addFunction("PolarChart.create", PolarChart::create);
    addMethod<PolarChart>("PolarChart.setPlotArea", &PolarChart::setPlotArea);
    addMethod<PolarChart>("PolarChart.setGridColor", &PolarChart::setGridColor);
    addMethod<PolarChart>("PolarChart.setGridStyle", &PolarChart::setGridStyle);
    addMethod<PolarChart>("PolarChart.setStartAngle", &PolarChart::setStartAngle);
    addMethod<PolarChart>("PolarChart.angularAxis", &PolarChart::angularAxis);
    addMethod<PolarChart>("PolarChart.radialAxis", &PolarChart::radialAxis);
    addMethod<PolarChart>("PolarChart.getXCoor", &PolarChart::getXCoor);
    addMethod<PolarChart>("PolarChart.getYCoor", &PolarChart::getYCoor);
    addMethod<PolarChart>("PolarChart.addAreaLayer", &PolarChart::addAreaLayer);
    addMethod<PolarChart>("PolarChart.addLineLayer", &PolarChart::addLineLayer);
    addMethod<PolarChart>("PolarChart.setPlotAreaBg", &PolarChart::setPlotAreaBg);
}

}  // namespace ulm
