// CBaseChart_* functions. Forwarders only: the behaviour lives in
// chart/base_chart_impl and the chart types.
#include "api/c_guard.h"
#include "chart/base_chart.h"
#include "chart/line.h"
#include "chart/pwml_table.h"
#include "chart/text_box.h"
#include "graphics/draw_area.h"
#include "plotwr.h"

namespace {
// Fallback for the color functions below that run inside the guard. The literal is 4278190080, too
// large for a 32-bit int, so the u suffix and the cast turn it into the int with the same bits,
// -16777216. It differs from the 0 that those functions return for a null chart, so the two cases
// can be told apart.
constexpr int kTransparent = int(0xff000000u);
}

// Null is ignored, so cleanup code can call this without a test. Release goes through the chart's
// own destroy() rather than a delete here, and the caller's variable keeps the old address, which
// must not be used again.
PLOTWR_API void CBaseChart_destroy(BaseChart* c) {
    if (c) c->destroy();
}
PLOTWR_API void CBaseChart_enableVectorOutput(BaseChart* c) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->enableVectorOutput());
}
// There is no return value, so a caller learns nothing from this call itself if the guard stops a
// failure. The same holds for the other guarded setters here.
PLOTWR_API void CBaseChart_setSize(BaseChart* c, int width, int height) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->setSize(width, height));
}
// Gives 0 for a null chart. The size and offset queries are made directly and so have no second
// fallback value.
PLOTWR_API int CBaseChart_getWidth(BaseChart* c) {
    if (!c) return {};
    return c->getWidth();
}
PLOTWR_API int CBaseChart_getHeight(BaseChart* c) {
    if (!c) return {};
    return c->getHeight();
}
PLOTWR_API int CBaseChart_getAbsOffsetX(BaseChart* c) {
    if (!c) return {};
    return c->getAbsOffsetX();
}
PLOTWR_API int CBaseChart_getAbsOffsetY(BaseChart* c) {
    if (!c) return {};
    return c->getAbsOffsetY();
}
PLOTWR_API void CBaseChart_setBackground(BaseChart* c, int color, int edgeColor,
                                         int raisedEffect) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->setBackground(color, edgeColor, raisedEffect));
}
PLOTWR_API void CBaseChart_setBorder(BaseChart* c, int color) {
    if (!c) return;
    c->setBorder(color);
}
PLOTWR_API void CBaseChart_setRoundedFrame(BaseChart* c, int extColor, int r1, int r2, int r3,
                                           int r4) {
    if (!c) return;
    c->setRoundedFrame(extColor, r1, r2, r3, r4);
}
PLOTWR_API void CBaseChart_setWallpaper(BaseChart* c, const char* file) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->setWallpaper(file));
}
PLOTWR_API void CBaseChart_setBgImage(BaseChart* c, const char* file, int alignment) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->setBgImage(file, alignment));
}
PLOTWR_API void CBaseChart_setDropShadow(BaseChart* c, int color, int offsetX, int offsetY,
                                         int blurRadius) {
    if (!c) return;
    c->setDropShadow(color, offsetX, offsetY, blurRadius);
}
PLOTWR_API void CBaseChart_setTransparentColor(BaseChart* c, int color) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->setTransparentColor(color));
}
PLOTWR_API void CBaseChart_setAntiAlias(BaseChart* c, bool shapeAntiAlias, int textAntiAlias) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->setAntiAlias(shapeAntiAlias, textAntiAlias));
}
PLOTWR_API void CBaseChart_setSearchPath(BaseChart* c, const char* path) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->setSearchPath(path));
}
PLOTWR_API DrawArea* CBaseChart_getDrawArea(BaseChart* c) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<DrawArea*>(nullptr), c->getDrawArea());
}
PLOTWR_API DrawArea* CBaseChart_initDynamicLayer(BaseChart* c) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<DrawArea*>(nullptr), c->initDynamicLayer());
}
PLOTWR_API void CBaseChart_removeDynamicLayer(BaseChart* c) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->removeDynamicLayer());
}

