/* The chart framework: BaseChart (CBaseChart_*), drawing objects
 * (CDrawObj_*, CBox_*, CTextBox_*, CLegendBox_*, CLine_*, CPWMLTable_*) and MultiChart
 * (CMultiChart_*), with their casts.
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
PLOTWR_OPAQUE(PWMLTable)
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

/* Decorations and extra fields. Titles: alignment 1-3 bottom, 4 left and 6
 * right (turned 90 degrees), 5 centred, any other value top; a null or empty
 * font is "bold". */
PLOTWR_API TextBox* CBaseChart_addText(BaseChart* c, int x, int y, const char* text,
                                       const char* font, double fontSize, int fontColor,
                                       int alignment, double angle, bool vertical);
PLOTWR_API TextBox* CBaseChart_addTitle(BaseChart* c, const char* text, const char* font,
                                        double fontSize, int fontColor, int bgColor,
                                        int edgeColor);
PLOTWR_API TextBox* CBaseChart_addTitle2(BaseChart* c, int alignment, const char* text,
                                         const char* font, double fontSize, int fontColor,
                                         int bgColor, int edgeColor);
/* Legends: vertical or noOfCols as for CLegendBox_setCols (values below 0
 * or above 1000 but -2 give one column); a legend only fetched with
 * getLegend is not shown until it is given a position. */
PLOTWR_API LegendBox* CBaseChart_addLegend(BaseChart* c, int x, int y, bool vertical,
                                           const char* font, double fontSize);
PLOTWR_API LegendBox* CBaseChart_addLegend2(BaseChart* c, int x, int y, int noOfCols,
                                            const char* font, double fontSize);
PLOTWR_API LegendBox* CBaseChart_getLegend(BaseChart* c);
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

/* Boxes: -1 for r2, r3 or r4 repeats r1; getImageCoor gives the shape and
 * coords attributes of an image-map area, valid until the next call. */
PLOTWR_API void CBox_setPos(Box* b, int x, int y);
PLOTWR_API void CBox_setSize(Box* b, int w, int h);
PLOTWR_API void CBox_setBackground(Box* b, int color, int edgeColor, int raisedEffect);
PLOTWR_API void CBox_setRoundedCorners(Box* b, int r1, int r2, int r3, int r4);
PLOTWR_API int CBox_getLeftX(Box* b);
PLOTWR_API int CBox_getTopY(Box* b);
PLOTWR_API int CBox_getWidth(Box* b);
PLOTWR_API int CBox_getHeight(Box* b);
PLOTWR_API const char* CBox_getImageCoor(Box* b, int offsetX, int offsetY);
PLOTWR_API DrawObj* Box2DrawObj(Box* b);

/* Text boxes: a marker value (0x80000001, colour -3, angle or width 1.7e308)
 * unsets a setting again, so that it is read from the text style. */
PLOTWR_API void CTextBox_setText(TextBox* t, const char* text);
PLOTWR_API void CTextBox_setAlignment(TextBox* t, int alignment);
PLOTWR_API void CTextBox_setFontStyle(TextBox* t, const char* font, int fontIndex);
PLOTWR_API void CTextBox_setFontSize(TextBox* t, double height, double width);
PLOTWR_API void CTextBox_setFontAngle(TextBox* t, double angle, bool vertical);
PLOTWR_API void CTextBox_setFontColor(TextBox* t, int color);
PLOTWR_API void CTextBox_setMargin(TextBox* t, int m);
PLOTWR_API void CTextBox_setMargin2(TextBox* t, int left, int right, int top, int bottom);
PLOTWR_API void CTextBox_setWidth(TextBox* t, int w);
PLOTWR_API void CTextBox_setHeight(TextBox* t, int h);
PLOTWR_API void CTextBox_setMaxWidth(TextBox* t, int w);
PLOTWR_API void CTextBox_setTruncate(TextBox* t, int maxWidth, int maxLines);
PLOTWR_API Box* TextBox2Box(TextBox* t);

/* Legends: keys in columns (setCols n > 0, -2 as many as fit) or flowing
 * rows (0); an icon canvas is copied when its key is added. Texts returned
 * belong to the legend until its next call of the same function. */
PLOTWR_API void CLegendBox_setCols(LegendBox* l, int n);
PLOTWR_API void CLegendBox_setReverse(LegendBox* l, bool reverse);
PLOTWR_API void CLegendBox_addKey(LegendBox* l, const char* text, int color, int lineWidth,
                                  const DrawArea* drawarea);
