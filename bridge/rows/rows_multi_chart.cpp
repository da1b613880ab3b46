// Script rows of MultiChart, a chart of charts.
#include "bridge/method_registry.h"
#include "chart/multi_chart.h"

namespace ulm {

void registerMultiChartRows() {
    addFunction("MultiChart.create", MultiChart::create);
    addMethod<MultiChart>("MultiChart.addChart", &MultiChart::addChart);
    addMethod<MultiChart>("MultiChart.setMainChart", &MultiChart::setMainChart);
    addMethod<MultiChart>("MultiChart.getChart", &MultiChart::getChart);
    addMethod<MultiChart>("MultiChart.getChartCount", &MultiChart::getChartCount);
}

}  // namespace ulm
