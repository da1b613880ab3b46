// CTTFText_* functions, and the canvas setting for picture files in texts.
#include "api/c_guard.h"
#include "graphics/draw_area.h"
#include "graphics/text_layout.h"
#include "plotwr/ttf_text.h"

// Plain C entry points that measure, draw and release a text object, plus one switch on a
// DrawArea. A null object gives a size of 0 or no action. Drawing and release run in a guard,
// while the size getters are called directly. Release goes through the object's own destroy
// method, not delete, and the pointer must not be used afterwards.
PLOTWR_API void CTTFText_destroy(TTFText* t) {
    if (t) PLOTWR_GUARD_VOID(t->destroy());
}
PLOTWR_API int CTTFText_getWidth(TTFText* t) {
    if (!t) return {};
    return t->getWidth();
}
PLOTWR_API int CTTFText_getHeight(TTFText* t) {
    if (!t) return {};
    return t->getHeight();
}
PLOTWR_API int CTTFText_getLineHeight(TTFText* t) {
    if (!t) return {};
    return t->getLineHeight();
}
PLOTWR_API int CTTFText_getLineDistance(TTFText* t) {
    if (!t) return {};
    return t->getLineDistance();
}
PLOTWR_API void CTTFText_draw(TTFText* t, int x, int y, int color, int alignment) {
    if (!t) return;
    PLOTWR_GUARD_VOID(t->draw(x, y, color, alignment));
}
PLOTWR_API void CDrawArea_setTextImageFiles(DrawArea* d, bool allowed) {
    if (!d) return;
    d->setTextImageFiles(allowed);
}
