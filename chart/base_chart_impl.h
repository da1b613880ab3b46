// The shared implementation of BaseChart: canvas, size, frame, palette,
// formats, drawing objects, the render sequence and the outputs. Each chart
// type derives from its own interface and from this class and fills the four
// hooks.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chart/base_chart.h"
#include "core/text/extra_fields.h"
#include "core/io/ostream.h"
#include "core/text/value_formatter.h"

class ChartHolder;

class BaseChartImpl : public virtual BaseChart {
public:
    // The default palette: background, line, text, four greys, then the data
    // colours that autoColor hands out from entry 8.
    static constexpr int kPaletteSize = 40;
    static const int kDefaultPalette[kPaletteSize];
    // Drop-shadow offsets and blur radius are kept within this many pixels.
    static constexpr int kMaxShadowExtent = 1000;

    ~BaseChartImpl() override;
    void destroy() override { delete this; }

    void enableVectorOutput() override;
    void setSize(int width, int height) override;
    int getWidth() const override { return width_; }
    int getHeight() const override { return height_; }
    int getAbsOffsetX() override;
    int getAbsOffsetY() override;
    void setBackground(int color, int edgeColor, int raisedEffect) override;
    void setBorder(int color) override { edgeColor_ = color; }
    void setRoundedFrame(int extColor, int r1, int r2, int r3, int r4) override;
    void setWallpaper(const char* file) override;
    void setBgImage(const char* file, int alignment) override;
    void setDropShadow(int color, int offsetX, int offsetY, int blurRadius) override;
    void setTransparentColor(int color) override;
    void setAntiAlias(bool shapeAntiAlias, int textAntiAlias) override;
    void setSearchPath(const char* path) override;
    TextBox* addTitle(const char* text, const char* font, double fontSize, int fontColor,
                      int bgColor, int edgeColor) override;
    TextBox* addTitle2(int alignment, const char* text, const char* font, double fontSize,
                       int fontColor, int bgColor, int edgeColor) override;
    LegendBox* addLegend(int x, int y, bool vertical, const char* font, double fontSize) override;
    LegendBox* addLegend2(int x, int y, int noOfCols, const char* font, double fontSize) override;
    LegendBox* getLegend() override;
    DrawArea* getDrawArea() override;
    DrawArea* initDynamicLayer() override;
    void removeDynamicLayer() override;
    TextBox* addText(int x, int y, const char* text, const char* font, double fontSize,
                     int fontColor, int alignment, double angle, bool vertical) override;
    Line* addLine(int x1, int y1, int x2, int y2, int color, int lineWidth) override;
    PWMLTable* addTable(int x, int y, int alignment, int col, int row) override;
    void addExtraField2(DoubleArray numbers) override { extraFields_.addExtraField2(numbers); }
    void addExtraField(StringArray texts) override { extraFields_.addExtraField(texts); }
    void setColor(int paletteEntry, int color) override;
    void setColors(IntArray colors) override;
    void setColors(const int* list, int length) override;
    void setColors2(int paletteEntry, IntArray colors) override;
    void setColors2(int paletteEntry, const int* list, int length) override;
    int getColor(int color) override;
    int halfColor(int color) override;
    int adjustBrightness(int color, double brightness) override;
    int autoColor() override { return nextAutoColor_++; }
    int dashLineColor(int color, int dashPattern) override;
    int patternColor2(const char* file, int startX, int startY) override;
    int patternColor(const int* pixels, int width, int height, int startX, int startY) override;
    int patternColor(IntArray colors, int height, int startX, int startY) override;
    int gradientColor(int startX, int startY, int endX, int endY, int startColor,
                      int endColor) override;
    int gradientColor2(IntArray colors, double angle, double scale, int startX,
                       int startY) override;
    int gradientColor2a(const int* colors, double angle, double scale, int startX,
                        int startY) override;
    int linearGradientColor2(int startX, int startY, int endX, int endY, IntArray colors,
                             bool periodic) override;
    int linearGradientColor(int startX, int startY, int endX, int endY, int startColor,
                            int endColor, bool periodic) override;
    int radialGradientColor2(int cx, int cy, int rx, int ry, IntArray colors,
                             bool periodic) override;
    int radialGradientColor(int cx, int cy, int rx, int ry, int startColor, int endColor,
                            bool periodic) override;
    void setDefaultFonts(const char* normal, const char* bold, const char* italic,
                         const char* boldItalic) override;
    void setFontTable(int index, const char* font) override;
    void setNumberFormat(char thousandSeparator, char decimalPointChar, char signChar) override;
    void setMonthNames(StringArray names) override;
    void setWeekDayNames(StringArray names) override;
    void setAMPM(const char* am, const char* pm) override;
    const char* formatValue(double value, const char* format) override;
    LegendBox* layoutLegend() override;
    void layout() override;
    DrawArea* makeChart3() override;
    MemBlock makeChart2(int format) override;
    bool makeChart2(int format, const char** data, int* len) override;
    bool makeChart(const char* file) override;
    const char* getJsChartModel(const char* options) override;
    const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                int offsetX, int offsetY) override;
    const char* getChartMetrics() override;

    void setParentChart(MultiChart* parent) override { parent_ = parent; }
    DrawArea* getRawDrawArea() override { return canvas_; }
    ulm::ValueFormatter* getValueFormatter() override { return &formatter_; }
    bool resolveExtraField(ulm::LabelTemplate* tmpl, ulm::ValueFormatter* formatter,
                           int dataSetIndex, int dataItemIndex, const char* name) override;
    StringArray trimData(StringArray values) override { return values; }
    DoubleArray trimData(DoubleArray values) override { return values; }
    DrawObj* addDrawObj(DrawObj* obj) override;
    double getLayoutMetric(int code) override;
    void writeJsChartModel(ulm::JsonWriter* writer) override {}

    // Paints the drawing objects not yet painted, in list order, while their
    // z-order is at most maxZ. Chart types call it inside paintChart to make
    // further bands.
    void paintDrawObjs(int maxZ);

    MultiChart* getParentChart() const { return parent_; }
    // The multi-charts that hold this chart (as a contained or main chart)
    // hear of its death.
    void addHolder(ChartHolder* holder);
    void removeHolder(ChartHolder* holder);

