/* TTFText: a laid-out chart text returned by CDrawArea_text3, CDrawArea_text4
 * and their wide forms; the caller frees it with CTTFText_destroy.
 *
 * Chart texts may hold mark-up tags, and "<*img=file.png*>" loads a picture
 * file through the canvas's search path. For texts written by untrusted
 * users, turn that off with CDrawArea_setTextImageFiles(canvas, false): the
 * tag then leaves a blank space of the size it asks for. */
#ifndef PLOTWR_TTF_TEXT_H
#define PLOTWR_TTF_TEXT_H

#include "plotwr/draw_area.h"
#include "plotwr/export.h"

PLOTWR_EXTERN_C_BEGIN

PLOTWR_API void CTTFText_destroy(TTFText* t);
PLOTWR_API int CTTFText_getWidth(TTFText* t);
PLOTWR_API int CTTFText_getHeight(TTFText* t);
PLOTWR_API int CTTFText_getLineHeight(TTFText* t);
PLOTWR_API int CTTFText_getLineDistance(TTFText* t);
/* Draws on the canvas that made the text, at (x, y) by a keypad alignment
 * code (7: top-left corner). */
PLOTWR_API void CTTFText_draw(TTFText* t, int x, int y, int color, int alignment);

/* Whether mark-up in texts drawn on this canvas may load picture files (on
 * by default). */
PLOTWR_API void CDrawArea_setTextImageFiles(DrawArea* d, bool allowed);

PLOTWR_EXTERN_C_END

#endif /* PLOTWR_TTF_TEXT_H */
