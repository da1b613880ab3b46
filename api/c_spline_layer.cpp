// CSplineLayer_* functions and the SplineLayer2LineLayer cast.
#include "plotwr.h"
#include "xy/spline_layer.h"

// A virtual base: the conversion moves the pointer; null stays null.
PLOTWR_API LineLayer* SplineLayer2LineLayer(SplineLayer* l) { return l; }
PLOTWR_API void CSplineLayer_setTension(SplineLayer* l, double tension) {
    if (!l) return;
    l->setTension(tension);
}
PLOTWR_API void CSplineLayer_setMonotonicity(SplineLayer* l, int mode) {
    if (!l) return;
    l->setMonotonicity(mode);
}