// Many of the ten arguments are numbers that convert into each other without an error, so a
// swapped alignment and angle still compile: 45.5 put in the place of alignment becomes 45.
PLOTWR_API TextBox* CBaseChart_addText(BaseChart* c, int x, int y, const char* text,
                                       const char* font, double fontSize, int fontColor,
                                       int alignment, double angle, bool vertical) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr),
                        c->addText(x, y, text, font, fontSize, fontColor, alignment, angle, vertical));
}
PLOTWR_API TextBox* CBaseChart_addTitle(BaseChart* c, const char* text, const char* font,
                                        double fontSize, int fontColor, int bgColor,
                                        int edgeColor) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr),
                        c->addTitle(text, font, fontSize, fontColor, bgColor, edgeColor));
}
// alignment stands before the text, which moves the remaining arguments one place to the right
// compared with addTitle.
PLOTWR_API TextBox* CBaseChart_addTitle2(BaseChart* c, int alignment, const char* text,
                                         const char* font, double fontSize, int fontColor,
                                         int bgColor, int edgeColor) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<TextBox*>(nullptr),
                        c->addTitle2(alignment, text, font, fontSize, fontColor, bgColor, edgeColor));
}
// The fourth argument is a bool here and a column count in addLegend2. The types convert silently,
// so a 3 meant as columns arrives here as true, and a false passed to addLegend2 arrives as 0
// columns.
PLOTWR_API LegendBox* CBaseChart_addLegend(BaseChart* c, int x, int y, bool vertical,
                                           const char* font, double fontSize) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<LegendBox*>(nullptr), c->addLegend(x, y, vertical, font, fontSize));
}
PLOTWR_API LegendBox* CBaseChart_addLegend2(BaseChart* c, int x, int y, int noOfCols,
                                            const char* font, double fontSize) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<LegendBox*>(nullptr), c->addLegend2(x, y, noOfCols, font, fontSize));
}
PLOTWR_API LegendBox* CBaseChart_getLegend(BaseChart* c) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<LegendBox*>(nullptr), c->getLegend());
}
PLOTWR_API Line* CBaseChart_addLine(BaseChart* c, int x1, int y1, int x2, int y2, int color,
                                    int lineWidth) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<Line*>(nullptr), c->addLine(x1, y1, x2, y2, color, lineWidth));
}
// The column comes before the row, so a table of 2 columns and 5 rows ends its argument list with
// 2, 5.
PLOTWR_API PWMLTable* CBaseChart_addTable(BaseChart* c, int x, int y, int alignment, int col,
                                          int row) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<PWMLTable*>(nullptr), c->addTable(x, y, alignment, col, row));
}
// The suffix marks the element type: this one takes doubles, while the plain name below takes
// strings.
PLOTWR_API void CBaseChart_addExtraField2(BaseChart* c, const double* numbers, int count) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->addExtraField2(DoubleArray(numbers, count)));
}
PLOTWR_API void CBaseChart_addExtraField(BaseChart* c, const char* const* texts, int count) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->addExtraField(StringArray(texts, count)));
}

