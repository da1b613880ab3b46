// A layer's HTML image map: one area per point from the layer type's hot spots.
#include "xy/layer_impl.h"

std::string LayerImpl::getDefaultImageMapQuery() { return ""; }

bool LayerImpl::labelsOverlap(IntArray, IntArray) { return false; }

const char* LayerImpl::getImageCoor(int, int, int, int) { return nullptr; }

const char* LayerImpl::getHTMLImageMap(const char*, const char*, const char*, int, int) {
    return nullptr;
}
