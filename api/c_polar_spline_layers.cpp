// CPolarSplineLineLayer_* and CPolarSplineAreaLayer_* functions and their
// casts.
#include "plotwr.h"
#include "polar/polar_spline_area_layer.h"
#include "polar/polar_spline_line_layer.h"

// Virtual bases: the conversion moves the pointer; null stays null.
PLOTWR_API PolarLineLayer* PolarSplineLineLayer2PolarLineLayer(PolarSplineLineLayer* l) { return l; }
PLOTWR_API PolarAreaLayer* PolarSplineAreaLayer2PolarAreaLayer(PolarSplineAreaLayer* l) { return l; }
PLOTWR_API void CPolarSplineLineLayer_setTension(PolarSplineLineLayer* l, double tension) {
    if (l) l->setTension(tension);
}
PLOTWR_API void CPolarSplineAreaLayer_setTension(PolarSplineAreaLayer* l, double tension) {
    if (l) l->setTension(tension);
}
