/*
 * Keeps a mark's colours, visibility and label placement in step, and asks the axis for anything
 * that depends on its scale. Range and pixel are computed at each call, so they follow later
 * changes of value or axis.
 */
#include "axis/marks/mark_impl.h"

#include "axis/axis.h"
#include "axis/paint/axis_painter.h"

namespace {
constexpr int kTransparent = int(0xff000000u);
}

MarkImpl::MarkImpl(Axis* axis, DrawArea* canvas, double value)
    : TextBoxImpl2(canvas), axis_(axis), value_(value) {
    // Matches onAxis_, which starts out true.
    TextBoxImpl2::setAlignment(-1);
}

void MarkImpl::setMarkColor(int lineColor, int textColor, int tickColor) {
    lineColor_ = lineColor;
    setFontColor(textColor == -1 ? lineColor : textColor);
    tickColor_ = tickColor == -1 ? lineColor : tickColor;
}

bool MarkImpl::isVisible() const { return lineWidth_ > 0 && lineColor_ != kTransparent; }

bool MarkImpl::isInAxisRange() const { return axis_->containsValue(value_); }

void MarkImpl::setAlignment(int alignment) {
    TextBoxImpl2::setAlignment(alignment);
    // Any explicit alignment takes the label off the axis; -1 brings it back.
    onAxis_ = alignment == -1;
}

const char* MarkImpl::getImageCoor(int offsetX, int offsetY) {
    if (isInAxisRange()) return TextBoxImpl2::getImageCoor(offsetX, offsetY);
    // A mark off its axis draws nothing, so it has no area.
    imageCoor_.clear();
    return imageCoor_.c_str();
}

double MarkImpl::getYAt(double) {
    alternate = false;
    const int p = axis_->getCoor(value_);
    // On a vertical axis of length 200, a coordinate of 50 becomes 150 from the top.
    return axis_->isVertical() ? double(axis_->getLength()) - p : double(p);
}

// Defined where MarkImpl is complete, as delete needs its destructor.
void AxisPainter::MarkDeleter::operator()(MarkImpl* mark) const { delete mark; }