// Forwards to setColors2, not to a member with the same name as this function, so a search for the
// C++ side must use that name. paletteEntry goes on separately from the array, and count covers
// only the colors.
PLOTWR_API void CBaseChart_setColors(BaseChart* c, int paletteEntry, const int* colors,
                                     int count) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->setColors2(paletteEntry, IntArray(colors, count)));
}
// Made directly, unlike the other color functions here, so kTransparent is not used as a fallback.
// A null chart gives 0.
PLOTWR_API int CBaseChart_getColor(BaseChart* c, int color) {
    if (!c) return {};
    return c->getColor(color);
}
PLOTWR_API int CBaseChart_halfColor(BaseChart* c, int color) {
    if (!c) return {};
    return PLOTWR_GUARD(kTransparent, c->halfColor(color));
}
PLOTWR_API int CBaseChart_adjustBrightness(BaseChart* c, int color, double brightness) {
    if (!c) return {};
    return PLOTWR_GUARD(kTransparent, c->adjustBrightness(color, brightness));
}
PLOTWR_API int CBaseChart_dashLineColor(BaseChart* c, int color, int dashPattern) {
    if (!c) return {};
    return PLOTWR_GUARD(kTransparent, c->dashLineColor(color, dashPattern));
}
PLOTWR_API int CBaseChart_patternColor2(BaseChart* c, const char* file, int startX, int startY) {
    if (!c) return {};
    return PLOTWR_GUARD(kTransparent, c->patternColor2(file, startX, startY));
}
// pixels goes on as a bare pointer with no count, so width and height are the only description of
// its size. If one int is read for each pixel, a pattern 8 wide and 4 high needs 32 ints.
PLOTWR_API int CBaseChart_patternColor(BaseChart* c, const int* pixels, int width, int height,
                                       int startX, int startY) {
    if (!c) return {};
    return PLOTWR_GUARD(kTransparent, c->patternColor(pixels, width, height, startX, startY));
}
PLOTWR_API int CBaseChart_gradientColor(BaseChart* c, int startX, int startY, int endX, int endY,
                                        int startColor, int endColor) {
    if (!c) return {};
    return PLOTWR_GUARD(kTransparent,
                        c->gradientColor(startX, startY, endX, endY, startColor, endColor));
}
// The colors come first with their count, and the position comes last; linearGradientColor2 has it
// the other way round, with the coordinates before the colors.
PLOTWR_API int CBaseChart_gradientColor2(BaseChart* c, const int* colors, int count,
                                         double angle, double scale, int startX, int startY) {
    if (!c) return {};
    return PLOTWR_GUARD(kTransparent, c->gradientColor2(IntArray(colors, count), angle, scale,
                                                        startX, startY));
}
// Unlike gradientColor2, this form receives no count and builds no IntArray. The bare pointer is
// all that the member gets, so the length of the list has to follow from the data in a way that
// BaseChart::gradientColor2a understands.
PLOTWR_API int CBaseChart_gradientColor2a(BaseChart* c, const int* colors, double angle,
                                          double scale, int startX, int startY) {
    if (!c) return {};
    return PLOTWR_GUARD(kTransparent, c->gradientColor2a(colors, angle, scale, startX, startY));
}
PLOTWR_API int CBaseChart_linearGradientColor2(BaseChart* c, int startX, int startY, int endX,
                                               int endY, const int* colors, int count,
                                               bool periodic) {
    if (!c) return {};
    return PLOTWR_GUARD(kTransparent, c->linearGradientColor2(startX, startY, endX, endY,
                                                              IntArray(colors, count), periodic));
}
PLOTWR_API int CBaseChart_linearGradientColor(BaseChart* c, int startX, int startY, int endX,
                                              int endY, int startColor, int endColor,
                                              bool periodic) {
    if (!c) return {};
    return PLOTWR_GUARD(kTransparent, c->linearGradientColor(startX, startY, endX, endY,
                                                             startColor, endColor, periodic));
}
// Differs from radialGradientColor in taking a counted color array, where that one takes exactly a
// start and an end color.
PLOTWR_API int CBaseChart_radialGradientColor2(BaseChart* c, int cx, int cy, int rx, int ry,
                                               const int* colors, int count, bool periodic) {
    if (!c) return {};
    return PLOTWR_GUARD(kTransparent,
                        c->radialGradientColor2(cx, cy, rx, ry, IntArray(colors, count), periodic));
}
PLOTWR_API int CBaseChart_radialGradientColor(BaseChart* c, int cx, int cy, int rx, int ry,
                                              int startColor, int endColor, bool periodic) {
    if (!c) return {};
    return PLOTWR_GUARD(kTransparent,
                        c->radialGradientColor(cx, cy, rx, ry, startColor, endColor, periodic));
}
PLOTWR_API void CBaseChart_setDefaultFonts(BaseChart* c, const char* normal, const char* bold,
                                           const char* italic, const char* boldItalic) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->setDefaultFonts(normal, bold, italic, boldItalic));
}
PLOTWR_API void CBaseChart_setFontTable(BaseChart* c, int index, const char* font) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->setFontTable(index, font));
}

