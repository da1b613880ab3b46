// CBaseBoxLayer_* functions and the BaseBoxLayer2Layer cast.
#include "plotwr.h"
#include "xy/base_box_layer.h"

// A virtual base: the conversion moves the pointer; null stays null.
PLOTWR_API Layer* BaseBoxLayer2Layer(BaseBoxLayer* l) { return l; }
PLOTWR_API void CBaseBoxLayer_setDataGap(BaseBoxLayer* l, double gap) {
    if (!l) return;
    l->setDataGap(gap);
}
PLOTWR_API void CBaseBoxLayer_setDataWidth(BaseBoxLayer* l, int width) {
    if (!l) return;
    l->setDataWidth(width);
}
PLOTWR_API void CBaseBoxLayer_setMinImageMapSize(BaseBoxLayer* l, int size) {
    if (!l) return;
    l->setMinImageMapSize(size);
}
