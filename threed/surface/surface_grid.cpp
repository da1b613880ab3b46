// SurfaceChartImpl: the grid of vertices built at layout.
#include "threed/surface/surface_chart_impl.h"

void SurfaceChartImpl::layoutContent() { vertices.clear(); }
