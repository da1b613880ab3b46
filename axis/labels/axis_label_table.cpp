// AxisImpl: the label table, a grid of label texts that the painter lays
// out in place of the labels.
#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "axis/axis_impl.h"
#include "chart/pwml_table_impl.h"
#include "chart/text_box.h"
#include "core/text/number_text.h"

namespace {

// The style text that tags a row or column with its tick value; the same
// under every process locale (a host may call setlocale).
std::string valueTag(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "*!%20g", value);
    return ulm::normalizeDecimalPoint(text);
}

}  // namespace

void AxisImpl::LabelTableDeleter::operator()(PWMLTable* table) const { table->destroy(); }

PWMLTable* AxisImpl::makeLabelTable() {
    setIndent(true);
    setTickOffset(0.5);
    completeLabels();
    DoubleArray ticks = getTicks();
    std::vector<std::pair<double, std::string>> taken;
    double labelShift = getLabelOffset();
    for (int32_t i = 0; i < ticks.len; ++i) {
        const AxisLabelEntry* e = getLabelAt(ticks[i]);
        if (!e || e->has(AxisLabelEntry::NoLabel) || e->text.empty() || !containsValue(ticks[i] + labelShift))
            continue;
        taken.emplace_back(ticks[i], e->text);
    }
    labelTable.reset();
    int k = int(taken.size());
    bool vertical = isVertical();
    // Tables read top down and left to right: a vertical axis lists its
    // largest value first unless it runs downward.
    bool descending = vertical != isInverted();
    if (descending) std::reverse(taken.begin(), taken.end());
    labelTable.reset(PWMLTableImpl::create(drawArea, vertical ? 1 : k, vertical ? k : 1));
    if (!labelTable) return nullptr;
    PWMLTable* t = labelTable.get();
    (vertical ? t->getColStyle(0) : t->getRowStyle(0))->setText("*!0");
    for (int i = 0; i < k; ++i) {
        std::string tag = valueTag(taken[size_t(i)].first);
        if (vertical) {
            t->setText(0, i, taken[size_t(i)].second.c_str());
            t->getRowStyle(i)->setText(tag.c_str());
        } else {
            t->setText(i, 0, taken[size_t(i)].second.c_str());
            t->getColStyle(i)->setText(tag.c_str());
        }
    }
    return t;
}

PWMLTable* AxisImpl::getLabelTable() const { return labelTable.get(); }
PWMLTable* AxisImpl::getLabelTable() { return labelTable.get(); }
