/* The chart framework: BaseChart (CBaseChart_*), drawing objects
 * (CDrawObj_*, CLine_*) and MultiChart (CMultiChart_*), with their casts.
 *
 * Every chart type is destroyed with CBaseChart_destroy after its cast to
 * BaseChart (MultiChart2BaseChart ...). Objects a chart hands out (lines,
 * text boxes, its canvas) belong to the chart and die with it. Texts it
 * returns stay valid until the next call that writes the same text. */
#ifndef PLOTWR_CHART_H
#define PLOTWR_CHART_H

#include "plotwr/draw_area.h"
#include "plotwr/export.h"

PLOTWR_OPAQUE(BaseChart)
PLOTWR_OPAQUE(DrawObj)
PLOTWR_OPAQUE(Box)
PLOTWR_OPAQUE(TextBox)
PLOTWR_OPAQUE(LegendBox)
PLOTWR_OPAQUE(Line)
PLOTWR_OPAQUE(MultiChart)

PLOTWR_EXTERN_C_BEGIN

/* Life, size, frame and background. */
PLOTWR_API void CBaseChart_destroy(BaseChart* c);
PLOTWR_API void CBaseChart_enableVectorOutput(BaseChart* c);
PLOTWR_API void CBaseChart_setSize(BaseChart* c, int width, int height);
PLOTWR_API int CBaseChart_getWidth(BaseChart* c);
PLOTWR_API int CBaseChart_getHeight(BaseChart* c);
PLOTWR_API int CBaseChart_getAbsOffsetX(BaseChart* c);
PLOTWR_API int CBaseChart_getAbsOffsetY(BaseChart* c);
PLOTWR_API void CBaseChart_setBackground(BaseChart* c, int color, int edgeColor,
                                         int raisedEffect);
PLOTWR_API void CBaseChart_setBorder(BaseChart* c, int color);
/* -1 for r2, r3 or r4 repeats r1 */
PLOTWR_API void CBaseChart_setRoundedFrame(BaseChart* c, int extColor, int r1, int r2, int r3,
                                           int r4);
PLOTWR_API void CBaseChart_setWallpaper(BaseChart* c, const char* file);
PLOTWR_API void CBaseChart_setBgImage(BaseChart* c, const char* file, int alignment);
/* offsetY 0x7fffffff repeats offsetX */
PLOTWR_API void CBaseChart_setDropShadow(BaseChart* c, int color, int offsetX, int offsetY,
                                         int blurRadius);
PLOTWR_API void CBaseChart_setTransparentColor(BaseChart* c, int color);
PLOTWR_API void CBaseChart_setAntiAlias(BaseChart* c, bool shapeAntiAlias, int textAntiAlias);
PLOTWR_API void CBaseChart_setSearchPath(BaseChart* c, const char* path);
PLOTWR_API DrawArea* CBaseChart_getDrawArea(BaseChart* c);
PLOTWR_API DrawArea* CBaseChart_initDynamicLayer(BaseChart* c);
PLOTWR_API void CBaseChart_removeDynamicLayer(BaseChart* c);

/* Decorations and extra fields. */
PLOTWR_API Line* CBaseChart_addLine(BaseChart* c, int x1, int y1, int x2, int y2, int color,
                                    int lineWidth);
PLOTWR_API void CBaseChart_addExtraField2(BaseChart* c, const double* numbers, int count);
PLOTWR_API void CBaseChart_addExtraField(BaseChart* c, const char* const* texts, int count);

/* Colours: palette entries 0 background, 1 lines, 2 texts, data colours
 * from 8; 0xffff0000 + n refers to entry n. */
PLOTWR_API void CBaseChart_setColors(BaseChart* c, int paletteEntry, const int* colors,
                                     int count);
PLOTWR_API int CBaseChart_getColor(BaseChart* c, int color);
PLOTWR_API int CBaseChart_halfColor(BaseChart* c, int color);
PLOTWR_API int CBaseChart_adjustBrightness(BaseChart* c, int color, double brightness);
PLOTWR_API int CBaseChart_dashLineColor(BaseChart* c, int color, int dashPattern);
PLOTWR_API int CBaseChart_patternColor2(BaseChart* c, const char* file, int startX, int startY);
PLOTWR_API int CBaseChart_patternColor(BaseChart* c, const int* pixels, int width, int height,
                                       int startX, int startY);
