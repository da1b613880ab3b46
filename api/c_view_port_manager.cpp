// CViewPortManager_* functions. Only these reach the manager (it has no
// script rows). A null manager reads as a fresh one's failure result: no
// change, false, 0. The functions that keep texts run guarded: no exception
// leaves them.
#include <new>

#include "api/c_guard.h"
#include "plotwr.h"
#include "viewer/view_port_manager.h"

// Plain C entry points over a manager that is made here with new and released with
// CViewPortManager_destroy. The view port and the zoom limits are fields read and written
// directly, while hit tests, dragging, zooming and axis work go through methods. Boolean calls
// short-circuit, so a null manager gives false without a call. The range and axis functions run in
// a guard. Creation returns null when memory runs out, because of the nothrow form; that covers
// the allocation only, so the constructor must not throw.
PLOTWR_API ViewPortManager* CViewPortManager_create(void) { return new (std::nothrow) ViewPortManager(); }

// Call this once for each created manager; the pointer is invalid afterwards. The null test
// follows the pattern of the other functions, as delete on null does nothing anyway.
PLOTWR_API void CViewPortManager_destroy(ViewPortManager* vpm) {
    if (!vpm) return;
    delete vpm;
}

PLOTWR_API void CViewPortManager_setChartMetrics(ViewPortManager* vpm, const char* metrics) {
    if (vpm) vpm->setChartMetrics(metrics);
}

// The 0 for a null manager can also be a real position, so it does not prove failure.
PLOTWR_API int CViewPortManager_getPlotAreaLeft(ViewPortManager* vpm) { return vpm ? vpm->plotAreaLeft() : 0; }

PLOTWR_API int CViewPortManager_getPlotAreaTop(ViewPortManager* vpm) { return vpm ? vpm->plotAreaTop() : 0; }

PLOTWR_API int CViewPortManager_getPlotAreaWidth(ViewPortManager* vpm) { return vpm ? vpm->plotAreaWidth() : 0; }

PLOTWR_API int CViewPortManager_getPlotAreaHeight(ViewPortManager* vpm) { return vpm ? vpm->plotAreaHeight() : 0; }

// Reads the field as it stands, so a value that was set but not yet validated comes back too. The
// int 0 in the other branch is converted to double.
PLOTWR_API double CViewPortManager_getViewPortLeft(ViewPortManager* vpm) { return vpm ? vpm->viewPortLeft : 0; }

PLOTWR_API double CViewPortManager_getViewPortTop(ViewPortManager* vpm) { return vpm ? vpm->viewPortTop : 0; }

PLOTWR_API double CViewPortManager_getViewPortWidth(ViewPortManager* vpm) { return vpm ? vpm->viewPortWidth : 0; }

PLOTWR_API double CViewPortManager_getViewPortHeight(ViewPortManager* vpm) { return vpm ? vpm->viewPortHeight : 0; }

// The value is stored as given, with no limit applied here: 1.5 stays 1.5 until something else
// changes it. Validation is a separate call, so a caller can set left, top, width and height first
// and then validate once.
PLOTWR_API void CViewPortManager_setViewPortLeft(ViewPortManager* vpm, double value) {
    if (vpm) vpm->viewPortLeft = value;
}

PLOTWR_API void CViewPortManager_setViewPortTop(ViewPortManager* vpm, double value) {
    if (vpm) vpm->viewPortTop = value;
}

PLOTWR_API void CViewPortManager_setViewPortWidth(ViewPortManager* vpm, double value) {
    if (vpm) vpm->viewPortWidth = value;
}

PLOTWR_API void CViewPortManager_setViewPortHeight(ViewPortManager* vpm, double value) {
    if (vpm) vpm->viewPortHeight = value;
}

PLOTWR_API void CViewPortManager_validateViewPort(ViewPortManager* vpm) {
    if (vpm) vpm->validateViewPort();
}

PLOTWR_API double CViewPortManager_getZoomInWidthLimit(ViewPortManager* vpm) { return vpm ? vpm->zoomInWidthLimit : 0; }

PLOTWR_API double CViewPortManager_getZoomOutWidthLimit(ViewPortManager* vpm) { return vpm ? vpm->zoomOutWidthLimit : 0; }

PLOTWR_API double CViewPortManager_getZoomInHeightLimit(ViewPortManager* vpm) { return vpm ? vpm->zoomInHeightLimit : 0; }

PLOTWR_API double CViewPortManager_getZoomOutHeightLimit(ViewPortManager* vpm) { return vpm ? vpm->zoomOutHeightLimit : 0; }

// Only the field is written. The view port is not adjusted here, even if its current width lies
// outside the new limit.
PLOTWR_API void CViewPortManager_setZoomInWidthLimit(ViewPortManager* vpm, double limit) {
    if (vpm) vpm->zoomInWidthLimit = limit;
}

PLOTWR_API void CViewPortManager_setZoomOutWidthLimit(ViewPortManager* vpm, double limit) {
    if (vpm) vpm->zoomOutWidthLimit = limit;
}

