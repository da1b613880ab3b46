// AxisImpl: construction, the stored settings and the operations whose
// subsystems are still to come (they answer their empty value).
#include "axis/axis_impl.h"

#include <algorithm>
#include <cstdint>

// Creates axes and implements the simple setters and getters of AxisImpl. Appearance and position
// go to the painter record, rounding and the smallest tick increment to the automatic scale
// settings, and length, margins and offsets to the axis itself. The setters only store values and
// start no layout or painting, so a change shows when a later pass reads it.
Axis* createAxis(BaseChart* chart, DrawArea* drawArea, ulm::ValueFormatter* formatter) {
    return new AxisImpl(chart, drawArea, formatter);
}

// The three pointers are borrowed: the axis stores them and its destructor frees none of them. All
// other settings start from the defaults in the class.
AxisImpl::AxisImpl(BaseChart* chart, DrawArea* drawArea, ulm::ValueFormatter* formatter)
    : drawArea(drawArea), chart(chart), formatter(formatter), painter(drawArea) {}

AxisImpl::~AxisImpl() = default;

// Valid only for an axis made with new, as createAxis does; no member may be touched after this.
void AxisImpl::destroy() { delete this; }

BaseChart* AxisImpl::getChart() { return chart; }

// Painter record.
void AxisImpl::setLabelGap(int gap) { painter.labelGap = gap; }
void AxisImpl::setTickLength2(int majorLength, int minorLength) {
    painter.majorTickLength = majorLength;
    painter.minorTickLength = minorLength;
}
void AxisImpl::setTickLength(int majorLength) { painter.setTickLength(majorLength); }
void AxisImpl::setTickWidth(int majorWidth, int minorWidth) {
    painter.majorTickWidth = majorWidth;
    painter.minorTickWidth = minorWidth;
}
void AxisImpl::setTickColor(int majorColor, int minorColor) {
    painter.majorTickColor = majorColor;
    painter.minorTickColor = minorColor;
}
void AxisImpl::setWidth(int width) { painter.axisWidth = width; }
int AxisImpl::getWidth() { return painter.axisWidth; }
void AxisImpl::setAngle(double angle) { painter.angle = reduceAngle(angle); }
void AxisImpl::setPos(int x, int y, int z) {
    painter.x = x;
    painter.y = y;
    painter.z = z;
}
void AxisImpl::setAlignment(int alignment) { painter.alignment = alignment; }
// Kept apart from the position, so a later setPos leaves the offset in force, and a second call
// replaces the offset instead of adding to it.
void AxisImpl::setOffset(int x, int y) {
    painter.offsetX = x;
    painter.offsetY = y;
}
void AxisImpl::setUsed(bool used) { painter.used = used; }
void AxisImpl::setPaintLimits(int crossing1, int crossing2) {
    painter.crossing1 = crossing1;
    painter.crossing2 = crossing2;
}
// The sum is formed in 64 bits and then clamped, since an int sum could overflow: 2147483647 with
// an offset of 10 stays 2147483647.
int AxisImpl::getX() const { return int(std::clamp<int64_t>(int64_t(painter.x) + painter.offsetX, INT32_MIN, INT32_MAX)); }
int AxisImpl::getY() const { return int(std::clamp<int64_t>(int64_t(painter.y) + painter.offsetY, INT32_MIN, INT32_MAX)); }
int AxisImpl::getAlignment() const { return painter.alignment; }
int AxisImpl::getPosition() const { return painter.alignment; }
bool AxisImpl::isVertical() const { return painter.isVertical(); }

