// CStepLineLayer_* functions and the StepLineLayer2LineLayer cast.
#include "plotwr.h"
#include "xy/step_line_layer.h"

// A virtual base: the conversion moves the pointer; null stays null.
PLOTWR_API LineLayer* StepLineLayer2LineLayer(StepLineLayer* l) { return l; }
PLOTWR_API void CStepLineLayer_setAlignment(StepLineLayer* l, int alignment) {
    if (!l) return;
    l->setAlignment(alignment);
}
