// SurfaceChartImpl: the paint of the surface.
#include "threed/surface/surface_chart_impl.h"

void SurfaceChartImpl::paintContent(int) {}
