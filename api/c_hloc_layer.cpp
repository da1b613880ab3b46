// CHLOCLayer_* functions and the HLOCLayer2BaseBoxLayer cast.
#include "plotwr.h"
#include "xy/hloc_layer.h"

// A virtual base: the conversion moves the pointer; null stays null.
PLOTWR_API BaseBoxLayer* HLOCLayer2BaseBoxLayer(HLOCLayer* l) { return l; }
PLOTWR_API void CHLOCLayer_setColorMethod(HLOCLayer* l, int colorMethod, int riseColor, int fallColor,
                                          double leadValue) {
    if (!l) return;
    l->setColorMethod(colorMethod, riseColor, fallColor, leadValue);
}
