// Axis: turns data values into pixel positions along one side of a chart
// and carries what is needed to draw that side (scale, ticks, labels, label
// style, title, marks, zones). Charts make their axes with createAxis and
// own them. The order of the operations is part of the interface (the
// script bridge registers them in this order); add nothing in the middle.
#pragma once

#include <cstdint>

#include "core/arrays/arrays.h"
#include "core/runtime/live_object.h"

// Declares the abstract interface through which a chart and its callers configure, query and paint
// one axis. Settings for style, labels and scale are made first; the chart's layout then supplies
// position, length and data range, and the paint calls draw from that state. Between them stand
// the queries, which convert among values, ratios and pixels or hand out labels and ticks.
// AxisImpl is the shared implementation behind createAxis, and several of its queries return
// storage that belongs to the axis.
class BaseChart;
class DrawArea;
class TextBox;
class PWMLTable;
class Mark;
struct AxisLabelEntry;

namespace ulm {
class ValueFormatter;
class JsonWriter;
class Scene3D;
class LabelTemplate;
}  // namespace ulm

// A rectangle relative to the axis origin, y growing downward.
struct AxisExtent {
    // The default is an empty rectangle at the origin. Because y grows downward, something
    // reaching 12 pixels above the origin has a top of -12.
    int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// As a LiveObject an axis can be followed through a live reference, which turns null when the axis
// dies. AxisImpl relies on this for the source of a synchronised axis, which may belong to another
// chart.
class Axis : public ulm::LiveObject {
public:
    ~Axis() override = default;
    // AxisImpl deletes itself here, so the pointer must not be used afterwards.
    virtual void destroy() = 0;

    // Label style, formats and title.
    virtual TextBox* setLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) = 0;
    virtual void setLabelFormat(const char* format) = 0;
    virtual const char* getFormattedLabel(double value, const char* format) const = 0;
    virtual void setLabelGap(int gap) = 0;
    virtual void setMultiFormat2(int filter, const char* format, int labelSpan, bool promoteFirst) = 0;
    virtual void setMultiFormat(int filter1, const char* format1, int filter2, const char* format2,
                                int labelSpan, bool promoteFirst) = 0;
    virtual void setFormatCondition(const char* condition, double operand) = 0;
    // The returned box belongs to the axis. In AxisImpl it is the title itself, so changes made
    // through it affect this axis directly.
    virtual TextBox* setTitle(const char* text, const char* font, double fontSize, int fontColor) = 0;
    virtual void setTitlePos(int alignment, int titleGap) = 0;

    // Line and ticks.
    virtual void setColors(int axisColor, int labelColor, int titleColor, int tickColor) = 0;
    virtual void setTickLength2(int majorLength, int minorLength) = 0;
    virtual void setTickLength(int majorLength) = 0;
    virtual void setTickWidth(int majorWidth, int minorWidth) = 0;
    virtual void setTickColor(int majorColor, int minorColor) = 0;
    virtual void setWidth(int width) = 0;
    virtual void setLength(int length) = 0;
    virtual void setAngle(double angle) = 0;
    virtual void setMargin(int farMargin) = 0;
    // Both margins shorten the part of the axis that the scale spans: in AxisImpl a length of 300
    // with margins 20 and 10 leaves 270 pixels. The overload with one argument keeps the near
    // margin as it was.
    virtual void setMargin(int farMargin, int nearMargin) = 0;
    virtual void setIndent(bool indent) = 0;
    virtual void setTickOffset(double offset) = 0;
    virtual void setLabelOffset(double offset) = 0;
    virtual int getX() const = 0;
    virtual int getY() const = 0;
    // AxisImpl answers getPosition with the same stored code.
    virtual int getAlignment() const = 0;

    // Scale settings.
    virtual void setAutoScale(double topExtension, double bottomExtension, double zeroAffinity) = 0;
    virtual void setRounding(bool roundMin, bool roundMax) = 0;
    virtual void setTickDensity(int majorSpacing, int minorSpacing) = 0;
    virtual void setReverse(bool reverse) = 0;
    virtual void setMinTickInc(double inc) = 0;

    // Labels.
    virtual TextBox* setLabels2(DoubleArray values, const char* format) = 0;
    virtual TextBox* setLabels(StringArray texts) = 0;
    virtual TextBox* setLabels(int count, const char* const* texts) = 0;
    virtual PWMLTable* makeLabelTable() = 0;
    virtual PWMLTable* getLabelTable() const = 0;
    virtual PWMLTable* getLabelTable() = 0;
    virtual void setLabelStep(int step, int minorStep, int offset, int minorOffset) = 0;

    // Scales.
    virtual void setLinearScale(double lower, double upper, double majorTickInc, double minorTickInc) = 0;
    virtual void setLinearScale2(double lower, double upper, StringArray labels) = 0;
    virtual void setLinearScale3(const char* format) = 0;
    virtual void setLogScale(double lower, double upper, double majorTickInc, double minorTickInc) = 0;
    virtual void setLogScale2(double lower, double upper, StringArray labels) = 0;
    virtual void setLogScale3(const char* format) = 0;
    // A const char* converts to bool, so a format string passed to setLogScale would compile and
    // select this overload. Formats go through setLogScale3.
    virtual void setLogScale(bool logarithmic) = 0;
    virtual void setDateScale(double lower, double upper, double majorTickInc, double minorTickInc) = 0;
    virtual void setDateScale2(double lower, double upper, StringArray labels) = 0;
    virtual void setDateScale3(const char* format) = 0;
    // AxisImpl does not own the source. Once the source has died, getScaleType answers as if no
    // scale had been set.
    virtual void syncAxis(const Axis* source, double slope, double intercept) = 0;
    virtual void copyAxis(const Axis* source) = 0;

