// CMeterPointer_* functions and the MeterPointer2DrawObj cast.
#include "api/c_guard.h"
#include "meter/meter_pointer.h"
#include "plotwr.h"

// An ordinary first base: the address stays.
PLOTWR_API DrawObj* MeterPointer2DrawObj(MeterPointer* p) { return p; }
// A null p makes this a no-op, so a caller need not test its handle first.
PLOTWR_API void CMeterPointer_setColor(MeterPointer* p, int fillColor, int edgeColor) {
    if (!p) return;
    p->setColor(fillColor, edgeColor);
}
PLOTWR_API void CMeterPointer_setPos(MeterPointer* p, double value) {
    if (!p) return;
    p->setPos(value);
}
PLOTWR_API void CMeterPointer_setShape(MeterPointer* p, int shapeCode, double lengthRatio, double widthRatio) {
    if (!p) return;
    p->setShape(shapeCode, lengthRatio, widthRatio);
}
// Takes the outline as a list of ints where CMeterPointer_setShape takes a code.
PLOTWR_API void CMeterPointer_setShape2(MeterPointer* p, const int* points, int count, double lengthRatio,
                                        double widthRatio) {
    if (!p) return;
    // count becomes the length of the IntArray, so it counts ints. This is the one call here that
    // runs inside the guard.
    PLOTWR_GUARD_VOID(p->setShape2(IntArray(points, count), lengthRatio, widthRatio));
}
