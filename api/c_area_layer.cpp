// CAreaLayer_* functions and the AreaLayer2Layer cast.
#include "api/c_guard.h"
#include "plotwr.h"
#include "xy/area_layer.h"

// A virtual base: the conversion moves the pointer; null stays null.
PLOTWR_API Layer* AreaLayer2Layer(AreaLayer* l) { return l; }
PLOTWR_API void CAreaLayer_setMinLabelSize(AreaLayer* l, int size) {
    if (!l) return;
    l->setMinLabelSize(size);
}
PLOTWR_API void CAreaLayer_setGapColor(AreaLayer* l, int color) {
    if (!l) return;
    l->setGapColor(color);
}
