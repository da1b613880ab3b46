// ColorAxisImpl: the Axis operations that the inner axis answers unchanged.
#include "axis/color/color_axis_impl.h"

// Passes each call to the inner axis with the same arguments and hands back its answer, so scale,
// ticks, labels and marks live there and not in this class. What this class adds, the colour
// scale, the box and the cached axis rectangle, is left alone by these methods. Paint therefore
// drops the rectangle before it measures, and setDataRange is the step that turns the inner axis's
// ticks into colours. Operations that need more than a plain hand-over, such as setWidth or
// setLength, are not among these.
TextBox* ColorAxisImpl::setLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) { return axis.setLabelStyle(font, fontSize, fontColor, fontAngle); }
void ColorAxisImpl::setLabelFormat(const char* format) { axis.setLabelFormat(format); }
const char* ColorAxisImpl::getFormattedLabel(double value, const char* format) const { return axis.getFormattedLabel(value, format); }
void ColorAxisImpl::setLabelGap(int gap) { axis.setLabelGap(gap); }
void ColorAxisImpl::setMultiFormat2(int filter, const char* format, int labelSpan, bool promoteFirst) { axis.setMultiFormat2(filter, format, labelSpan, promoteFirst); }
void ColorAxisImpl::setMultiFormat(int filter1, const char* format1, int filter2, const char* format2, int labelSpan, bool promoteFirst) { axis.setMultiFormat(filter1, format1, filter2, format2, labelSpan, promoteFirst); }
void ColorAxisImpl::setFormatCondition(const char* condition, double operand) { axis.setFormatCondition(condition, operand); }
// The returned text box comes straight from the inner axis, so later changes to it bypass this
// class. Paint picks them up because it measures afresh.
TextBox* ColorAxisImpl::setTitle(const char* text, const char* font, double fontSize, int fontColor) { return axis.setTitle(text, font, fontSize, fontColor); }
void ColorAxisImpl::setTitlePos(int alignment, int titleGap) { axis.setTitlePos(alignment, titleGap); }
void ColorAxisImpl::setColors(int axisColor, int labelColor, int titleColor, int tickColor) { axis.setColors(axisColor, labelColor, titleColor, tickColor); }
// setWidth overwrites both lengths with the bar width, so other lengths have to be set after it.
void ColorAxisImpl::setTickLength2(int majorLength, int minorLength) { axis.setTickLength2(majorLength, minorLength); }
void ColorAxisImpl::setTickLength(int majorLength) { axis.setTickLength(majorLength); }
void ColorAxisImpl::setTickWidth(int majorWidth, int minorWidth) { axis.setTickWidth(majorWidth, minorWidth); }
void ColorAxisImpl::setTickColor(int majorColor, int minorColor) { axis.setTickColor(majorColor, minorColor); }
void ColorAxisImpl::setAngle(double angle) { axis.setAngle(angle); }
// This is a margin of the inner axis itself; the space between axis and box edge is set by
// setBoxMargin2.
void ColorAxisImpl::setMargin(int farMargin) { axis.setMargin(farMargin); }
void ColorAxisImpl::setMargin(int farMargin, int nearMargin) { axis.setMargin(farMargin, nearMargin); }
void ColorAxisImpl::setIndent(bool indent) { axis.setIndent(indent); }
void ColorAxisImpl::setTickOffset(double offset) { axis.setTickOffset(offset); }
void ColorAxisImpl::setLabelOffset(double offset) { axis.setLabelOffset(offset); }
// The coordinate is the inner axis's own, not the corner of the box. Paint sets it from the
// computed origin.
int ColorAxisImpl::getX() const { return axis.getX(); }
int ColorAxisImpl::getY() const { return axis.getY(); }
// The side the inner axis uses, which also decides where the wider automatic box margin goes. The
// alignment given to setAxisPos is a separate value that anchors the whole box.
int ColorAxisImpl::getAlignment() const { return axis.getAlignment(); }
void ColorAxisImpl::setAutoScale(double topExtension, double bottomExtension, double zeroAffinity) { axis.setAutoScale(topExtension, bottomExtension, zeroAffinity); }
void ColorAxisImpl::setRounding(bool roundMin, bool roundMax) { axis.setRounding(roundMin, roundMax); }
// Belongs before setDataRange, which reads both spacings and may raise them so that ticks are no
// closer than one colour level. With a length of 320 and no level count, a major spacing of 10
// becomes 20.
void ColorAxisImpl::setTickDensity(int majorSpacing, int minorSpacing) { axis.setTickDensity(majorSpacing, minorSpacing); }
void ColorAxisImpl::setReverse(bool reverse) { axis.setReverse(reverse); }
void ColorAxisImpl::setMinTickInc(double inc) { axis.setMinTickInc(inc); }
TextBox* ColorAxisImpl::setLabels2(DoubleArray values, const char* format) { return axis.setLabels2(values, format); }
TextBox* ColorAxisImpl::setLabels(StringArray texts) { return axis.setLabels(texts); }
TextBox* ColorAxisImpl::setLabels(int count, const char* const* texts) { return axis.setLabels(count, texts); }
// The pointer is passed on as it is, null included, so callers have to test it.
PWMLTable* ColorAxisImpl::makeLabelTable() { return axis.makeLabelTable(); }
PWMLTable* ColorAxisImpl::getLabelTable() const { return axis.getLabelTable(); }
PWMLTable* ColorAxisImpl::getLabelTable() { return axis.getLabelTable(); }
void ColorAxisImpl::setLabelStep(int step, int minorStep, int offset, int minorOffset) { axis.setLabelStep(step, minorStep, offset, minorOffset); }
// Colour boundaries are copied from the ticks in setDataRange. A scale set here reaches the
// colours with the next call of that method, so set the scale first.
void ColorAxisImpl::setLinearScale(double lower, double upper, double majorTickInc, double minorTickInc) { axis.setLinearScale(lower, upper, majorTickInc, minorTickInc); }
void ColorAxisImpl::setLinearScale2(double lower, double upper, StringArray labels) { axis.setLinearScale2(lower, upper, labels); }
void ColorAxisImpl::setLinearScale3(const char* format) { axis.setLinearScale3(format); }
void ColorAxisImpl::setLogScale(double lower, double upper, double majorTickInc, double minorTickInc) { axis.setLogScale(lower, upper, majorTickInc, minorTickInc); }
void ColorAxisImpl::setLogScale2(double lower, double upper, StringArray labels) { axis.setLogScale2(lower, upper, labels); }
void ColorAxisImpl::setLogScale3(const char* format) { axis.setLogScale3(format); }
void ColorAxisImpl::setLogScale(bool logarithmic) { axis.setLogScale(logarithmic); }
void ColorAxisImpl::setDateScale(double lower, double upper, double majorTickInc, double minorTickInc) { axis.setDateScale(lower, upper, majorTickInc, minorTickInc); }
void ColorAxisImpl::setDateScale2(double lower, double upper, StringArray labels) { axis.setDateScale2(lower, upper, labels); }
void ColorAxisImpl::setDateScale3(const char* format) { axis.setDateScale3(format); }
// Changes the inner axis only; the colour scale keeps the boundaries it was last built with.
void ColorAxisImpl::syncAxis(const Axis* source, double slope, double intercept) { axis.syncAxis(source, slope, intercept); }
void ColorAxisImpl::copyAxis(const Axis* source) { axis.copyAxis(source); }
// An added label can widen the axis. The cached rectangle is not dropped here; paint does that
// before it lays out the box.
void ColorAxisImpl::addLabel(double position, const char* text) { axis.addLabel(position, text); }
Mark* ColorAxisImpl::addMark(double value, int lineColor, const char* text, const char* font, double fontSize) { return axis.addMark(value, lineColor, text, font, fontSize); }
void ColorAxisImpl::addZone(double startValue, double endValue, int color) { axis.addZone(startValue, endValue, color); }
int ColorAxisImpl::getCoor(double value) const { return axis.getCoor(value); }
// With a compact axis this can differ from the length last set, because setDataRange recomputes it
// from the tick count.
int ColorAxisImpl::getLength() const { return axis.getLength(); }
double ColorAxisImpl::getMinValue() const { return axis.getMinValue(); }
double ColorAxisImpl::getMaxValue() const { return axis.getMaxValue(); }
// This is the list, without the flag of the other overload, that setDataRange copies into the
// colour scale.
DoubleArray ColorAxisImpl::getTicks() const { return axis.getTicks(); }
const char* ColorAxisImpl::getLabel(double value) const { return axis.getLabel(value); }
const char* ColorAxisImpl::getAxisImageMap(int noOfSegments, int mapWidth, const char* url, const char* queryFormat, const char* extraAttr, int offsetX, int offsetY) const { return axis.getAxisImageMap(noOfSegments, mapWidth, url, queryFormat, extraAttr, offsetX, offsetY); }
// Paint is what moves the inner axis to its final place, so coordinates taken before the first
// paint do not yet reflect the box layout.
const char* ColorAxisImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX, int offsetY) const { return axis.getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY); }
BaseChart* ColorAxisImpl::getChart() { return axis.getChart(); }
// Paint replaces this position with the origin it derives from setAxisPos, so the place of the
// painted axis is chosen there.
void ColorAxisImpl::setPos(int x, int y, int z) { axis.setPos(x, y, z); }
// Paint adds the painter's offsets to the bar's starting corner, which keeps the bar lined up with
// the axis line.
void ColorAxisImpl::setOffset(int x, int y) { axis.setOffset(x, y); }
bool ColorAxisImpl::containsValue(double value) const { return axis.containsValue(value); }
// Separate from hasData, which setDataRange sets and which decides whether the bar is drawn.
bool ColorAxisImpl::isUsed() { return axis.isUsed(); }
// setWidth compares against this value to decide whether the cached rectangle still holds.
int ColorAxisImpl::getWidth() { return axis.getWidth(); }
double ColorAxisImpl::valueToPixel(double value) const { return axis.valueToPixel(value); }
bool ColorAxisImpl::isInverted() const { return axis.isInverted(); }
bool ColorAxisImpl::isVertical() const { return axis.isVertical(); }
int ColorAxisImpl::getPosition() const { return axis.getPosition(); }
// Covers the inner axis alone; getBoxWidth and getBoxHeight are the queries that include the box
// margins.
int ColorAxisImpl::getThickness() { return axis.getThickness(); }
bool ColorAxisImpl::isLogScale() const { return axis.isLogScale(); }
double ColorAxisImpl::getEdgeTickValue() const { return axis.getEdgeTickValue(); }
double ColorAxisImpl::valueToRatio(double value) const { return axis.valueToRatio(value); }
double ColorAxisImpl::ratioToValue(double ratio) const { return axis.ratioToValue(ratio); }
int ColorAxisImpl::getScaleType() const { return axis.getScaleType(); }
int ColorAxisImpl::getScaleKind() const { return axis.getScaleKind(); }
int ColorAxisImpl::getEffectiveScaleType() const { return axis.getEffectiveScaleType(); }
void ColorAxisImpl::setUsed(bool used) { axis.setUsed(used); }
void ColorAxisImpl::setAutoScaleDefaults(double topExtension, double bottomExtension, double zeroAffinity) { axis.setAutoScaleDefaults(topExtension, bottomExtension, zeroAffinity); }
// Unlike setDataRange this neither rebuilds the colour scale nor sets hasData.
void ColorAxisImpl::setScaleRange(double min, double max) { axis.setScaleRange(min, max); }
void ColorAxisImpl::setPaintLimits(int crossing1, int crossing2) { axis.setPaintLimits(crossing1, crossing2); }
double ColorAxisImpl::getTickOffset() const { return axis.getTickOffset(); }
double ColorAxisImpl::getLabelOffset() const { return axis.getLabelOffset(); }
int ColorAxisImpl::getIndent() const { return axis.getIndent(); }
const char* ColorAxisImpl::getFirstLabel() { return axis.getFirstLabel(); }
const char* ColorAxisImpl::formatAxisLabel(const char* format, double value) { return axis.formatAxisLabel(format, value); }
double ColorAxisImpl::pixelToValue(double pixel) const { return axis.pixelToValue(pixel); }
DoubleArray ColorAxisImpl::getTicks(bool all) const { return axis.getTicks(all); }
IntArray ColorAxisImpl::getTickPixels(bool withMinor) { return axis.getTickPixels(withMinor); }
const char* ColorAxisImpl::fillLabelFields(ulm::LabelTemplate* labelTemplate, double value) { return axis.fillLabelFields(labelTemplate, value); }
// Being const, this reaches the const overload of the inner axis, and the version below the
// modifiable one. Both are needed to keep read-only callers from changing entries.
const AxisLabelEntry* ColorAxisImpl::getLabelAt(double value) const { return axis.getLabelAt(value); }
AxisLabelEntry* ColorAxisImpl::getLabelAt(double value) { return axis.getLabelAt(value); }
Mark* ColorAxisImpl::getMark(int index) { return axis.getMark(index); }
int ColorAxisImpl::getTickArrays(double** values, char** minorFlags) { return axis.getTickArrays(values, minorFlags); }
void ColorAxisImpl::updateFromSyncedAxis() { axis.updateFromSyncedAxis(); }
// Not called by this class's own paint, which leaves everything after the bar to the inner axis's
// paint.
void ColorAxisImpl::paintHorizontalMarks(int x, int y, int width, int depthX, int depthY, bool onTop, bool farSide) { axis.paintHorizontalMarks(x, y, width, depthX, depthY, onTop, farSide); }
void ColorAxisImpl::paintVerticalMarks(int x, int y, int height, int depthX, int depthY, bool onTop, bool farSide) { axis.paintVerticalMarks(x, y, height, depthX, depthY, onTop, farSide); }
void ColorAxisImpl::paintCircularMarks(int cx, int cy, DoubleArray angles, bool onTop) { axis.paintCircularMarks(cx, cy, angles, onTop); }
void ColorAxisImpl::paintHorizontalZones(int x, int y, int width, int depthX, int depthY) { axis.paintHorizontalZones(x, y, width, depthX, depthY); }
void ColorAxisImpl::paintVerticalZones(int x, int y, int height, int depthX, int depthY) { axis.paintVerticalZones(x, y, height, depthX, depthY); }
void ColorAxisImpl::paintCircularZones(int cx, int cy, DoubleArray angles) { axis.paintCircularZones(cx, cy, angles); }
// Goes straight to the inner axis, so the box and colour bar that paint adds take no part here.
AxisExtent ColorAxisImpl::paint3D(ulm::Scene3D* scene, DrawArea* d, int extraTickLength) { return axis.paint3D(scene, d, extraTickLength); }
void ColorAxisImpl::paint3DAxisLine(ulm::Scene3D* scene, DrawArea* d) { axis.paint3DAxisLine(scene, d); }
// Settings held by this class, such as the gradient colours, are not handed to the inner axis and
// so are not part of what it writes.
void ColorAxisImpl::writeJsModel(ulm::JsonWriter* json) { axis.writeJsModel(json); }
