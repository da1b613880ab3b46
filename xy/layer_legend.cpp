// A layer's legend entries and the legend icons hosts embed in texts.
#include "xy/layer_impl.h"

int LayerImpl::getDataSetZ(int) { return 0; }

void LayerImpl::addLegendEntries() {}

void LayerImpl::addDataSetLegend(int) {}

int LayerImpl::createLegendIcon(int) { return -1; }

const char* LayerImpl::getLegendIcon(int) { return nullptr; }
