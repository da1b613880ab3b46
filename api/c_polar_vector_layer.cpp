// CPolarVectorLayer_* functions and the PolarVectorLayer2PolarLayer cast.
#include "api/c_guard.h"
#include "plotwr.h"
#include "polar/polar_vector_layer.h"

// A virtual base: the conversion moves the pointer; null stays null.
PLOTWR_API PolarLayer* PolarVectorLayer2PolarLayer(PolarVectorLayer* l) { return l; }
PLOTWR_API void CPolarVectorLayer_setVector(PolarVectorLayer* l, const double* lengths, int lengthCount,
                                            const double* directions, int directionCount, int lengthScale) {
    if (l)
        PLOTWR_GUARD_VOID(
            l->setVector(DoubleArray(lengths, lengthCount), DoubleArray(directions, directionCount), lengthScale));
}
PLOTWR_API void CPolarVectorLayer_setArrowHead(PolarVectorLayer* l, int width, int height) {
    if (l) l->setArrowHead(width, height);
}
PLOTWR_API void CPolarVectorLayer_setArrowHead2(PolarVectorLayer* l, const int* polygon, int count) {
    if (l) PLOTWR_GUARD_VOID(l->setArrowHead2(IntArray(polygon, count)));
}
PLOTWR_API void CPolarVectorLayer_setArrowStem(PolarVectorLayer* l, const int* polygon, int count) {
    if (l) PLOTWR_GUARD_VOID(l->setArrowStem(IntArray(polygon, count)));
}
PLOTWR_API void CPolarVectorLayer_setArrowAlignment(PolarVectorLayer* l, int alignment) {
    if (l) l->setArrowAlignment(alignment);
}
// The C order of the two sizes is the reverse of the operation's: the
// length first, then the width.
PLOTWR_API void CPolarVectorLayer_setIconSize(PolarVectorLayer* l, int length, int width) {
    if (l) l->setIconSize(width, length);
}
PLOTWR_API void CPolarVectorLayer_setVectorMargin(PolarVectorLayer* l, double startMargin, double endMargin) {
    if (l) l->setVectorMargin(startMargin, endMargin);
}
