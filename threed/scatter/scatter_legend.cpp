/*
 * Builds a legend key from a scatter group: the chart fills the text template from the group's
 * index, and sets the group's representative colour just before the symbol is painted.
 */
#include "threed/scatter/scatter_legend.h"

#include "chart/saturate.h"
#include "core/text/label_template.h"
#include "threed/scatter/three_d_scatter_chart_impl.h"
#include "threed/scatter/three_d_scatter_group_impl.h"

// A null format counts as empty. The returned text belongs to this object and lasts until the next
// call.
const char* ThreeDScatterGroupLegend::getText(const char* format, int escapeFlags) {
    const ulm::LabelTemplate parsed(format ? format : "", escapeFlags);
    text_ = chart_->fillPointTemplate(parsed, group_->index, 0, 0, 0, 0);
    return text_.c_str();
}

void ResizedSymbol::draw(DrawArea* canvas, int32_t x, int32_t y) {
    chart_->setRepresentativeColor(*group_);
    // Moves from the box's corner to its centre, adding in 64 bits so that extreme positions
    // saturate instead of overflowing.
    group_->symbol.paint(canvas, saturateToInt(int64_t(x) + width_ / 2), saturateToInt(int64_t(y) + height_ / 2), width_,
                         height_);
}
