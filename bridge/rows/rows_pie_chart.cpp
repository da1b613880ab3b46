// Script rows of PieChart.
#include "bridge/method_registry.h"
#include "chart/text_box.h"
#include "pie/pie_chart.h"
#include "pie/sector.h"

namespace ulm {

// Registers the factory of PieChart and then its operations. The create row goes through
// addFunction because it is called without an object; the others are bound as members and need a
// chart to act on. Settings made here are for the chart, while several have a namesake under
// "Sector.", such as setExplode and setLabelPos.
void registerPieChartRows() {
    addFunction("PieChart.create", PieChart::create);
    addMethod<PieChart>("PieChart.setPieSize", &PieChart::setPieSize);
    addMethod<PieChart>("PieChart.set3D", &PieChart::set3D);
    addMethod<PieChart>("PieChart.setStartAngle", &PieChart::setStartAngle);
    addMethod<PieChart>("PieChart.setLabelFormat", &PieChart::setLabelFormat);
    addMethod<PieChart>("PieChart.setLabelStyle", &PieChart::setLabelStyle);
    addMethod<PieChart>("PieChart.setLabelPos", &PieChart::setLabelPos);
    // Selects the form with a number array followed by a string array. Default arguments are not
    // part of a function's type, so the bound signature has both parameters.
    addMethod<PieChart, void(DoubleArray, StringArray)>("PieChart.setData", &PieChart::setData);
    addMethod<PieChart>("PieChart.sector", &PieChart::sector);
    addMethod<PieChart>("PieChart.setLabelLayout", &PieChart::setLabelLayout);
    addMethod<PieChart>("PieChart.setLineColor", &PieChart::setLineColor);
    addMethod<PieChart>("PieChart.set3D2", &PieChart::set3D2);
    addMethod<PieChart>("PieChart.setJoinLine", &PieChart::setJoinLine);
    addMethod<PieChart>("PieChart.setExplode", &PieChart::setExplode);
    addMethod<PieChart>("PieChart.setExplodeGroup", &PieChart::setExplodeGroup);
    addMethod<PieChart>("PieChart.setDonutSize", &PieChart::setDonutSize);
    addMethod<PieChart>("PieChart.setSectorStyle", &PieChart::setSectorStyle);
}

}  // namespace ulm
