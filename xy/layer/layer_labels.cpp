// Data labels and the label fields a layer offers to its templates.
#include <cmath>
#include <cstring>
#include <string>

#include "axis/axis.h"
#include "chart/saturate.h"
#include "core/text/label_template.h"
#include "core/text/value_formatter.h"
#include "xy/layer/layer_impl.h"
#include "xy/xy_chart.h"

namespace {

constexpr int kTransparent = int(0xff000000u);
constexpr int kAcceptAmpersandFields = 4;
const char* const kUndefined = "[undef]";

// The values at one index over a range of data sets.
struct Sums {
    double sum = 0;   // of the values present
    int present = 0;  // values that are not NoValue
    int nonZero = 0;  // present values other than 0
    int zeros = 0;    // present values equal to 0
};

// A missing value leaves all the counters alone, so present is the sum of nonZero and zeros. The
// absolute flag changes only the sum.
void addTo(Sums& s, double v, bool absolute) {
    if (v == NoValue) return;
    s.sum += absolute ? std::fabs(v) : v;
    ++s.present;
    if (v == 0) ++s.zeros;
    else ++s.nonZero;
}

// 100 / (number of zero values), or a share of them, for a group summing to
// zero; "[undef]" when a non-zero value cancels out.
bool zeroSumPercent(const Sums& group, double zerosTaken, double& percent) {
    // Values such as 5 and -5 add up to zero without being zero, so no share can be given and
    // percent is left unset.
    if (group.nonZero > 0) return false;
    // One zero taken out of four gives 25. A group with no values at all counts as 100.
    percent = group.zeros > 0 ? zerosTaken * 100 / group.zeros : 100;
    return true;
}

}  // namespace

// Finds the style by falling back from the most specific one: the custom style of the point, the
// data set's own style if it has a visible colour, then the layer's style. A negative dataSet asks
// for an aggregate label (-1) or a group label (-2 - group). The result is the stored style and
// not a copy, and the lookup may fill in its text and alignment.
TextBoxImpl* LayerImpl::getDataLabelBox(int dataSet, int i) {
    TextBoxImpl* style = customLabel(dataSet, i);
    if (!style && dataSet >= 0) {
        DataSetImpl* ds = dataSet < getDataSetCount() ? dataSets_[size_t(dataSet)].get() : nullptr;
        if (ds && ds->labelStyle().getFontColor() != kTransparent) {
            // A data set style with a colour but no text takes over the layer's format. It is
            // stored there, so a later change of the layer's format no longer reaches this data
            // set.
            if (!*ds->labelStyle().getText()) ds->labelStyle().setText(dataLabelStyle_.getText());
            style = &ds->labelStyle();
        } else {
            style = &dataLabelStyle_;
        }
    } else if (!style) {
        // A group label without a style of its own falls back on the
        // aggregate label of its x position.
        style = customLabel(-1, i);
        if (!style) style = &aggregateLabelStyle_;
    }
    // Above the anchor, or right of it when x runs vertically.
    if (style->getAlignment() == -1) style->setAlignment(swapXY_ ? 4 : 2);
    // Transparent means the labels are off. The null result makes drawLabel do nothing.
    return style->getFontColor() == kTransparent ? nullptr : style;
}

std::string LayerImpl::getDefaultLabelFormat() {
    return combineMethod() == 4 ? "{percent}%" : "{value}";
}

std::string LayerImpl::formatLabelField(const char* templateText, int dataSet, int i, double value,
                                        int escapeFlags) {
    // All fields are replaced before the expressions are evaluated, since the arithmetic works on
    // the numbers put in by substituteField.
    ulm::LabelTemplate t(templateText, escapeFlags);
    while (const char* field = t.nextField()) substituteField(&t, field, dataSet, i, value);
    const char* text = t.evaluateTemplateExpressions(formatter_);
    return text ? text : "";
}

void LayerImpl::formatLabelTemplate(ulm::LabelTemplate* labelTemplate, int dataSet) {
    if (!labelTemplate) return;
    // A legend text belongs to no single point, so it passes index -1 and value 0. The fields that
    // need a point are then passed over in substituteField.
    while (const char* field = labelTemplate->nextField())
        substituteField(labelTemplate, field, dataSet, -1, 0);
    labelTemplate->evaluateTemplateExpressions(formatter_);
}