// The size of the alignment code picks the axis of the direction and its sign picks the way. Code
// 2 gives {-1, 0, 0}, code -2 gives {1, 0, 0} and code 3 gives {0, 0, -1}. Codes outside 1 to 4 in
// size give the zero vector.
AxisImpl::Vector3 AxisImpl::tickDirection3D() const {
    int c = painter.alignment;
    double sign = c < 0 ? -1 : 1;
    switch (c < 0 ? -c : c) {
        // The sign of the code plays no part here: ticks point to -1 when the axis lies at y 0 and
        // to 1 otherwise.
        case 1:
        case 4:
            return {0, painter.y == 0 ? -1.0 : 1.0, 0};
        case 2:
            return {-sign, 0, 0};
        case 3:
            return {0, 0, -sign};
        default:
            return {0, 0, 0};
    }
}

// Scale model settings.
void AxisImpl::setLength(int length) { this->length = length; }
int AxisImpl::getLength() const { return length; }
void AxisImpl::setMargin(int farMargin) { this->farMargin = farMargin; }
void AxisImpl::setMargin(int farMargin, int nearMargin) {
    this->farMargin = farMargin;
    this->nearMargin = nearMargin;
}
// Replaces the initial -1, and this setter cannot bring the automatic state back.
void AxisImpl::setIndent(bool indent) { this->indent = indent ? 1 : 0; }
int AxisImpl::getIndent() const { return indent; }
void AxisImpl::setTickOffset(double offset) { tickOffset = offset; }
void AxisImpl::setLabelOffset(double offset) { labelOffset = offset; }
void AxisImpl::setRounding(bool roundMin, bool roundMax) {
    autoScale.roundMin = roundMin ? 1 : 0;
    autoScale.roundMax = roundMax ? 1 : 0;
}
void AxisImpl::setTickDensity(int majorSpacing, int minorSpacing) {
    majorTickSpacing = majorSpacing;
    minorTickSpacing = minorSpacing;
}
void AxisImpl::setReverse(bool reverse) { reversed = reverse; }
void AxisImpl::setMinTickInc(double inc) { autoScale.minTickInc = inc; }
// The stored type is left alone, as this is a const query; only the answer changes. A Synced axis
// (6) whose source is gone answers 0, while a fixed type is returned without looking for a source.
int AxisImpl::getScaleType() const {
    // A source that died detached this axis, even before the next layout.
    if ((scaleType == Synced || scaleType == Copied) && !liveSyncSource()) return NeverSet;
    return scaleType;
}
int AxisImpl::getScaleKind() const { return autoScale.kind; }

bool AxisImpl::isUsed() {
    return painter.used || !labels.empty() || painter.title.getText()[0] != 0;
}

double AxisImpl::labelFontAngle() const { return painter.labelStyle.getFontAngle(); }

// Label style and title.
TextBox* AxisImpl::setLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) {
    AxisLabelPrototype& s = painter.labelStyle;
    s.setFontStyle(font, 0);
    s.setFontSize(fontSize, 0);
    s.setFontColor(fontColor);
    s.setFontAngle(fontAngle, false);
    // Points into this axis, so the caller must not delete it and must drop it when the axis dies.
    return &s;
}

TextBox* AxisImpl::setTitle(const char* text, const char* font, double fontSize, int fontColor) {
    AxisTitle& t = painter.title;
    t.setText(text);
    t.setFontStyle(ulm::isEmptyText(font) ? "bold" : font, 0);
    t.setFontSize(fontSize, 0);
    t.setFontColor(fontColor);
    return &t;
}

void AxisImpl::setTitlePos(int alignment, int titleGap) {
    painter.title.setAlignment(alignment);
    painter.titleGap = titleGap;
}

// A value of -1 makes the title follow the label colour and the major ticks follow the axis
// colour. It is resolved at once, so a label colour set later does not reach the title.
void AxisImpl::setColors(int axisColor, int labelColor, int titleColor, int tickColor) {
    painter.axisColor = axisColor;
    painter.labelStyle.setFontColor(labelColor);
    painter.title.setFontColor(titleColor == -1 ? labelColor : titleColor);
    // The minor tick colour is not touched; setTickColor sets it.
    painter.majorTickColor = tickColor == -1 ? axisColor : tickColor;
}
