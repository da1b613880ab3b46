// AxisImpl: the texts of labels asked for by hosts, painters and image
// maps.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "axis/axis_impl.h"
#include "chart/base_chart.h"
#include "core/text/label_template.h"
#include "core/text/value_formatter.h"

namespace {

// The format a bare value that looks like a date is shown with.
const char* dateFormatOf(double value) {
    return std::fmod(value, 86400) == 0 ? "mmm dd, yyyy" : "mmm dd, yyyy hh:nn:ss";
}

// The item index an extra field is read at: a chart time (about 6e10) lies
// past every field, as does NaN.
int32_t extraFieldIndex(double value) {
    double i = std::floor(value + 0.5);
    if (std::isnan(i)) return INT32_MAX;
    return int32_t(std::clamp(i, double(INT32_MIN), double(INT32_MAX)));
}

}  // namespace

const char* AxisImpl::getFormattedLabel(double value, const char* format) const {
    const AxisLabelEntry* e = getLabelAt(value);
    if (e && e->value == NoValue) return e->text.c_str();
    const char* spec = format ? format : "";
    if (!spec[0] && ulm::isInDateRange(value)) spec = dateFormatOf(value);
    labelQueryText = ulm::formatValueSpec(formatter, spec, value);
    return labelQueryText.c_str();
}

const char* AxisImpl::axisLabelText(const char* format, double value) const {
    const AxisLabelEntry* e = getLabelAt(value);
    if (!e) return nullptr;
    if (!ulm::isEmptyText(format)) {
        if (e->value == NoValue) return e->text.c_str();
        labelQueryText = ulm::formatValueSpec(formatter, format, e->value);
    } else {
        if (!e->text.empty()) return e->text.c_str();
        const char* spec = ulm::isInDateRange(e->value) ? dateFormatOf(e->value) : "";
        labelQueryText = ulm::formatValueSpec(formatter, spec, e->value);
    }
    return labelQueryText.c_str();
}

const char* AxisImpl::formatAxisLabel(const char* format, double value) { return axisLabelText(format, value); }

const char* AxisImpl::getLabel(double value) const { return axisLabelText(nullptr, value); }

const char* AxisImpl::getFirstLabel() { return labelFormats.empty() ? nullptr : labelFormats[0].text.c_str(); }

const char* AxisImpl::fillLabelFields(ulm::LabelTemplate* tmpl, double value) {
    if (!tmpl) return "";
    while (const char* name = tmpl->nextField()) {
        if (std::strcmp(name, "value") == 0) {
            tmpl->replaceField(ulm::formatValueSpec(formatter, tmpl->getFieldFormat(), value));
        } else if (std::strcmp(name, "label") == 0) {
            tmpl->replaceField(formatAxisLabel(tmpl->getFieldFormat(), value));
        } else if (chart) {
            std::string before = tmpl->text();
            // An index no extra field reaches leaves the field empty rather
            // than showing its name.
            if (chart->resolveExtraField(tmpl, formatter, 0, extraFieldIndex(value), name) && tmpl->text() == before)
                tmpl->replaceField(nullptr);
        }
    }
    return tmpl->evaluateTemplateExpressions(formatter);
}