double LayerImpl::grandTotal() {
    // The total is summed on first use and kept until groupTotal_ is NoValue again. Code that
    // changes values or the combine method has to reset it, or "gpercent" divides by the old
    // total. Method 4 sums absolute values, to match the numerator used there.
    if (groupTotal_ == NoValue) {
        Sums all;
        for (const auto& ds : dataSets_)
            for (int i = 0; i < ds->valueCount(); ++i) addTo(all, ds->getValue(i), combineMethod() == 4);
        groupTotal_ = all.sum;
    }
    return groupTotal_;
}

// The first matching name wins and returns, so the order of the tests matters: fields of a data
// set come before those of a point, then the group and layer fields, and last the extra fields. A
// name that is skipped because its data set or index is out of range can still be matched further
// down.
void LayerImpl::substituteField(ulm::LabelTemplate* t, const char* field, int dataSet, int i,
                                double value) {
    const std::string name = field ? field : "";
    const std::string format = t->getFieldFormat();
    const bool absolute = combineMethod() == 4;
    auto number = [&](double v, const char* spec) {
        // A missing value becomes empty text, which lets callers pass NoValue on without a test of
        // their own.
        t->replaceField(v == NoValue ? "" : ulm::formatValueSpec(formatter_, spec, v));
    };
    auto plain = [&](double v) { number(v, format.c_str()); };
    // Percentages default to two decimals, also inside an arithmetic field.
    auto percent = [&](double v) {
        std::string spec = format;
        if (spec.empty() || spec == "\x01") spec += "2";
        number(v, spec.c_str());
    };

    const int count = getDataSetCount();
    const bool inDataSets = dataSet >= 0 && dataSet < count;
    // Undoes the coding of addCustomGroupLabel: -3 stands for group 1, because -2 + 3 is 1, and -1
    // stays -1, which inGroup takes as all data sets. The subtraction is done in 64 bits because a
    // large dataSet would overflow an int.
    const int64_t group = inDataSets ? dataSets_[size_t(dataSet)]->getGroup() : -2 - int64_t(dataSet);
    auto inGroup = [&](const DataSetImpl& ds) { return group == -1 || ds.getGroup() == group; };
    // Sums the group's values at index i up to and including data set upTo; count - 1 takes in the
    // whole group.
    auto groupSums = [&](int upTo) {
        Sums s;
        for (int k = 0; k < count && k <= upTo; ++k)
            if (inGroup(*dataSets_[size_t(k)])) addTo(s, dataSets_[size_t(k)]->getValue(i), absolute);
        return s;
    };

    // This is the number handed in by the caller, which need not be a stored value. An indexed
    // name such as "value2" reads data set 2 at the same point instead.
    if (name == "value") return plain(value);
    if (const int n = ulm::parseIndexedName(field, "value"); n >= 0) return plain(getValue(n, i));
    if (inDataSets) {
        if (name == "dataSet") return plain(dataSet);
        if (name == "dataSetName") {
            t->replaceField(dataSets_[size_t(dataSet)]->getDataName());
            return;
        }
    }
    if (inDataSets && i >= 0) {
        // Adds up the group from its first data set through this one. With 10, 30 and 60 the
        // second data set gets 40, and "accPercent" gives it 40 as well.
        if (name == "accValue") return plain(groupSums(dataSet).sum);
        if (name == "accPercent") {
            const Sums whole = groupSums(count - 1), upTo = groupSums(dataSet);
            if (whole.sum != 0) return percent(upTo.sum * 100 / whole.sum);
            double p = 0;
            // When the whole is zero, each zero value gets an equal share: the second of four
            // zeros shows 50.
            if (!zeroSumPercent(whole, upTo.zeros, p)) {
                t->replaceField(kUndefined);
                return;
            }
            return percent(p);
        }
    }
    if (i >= 0) {
        if (name == "x") return plain(getXPosition(i));
        if (name == "dataItem") return plain(i);
        if (name == "xLabel" || name == "x2Label") {
            Axis* axis = !chart_ ? nullptr : name == "xLabel" ? chart_->xAxis() : chart_->xAxis2();
            const double x = getXPosition(i);
            if (!axis || x == NoValue) {
                t->replaceField("");
                return;
            }
            t->replaceField(axis->formatAxisLabel(format.c_str(), x));
            return;
        }
        if (name == "totalValue") return plain(groupSums(count - 1).sum);
        if (name == "percent") {
            if (value == NoValue) return plain(NoValue);
            const Sums whole = groupSums(count - 1);
            const double v = absolute ? std::fabs(value) : value;
            if (whole.sum != 0) return percent(v * 100 / whole.sum);
            double p = 0;
            // In a group of zeros a single data set takes one share, so one of four shows 25,
            // while an aggregate or group label takes them all and shows 100. A value other than 0
            // has no percentage of a zero sum.
            if (value != 0 || !zeroSumPercent(whole, dataSet >= 0 ? 1 : whole.zeros, p)) {
                t->replaceField(kUndefined);
                return;
            }
            return percent(p);
        }
        if (name == "gpercent") {
            if (value == NoValue) return plain(NoValue);
            const double total = grandTotal();
            // Unlike "percent", a zero grand total is not shared out among zero values.
            if (total == 0) {
                t->replaceField(kUndefined);
                return;
            }
            return percent((absolute ? std::fabs(value) : value) * 100 / total);
        }
    }
    // Groups without an entry in dataGroups_, among them the -1 of aggregate labels, fall through
    // to the fields below.
    if (group >= 0 && group < int64_t(dataGroups_.size())) {
        if (name == "dataGroup") return plain(double(group));
        if (name == "dataGroupName") {
            t->replaceField(dataGroups_[size_t(group)].c_str());
            return;
        }
    }
    if (name == "layerId") return plain(getLayerId());
    // Reached only when dataSet names no data set, as in an aggregate label. The first name that
    // is not empty stands for the layer.
    if (name == "dataSetName") {
        const char* first = "";
        for (const auto& ds : dataSets_)
            if (*ds->getDataName()) {
                first = ds->getDataName();
                break;
            }
        t->replaceField(first);
        return;
    }
    // The layer's own extra fields come before the chart's, so the layer's field wins where both
    // have the same name.
    if (ulm::substituteExtraField(&extraFields_, t, formatter_, dataSet, i, field)) return;
    if (chart_) chart_->resolveExtraField(t, formatter_, dataSet, i, field);
}

