// Script rows of PolarChart.
#include "axis/angular_axis.h"
#include "axis/axis.h"
#include "bridge/method_registry.h"
#include "polar/polar_area_layer.h"
#include "polar/polar_chart.h"
#include "polar/polar_line_layer.h"
#include "polar/polar_spline_area_layer.h"
#include "polar/polar_spline_line_layer.h"
#include "polar/polar_vector_layer.h"

namespace ulm {

// Registers the PolarChart factory and then the operations on a chart: its plot area and grid, its
// two axes, coordinate lookup and the adding of layers. Only create is a plain function; the other
// rows need a chart object. A layer has rows of its own, with those common to the polar layer
// types under "PolarLayer.".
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
    // Each kind of layer has its own add member and script name, so a new kind needs a new row
    // here as well as a row block for any operations of its own.
    addMethod<PolarChart>("PolarChart.addAreaLayer", &PolarChart::addAreaLayer);
    addMethod<PolarChart>("PolarChart.addLineLayer", &PolarChart::addLineLayer);
    addMethod<PolarChart>("PolarChart.addSplineLineLayer", &PolarChart::addSplineLineLayer);
    addMethod<PolarChart>("PolarChart.addSplineAreaLayer", &PolarChart::addSplineAreaLayer);
    addMethod<PolarChart>("PolarChart.addVectorLayer", &PolarChart::addVectorLayer);
    addMethod<PolarChart>("PolarChart.setPlotAreaBg", &PolarChart::setPlotAreaBg);
}

}  // namespace ulm
