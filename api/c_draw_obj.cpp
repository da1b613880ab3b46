// CDrawObj_* functions and the casts of line decorations.
#include "api/c_guard.h"
#include "chart/draw_obj.h"
#include "graphics/draw_area.h"
#include "plotwr.h"

PLOTWR_API void CDrawObj_setZOrder(DrawObj* o, int z) {
    if (!o) return;
    o->setZOrder(z);
}
PLOTWR_API void CDrawObj_paint(DrawObj* o, DrawArea* d) {
    if (!o) return;
    PLOTWR_GUARD_VOID(o->paint(d));
}
