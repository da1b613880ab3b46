// Script rows of ThreeDScatterChart and ThreeDScatterGroup. The chart's
// ThreeDChart and BaseChart rows are reached through the class table.
#include "bridge/method_registry.h"
#include "graphics/draw_area.h"
#include "threed/three_d_scatter_chart.h"

namespace ulm {

// Registers the scatter chart's factory and its one operation, with the group's rows in a second
// function. Neither function calls the other, so both must run for scripts to have the full set.
// Data enters through addScatterGroup, and the look of the points is then set on a group.
void registerThreeDScatterChartRows() {
    addFunction("ThreeDScatterChart.create", ThreeDScatterChart::create);
    addMethod<ThreeDScatterChart>("ThreeDScatterChart.addScatterGroup", &ThreeDScatterChart::addScatterGroup);
}

// Group rows only configure an existing group; there is no create or destroy row among them.
void registerThreeDScatterGroupRows() {
    addMethod<ThreeDScatterGroup>("ThreeDScatterGroup.setDataSymbol", &ThreeDScatterGroup::setDataSymbol);
    addMethod<ThreeDScatterGroup>("ThreeDScatterGroup.setDataSymbol2", &ThreeDScatterGroup::setDataSymbol2);
    addMethod<ThreeDScatterGroup>("ThreeDScatterGroup.setDataSymbol3", &ThreeDScatterGroup::setDataSymbol3);
    addMethod<ThreeDScatterGroup>("ThreeDScatterGroup.setDataSymbol4", &ThreeDScatterGroup::setDataSymbol4);
    addMethod<ThreeDScatterGroup>("ThreeDScatterGroup.setDropLine", &ThreeDScatterGroup::setDropLine);
    addMethod<ThreeDScatterGroup>("ThreeDScatterGroup.setLegendIcon", &ThreeDScatterGroup::setLegendIcon);
}

}  // namespace ulm
