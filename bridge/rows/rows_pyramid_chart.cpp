// Script rows of PyramidChart.
#include "bridge/method_registry.h"
#include "chart/text_box.h"
#include "pyramid/pyramid_chart.h"
#include "pyramid/pyramid_layer.h"

namespace ulm {

// Registers the factory of PyramidChart and the operations that act on the whole chart. The
// factory is added as a plain function since no chart exists yet when it is called. One set of
// rows serves the pyramid, cone and funnel forms, which differ here only in their size setter.
void registerPyramidChartRows() {
    addFunction("PyramidChart.create", PyramidChart::create);
    addMethod<PyramidChart>("PyramidChart.setPyramidSize", &PyramidChart::setPyramidSize);
    addMethod<PyramidChart>("PyramidChart.setConeSize", &PyramidChart::setConeSize);
    addMethod<PyramidChart>("PyramidChart.setFunnelSize", &PyramidChart::setFunnelSize);
    addMethod<PyramidChart>("PyramidChart.setData", &PyramidChart::setData);
    // The label setters, and the join line, border and gap setters below, have namesakes under
    // "PyramidLayer.". The prefix decides whether a call reaches the chart or a single layer.
    addMethod<PyramidChart>("PyramidChart.setCenterLabel", &PyramidChart::setCenterLabel);
    addMethod<PyramidChart>("PyramidChart.setRightLabel", &PyramidChart::setRightLabel);
    addMethod<PyramidChart>("PyramidChart.setLeftLabel", &PyramidChart::setLeftLabel);
    addMethod<PyramidChart>("PyramidChart.setPyramidSides", &PyramidChart::setPyramidSides);
    addMethod<PyramidChart>("PyramidChart.setViewAngle", &PyramidChart::setViewAngle);
    addMethod<PyramidChart>("PyramidChart.setGradientShading", &PyramidChart::setGradientShading);
    addMethod<PyramidChart>("PyramidChart.setLighting", &PyramidChart::setLighting);
    addMethod<PyramidChart>("PyramidChart.setJoinLine", &PyramidChart::setJoinLine);
    addMethod<PyramidChart>("PyramidChart.setJoinLineGap", &PyramidChart::setJoinLineGap);
    addMethod<PyramidChart>("PyramidChart.setLayerBorder", &PyramidChart::setLayerBorder);
    addMethod<PyramidChart>("PyramidChart.setLayerGap", &PyramidChart::setLayerGap);
    addMethod<PyramidChart>("PyramidChart.getLayer", &PyramidChart::getLayer);
}

}  // namespace ulm
