// CVectorLayer_* functions and the VectorLayer2Layer cast.
#include "api/c_guard.h"
#include "plotwr.h"
#include "xy/vector_layer.h"

// A virtual base: the conversion moves the pointer; null stays null.
PLOTWR_API Layer* VectorLayer2Layer(VectorLayer* l) { return l; }
PLOTWR_API void CVectorLayer_setVector(VectorLayer* l, const double* lengths, int lengthCount,
                                       const double* directions, int directionCount, int lengthScale) {
    if (!l) return;
    PLOTWR_GUARD_VOID(
        l->setVector(DoubleArray(lengths, lengthCount), DoubleArray(directions, directionCount), lengthScale));
}
PLOTWR_API void CVectorLayer_setArrowHead(VectorLayer* l, int width, int height) {
    if (!l) return;
    l->setArrowHead(width, height);
}
PLOTWR_API void CVectorLayer_setArrowHead2(VectorLayer* l, const int* polygon, int count) {
    if (!l) return;
    PLOTWR_GUARD_VOID(l->setArrowHead2(IntArray(polygon, count)));
}
PLOTWR_API void CVectorLayer_setArrowStem(VectorLayer* l, const int* polygon, int count) {
    if (!l) return;
    PLOTWR_GUARD_VOID(l->setArrowStem(IntArray(polygon, count)));
}
PLOTWR_API void CVectorLayer_setArrowAlignment(VectorLayer* l, int alignment) {
    if (!l) return;
    l->setArrowAlignment(alignment);
}
// The C order of the two sizes is the reverse of the operation's.
PLOTWR_API void CVectorLayer_setIconSize(VectorLayer* l, int width, int height) {
    if (!l) return;
    l->setIconSize(height, width);
}
PLOTWR_API void CVectorLayer_setVectorMargin(VectorLayer* l, double startMargin, double endMargin) {
    if (!l) return;
    l->setVectorMargin(startMargin, endMargin);
}
