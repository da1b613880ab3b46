// CTextBox_* functions and the TextBox2Box cast.
#include "api/c_guard.h"
#include "chart/text_box.h"
#include "plotwr.h"

// Plain C entry points that change a text box through its methods. A null box is ignored by the
// setters and stays null in the conversion to Box, so a null from CSector_setLabelStyle can be
// passed on untested. The two calls that take a string run in a guard that keeps exceptions from
// the C caller, while the numeric ones are called directly.
PLOTWR_API void CTextBox_setText(TextBox* t, const char* text) {
    if (!t) return;
    PLOTWR_GUARD_VOID(t->setText(text));
}
PLOTWR_API void CTextBox_setAlignment(TextBox* t, int alignment) {
    if (!t) return;
    t->setAlignment(alignment);
}
PLOTWR_API void CTextBox_setFontStyle(TextBox* t, const char* font, int fontIndex) {
    if (!t) return;
    PLOTWR_GUARD_VOID(t->setFontStyle(font, fontIndex));
}
// Height comes before width here, unlike in CVectorLayer_setArrowHead.
PLOTWR_API void CTextBox_setFontSize(TextBox* t, double height, double width) {
    if (!t) return;
    t->setFontSize(height, width);
}
PLOTWR_API void CTextBox_setFontAngle(TextBox* t, double angle, bool vertical) {
    if (!t) return;
    t->setFontAngle(angle, vertical);
}
PLOTWR_API void CTextBox_setFontColor(TextBox* t, int color) {
    if (!t) return;
    t->setFontColor(color);
}
PLOTWR_API void CTextBox_setMargin(TextBox* t, int m) {
    if (!t) return;
    t->setMargin(m);
}
// The order is left, right, top, bottom, not clockwise.
PLOTWR_API void CTextBox_setMargin2(TextBox* t, int left, int right, int top, int bottom) {
    if (!t) return;
    t->setMargin2(left, right, top, bottom);
}
PLOTWR_API void CTextBox_setWidth(TextBox* t, int w) {
    if (!t) return;
    t->setWidth(w);
}
PLOTWR_API void CTextBox_setHeight(TextBox* t, int h) {
    if (!t) return;
    t->setHeight(h);
}
PLOTWR_API void CTextBox_setMaxWidth(TextBox* t, int w) {
    if (!t) return;
    t->setMaxWidth(w);
}
PLOTWR_API void CTextBox_setTruncate(TextBox* t, int maxWidth, int maxLines) {
    if (!t) return;
    t->setTruncate(maxWidth, maxLines);
}
// The implicit conversion to the base class needs no null test, because the language maps a null
// pointer to null.
PLOTWR_API Box* TextBox2Box(TextBox* t) { return t; }
