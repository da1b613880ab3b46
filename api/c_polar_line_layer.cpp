// CPolarLineLayer_* functions and the casts of the line and area layers.
#include "plotwr.h"
#include "polar/polar_area_layer.h"
#include "polar/polar_line_layer.h"

// Virtual bases: the conversion moves the pointer; null stays null.
PLOTWR_API PolarLayer* PolarLineLayer2PolarLayer(PolarLineLayer* l) { return l; }
PLOTWR_API PolarLayer* PolarAreaLayer2PolarLayer(PolarAreaLayer* l) { return l; }
PLOTWR_API void CPolarLineLayer_setCloseLoop(PolarLineLayer* l, bool closeLoop) {
    if (l) l->setCloseLoop(closeLoop);
}
PLOTWR_API void CPolarLineLayer_setGapColor(PolarLineLayer* l, int lineColor, int lineWidth) {
    if (l) l->setGapColor(lineColor, lineWidth);
}