// Each symbol is a single char, so a separator that needs more than one byte cannot be passed; a
// no-break space, for example, takes two bytes in UTF-8.
PLOTWR_API void CBaseChart_setNumberFormat(BaseChart* c, char thousandSeparator,
                                           char decimalPointChar, char signChar) {
    if (!c) return;
    c->setNumberFormat(thousandSeparator, decimalPointChar, signChar);
}
// Nothing here insists on twelve names, nor on seven in setWeekDayNames; count goes on as given,
// and how a shorter list is treated is up to the chart.
PLOTWR_API void CBaseChart_setMonthNames(BaseChart* c, const char* const* names, int count) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->setMonthNames(StringArray(names, count)));
}
PLOTWR_API void CBaseChart_setWeekDayNames(BaseChart* c, const char* const* names, int count) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->setWeekDayNames(StringArray(names, count)));
}
PLOTWR_API void CBaseChart_setAMPM(BaseChart* c, const char* am, const char* pm) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->setAMPM(am, pm));
}
// A null chart gives null, but the fallback is an empty string, so only the null case needs a test
// before the text is read.
PLOTWR_API const char* CBaseChart_formatValue(BaseChart* c, double value, const char* format) {
    if (!c) return {};
    return PLOTWR_GUARD("", c->formatValue(value, format));
}

// Returns the legend box, or null for a null chart or the fallback. CBaseChart_layout returns
// nothing, so it offers no such sign of failure.
PLOTWR_API LegendBox* CBaseChart_layoutLegend(BaseChart* c) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<LegendBox*>(nullptr), c->layoutLegend());
}
PLOTWR_API void CBaseChart_layout(BaseChart* c) {
    if (!c) return;
    PLOTWR_GUARD_VOID(c->layout());
}
// Gives the drawing as a DrawArea, whereas makeChart2 delivers a data pointer with a length and
// makeChart takes a file name.
PLOTWR_API DrawArea* CBaseChart_makeChart3(BaseChart* c) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<DrawArea*>(nullptr), c->makeChart3());
}
// With a chart present, noResult is applied to the outputs before the work starts, so a failed
// call does not leave the data and length of an earlier one in the caller's variables. That order
// matters: after makeChart2 it would wipe out the result. The member fills data and len itself,
// and they mean something only when the return value is true.
PLOTWR_API bool CBaseChart_makeChart2(BaseChart* c, int format, const char** data, int* len) {
    if (!c) return {};
    ::plotwr_api::noResult(data, len);
    if (!c) return false;
    return PLOTWR_GUARD(false, c->makeChart2(format, data, len));
}
// False stands for a null chart, for a failure caught by the guard and for a false from the
// member, so the caller learns that there is no good result but not why.
PLOTWR_API bool CBaseChart_makeChart(BaseChart* c, const char* file) {
    if (!c) return {};
    return PLOTWR_GUARD(false, c->makeChart(file));
}
// Falls back to null, the same as for a null chart, so one null test covers both. The image map
// function and the metrics function below do likewise, while the image map functions of the axes
// fall back to an empty string.
PLOTWR_API const char* CBaseChart_getJsChartModel(BaseChart* c, const char* options) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<const char*>(nullptr), c->getJsChartModel(options));
}
PLOTWR_API const char* CBaseChart_getHTMLImageMap(BaseChart* c, const char* url,
                                                  const char* queryFormat, const char* extraAttr,
                                                  int offsetX, int offsetY) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<const char*>(nullptr),
                        c->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY));
}
PLOTWR_API const char* CBaseChart_getChartMetrics(BaseChart* c) {
    if (!c) return {};
    return PLOTWR_GUARD(static_cast<const char*>(nullptr), c->getChartMetrics());
}
