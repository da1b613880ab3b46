// BaseChart: the interface every chart type offers (XY, multi, pie, polar,
// pyramid, meters, 3D). Chart interfaces derive from it virtually. The order
// of the operations is part of the interface (the script bridge registers
// them in this order); add nothing in the middle. The operations from
// setParentChart on are internal: the chart's own parts use them.
#pragma once

#include "core/arrays/arrays.h"
#include "core/runtime/live_object.h"

class DrawArea;
class DrawObj;
class TextBox;
class LegendBox;
class Line;
class PWMLTable;
class MultiChart;

namespace ulm {
class ValueFormatter;
class LabelTemplate;
class JsonWriter;
}  // namespace ulm

// Every operation is pure virtual, so this class keeps no settings itself; BaseChartImpl stores
// them and passes much of the drawing and colour work to its DrawArea. Because derivation is
// virtual, a chart type that reaches BaseChart along several paths still has one BaseChart part.
class BaseChart : public ulm::LiveObject {
public:
    ~BaseChart() override = default;
    virtual void destroy() = 0;
    virtual void enableVectorOutput() = 0;
    // May be called at any time. Once the drawing area has been set up, a new size sets it up
    // again.
    virtual void setSize(int width, int height) = 0;
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    // The chart's place inside its parent multi-chart, or 0 when it has no parent.
    virtual int getAbsOffsetX() = 0;
    virtual int getAbsOffsetY() = 0;
    // The colour is written to palette entry 0, so whatever refers to that entry follows it.
    // Passing 0xffff0000, the reference to entry 0 itself, leaves the entry as it is.
    virtual void setBackground(int color, int edgeColor, int raisedEffect) = 0;
    virtual void setBorder(int color) = 0;
    // r1 is the first corner's radius; -1 for r2, r3 or r4 takes over r1.
    virtual void setRoundedFrame(int extColor, int r1, int r2, int r3, int r4) = 0;
    // Wallpaper and background image share one stored path, so the later of the two calls wins. A
    // null file clears it.
    virtual void setWallpaper(const char* file) = 0;
    virtual void setBgImage(const char* file, int alignment) = 0;
    // 0x7fffffff as offsetY means the same offset as offsetX. Offsets and blur are held within a
    // fixed limit on both sides of zero.
    virtual void setDropShadow(int color, int offsetX, int offsetY, int blurRadius) = 0;
    virtual void setTransparentColor(int color) = 0;
    virtual void setAntiAlias(bool shapeAntiAlias, int textAntiAlias) = 0;
    virtual void setSearchPath(const char* path) = 0;
    // Same as addTitle2 with alignment 8, the top centre.
    virtual TextBox* addTitle(const char* text, const char* font, double fontSize, int fontColor,
                              int bgColor, int edgeColor) = 0;
    virtual TextBox* addTitle2(int alignment, const char* text, const char* font, double fontSize,
                               int fontColor, int bgColor, int edgeColor) = 0;
    virtual LegendBox* addLegend(int x, int y, bool vertical, const char* font,
                                 double fontSize) = 0;
    virtual LegendBox* addLegend2(int x, int y, int noOfCols, const char* font,
                                  double fontSize) = 0;
    virtual LegendBox* getLegend() = 0;
    // Sets the drawing area up on first use, so size and background are best chosen before this
    // call.
    virtual DrawArea* getDrawArea() = 0;
    // Renders the chart first, so the dynamic layer starts from a finished picture.
    virtual DrawArea* initDynamicLayer() = 0;
    virtual void removeDynamicLayer() = 0;
    virtual TextBox* addText(int x, int y, const char* text, const char* font, double fontSize,
                             int fontColor, int alignment, double angle, bool vertical) = 0;
    // The chart owns the returned line and destroys it with itself; the caller must not.
    virtual Line* addLine(int x1, int y1, int x2, int y2, int color, int lineWidth) = 0;
    virtual PWMLTable* addTable(int x, int y, int alignment, int col, int row) = 0;
    virtual void addExtraField2(DoubleArray numbers) = 0;
    virtual void addExtraField(StringArray texts) = 0;
    // Only the low 16 bits of paletteEntry count, so 8 and 0xffff0008 name the same entry.
    virtual void setColor(int paletteEntry, int color) = 0;
    // Writes from entry 0 on, so the first colour replaces the background.
    virtual void setColors(IntArray colors) = 0;
    // Colour lists ended by -1; only the entries within length are read.
    virtual void setColors(const int* list, int length) = 0;
    // Like setColors, but starting at paletteEntry, which leaves the entries before it alone.
    virtual void setColors2(int paletteEntry, IntArray colors) = 0;
    virtual void setColors2(int paletteEntry, const int* list, int length) = 0;
    virtual int getColor(int color) = 0;
    virtual int halfColor(int color) = 0;
    virtual int adjustBrightness(int color, double brightness) = 0;
    virtual int autoColor() = 0;
    virtual int dashLineColor(int color, int dashPattern) = 0;
    virtual int patternColor2(const char* file, int startX, int startY) = 0;
    virtual int patternColor(const int* pixels, int width, int height, int startX, int startY) = 0;
    virtual int patternColor(IntArray colors, int height, int startX, int startY) = 0;
    virtual int gradientColor(int startX, int startY, int endX, int endY, int startColor,
                              int endColor) = 0;
    virtual int gradientColor2(IntArray colors, double angle, double scale, int startX,
                               int startY) = 0;
    virtual int gradientColor2a(const int* colors, double angle, double scale, int startX,
                                int startY) = 0;
    virtual int linearGradientColor2(int startX, int startY, int endX, int endY, IntArray colors,
                                     bool periodic) = 0;
    virtual int linearGradientColor(int startX, int startY, int endX, int endY, int startColor,
                                    int endColor, bool periodic) = 0;
    virtual int radialGradientColor2(int cx, int cy, int rx, int ry, IntArray colors,
                                     bool periodic) = 0;
    virtual int radialGradientColor(int cx, int cy, int rx, int ry, int startColor, int endColor,
                                    bool periodic) = 0;
    virtual void setDefaultFonts(const char* normal, const char* bold, const char* italic,
                                 const char* boldItalic) = 0;
    virtual void setFontTable(int index, const char* font) = 0;
    virtual void setNumberFormat(char thousandSeparator, char decimalPointChar, char signChar) = 0;
    // Twelve names are expected, one for each month.
    virtual void setMonthNames(StringArray names) = 0;
    // Seven names are expected.
    virtual void setWeekDayNames(StringArray names) = 0;
    virtual void setAMPM(const char* am, const char* pm) = 0;
    // Without a '{' the format is a single number or date format; with one, it is a text whose
    // {value} fields are filled in. In the second case the result points into a string that the
    // chart keeps and overwrites, so copy it before calling again.
    virtual const char* formatValue(double value, const char* format) = 0;
    virtual LegendBox* layoutLegend() = 0;
    virtual void layout() = 0;
    virtual DrawArea* makeChart3() = 0;
    virtual MemBlock makeChart2(int format) = 0;
    // Shares its name with the MemBlock form above, so a pointer to either needs its signature
    // spelled out.
    virtual bool makeChart2(int format, const char** data, int* len) = 0;
    virtual bool makeChart(const char* file) = 0;
    virtual const char* getJsChartModel(const char* options) = 0;
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat,
                                        const char* extraAttr, int offsetX, int offsetY) = 0;
    virtual const char* getChartMetrics() = 0;

    // Internal.
    virtual void setParentChart(MultiChart* parent) = 0;
    virtual DrawArea* getRawDrawArea() = 0;
    virtual ulm::ValueFormatter* getValueFormatter() = 0;
    // Lets a label template take a field from the extra fields added to the chart. The formatter
    // is the caller's, which need not be the chart's own.
    virtual bool resolveExtraField(ulm::LabelTemplate* tmpl, ulm::ValueFormatter* formatter,
                                   int dataSetIndex, int dataItemIndex, const char* name) = 0;
    virtual StringArray trimData(StringArray values) = 0;
    virtual DoubleArray trimData(DoubleArray values) = 0;
    // Takes ownership of obj: the chart destroys it in its destructor, or at once if it cannot be
    // stored. Null is accepted and returned.
    virtual DrawObj* addDrawObj(DrawObj* obj) = 0;
    virtual double getLayoutMetric(int code) = 0;
    virtual void writeJsChartModel(ulm::JsonWriter* writer) = 0;

protected:
    BaseChart() = default;
};
