// AxisImpl: an axis whose labels were made into a table lays the table out
// along its line instead of single labels: each value column (row) takes the
// stretch of the axis its value covers.
#include <cstdlib>
#include <vector>

#include "axis/axis_impl.h"
#include "axis/labels/axis_label_placement.h"
#include "axis/labels/label_table_value.h"
#include "chart/base_chart.h"
#include "chart/pwml_table.h"
#include "chart/saturate.h"
#include "chart/text_box.h"
#include "graphics/draw_area.h"

AxisExtent AxisImpl::paintLabelTable(DrawArea* d, bool horizontal) {
    PWMLTable* table = getLabelTable();
    // Measuring texts needs the canvas the legend layout prepares.
    if (d == nullptr && chart != nullptr) chart->layoutLegend();
    const int64_t len = length;
    const int64_t ox = int64_t(painter.x) + painter.offsetX, oy = int64_t(painter.y) + painter.offsetY;
    AxisExtent extent;
    if (horizontal) extendBy(extent, len, 0);
    else extendBy(extent, 0, -len);
    if (d != nullptr && !painter.isColorScale) {
        const int64_t ex = horizontal ? ox + len : ox, ey = horizontal ? oy : oy - len;
        d->line(double(ox), double(oy), double(ex), double(ey), painter.axisColor, painter.axisWidth);
    }

    const int count = horizontal ? table->getColCount() : table->getRowCount();
    auto style = [&](int i) { return horizontal ? table->getColStyle(i) : table->getRowStyle(i); };
    int first = 0;
    double value = 0;
    while (first < count && !labelTableValue(style(first), &value)) ++first;
    std::vector<double> values;
    for (int i = first; i < count && labelTableValue(style(i), &value); ++i) values.push_back(value);

    const double o = getTickOffset();
    // With an offset pointing backward along the axis a cell ends at the
    // next value's tick, not at its own.
    const bool backward = o != 0 && (horizontal ? isInverted() == (o > 0) : isInverted() == (o < 0));
    int64_t previous = horizontal ? 0 : len;
    for (size_t k = 0; k < values.size(); ++k) {
        int64_t p;
        if (!backward) p = getCoor(values[k] + o);
        else if (k + 1 < values.size()) p = getCoor(values[k + 1] + o);
        else p = horizontal ? len : 0;
        const int size = saturateToInt(int64_t(std::llabs(p - previous)));
        if (horizontal) style(first + int(k))->setWidth(size);
        else style(first + int(k))->setHeight(size);
        previous = p;
    }

    table->layout();
    int64_t headers = 0;
    for (int i = 0; i < first; ++i) headers += horizontal ? table->getColWidth(i) : table->getRowHeight(i);
    const int64_t w = painter.axisWidth, tw = table->getWidth(), th = table->getHeight();
    int64_t left = 0, top = 0;  // relative to the origin
    switch (painter.alignment) {
        case 8: left = -headers, top = -(w / 2) - th; break;
        case 6: left = (w - 1) / 2, top = -headers - len; break;
        case 4: left = -(w / 2) - tw, top = -headers - len; break;
        default: left = -headers, top = (w - 1) / 2; break;
    }
    table->setPos(saturateToInt(ox + left), saturateToInt(oy + top), 7);
    if (d != nullptr) table->paint(d);
    // Only the outer side grows: header cells along the line add no thickness.
    switch (painter.alignment) {
        case 8: extendBy(extent, 0, top); break;
        case 6: extendBy(extent, left + tw, 0); break;
        case 4: extendBy(extent, left, 0); break;
        default: extendBy(extent, 0, top + th); break;
    }

    if (painter.title.getText()[0] != 0) {
        if (horizontal) placeTitleHorizontal(d, extent);
        else placeTitleVertical(d, extent);
    }
    return extent;
}