protected:
    BaseChartImpl();

    // The chart type's part of the render sequence.
    virtual void layoutBeforeLegend() = 0;
    virtual void layoutChart() = 0;
    virtual void paintChart() = 0;
    virtual const char* getChartImageMap(const char* url, const char* queryFormat,
                                         const char* extraAttr, int offsetX, int offsetY) {
        return nullptr;
    }

    // The buffer the chart type's image-map hook writes into.
    ulm::ostrstream& imageMapBuffer() { return imageMap_; }
    // Whether a legend box exists, without making one as getLegend does.
    bool hasLegendBox() const { return legend_ != nullptr; }

private:
    void initDrawArea();
    void layoutLegendBox();
    void render();
    void paintFrame();

    int width_ = 480;
    int height_ = 360;
    DrawArea* canvas_ = nullptr;  // owned
    ulm::ValueFormatter formatter_;
    LegendBox* legend_ = nullptr;      // owned, through legendObj_
    DrawObj* legendObj_ = nullptr;     // the legend as the decoration it is
    MultiChart* parent_ = nullptr;     // borrowed
    ulm::ostrstream imageMap_;
    std::string resultText_;
    bool laidOut_ = false;
    bool legendLaidOut_ = false;
    int dynamicBgColor_ = -1;
    int edgeColor_ = int(0xff000000u);
    std::string bgImagePath_;
    int bgImageAlign_ = -1;
    bool canvasReady_ = false;
    int raisedEffect_ = 0;
    int radius_[4] = {0, 0, 0, 0};  // top-left, top-right, bottom-right, bottom-left
    int frameOuterColor_ = 0xffffff;
    int shadowColor_ = int(0xff000000u);
    int shadowOffsetX_ = 10, shadowOffsetY_ = 10, shadowBlur_ = 10;
    std::vector<DrawObj*> drawObjs_;  // owned
    int paintPos_ = -1;               // next object to paint; -1 before the first render
    int nextAutoColor_ = int(0xffff0008u);
    ulm::ExtraFieldList extraFields_;
    std::unique_ptr<ulm::JsonWriter> jsonWriter_;
    std::vector<ChartHolder*> holders_;
};
