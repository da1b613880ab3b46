// ColorAxisImpl: a colour axis holding a complete axis in colour-scale mode.
// Every Axis operation forwards to it but destroy, the width, length and
// alignment setters (they drop the cached rectangle), setDataRange (which
// also builds the colour scale) and paint (which adds the box and the bar).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "axis/color_axis.h"
#include "axis/color/color_scale.h"
#include "axis/color/color_scale_axis.h"

class ColorAxisImpl final : public ColorAxis {
public:
    static constexpr int32_t kUnset = int32_t(0xff000001);
    // The dynamic colour that paints the bar.
    class ZColor;

    ColorAxisImpl(BaseChart* owner, DrawArea* canvas, ulm::ValueFormatter* formatter);
    ~ColorAxisImpl() override;
    void destroy() override;

    // ColorAxis.
    void setColorGradient(bool continuous, IntArray colors, int belowColor, int aboveColor) override;
    void setAxisPos(int x, int y, int alignment) override;
    void setLevels(int levels) override { this->levels = levels; }
    void setCompactAxis(bool compact) override { compactAxis = compact; }
    void setAxisBorder(int edgeColor, int raisedEffect) override;
    void setBoundingBox(int bgColor, int edgeColor, int raisedEffect) override;
    void setBoxMargin2(int left, int right, int top, int bottom) override;
    void setBoxMargin(int margin) override { setBoxMargin2(margin, margin, margin, margin); }
    void setRoundedCorners(int r1, int r2, int r3, int r4) override;
    int getBoxWidth() override;
    int getBoxHeight() override;
    int getColor(double value) const override;
    void getColors(IntArray out, DoubleArray values, int count, bool columnMajor) const override;
    DoubleArray getColorStops() const override;
    bool hasExtraLevels() const override;

    // The overridden Axis operations.
    void setWidth(int width) override;
    void setLength(int length) override;
    void setAlignment(int alignment) override;
    void setDataRange(double min, double max) override;
    void paint(DrawArea* d) override;

