// AxisImpl: texts for the label entries that have none yet, through the
// format list or the automatic number precision and date format.
#include <algorithm>

#include "axis/axis_impl.h"
#include "axis/labels/label_auto_format.h"
#include "axis/labels/label_format_chooser.h"
#include "axis/labels/label_text_prefix.h"
#include "axis/labels/tick_label_text.h"
#include "core/text/value_formatter.h"

namespace {

// Puts the formatter's automatic precision back however completion ends.
class AutoPrecisionScope {
public:
    // setAutoPrecision hands back the precision it replaces, which the destructor restores. A null
    // formatter is tolerated: nothing is set and nothing is put back.
    AutoPrecisionScope(ulm::ValueFormatter* f, int p) : f_(f), old_(f ? f->setAutoPrecision(p) : -1) {}
    ~AutoPrecisionScope() {
        if (f_) f_->setAutoPrecision(old_);
    }
    // A copy would restore the old precision a second time, possibly before completion ends.
    AutoPrecisionScope(const AutoPrecisionScope&) = delete;
    AutoPrecisionScope& operator=(const AutoPrecisionScope&) = delete;

private:
    ulm::ValueFormatter* f_;
    int old_;
};

}  // namespace

void AxisImpl::completeLabels() {
    // Filled in step, so values[i] and later chosen[i] belong to entries[i]. The pointers reach
    // into labels, which must keep its entries until the texts are written.
    std::vector<AxisLabelEntry*> entries;
    std::vector<double> values;
    for (auto& [key, e] : labels) {
        if (e.has(AxisLabelEntry::NoLabel) || e.has(AxisLabelEntry::TextFinal) || e.value == NoValue ||
            !containsValue(key))
            continue;
        entries.push_back(&e);
        values.push_back(e.value);
    }
    if (entries.empty()) return;

    // A single value outside the date range makes the whole axis numeric.
    bool dates = std::all_of(values.begin(), values.end(), ulm::isInDateRange);
    AutoPrecisionScope precision(formatter, dates ? -1 : autoLabelPrecision(values, isLogScale()));
    auto giveText = [&](AxisLabelEntry& e, const char* format) {
        // The value -5 arrives as "\-5"; reading the prefix drops the backslash and leaves "-5"
        // without a minor tick flag. A raw text that is empty also loses its tick, while a bare
        // "-" keeps a minor one.
        std::string raw = tickLabelText(formatter, format, e.value, majorTickStep);
        PrefixedLabel label = readLabelPrefix(raw.c_str());
        e.text = std::move(label.text);
        e.flags |= label.flags | AxisLabelEntry::TextFinal | (raw.empty() ? AxisLabelEntry::NoTick : 0);
    };

    if (labelFormats.empty()) {
        const char* format = dates ? autoDateFormat(values, painter, labelFontAngle()) : "@";
        for (AxisLabelEntry* e : entries) giveText(*e, format);
        return;
    }
    std::vector<int32_t> chosen = chooseLabelFormats(labelFormats, values);
    int32_t recordCount = int32_t(labelFormats.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        AxisLabelEntry& e = *entries[i];
        int32_t r = chosen[i];
        if (r == kNoFormat) {
            // TextFinal is set on all three paths, so a later call skips these entries.
            e.flags |= AxisLabelEntry::NoTick | AxisLabelEntry::NoLabel | AxisLabelEntry::TextFinal;
            e.text.clear();
        } else if (r == kBlockedByNeighbour) {
            e.flags |= AxisLabelEntry::MinorTick | AxisLabelEntry::TextFinal;
            e.text.clear();
        } else {
            // Counted from the end of the list, condition records included: of three records the
            // first gives level 2, the last level 0.
            e.level = recordCount - r - 1;
            giveText(e, labelFormats[size_t(r)].text.c_str());
        }
    }
}
