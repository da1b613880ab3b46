// CTextBox_* functions and the TextBox2Box cast.
#include "api/c_guard.h"
#include "chart/text_box.h"
#include "plotwr.h"

PLOTWR_API void CTextBox_setText(TextBox* t, const char* text) { PLOTWR_GUARD_VOID(t->setText(text)); }
PLOTWR_API void CTextBox_setAlignment(TextBox* t, int alignment) { t->setAlignment(alignment); }
PLOTWR_API void CTextBox_setFontStyle(TextBox* t, const char* font, int fontIndex) {
    PLOTWR_GUARD_VOID(t->setFontStyle(font, fontIndex));
}
PLOTWR_API void CTextBox_setFontSize(TextBox* t, double height, double width) {
    t->setFontSize(height, width);
}
PLOTWR_API void CTextBox_setFontAngle(TextBox* t, double angle, bool vertical) {
    t->setFontAngle(angle, vertical);
}
PLOTWR_API void CTextBox_setFontColor(TextBox* t, int color) { t->setFontColor(color); }
PLOTWR_API void CTextBox_setMargin(TextBox* t, int m) { t->setMargin(m); }
PLOTWR_API void CTextBox_setMargin2(TextBox* t, int left, int right, int top, int bottom) {
    t->setMargin2(left, right, top, bottom);
}
PLOTWR_API void CTextBox_setWidth(TextBox* t, int w) { t->setWidth(w); }
PLOTWR_API void CTextBox_setHeight(TextBox* t, int h) { t->setHeight(h); }
PLOTWR_API void CTextBox_setMaxWidth(TextBox* t, int w) { t->setMaxWidth(w); }
PLOTWR_API void CTextBox_setTruncate(TextBox* t, int maxWidth, int maxLines) {
    t->setTruncate(maxWidth, maxLines);
}
PLOTWR_API Box* TextBox2Box(TextBox* t) { return t; }
