/* The view-port manager (CViewPortManager_*): zoom and scroll for an
 * interactive chart. The view port is the visible part of each axis's full
 * range, a rectangle in the unit square with its top measured downwards.
 * Feed it the chart's metrics text, move it with the mouse gestures, and
 * sync the chart's axes with it before drawing. A direction is 0 for
 * horizontal only, 1 for vertical only and 2 for both. */
#ifndef PLOTWR_VIEW_PORT_MANAGER_H
#define PLOTWR_VIEW_PORT_MANAGER_H

#include "plotwr/axis.h"
#include "plotwr/chart.h"
#include "plotwr/export.h"

PLOTWR_OPAQUE(ViewPortManager)

PLOTWR_EXTERN_C_BEGIN

/* View port (0, 0, 1, 1), zoom-in limits 0.01, zoom-out limits 1. */
PLOTWR_API ViewPortManager* CViewPortManager_create(void);
/* Null is ignored. */
PLOTWR_API void CViewPortManager_destroy(ViewPortManager* vpm);
/* The text of CBaseChart_getChartMetrics; null zeroes the plot area. */
PLOTWR_API void CViewPortManager_setChartMetrics(ViewPortManager* vpm, const char* metrics);
PLOTWR_API int CViewPortManager_getPlotAreaLeft(ViewPortManager* vpm);
PLOTWR_API int CViewPortManager_getPlotAreaTop(ViewPortManager* vpm);
PLOTWR_API int CViewPortManager_getPlotAreaWidth(ViewPortManager* vpm);
PLOTWR_API int CViewPortManager_getPlotAreaHeight(ViewPortManager* vpm);
PLOTWR_API double CViewPortManager_getViewPortLeft(ViewPortManager* vpm);
PLOTWR_API double CViewPortManager_getViewPortTop(ViewPortManager* vpm);
PLOTWR_API double CViewPortManager_getViewPortWidth(ViewPortManager* vpm);
PLOTWR_API double CViewPortManager_getViewPortHeight(ViewPortManager* vpm);
/* Stored as given; CViewPortManager_validateViewPort clamps them into the
 * unit square. */
PLOTWR_API void CViewPortManager_setViewPortLeft(ViewPortManager* vpm, double left);
PLOTWR_API void CViewPortManager_setViewPortTop(ViewPortManager* vpm, double top);
PLOTWR_API void CViewPortManager_setViewPortWidth(ViewPortManager* vpm, double width);
PLOTWR_API void CViewPortManager_setViewPortHeight(ViewPortManager* vpm, double height);
PLOTWR_API void CViewPortManager_validateViewPort(ViewPortManager* vpm);
PLOTWR_API double CViewPortManager_getZoomInWidthLimit(ViewPortManager* vpm);
PLOTWR_API double CViewPortManager_getZoomOutWidthLimit(ViewPortManager* vpm);
PLOTWR_API double CViewPortManager_getZoomInHeightLimit(ViewPortManager* vpm);
PLOTWR_API double CViewPortManager_getZoomOutHeightLimit(ViewPortManager* vpm);
PLOTWR_API void CViewPortManager_setZoomInWidthLimit(ViewPortManager* vpm, double limit);
PLOTWR_API void CViewPortManager_setZoomOutWidthLimit(ViewPortManager* vpm, double limit);
PLOTWR_API void CViewPortManager_setZoomInHeightLimit(ViewPortManager* vpm, double limit);
PLOTWR_API void CViewPortManager_setZoomOutHeightLimit(ViewPortManager* vpm, double limit);
PLOTWR_API bool CViewPortManager_inPlotArea(ViewPortManager* vpm, int x, int y);
/* The plot area widened by the mouse margins (5 pixels each at first),
 * within the chart. */
PLOTWR_API bool CViewPortManager_inExtendedPlotArea(ViewPortManager* vpm, int x, int y);
PLOTWR_API void CViewPortManager_setPlotAreaMouseMargin(ViewPortManager* vpm, int left, int right, int top,
                                                        int bottom);
PLOTWR_API bool CViewPortManager_canZoomIn(ViewPortManager* vpm, int direction);
PLOTWR_API bool CViewPortManager_canZoomOut(ViewPortManager* vpm, int direction);
/* The gestures return true when the view port changed (time to redraw).
 * dragTo moves against the mouse displacement since startDrag; a zoom
 * ratio above 1 zooms in around (x, y); zoomTo takes two corners in any
 * order. */
PLOTWR_API void CViewPortManager_startDrag(ViewPortManager* vpm);
PLOTWR_API bool CViewPortManager_dragTo(ViewPortManager* vpm, int direction, int deltaX, int deltaY);
PLOTWR_API bool CViewPortManager_zoomAt(ViewPortManager* vpm, int direction, int x, int y, double zoomRatio);
PLOTWR_API bool CViewPortManager_zoomTo(ViewPortManager* vpm, int direction, int x1, int y1, int x2, int y2);
/* Full ranges per axis id (null as ""). */
PLOTWR_API void CViewPortManager_setFullRange(ViewPortManager* vpm, const char* id, double minValue,
                                              double maxValue);
PLOTWR_API void CViewPortManager_clearAllRanges(ViewPortManager* vpm);
PLOTWR_API double CViewPortManager_getValueAtViewPort(ViewPortManager* vpm, const char* id, double ratio,
                                                      bool isLogScale);
PLOTWR_API double CViewPortManager_getViewPortAtValue(ViewPortManager* vpm, const char* id, double value,
                                                      bool isLogScale);
/* Sets the axis to the part of its full range the view port shows; an axis
 * whose id has no full range yet keeps its automatic scale and waits for
 * CViewPortManager_commitPendingSyncAxis, which takes that scale as the full
 * range (laying the chart out first when given one). */
PLOTWR_API void CViewPortManager_syncLinearAxisWithViewPort(ViewPortManager* vpm, const char* id, Axis* axis);
PLOTWR_API void CViewPortManager_syncLogAxisWithViewPort(ViewPortManager* vpm, const char* id, Axis* axis);
PLOTWR_API void CViewPortManager_syncDateAxisWithViewPort(ViewPortManager* vpm, const char* id, Axis* axis);
PLOTWR_API void CViewPortManager_commitPendingSyncAxis(ViewPortManager* vpm, BaseChart* chart);

PLOTWR_EXTERN_C_END

#endif
