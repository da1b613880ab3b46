// CInterLineLayer_* functions and the InterLineLayer2Layer cast.
#include "plotwr.h"
#include "xy/inter_line_layer.h"

// A virtual base: the conversion moves the pointer; null stays null.
PLOTWR_API Layer* InterLineLayer2Layer(InterLineLayer* l) { return l; }
PLOTWR_API void CInterLineLayer_setGapColor(InterLineLayer* l, int gapColor, int gapColor2) {
    if (!l) return;
    l->setGapColor(gapColor, gapColor2);
}
