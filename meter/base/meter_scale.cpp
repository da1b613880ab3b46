// The label table: the three scale setters that fill it, the entry access,
// and the label text of an entry.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/text/label_template.h"
#include "core/text/value_formatter.h"
#include "meter/base/base_meter_impl.h"

namespace {

constexpr double kMinorTickMarker = -1.7e308;
constexpr double kMicroTickMarker = -1.6e308;

// 0, NoValue and NaN ask for no ticks of that kind.
bool isIncrement(double inc) { return inc != 0 && inc != NoValue && !std::isnan(inc); }

// (hi - lo) / parts without the overflow of hi - lo across the whole double
// range.
double rangePart(double lo, double hi, double parts) {
    const double range = hi - lo;
    return std::isfinite(range) ? range / parts : hi / parts - lo / parts;
}

// The next value of a stepping loop, or false when the step no longer moves
// it (a step lost in the value's precision would loop for ever).
bool stepOn(double& v, double step) {
    const double next = v + step;
    if (!(next > v)) return false;
    v = next;
    return true;
}

// How far apart n evenly spaced labels lie: a full circle leaves the last
// position free, as it would fall on the first.
double labelStep(double lowerLimit, double upperLimit, int n, bool fullCircle) {
    const int parts = fullCircle ? n : n - 1;
    return (upperLimit - lowerLimit) / std::max(parts, 1);
}

}  // namespace

void BaseMeterImpl::resetScale(double lowerLimit, double upperLimit) {
    lowerLimit_ = lowerLimit;
    upperLimit_ = upperLimit;
    labels_.clear();
}

void BaseMeterImpl::setScale(double lowerLimit, double upperLimit, double majorTickInc,
                             double minorTickInc, double microTickInc) {
    if (lowerLimit == upperLimit) return;
    lowerLimit_ = lowerLimit;
    upperLimit_ = upperLimit;
    if (!isIncrement(majorTickInc)) return;
    labels_.clear();
    if (std::isnan(lowerLimit) || std::isnan(upperLimit)) return;
    const double lo = std::min(lowerLimit, upperLimit), hi = std::max(lowerLimit, upperLimit);
    // The floors keep every table to about 2,000 major, 10,000 minor and
    // 50,000 micro entries.
    const double major = std::fmax(std::fabs(majorTickInc), rangePart(lo, hi, 2000));
    const double minor = isIncrement(minorTickInc) ? std::fmax(std::fabs(minorTickInc), rangePart(lo, hi, 10000)) : 0;
    const double micro = isIncrement(microTickInc) ? std::fmax(std::fabs(microTickInc), rangePart(lo, hi, 50000)) : 0;
    const double eps = major * 0.0001;
    const double end = isFullCircle() ? hi - eps : hi + eps;
    for (double v = lo; v <= end;) {
        addLabel(v, "^");
        if (minor > 0) {
            const double minorEnd = std::min(v + major, hi) - eps;
            for (double w = v; w < minorEnd;) {
                if (w != v) addLabel(w, "-");
                if (micro > 0) {
                    const double microEnd = std::min(w + minor, hi) - eps;
                    for (double x = w + micro; x < microEnd;) {
                        addLabel(x, ":");
                        if (!stepOn(x, micro)) break;
                    }
                }
                if (!stepOn(w, minor)) break;
            }
        }
        if (!stepOn(v, major)) break;
    }
}

void BaseMeterImpl::setScale2(double lowerLimit, double upperLimit, StringArray labels) {
    if (lowerLimit == upperLimit) return;
    resetScale(lowerLimit, upperLimit);
    const double step = labelStep(lowerLimit, upperLimit, labels.len, isFullCircle());
    for (int32_t i = 0; i < labels.len; ++i)
        if (!ulm::isEmptyText(labels[i])) addLabel(lowerLimit + i * step, labels[i]);
}

void BaseMeterImpl::setScale3(double lowerLimit, double upperLimit, DoubleArray labels,
                              const char* formatString) {
    if (lowerLimit == upperLimit) return;
    resetScale(lowerLimit, upperLimit);
    const std::string format = ulm::isEmptyText(formatString) ? "{value}" : formatString;
    const double step = labelStep(lowerLimit, upperLimit, labels.len, isFullCircle());
    for (int32_t i = 0; i < labels.len; ++i) {
        const double value = labels[i], pos = lowerLimit + i * step;
        if (value == kMinorTickMarker) {
            addLabel(pos, "-");
        } else if (value == kMicroTickMarker) {
            addLabel(pos, ":");
        } else if (value != NoValue && !std::isnan(value)) {
            std::string text = formatMeterLabel(format, value);
            // A negative number keeps its major tick and its minus sign.
            if (!text.empty() && text[0] == '-' && format[0] != '-') text.insert(text.begin(), '\\');
            addLabel(pos, text.c_str());
        }
    }
}

// NaN positions are refused: they have no place in an ordered table.
void BaseMeterImpl::addLabel(double pos, const char* label) {
    if (std::isnan(pos)) return;
    if (ulm::isEmptyText(label)) labels_.erase(pos);
    else labels_.insert_or_assign(pos, std::string(label));
}

const char* BaseMeterImpl::getLabel(double pos) const {
    if (std::isnan(pos)) return nullptr;
    auto it = labels_.find(pos);
    return it == labels_.end() ? nullptr : it->second.c_str();
}

DoubleArray BaseMeterImpl::getTicks() const {
    if (tickBuffer_.size() < labels_.size()) tickBuffer_.resize(labels_.size());
    size_t i = 0;
    for (const auto& entry : labels_) tickBuffer_[i++] = entry.first;
    return DoubleArray(tickBuffer_.data(), int32_t(labels_.size()));
}

std::string BaseMeterImpl::formatMeterLabel(const std::string& text, double value) {
    std::string source = text;
    if (text == "^") source = ulm::isEmptyText(labelStyle_.getText()) ? "{value}" : labelStyle_.getText();
    ulm::ValueFormatter* formatter = getValueFormatter();
    ulm::LabelTemplate t(source.c_str(), 0);
    while (const char* name = t.nextField())
        if (std::strcmp(name, "value") == 0) t.replaceField(ulm::formatValueSpec(formatter, t.getFieldFormat(), value));
    const char* filled = t.evaluateTemplateExpressions(formatter);
    return filled ? filled : "";
}
