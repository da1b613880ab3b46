// CSector_* functions.
#include "api/c_guard.h"
#include "chart/text_box.h"
#include "pie/sector.h"
#include "plotwr.h"

// Plain C entry points that forward to a pie sector's methods with the arguments in the same
// order. Each one tests the sector first, so a null sector makes a setter do nothing and a getter
// return null. Calls that take text or return a pointer also run in a guard, which turns an
// exception into a null result or, for a void call, into no result. The other setters are called
// directly and so must not throw.
PLOTWR_API void CSector_setExplode(Sector* s, int distance) {
    if (!s) return;
    s->setExplode(distance);
}
PLOTWR_API void CSector_setLabelFormat(Sector* s, const char* format) {
    if (!s) return;
    PLOTWR_GUARD_VOID(s->setLabelFormat(format));
}
// The returned box can go straight to the CTextBox_ functions, which accept null as well.
PLOTWR_API TextBox* CSector_setLabelStyle(Sector* s, const char* font, double fontSize,
                                          int fontColor) {
    if (!s) return {};
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr), s->setLabelStyle(font, fontSize, fontColor));
}
// The join line color can also be passed through CSector_setJoinLine and CSector_setColor; nothing
// here reconciles the three.
PLOTWR_API void CSector_setLabelPos(Sector* s, int pos, int joinLineColor) {
    if (!s) return;
    s->setLabelPos(pos, joinLineColor);
}
PLOTWR_API void CSector_setLabelLayout(Sector* s, int layoutMethod, int pos) {
    if (!s) return;
    s->setLabelLayout(layoutMethod, pos);
}
PLOTWR_API void CSector_setJoinLine(Sector* s, int joinLineColor, int joinLineWidth) {
    if (!s) return;
    s->setJoinLine(joinLineColor, joinLineWidth);
}
PLOTWR_API void CSector_setColor(Sector* s, int color, int edgeColor, int joinLineColor) {
    if (!s) return;
    s->setColor(color, edgeColor, joinLineColor);
}
PLOTWR_API void CSector_setStyle(Sector* s, int shadingMethod, int edgeColor, int edgeWidth) {
    if (!s) return;
    s->setStyle(shadingMethod, edgeColor, edgeWidth);
}
PLOTWR_API const char* CSector_getImageCoor(Sector* s, int offsetX, int offsetY) {
    if (!s) return {};
    return PLOTWR_GUARD(static_cast<const char*>(nullptr), s->getImageCoor(offsetX, offsetY));
}
PLOTWR_API const char* CSector_getLabelCoor(Sector* s, int offsetX, int offsetY) {
    if (!s) return {};
    return PLOTWR_GUARD(static_cast<const char*>(nullptr), s->getLabelCoor(offsetX, offsetY));
}
