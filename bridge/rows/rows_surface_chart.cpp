// Script rows of SurfaceChart: its factory and its ten operations. The
// ThreeDChart and BaseChart rows are reached through the class table.
#include "bridge/method_registry.h"
#include "threed/surface_chart.h"

namespace ulm {

void registerSurfaceChartRows() {
    addFunction("SurfaceChart.create", SurfaceChart::create);
    addMethod<SurfaceChart>("SurfaceChart.setData", &SurfaceChart::setData);
    addMethod<SurfaceChart>("SurfaceChart.setInterpolation", &SurfaceChart::setInterpolation);
    addMethod<SurfaceChart>("SurfaceChart.setLighting", &SurfaceChart::setLighting);
    addMethod<SurfaceChart>("SurfaceChart.setShadingMode", &SurfaceChart::setShadingMode);
    addMethod<SurfaceChart>("SurfaceChart.setSurfaceAxisGrid", &SurfaceChart::setSurfaceAxisGrid);
    addMethod<SurfaceChart>("SurfaceChart.setSurfaceDataGrid", &SurfaceChart::setSurfaceDataGrid);
    addMethod<SurfaceChart>("SurfaceChart.setContourColor", &SurfaceChart::setContourColor);
    addMethod<SurfaceChart>("SurfaceChart.setBackSideBrightness", &SurfaceChart::setBackSideBrightness);
    addMethod<SurfaceChart>("SurfaceChart.setBackSideColor", &SurfaceChart::setBackSideColor);
    addMethod<SurfaceChart>("SurfaceChart.setBackSideLighting", &SurfaceChart::setBackSideLighting);
}

}  // namespace ulm