    // The forwarded Axis operations.
    TextBox* setLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) override;
    void setLabelFormat(const char* format) override;
    const char* getFormattedLabel(double value, const char* format) const override;
    void setLabelGap(int gap) override;
    void setMultiFormat2(int filter, const char* format, int labelSpan, bool promoteFirst) override;
    void setMultiFormat(int filter1, const char* format1, int filter2, const char* format2, int labelSpan, bool promoteFirst) override;
    void setFormatCondition(const char* condition, double operand) override;
    TextBox* setTitle(const char* text, const char* font, double fontSize, int fontColor) override;
    void setTitlePos(int alignment, int titleGap) override;
    void setColors(int axisColor, int labelColor, int titleColor, int tickColor) override;
    void setTickLength2(int majorLength, int minorLength) override;
    void setTickLength(int majorLength) override;
    void setTickWidth(int majorWidth, int minorWidth) override;
    void setTickColor(int majorColor, int minorColor) override;
    void setAngle(double angle) override;
    void setMargin(int farMargin) override;
    void setMargin(int farMargin, int nearMargin) override;
    void setIndent(bool indent) override;
    void setTickOffset(double offset) override;
    void setLabelOffset(double offset) override;
    int getX() const override;
    int getY() const override;
    int getAlignment() const override;
    void setAutoScale(double topExtension, double bottomExtension, double zeroAffinity) override;
    void setRounding(bool roundMin, bool roundMax) override;
    void setTickDensity(int majorSpacing, int minorSpacing) override;
    void setReverse(bool reverse) override;
    void setMinTickInc(double inc) override;
    TextBox* setLabels2(DoubleArray values, const char* format) override;
    TextBox* setLabels(StringArray texts) override;
    TextBox* setLabels(int count, const char* const* texts) override;
    PWMLTable* makeLabelTable() override;
    PWMLTable* getLabelTable() const override;
    PWMLTable* getLabelTable() override;
    void setLabelStep(int step, int minorStep, int offset, int minorOffset) override;
    void setLinearScale(double lower, double upper, double majorTickInc, double minorTickInc) override;
    void setLinearScale2(double lower, double upper, StringArray labels) override;
    void setLinearScale3(const char* format) override;
    void setLogScale(double lower, double upper, double majorTickInc, double minorTickInc) override;
    void setLogScale2(double lower, double upper, StringArray labels) override;
    void setLogScale3(const char* format) override;
    void setLogScale(bool logarithmic) override;
    void setDateScale(double lower, double upper, double majorTickInc, double minorTickInc) override;
    void setDateScale2(double lower, double upper, StringArray labels) override;
    void setDateScale3(const char* format) override;
    void syncAxis(const Axis* source, double slope, double intercept) override;
    void copyAxis(const Axis* source) override;
    void addLabel(double position, const char* text) override;
    Mark* addMark(double value, int lineColor, const char* text, const char* font, double fontSize) override;
    void addZone(double startValue, double endValue, int color) override;
    int getCoor(double value) const override;
    int getLength() const override;
    double getMinValue() const override;
    double getMaxValue() const override;
    DoubleArray getTicks() const override;
    const char* getLabel(double value) const override;
    const char* getAxisImageMap(int noOfSegments, int mapWidth, const char* url, const char* queryFormat, const char* extraAttr, int offsetX, int offsetY) const override;
    const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX, int offsetY) const override;
    BaseChart* getChart() override;
    void setPos(int x, int y, int z) override;
    void setOffset(int x, int y) override;
    bool containsValue(double value) const override;
    bool isUsed() override;
    int getWidth() override;
    double valueToPixel(double value) const override;
    bool isInverted() const override;
    bool isVertical() const override;
    int getPosition() const override;
    int getThickness() override;
    bool isLogScale() const override;
    double getEdgeTickValue() const override;
    double valueToRatio(double value) const override;
    double ratioToValue(double ratio) const override;
    int getScaleType() const override;
    int getScaleKind() const override;
    int getEffectiveScaleType() const override;
    void setUsed(bool used) override;
    void setAutoScaleDefaults(double topExtension, double bottomExtension, double zeroAffinity) override;
    void setScaleRange(double min, double max) override;
    void setPaintLimits(int crossing1, int crossing2) override;
    double getTickOffset() const override;
    double getLabelOffset() const override;
    int getIndent() const override;
    const char* getFirstLabel() override;
    const char* formatAxisLabel(const char* format, double value) override;
    double pixelToValue(double pixel) const override;
    DoubleArray getTicks(bool all) const override;
    IntArray getTickPixels(bool withMinor) override;
    const char* fillLabelFields(ulm::LabelTemplate* labelTemplate, double value) override;
    const AxisLabelEntry* getLabelAt(double value) const override;
    AxisLabelEntry* getLabelAt(double value) override;
    Mark* getMark(int index) override;
    int getTickArrays(double** values, char** minorFlags) override;
    void updateFromSyncedAxis() override;
    void paintHorizontalMarks(int x, int y, int width, int depthX, int depthY, bool onTop, bool farSide) override;
    void paintVerticalMarks(int x, int y, int height, int depthX, int depthY, bool onTop, bool farSide) override;
    void paintCircularMarks(int cx, int cy, DoubleArray angles, bool onTop) override;
    void paintHorizontalZones(int x, int y, int width, int depthX, int depthY) override;
    void paintVerticalZones(int x, int y, int height, int depthX, int depthY) override;
    void paintCircularZones(int cx, int cy, DoubleArray angles) override;
    AxisExtent paint3D(ulm::Scene3D* scene, DrawArea* d, int extraTickLength) override;
    void paint3DAxisLine(ulm::Scene3D* scene, DrawArea* d) override;
    void writeJsModel(ulm::JsonWriter* json) override;
    // Read-only views for tests.
    const ColorScale* getColorScale() const { return colorScale.get(); }
    const ColorScaleAxis& getInnerAxis() const { return axis; }

private:
    struct Margins {
        int64_t left = 0, right = 0, top = 0, bottom = 0;
    };
    struct BoxGeometry {
        int64_t width = 0, height = 0;
        int64_t originX = 0, originY = 0;
    };
    // The axis rectangle around its origin; empty before any data.
    bool axisRect(AxisExtent& rect);
    void dropRect() { rectCached = false; }
    Margins margins(const AxisExtent* rect);
    BoxGeometry boxGeometry();
    bool horizontal() const { return !axis.isVertical(); }

    ColorScaleAxis axis;
    // The bar's brushes live with the canvas and may outlive this axis; they
    // reach it through this cell, which the destructor clears.
    std::shared_ptr<ColorAxisImpl*> self;
    std::unique_ptr<ColorScale> colorScale;
    std::vector<int32_t> gradientColors;
    int32_t aboveColor = -1, belowColor = -1;
    bool continuous = false;
    int32_t posX = kUnset, posY = kUnset, posAlignment = 7;
    int32_t marginLeft = kUnset, marginRight = kUnset, marginTop = kUnset, marginBottom = kUnset;
    int32_t cornerRadius[4] = {-1, -1, -1, -1};
    bool hasBox = false;
    int32_t boxEdgeColor = int32_t(0xffff0001), boxBgColor = int32_t(0xff000000), boxRaisedEffect = 0;
    int32_t barEdgeColor = int32_t(0xff000000), barRaisedEffect = 0;
    bool hasData = false;
    bool rectCached = false;
    AxisExtent cachedRect;
    int32_t levels = 16;
    bool compactAxis = false;
};
