// CLegendBox_* functions and the LegendBox2TextBox cast.
#include "api/c_guard.h"
#include "chart/legend_box.h"
#include "graphics/draw_area.h"
#include "plotwr.h"

// Gives C callers flat access to a legend box. Layout setters go straight to the object, while
// adding keys and producing image-map text run inside the guard. A null box makes the void
// functions do nothing and the string functions return null. To use the box with text box
// functions, a caller must convert the handle with LegendBox2TextBox, not cast it.
PLOTWR_API void CLegendBox_setCols(LegendBox* l, int n) {
    if (!l) return;
    l->setCols(n);
}
PLOTWR_API void CLegendBox_setReverse(LegendBox* l, bool reverse) {
    if (!l) return;
    l->setReverse(reverse);
}
PLOTWR_API void CLegendBox_addKey(LegendBox* l, const char* text, int color, int lineWidth,
                                  const DrawArea* drawarea) {
    if (!l) return;
    // Only the box is tested; drawarea is passed on as given, null included. An exception is
    // dropped, so the caller cannot tell that adding the key failed.
    PLOTWR_GUARD_VOID(l->addKey(text, color, lineWidth, drawarea));
}
PLOTWR_API void CLegendBox_addKey2(LegendBox* l, int pos, const char* text, int color,
                                   int lineWidth, const DrawArea* drawarea) {
    if (!l) return;
    PLOTWR_GUARD_VOID(l->addKey2(pos, text, color, lineWidth, drawarea));
}
PLOTWR_API void CLegendBox_setKeySize(LegendBox* l, int width, int height, int gap) {
    if (!l) return;
    l->setKeySize(width, height, gap);
}
PLOTWR_API void CLegendBox_setKeySpacing(LegendBox* l, int keySpacing, int lineSpacing) {
    if (!l) return;
    l->setKeySpacing(keySpacing, lineSpacing);
}
PLOTWR_API void CLegendBox_setKeyBorder(LegendBox* l, int edgeColor, int raisedEffect) {
    if (!l) return;
    l->setKeyBorder(edgeColor, raisedEffect);
}
PLOTWR_API const char* CLegendBox_getImageCoor(LegendBox* l, int dataItem, int offsetX,
                                               int offsetY) {
    if (!l) return {};
    // A null return covers both a null box and an exception, so check it before using the text.
    return PLOTWR_GUARD(static_cast<const char*>(nullptr), l->getImageCoor(dataItem, offsetX, offsetY));
}
PLOTWR_API const char* CLegendBox_getHTMLImageMap(LegendBox* l, const char* url,
                                                  const char* queryFormat, const char* extraAttr,
                                                  int offsetX, int offsetY) {
    if (!l) return {};
    return PLOTWR_GUARD(static_cast<const char*>(nullptr),
                        l->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY));
}
PLOTWR_API void CLegendBox_setLineStyleKey(LegendBox* l, bool lineStyle) {
    if (!l) return;
    l->setLineStyleKey(lineStyle);
}
// A virtual base: the conversion moves the pointer; null stays null.
PLOTWR_API TextBox* LegendBox2TextBox(LegendBox* l) { return l; }