PLOTWR_API void CViewPortManager_setZoomInHeightLimit(ViewPortManager* vpm, double limit) {
    if (vpm) vpm->zoomInHeightLimit = limit;
}

PLOTWR_API void CViewPortManager_setZoomOutHeightLimit(ViewPortManager* vpm, double limit) {
    if (vpm) vpm->zoomOutHeightLimit = limit;
}

PLOTWR_API bool CViewPortManager_inPlotArea(ViewPortManager* vpm, int x, int y) {
    return vpm && vpm->inPlotArea(x, y);
}

PLOTWR_API bool CViewPortManager_inExtendedPlotArea(ViewPortManager* vpm, int x, int y) {
    return vpm && vpm->inExtendedPlotArea(x, y);
}

// The order is left, right, top, bottom, as in CTextBox_setMargin2.
PLOTWR_API void CViewPortManager_setPlotAreaMouseMargin(ViewPortManager* vpm, int left, int right, int top,
                                                        int bottom) {
    if (vpm) vpm->setPlotAreaMouseMargin(left, right, top, bottom);
}

PLOTWR_API bool CViewPortManager_canZoomIn(ViewPortManager* vpm, int direction) {
    return vpm && vpm->canZoomIn(direction);
}

PLOTWR_API bool CViewPortManager_canZoomOut(ViewPortManager* vpm, int direction) {
    return vpm && vpm->canZoomOut(direction);
}

PLOTWR_API void CViewPortManager_startDrag(ViewPortManager* vpm) {
    if (vpm) vpm->startDrag();
}

// False has two sources, a null manager and the method's own answer, and the result does not tell
// them apart. The same goes for the two zoom calls that follow.
PLOTWR_API bool CViewPortManager_dragTo(ViewPortManager* vpm, int direction, int deltaX, int deltaY) {
    return vpm && vpm->dragTo(direction, deltaX, deltaY);
}

PLOTWR_API bool CViewPortManager_zoomAt(ViewPortManager* vpm, int direction, int x, int y, double zoomRatio) {
    return vpm && vpm->zoomAt(direction, x, y, zoomRatio);
}

PLOTWR_API bool CViewPortManager_zoomTo(ViewPortManager* vpm, int direction, int x1, int y1, int x2, int y2) {
    return vpm && vpm->zoomTo(direction, x1, y1, x2, y2);
}

// The id names the range, so the value conversions and axis syncs need the same text that was
// passed here. It goes on untested; only the manager is checked for null.
PLOTWR_API void CViewPortManager_setFullRange(ViewPortManager* vpm, const char* id, double minValue,
                                              double maxValue) {
    if (vpm) PLOTWR_GUARD_VOID(vpm->setFullRange(id, minValue, maxValue));
}

PLOTWR_API void CViewPortManager_clearAllRanges(ViewPortManager* vpm) {
    if (vpm) PLOTWR_GUARD_VOID(vpm->clearAllRanges());
}

PLOTWR_API double CViewPortManager_getValueAtViewPort(ViewPortManager* vpm, const char* id, double ratio,
                                                      bool isLogScale) {
    // The guard is used as a value inside the conditional, so it must expand to an expression,
    // unlike the void form. Its fallback and the null branch both give zero, so a real result of 0
    // looks the same as a failure.
    return vpm ? PLOTWR_GUARD(0.0, vpm->getValueAtViewPort(id, ratio, isLogScale)) : 0;
}

PLOTWR_API double CViewPortManager_getViewPortAtValue(ViewPortManager* vpm, const char* id, double value,
                                                      bool isLogScale) {
    return vpm ? PLOTWR_GUARD(0.0, vpm->getViewPortAtValue(id, value, isLogScale)) : 0;
}

// The axis goes to the method as given, null included; only the manager is tested. The log and
// date forms do the same.
PLOTWR_API void CViewPortManager_syncLinearAxisWithViewPort(ViewPortManager* vpm, const char* id, Axis* axis) {
    if (vpm) PLOTWR_GUARD_VOID(vpm->syncLinearAxisWithViewPort(id, axis));
}

PLOTWR_API void CViewPortManager_syncLogAxisWithViewPort(ViewPortManager* vpm, const char* id, Axis* axis) {
    if (vpm) PLOTWR_GUARD_VOID(vpm->syncLogAxisWithViewPort(id, axis));
}

PLOTWR_API void CViewPortManager_syncDateAxisWithViewPort(ViewPortManager* vpm, const char* id, Axis* axis) {
    if (vpm) PLOTWR_GUARD_VOID(vpm->syncDateAxisWithViewPort(id, axis));
}

// This takes a BaseChart, so an XYChart has to go through XYChart2BaseChart first: with a virtual
// base, a raw pointer cast would give the wrong address.
PLOTWR_API void CViewPortManager_commitPendingSyncAxis(ViewPortManager* vpm, BaseChart* chart) {
    if (vpm) PLOTWR_GUARD_VOID(vpm->commitPendingSyncAxis(chart));
}
