// CBoxWhiskerLayer_* functions and the BoxWhiskerLayer2BaseBoxLayer cast.
#include "api/c_guard.h"
#include "plotwr.h"
#include "xy/box_whisker_layer.h"

// A virtual base: the conversion moves the pointer; null stays null.
PLOTWR_API BaseBoxLayer* BoxWhiskerLayer2BaseBoxLayer(BoxWhiskerLayer* l) { return l; }
PLOTWR_API void CBoxWhiskerLayer_setBoxColors(BoxWhiskerLayer* l, const int* colors, int colorCount,
                                              const char* const* names, int nameCount) {
    if (!l) return;
    PLOTWR_GUARD_VOID(l->setBoxColors(IntArray(colors, colorCount), StringArray(names, nameCount)));
}
PLOTWR_API void CBoxWhiskerLayer_setBoxColor(BoxWhiskerLayer* l, int item, int color) {
    if (!l) return;
    PLOTWR_GUARD_VOID(l->setBoxColor(item, color));
}
PLOTWR_API void CBoxWhiskerLayer_setWhiskerBrightness(BoxWhiskerLayer* l, double brightness) {
    if (!l) return;
    l->setWhiskerBrightness(brightness);
}