// Draws one label at an anchor, or nothing when it is off or too large. The limits maxHeight and
// maxWidth apply only when they are zero or more.
void LayerImpl::drawLabel(int dataSet, int i, double value, TextBoxImpl* style, int x, int y,
                          int alignment, int maxHeight, int maxWidth) {
    if (!style || !drawArea_) return;
    // Works on a copy, because the style is shared by many points and must keep its format,
    // position and alignment.
    TextBoxImpl label(*style);
    const std::string format = *style->getText() ? std::string(style->getText()) : getDefaultLabelFormat();
    label.setText(formatLabelField(format.c_str(), dataSet, i, value, kAcceptAmpersandFields).c_str());
    // The style's own position serves as an offset from the anchor. The sum is made in 64 bits and
    // limited to the int range.
    label.setPos(saturateToInt(int64_t(label.getLeftX()) + x), saturateToInt(int64_t(label.getTopY()) + y));
    label.setAlignment(alignment);
    // The layout has to follow the text change, as the sizes tested below come from it.
    label.layout(drawArea_);
    if (!label.getLayout()) return;
    const int64_t textHeight =
        int64_t(label.getHeight()) - label.getMarginTop() - label.getMarginBottom();
    const int64_t textWidth = int64_t(label.getWidth()) - label.getMarginLeft() - label.getMarginRight();
    // The limits apply to the text without its margins. A height equal to the limit still fits,
    // but a width equal to it does not: text 20 by 20 passes a maxHeight of 20 and fails a
    // maxWidth of 20.
    if (maxHeight >= 0 && textHeight > maxHeight) return;
    if (maxWidth >= 0 && textWidth >= maxWidth) return;
    label.paintAt(drawArea_, 0, 0);
}
