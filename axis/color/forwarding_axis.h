// ForwardingAxis: an Axis that hands every operation to another axis. A
// wrapper that adds to an axis (the colour axis adds its bar and box)
// derives from it and overrides only what it changes, so a new Axis
// operation is forwarded here once.
#pragma once

#include <utility>

#include "axis/axis.h"

// Axis is a virtual base so that a class deriving from both ColorAxis and this one, as
// ColorAxisImpl does, holds a single Axis, and the overrides here also implement what ColorAxis
// inherits. Calls that the target makes on itself do not come back to the wrapper: they run the
// target's own versions, so an override in a derived class sees only calls made through the
// wrapper. There is no forward for destroy; ColorAxisImpl declares its own.
class ForwardingAxis : public virtual Axis {
public:
    // The target may be a member of the derived class: it is only
    // referred to here, never used before the derived class is built.
    explicit ForwardingAxis(Axis& target) : target_(target) {}

    // The box comes from the target and is handed out as it is, so a caller who styles it works on
    // the target's object and not on a copy held by the wrapper.
    TextBox* setLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) override { return target_.setLabelStyle(font, fontSize, fontColor, fontAngle); }
    void setLabelFormat(const char* format) override { target_.setLabelFormat(format); }
    const char* getFormattedLabel(double value, const char* format) const override { return target_.getFormattedLabel(value, format); }
    void setLabelGap(int gap) override { target_.setLabelGap(gap); }
    void setMultiFormat2(int filter, const char* format, int labelSpan, bool promoteFirst) override { target_.setMultiFormat2(filter, format, labelSpan, promoteFirst); }
    void setMultiFormat(int filter1, const char* format1, int filter2, const char* format2, int labelSpan, bool promoteFirst) override { target_.setMultiFormat(filter1, format1, filter2, format2, labelSpan, promoteFirst); }
    void setFormatCondition(const char* condition, double operand) override { target_.setFormatCondition(condition, operand); }
    TextBox* setTitle(const char* text, const char* font, double fontSize, int fontColor) override { return target_.setTitle(text, font, fontSize, fontColor); }
    void setTitlePos(int alignment, int titleGap) override { target_.setTitlePos(alignment, titleGap); }
    void setColors(int axisColor, int labelColor, int titleColor, int tickColor) override { target_.setColors(axisColor, labelColor, titleColor, tickColor); }
    // Lengths are neither checked nor adjusted on the way. A ColorScaleAxis target starts with
    // both tick lengths at 15, equal to its axis width.
    void setTickLength2(int majorLength, int minorLength) override { target_.setTickLength2(majorLength, minorLength); }
    void setTickLength(int majorLength) override { target_.setTickLength(majorLength); }
    void setTickWidth(int majorWidth, int minorWidth) override { target_.setTickWidth(majorWidth, minorWidth); }
    void setTickColor(int majorColor, int minorColor) override { target_.setTickColor(majorColor, minorColor); }
    void setAngle(double angle) override { target_.setAngle(angle); }
    // Both overloads need a forward, since declaring just one would hide the other from calls made
    // through this class. The same holds for setLabels, setLogScale, getTicks, getLabelTable and
    // getLabelAt.
    void setMargin(int farMargin) override { target_.setMargin(farMargin); }
    void setMargin(int farMargin, int nearMargin) override { target_.setMargin(farMargin, nearMargin); }
    void setIndent(bool indent) override { target_.setIndent(indent); }
    void setTickOffset(double offset) override { target_.setTickOffset(offset); }
    void setLabelOffset(double offset) override { target_.setLabelOffset(offset); }
    // Position and alignment are the target's own. The posX, posY and posAlignment that
    // ColorAxisImpl keeps beside its axis are not consulted here.
    int getX() const override { return target_.getX(); }
    int getY() const override { return target_.getY(); }
    int getAlignment() const override { return target_.getAlignment(); }
    // ColorScaleAxis makes this call with 0, 0, 0 in its constructor, so a call through the
    // wrapper comes after that setting.
    void setAutoScale(double topExtension, double bottomExtension, double zeroAffinity) override { target_.setAutoScale(topExtension, bottomExtension, zeroAffinity); }
    void setRounding(bool roundMin, bool roundMax) override { target_.setRounding(roundMin, roundMax); }
    void setTickDensity(int majorSpacing, int minorSpacing) override { target_.setTickDensity(majorSpacing, minorSpacing); }
    void setReverse(bool reverse) override { target_.setReverse(reverse); }
    void setMinTickInc(double inc) override { target_.setMinTickInc(inc); }
    TextBox* setLabels2(DoubleArray values, const char* format) override { return target_.setLabels2(values, format); }
    TextBox* setLabels(StringArray texts) override { return target_.setLabels(texts); }
    TextBox* setLabels(int count, const char* const* texts) override { return target_.setLabels(count, texts); }
    PWMLTable* makeLabelTable() override { return target_.makeLabelTable(); }
    // The constness of this method does not reach through a reference member, so a plain call on
    // target_ would pick the non-const overload. The cast keeps a read on a const wrapper a const
    // read on the target.
    PWMLTable* getLabelTable() const override { return std::as_const(target_).getLabelTable(); }
    PWMLTable* getLabelTable() override { return target_.getLabelTable(); }
    void setLabelStep(int step, int minorStep, int offset, int minorOffset) override { target_.setLabelStep(step, minorStep, offset, minorOffset); }
    void setLinearScale(double lower, double upper, double majorTickInc, double minorTickInc) override { target_.setLinearScale(lower, upper, majorTickInc, minorTickInc); }
    void setLinearScale2(double lower, double upper, StringArray labels) override { target_.setLinearScale2(lower, upper, labels); }
    void setLinearScale3(const char* format) override { target_.setLinearScale3(format); }
    void setLogScale(double lower, double upper, double majorTickInc, double minorTickInc) override { target_.setLogScale(lower, upper, majorTickInc, minorTickInc); }
    void setLogScale2(double lower, double upper, StringArray labels) override { target_.setLogScale2(lower, upper, labels); }
    void setLogScale3(const char* format) override { target_.setLogScale3(format); }
    void setLogScale(bool logarithmic) override { target_.setLogScale(logarithmic); }
    void setDateScale(double lower, double upper, double majorTickInc, double minorTickInc) override { target_.setDateScale(lower, upper, majorTickInc, minorTickInc); }
    void setDateScale2(double lower, double upper, StringArray labels) override { target_.setDateScale2(lower, upper, labels); }
    void setDateScale3(const char* format) override { target_.setDateScale3(format); }
    // The source is passed on as given and not unwrapped, so the target may receive another
    // ForwardingAxis here. The same goes for copyAxis.
    void syncAxis(const Axis* source, double slope, double intercept) override { target_.syncAxis(source, slope, intercept); }
    void copyAxis(const Axis* source) override { target_.copyAxis(source); }
    void addLabel(double position, const char* text) override { target_.addLabel(position, text); }
    Mark* addMark(double value, int lineColor, const char* text, const char* font, double fontSize) override { return target_.addMark(value, lineColor, text, font, fontSize); }
    void addZone(double startValue, double endValue, int color) override { target_.addZone(startValue, endValue, color); }
    // The wrapper stores no scale, so this and the range, tick and label queries after it reflect
    // whatever the target holds at the moment of the call.
    int getCoor(double value) const override { return target_.getCoor(value); }
    int getLength() const override { return target_.getLength(); }
    double getMinValue() const override { return target_.getMinValue(); }
    double getMaxValue() const override { return target_.getMaxValue(); }
    DoubleArray getTicks() const override { return target_.getTicks(); }
    // No copy of the text is made here, so how long the pointer stays valid is decided by the
    // target alone.
    const char* getLabel(double value) const override { return target_.getLabel(value); }
    const char* getAxisImageMap(int noOfSegments, int mapWidth, const char* url, const char* queryFormat, const char* extraAttr, int offsetX, int offsetY) const override { return target_.getAxisImageMap(noOfSegments, mapWidth, url, queryFormat, extraAttr, offsetX, offsetY); }
    const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX, int offsetY) const override { return target_.getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY); }
    BaseChart* getChart() override { return target_.getChart(); }
    // ColorAxisImpl leaves this forward as it is: the rectangle it caches is measured around the
    // axis origin, not from the canvas corner.
    void setPos(int x, int y, int z) override { target_.setPos(x, y, z); }
    void setOffset(int x, int y) override { target_.setOffset(x, y); }
    bool containsValue(double value) const override { return target_.containsValue(value); }
    bool isUsed() override { return target_.isUsed(); }
    int getWidth() override { return target_.getWidth(); }
    // ZColor::getOffset arrives here, while its getColor and getValue use pixelToValue further
    // down. Both directions must go to the same axis, or the gradient stops would not line up with
    // the colours painted pixel by pixel.
    double valueToPixel(double value) const override { return target_.valueToPixel(value); }
    bool isInverted() const override { return target_.isInverted(); }
    // ColorAxisImpl::horizontal asks its inner axis directly and so agrees with this forward. An
    // override that answered differently would split the two.
    bool isVertical() const override { return target_.isVertical(); }
    int getPosition() const override { return target_.getPosition(); }
    int getThickness() override { return target_.getThickness(); }
    bool isLogScale() const override { return target_.isLogScale(); }
    double getEdgeTickValue() const override { return target_.getEdgeTickValue(); }
    double valueToRatio(double value) const override { return target_.valueToRatio(value); }
    double ratioToValue(double ratio) const override { return target_.ratioToValue(ratio); }
    int getScaleType() const override { return target_.getScaleType(); }
    int getScaleKind() const override { return target_.getScaleKind(); }
    int getEffectiveScaleType() const override { return target_.getEffectiveScaleType(); }
    void setUsed(bool used) override { target_.setUsed(used); }
    void setAutoScaleDefaults(double topExtension, double bottomExtension, double zeroAffinity) override { target_.setAutoScaleDefaults(topExtension, bottomExtension, zeroAffinity); }
    // Unlike setDataRange, this one is not overridden by ColorAxisImpl, so a range given here
    // reaches the inner axis without building a colour scale.
    void setScaleRange(double min, double max) override { target_.setScaleRange(min, max); }
    void setPaintLimits(int crossing1, int crossing2) override { target_.setPaintLimits(crossing1, crossing2); }
    double getTickOffset() const override { return target_.getTickOffset(); }
    double getLabelOffset() const override { return target_.getLabelOffset(); }
    int getIndent() const override { return target_.getIndent(); }
    const char* getFirstLabel() override { return target_.getFirstLabel(); }
    const char* formatAxisLabel(const char* format, double value) override { return target_.formatAxisLabel(format, value); }
    // The argument is an offset along the axis, not a canvas coordinate: ZColor subtracts the
    // bar's origin before it calls this.
    double pixelToValue(double pixel) const override { return target_.pixelToValue(pixel); }
    DoubleArray getTicks(bool all) const override { return target_.getTicks(all); }
    IntArray getTickPixels(bool withMinor) override { return target_.getTickPixels(withMinor); }
    const char* fillLabelFields(ulm::LabelTemplate* labelTemplate, double value) override { return target_.fillLabelFields(labelTemplate, value); }
    // The cast is needed for the same reason as in getLabelTable: without it a const wrapper would
    // run the target's non-const lookup.
    const AxisLabelEntry* getLabelAt(double value) const override { return std::as_const(target_).getLabelAt(value); }
    AxisLabelEntry* getLabelAt(double value) override { return target_.getLabelAt(value); }
    Mark* getMark(int index) override { return target_.getMark(index); }
    // The two output pointers go through untouched, so the target writes straight into the
    // caller's variables, and the result is the target's own.
    int getTickArrays(double** values, char** minorFlags) override { return target_.getTickArrays(values, minorFlags); }
    void updateFromSyncedAxis() override { target_.updateFromSyncedAxis(); }
    // Coordinates of the mark and zone routines are passed on unchanged. Nothing is added for a
    // box or margin that a wrapper may draw, so the caller gives them in the terms the target
    // expects.
    void paintHorizontalMarks(int x, int y, int width, int depthX, int depthY, bool onTop, bool farSide) override { target_.paintHorizontalMarks(x, y, width, depthX, depthY, onTop, farSide); }
    void paintVerticalMarks(int x, int y, int height, int depthX, int depthY, bool onTop, bool farSide) override { target_.paintVerticalMarks(x, y, height, depthX, depthY, onTop, farSide); }
    void paintCircularMarks(int cx, int cy, DoubleArray angles, bool onTop) override { target_.paintCircularMarks(cx, cy, angles, onTop); }
    void paintHorizontalZones(int x, int y, int width, int depthX, int depthY) override { target_.paintHorizontalZones(x, y, width, depthX, depthY); }
    void paintVerticalZones(int x, int y, int height, int depthX, int depthY) override { target_.paintVerticalZones(x, y, height, depthX, depthY); }
    void paintCircularZones(int cx, int cy, DoubleArray angles) override { target_.paintCircularZones(cx, cy, angles); }
    // The extent returned is the target's alone, with nothing added for what a wrapper draws
    // around its axis.
    AxisExtent paint3D(ulm::Scene3D* scene, DrawArea* d, int extraTickLength) override { return target_.paint3D(scene, d, extraTickLength); }
    void paint3DAxisLine(ulm::Scene3D* scene, DrawArea* d) override { target_.paint3DAxisLine(scene, d); }
    void writeJsModel(ulm::JsonWriter* json) override { target_.writeJsModel(json); }
    // ColorAxisImpl overrides this and the four operations below, because they touch state it
    // holds beside the axis. For a wrapper without such state the plain forwards are enough. An
    // override that does not pass the call on leaves the target with its old setting.
    void setWidth(int width) override { target_.setWidth(width); }
    void setLength(int length) override { target_.setLength(length); }
    void setAlignment(int alignment) override { target_.setAlignment(alignment); }
    void setDataRange(double min, double max) override { target_.setDataRange(min, max); }
    void paint(DrawArea* d) override { target_.paint(d); }

private:
    // The target is not owned and must be alive for each forwarded call. A target that is a member
    // of the derived class is destroyed before this base, so no destructor here may use it. The
    // reference is bound once: the class has no copy assignment, and a copy-constructed wrapper
    // would refer to the same target as the original.
    Axis& target_;
};
