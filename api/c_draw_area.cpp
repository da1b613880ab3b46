// CDrawArea_* functions of the canvas store, colour words, dynamic layers and
// flood fills.
#include "api/c_guard.h"
#include "graphics/draw_area.h"
#include "plotwr.h"

// Creates and destroys canvases for C callers and forwards size, clipping, pixel, fill, palette
// and colour calls to them. A canvas starts in the create function, which returns null on failure,
// is passed as the first argument to the other functions, and ends in the destroy function. Null
// is accepted throughout: actions do nothing and queries return 0. Work that may fail runs under
// the guard, while simple mode setters and size queries call the object directly.
PLOTWR_API DrawArea* CDrawArea_create(void) {
    return PLOTWR_GUARD(static_cast<DrawArea*>(nullptr), createDrawArea());
}
PLOTWR_API void CDrawArea_destroy(DrawArea* d) {
    // The canvas is released through its own destroy() and not by delete, and null is accepted, so
    // a host can pass on the result of a failed create.
    if (d) d->destroy();
}
PLOTWR_API void CDrawArea_enableVectorOutput(DrawArea* d) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->enableVectorOutput());
}
PLOTWR_API void CDrawArea_initDynamicLayer(DrawArea* d) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->initDynamicLayer());
}
PLOTWR_API void CDrawArea_removeDynamicLayer(DrawArea* d, bool keepSaved) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->removeDynamicLayer(keepSaved));
}
PLOTWR_API void CDrawArea_setSize(DrawArea* d, int width, int height, int bgColor) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->setSize(width, height, bgColor));
}
PLOTWR_API int CDrawArea_getWidth(DrawArea* d) {
    if (!d) return {};
    return d->getWidth();
}
PLOTWR_API int CDrawArea_getHeight(DrawArea* d) {
    if (!d) return {};
    return d->getHeight();
}
PLOTWR_API void CDrawArea_setClipRect(DrawArea* d, int left, int top, int right, int bottom) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->setClipRect(left, top, right, bottom));
}
PLOTWR_API void CDrawArea_setBgColor(DrawArea* d, int color) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->setBgColor(color));
}
PLOTWR_API void CDrawArea_move(DrawArea* d, double dx, double dy, int bgColor, int filter,
                               double blur) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->move(dx, dy, bgColor, filter, blur));
}
PLOTWR_API void CDrawArea_pixel(DrawArea* d, int x, int y, int color) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->pixel(x, y, color));
}
PLOTWR_API int CDrawArea_getPixel(DrawArea* d, int x, int y) {
    if (!d) return {};
    // No range test is made here and no guard is used, so getPixel itself has to cope with
    // coordinates outside the canvas without throwing.
    return d->getPixel(x, y);
}
PLOTWR_API void CDrawArea_fill(DrawArea* d, int x, int y, int color) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->fill(x, y, color));
}
PLOTWR_API void CDrawArea_fill2(DrawArea* d, int x, int y, int color, int borderColor) {
    if (!d) return;
    // Two colours follow the position, the fill first and the border second; fill takes the fill
    // colour alone.
    PLOTWR_GUARD_VOID(d->fill2(x, y, color, borderColor));
}
PLOTWR_API void CDrawArea_setSearchPath(DrawArea* d, const char* path) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->setSearchPath(path));
}
PLOTWR_API void CDrawArea_setPaletteMode(DrawArea* d, int mode) {
    if (!d) return;
    d->setPaletteMode(mode);
}
PLOTWR_API void CDrawArea_setDitherMethod(DrawArea* d, int method) {
    if (!d) return;
    d->setDitherMethod(method);
}
PLOTWR_API void CDrawArea_setTransparentColor(DrawArea* d, int color) {
    if (!d) return;
    PLOTWR_GUARD_VOID(d->setTransparentColor(color));
}
PLOTWR_API void CDrawArea_setAntiAliasText(DrawArea* d, int mode) {
    if (!d) return;
    d->setAntiAliasText(mode);
}
PLOTWR_API void CDrawArea_setAntiAlias(DrawArea* d, bool shapes, int textMode) {
    if (!d) return;
    d->setAntiAlias(shapes, textMode);
}
PLOTWR_API void CDrawArea_setInterlace(DrawArea* d, bool interlace) {
    if (!d) return;
    d->setInterlace(interlace);
}
PLOTWR_API void CDrawArea_setColorTable(DrawArea* d, const int* colors, int count, int offset) {
    if (!d) return;
    // Unlike the array calls that build an IntArray, this one hands over the bare pointer and
    // count, with offset as a separate third value.
    PLOTWR_GUARD_VOID(d->setColorTable(colors, count, offset));
}
PLOTWR_API int CDrawArea_getARGBColor(DrawArea* d, int color) {
    if (!d) return {};
    // If the call fails the result is 0xff000000, while a null canvas gives 0, so the two cases
    // return different values.
    return PLOTWR_GUARD(int(0xff000000u), d->getARGBColor(color));
}
PLOTWR_API int CDrawArea_halfColor(DrawArea* d, int color) {
    if (!d) return {};
    return PLOTWR_GUARD(int(0xff000000u), d->halfColor(color));
}
PLOTWR_API int CDrawArea_adjustBrightness(DrawArea* d, int color, double factor) {
    if (!d) return {};
    // The same fallback as in getARGBColor and halfColor; a change to one should be made in all
    // three.
    return PLOTWR_GUARD(int(0xff000000u), d->adjustBrightness(color, factor));
}
