// A layer's part of the chart's JSON model.
#include "xy/layer_impl.h"

void LayerImpl::writeJsChartModel(ulm::JsonWriter*) {}