PLOTWR_API int CBaseChart_gradientColor(BaseChart* c, int startX, int startY, int endX, int endY,
                                        int startColor, int endColor);
PLOTWR_API int CBaseChart_gradientColor2(BaseChart* c, const int* colors, int count,
                                         double angle, double scale, int startX, int startY);
PLOTWR_API int CBaseChart_gradientColor2a(BaseChart* c, const int* colors, double angle,
                                          double scale, int startX, int startY);
PLOTWR_API int CBaseChart_linearGradientColor2(BaseChart* c, int startX, int startY, int endX,
                                               int endY, const int* colors, int count,
                                               bool periodic);
PLOTWR_API int CBaseChart_linearGradientColor(BaseChart* c, int startX, int startY, int endX,
                                              int endY, int startColor, int endColor,
                                              bool periodic);
PLOTWR_API int CBaseChart_radialGradientColor2(BaseChart* c, int cx, int cy, int rx, int ry,
                                               const int* colors, int count, bool periodic);
PLOTWR_API int CBaseChart_radialGradientColor(BaseChart* c, int cx, int cy, int rx, int ry,
                                              int startColor, int endColor, bool periodic);
PLOTWR_API void CBaseChart_setDefaultFonts(BaseChart* c, const char* normal, const char* bold,
                                           const char* italic, const char* boldItalic);
PLOTWR_API void CBaseChart_setFontTable(BaseChart* c, int index, const char* font);

/* Number and date formats. */
PLOTWR_API void CBaseChart_setNumberFormat(BaseChart* c, char thousandSeparator,
                                           char decimalPointChar, char signChar);
PLOTWR_API void CBaseChart_setMonthNames(BaseChart* c, const char* const* names, int count);
PLOTWR_API void CBaseChart_setWeekDayNames(BaseChart* c, const char* const* names, int count);
PLOTWR_API void CBaseChart_setAMPM(BaseChart* c, const char* am, const char* pm);
PLOTWR_API const char* CBaseChart_formatValue(BaseChart* c, double value, const char* format);

/* Layout and output. makeChart2 codes: 1 GIF, 2 JPEG, 3 WBMP, 4 BMP, 5 SVG,
 * 6 compressed SVG, any other PNG; the data belong to the chart's canvas. */
PLOTWR_API LegendBox* CBaseChart_layoutLegend(BaseChart* c);
PLOTWR_API void CBaseChart_layout(BaseChart* c);
PLOTWR_API DrawArea* CBaseChart_makeChart3(BaseChart* c);
PLOTWR_API bool CBaseChart_makeChart2(BaseChart* c, int format, const char** data, int* len);
PLOTWR_API bool CBaseChart_makeChart(BaseChart* c, const char* file);
PLOTWR_API const char* CBaseChart_getJsChartModel(BaseChart* c, const char* options);
PLOTWR_API const char* CBaseChart_getHTMLImageMap(BaseChart* c, const char* url,
                                                  const char* queryFormat, const char* extraAttr,
                                                  int offsetX, int offsetY);
PLOTWR_API const char* CBaseChart_getChartMetrics(BaseChart* c);

/* Drawing objects. */
PLOTWR_API void CDrawObj_setZOrder(DrawObj* o, int z);
PLOTWR_API void CDrawObj_paint(DrawObj* o, DrawArea* d);

PLOTWR_API void CLine_setPos(Line* l, int x1, int y1, int x2, int y2);
PLOTWR_API void CLine_setColor(Line* l, int color);
PLOTWR_API void CLine_setWidth(Line* l, int width);
PLOTWR_API DrawObj* Line2DrawObj(Line* l);

/* Multi-charts: the held charts are borrowed and may be destroyed in any
 * order. */
PLOTWR_API MultiChart* CMultiChart_create(int width, int height, int bgColor, int edgeColor,
                                          int raisedEffect);
PLOTWR_API void CMultiChart_addChart(MultiChart* m, int x, int y, BaseChart* chart);
PLOTWR_API void CMultiChart_setMainChart(MultiChart* m, const BaseChart* chart);
PLOTWR_API BaseChart* MultiChart2BaseChart(MultiChart* m);

PLOTWR_EXTERN_C_END

#endif /* PLOTWR_CHART_H */
