/*
 * Prepares an ordinary axis for use along a spoke. The constructor adjusts the inherited label
 * style and turns on automatic scaling, and each mark added later gets the same box as the labels.
 */
#include "axis/polar/radial_axis_impl.h"

#include "axis/angular_axis.h"
#include "axis/marks/mark_impl.h"

namespace {

constexpr int kBoxColor = int(0xffff0000u);   // palette background
constexpr int kBoxEdge = int(0xffff0001u);    // palette foreground
constexpr int kLabelColor = int(0xffff0002u);

}  // namespace

RadialAxisImpl::RadialAxisImpl(BaseChart* chart, DrawArea* drawArea, ulm::ValueFormatter* formatter)
    : AxisImpl(chart, drawArea, formatter) {
    // Labels centred on the spoke, boxed so the grid lines do not cross them.
    AxisPainter& painter = painterRecord();
    painter.labelGap = 0;
    AxisLabelPrototype& s = painter.labelStyle;
    s.setFontSize(8, 0);
    s.setFontColor(kLabelColor);
    s.setFontAngle(0, false);
    s.setAlignment(5);
    s.setBackground(kBoxColor, kBoxEdge, 0);
    // No margins and full zero affinity. They are stored as explicit settings, so a later change
    // of the defaults does not displace them.
    setAutoScale(0, 0, 1);
}

Mark* RadialAxisImpl::addMark(double value, int lineColor, const char* text, const char* font, double fontSize) {
    Mark* m = AxisImpl::addMark(value, lineColor, text, font, fontSize);
    // The cast relies on the base class creating its marks as MarkImpl.
    static_cast<MarkImpl*>(m)->setBackground(kBoxColor, kBoxEdge, 0);
    return m;
}

Axis* createRadialAxis(BaseChart* chart, DrawArea* canvas, ulm::ValueFormatter* formatter) {
    return new RadialAxisImpl(chart, canvas, formatter);
}
