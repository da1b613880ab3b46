// AxisImpl: the mark and zone lists.
#include "axis/axis_impl.h"
#include "axis/marks/mark_impl.h"

// The axis owns the mark, and the returned pointer stays valid when the list grows because the
// list holds pointers, not marks. The text starts in the line colour.
Mark* AxisImpl::addMark(double value, int lineColor, const char* text, const char* font, double fontSize) {
    auto mark = std::unique_ptr<MarkImpl, AxisPainter::MarkDeleter>(new MarkImpl(this, drawArea, value));
    mark->setMarkColor(lineColor, -1, -1);
    mark->setText(text);
    mark->setFontStyle(font, 0);
    mark->setFontSize(fontSize, 0);
    painter.marks.push_back(std::move(mark));
    return painter.marks.back().get();
}

Mark* AxisImpl::getMark(int index) {
    if (index < 0 || size_t(index) >= painter.marks.size()) return nullptr;
    return painter.marks[size_t(index)].get();
}

// Stored as given: the ends are neither ordered nor checked against the axis range.
void AxisImpl::addZone(double startValue, double endValue, int color) {
    zones.push_back({startValue, endValue, color});
}