    // Labels, marks and zones.
    virtual void addLabel(double position, const char* text) = 0;
    virtual Mark* addMark(double value, int lineColor, const char* text, const char* font, double fontSize) = 0;
    virtual void addZone(double startValue, double endValue, int color) = 0;

    // Queries.
    virtual int getCoor(double value) const = 0;
    // The full length, margins included; 100 in AxisImpl until a length is set.
    virtual int getLength() const = 0;
    virtual double getMinValue() const = 0;
    virtual double getMaxValue() const = 0;
    // AxisImpl reuses its tick storage from call to call, so use or copy the values before the
    // next tick query.
    virtual DoubleArray getTicks() const = 0;
    // The text belongs to the axis and in AxisImpl lasts only until the next label query; copy it
    // to keep it.
    virtual const char* getLabel(double value) const = 0;
    // AxisImpl keeps the text of the last image-map call only, so a second call ends the life of
    // the first result.
    virtual const char* getAxisImageMap(int noOfSegments, int mapWidth, const char* url, const char* queryFormat,
                                        const char* extraAttr, int offsetX, int offsetY) const = 0;
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                        int offsetX, int offsetY) const = 0;
    virtual BaseChart* getChart() = 0;
    virtual void setPos(int x, int y, int z) = 0;
    virtual void setAlignment(int alignment) = 0;
    virtual void setOffset(int x, int y) = 0;
    virtual bool containsValue(double value) const = 0;
    virtual bool isUsed() = 0;
    virtual int getWidth() = 0;
    // Gives the position as a double, where getCoor gives an int.
    virtual double valueToPixel(double value) const = 0;
    virtual bool isInverted() const = 0;
    virtual bool isVertical() const = 0;
    virtual int getPosition() const = 0;
    virtual int getThickness() = 0;
    virtual bool isLogScale() const = 0;
    virtual double getEdgeTickValue() const = 0;
    virtual double valueToRatio(double value) const = 0;
    virtual double ratioToValue(double ratio) const = 0;
    // In AxisImpl this is a ScaleType code that tells how the scale was set, from 0 for never set
    // to 7 for copied. getScaleKind is a separate value, kept with the automatic scale settings.
    virtual int getScaleType() const = 0;
    virtual int getScaleKind() const = 0;
    virtual int getEffectiveScaleType() const = 0;
    // Passing false does not by itself make isUsed false: in AxisImpl label entries or a title
    // text also count as use.
    virtual void setUsed(bool used) = 0;
    virtual void setAutoScaleDefaults(double topExtension, double bottomExtension, double zeroAffinity) = 0;
    virtual void setScaleRange(double min, double max) = 0;
    virtual void setPaintLimits(int crossing1, int crossing2) = 0;
    virtual double getTickOffset() const = 0;
    virtual double getLabelOffset() const = 0;
    // An int and not a bool because AxisImpl has three states: 1 on, 0 off and -1 for automatic.
    virtual int getIndent() const = 0;
    virtual const char* getFirstLabel() = 0;
    virtual const char* formatAxisLabel(const char* format, double value) = 0;
    virtual double pixelToValue(double pixel) const = 0;
    virtual DoubleArray getTicks(bool all) const = 0;
    virtual IntArray getTickPixels(bool withMinor) = 0;
    virtual const char* fillLabelFields(ulm::LabelTemplate* labelTemplate, double value) = 0;
    virtual const AxisLabelEntry* getLabelAt(double value) const = 0;
    virtual AxisLabelEntry* getLabelAt(double value) = 0;
    virtual Mark* getMark(int index) = 0;
    virtual int getTickArrays(double** values, char** minorFlags) = 0;

    // Scaling and painting, run by the chart's layout and paint.
    virtual void setDataRange(double min, double max) = 0;
    virtual void updateFromSyncedAxis() = 0;
    virtual void paint(DrawArea* d) = 0;
    virtual void paintHorizontalMarks(int x, int y, int width, int depthX, int depthY, bool onTop,
                                      bool farSide) = 0;
    virtual void paintVerticalMarks(int x, int y, int height, int depthX, int depthY, bool onTop,
                                    bool farSide) = 0;
    virtual void paintCircularMarks(int cx, int cy, DoubleArray angles, bool onTop) = 0;
    virtual void paintHorizontalZones(int x, int y, int width, int depthX, int depthY) = 0;
    virtual void paintVerticalZones(int x, int y, int height, int depthX, int depthY) = 0;
    virtual void paintCircularZones(int cx, int cy, DoubleArray angles) = 0;
    virtual AxisExtent paint3D(ulm::Scene3D* scene, DrawArea* d, int extraTickLength) = 0;
    virtual void paint3DAxisLine(ulm::Scene3D* scene, DrawArea* d) = 0;
    virtual void writeJsModel(ulm::JsonWriter* json) = 0;
};

// A new axis on the chart's canvas, formatting through the chart's
// formatter; the caller (the chart) owns it.
Axis* createAxis(BaseChart* chart, DrawArea* drawArea, ulm::ValueFormatter* formatter);