PLOTWR_API void CLegendBox_addKey2(LegendBox* l, int pos, const char* text, int color,
                                   int lineWidth, const DrawArea* drawarea);
PLOTWR_API void CLegendBox_setKeySize(LegendBox* l, int width, int height, int gap);
PLOTWR_API void CLegendBox_setKeySpacing(LegendBox* l, int keySpacing, int lineSpacing);
PLOTWR_API void CLegendBox_setKeyBorder(LegendBox* l, int edgeColor, int raisedEffect);
PLOTWR_API const char* CLegendBox_getImageCoor(LegendBox* l, int dataItem, int offsetX,
                                               int offsetY);
PLOTWR_API const char* CLegendBox_getHTMLImageMap(LegendBox* l, const char* url,
                                                  const char* queryFormat, const char* extraAttr,
                                                  int offsetX, int offsetY);
PLOTWR_API void CLegendBox_setLineStyleKey(LegendBox* l, bool lineStyle);
PLOTWR_API TextBox* LegendBox2TextBox(LegendBox* l);

PLOTWR_API void CLine_setPos(Line* l, int x1, int y1, int x2, int y2);
PLOTWR_API void CLine_setColor(Line* l, int color);
PLOTWR_API void CLine_setWidth(Line* l, int width);
PLOTWR_API DrawObj* Line2DrawObj(Line* l);

/* Tables of marked-up cells. A table holds at most 2^20 (1048576) cells: a
 * larger size makes an empty table, and an insertion that would pass the cap
 * does nothing and returns NULL. Negative sizes count as 0. Cells and styles
 * are TextBoxes owned by the table; NULL outside the grid. */
PLOTWR_API PWMLTable* CBaseChart_addTable(BaseChart* c, int x, int y, int alignment, int col,
                                          int row);
PLOTWR_API void CPWMLTable_setPos(PWMLTable* t, int x, int y, int alignment);
PLOTWR_API TextBox* CPWMLTable_insertCol(PWMLTable* t, int col);
PLOTWR_API TextBox* CPWMLTable_appendCol(PWMLTable* t);
PLOTWR_API int CPWMLTable_getColCount(PWMLTable* t);
PLOTWR_API TextBox* CPWMLTable_insertRow(PWMLTable* t, int row);
PLOTWR_API TextBox* CPWMLTable_appendRow(PWMLTable* t);
PLOTWR_API int CPWMLTable_getRowCount(PWMLTable* t);
PLOTWR_API TextBox* CPWMLTable_setText(PWMLTable* t, int col, int row, const char* text);
PLOTWR_API TextBox* CPWMLTable_setCell(PWMLTable* t, int col, int row, int width, int height,
                                       const char* text);
PLOTWR_API TextBox* CPWMLTable_getCell(PWMLTable* t, int col, int row);
PLOTWR_API TextBox* CPWMLTable_getColStyle(PWMLTable* t, int col);
PLOTWR_API TextBox* CPWMLTable_getRowStyle(PWMLTable* t, int row);
PLOTWR_API TextBox* CPWMLTable_getStyle(PWMLTable* t);
PLOTWR_API void CPWMLTable_layout(PWMLTable* t);
PLOTWR_API int CPWMLTable_getColWidth(PWMLTable* t, int col);
PLOTWR_API int CPWMLTable_getRowHeight(PWMLTable* t, int row);
PLOTWR_API int CPWMLTable_getWidth(PWMLTable* t);
PLOTWR_API int CPWMLTable_getHeight(PWMLTable* t);
PLOTWR_API DrawObj* PWMLTable2DrawObj(PWMLTable* t);

/* Multi-charts: the held charts are borrowed and may be destroyed in any
 * order. */
PLOTWR_API MultiChart* CMultiChart_create(int width, int height, int bgColor, int edgeColor,
                                          int raisedEffect);
PLOTWR_API void CMultiChart_addChart(MultiChart* m, int x, int y, BaseChart* chart);
PLOTWR_API void CMultiChart_setMainChart(MultiChart* m, const BaseChart* chart);
PLOTWR_API BaseChart* MultiChart2BaseChart(MultiChart* m);

PLOTWR_EXTERN_C_END

#endif /* PLOTWR_CHART_H */
