// The fields of a pyramid layer in label templates, legend keys and image
// map links.
#include <cmath>
#include <string>

#include "core/text/label_template.h"
#include "core/text/value_formatter.h"
#include "pyramid/chart/pyramid_chart_impl.h"

// Works in two stages: each field is replaced by its value, and only then are the template's
// expressions evaluated. An index for which layerAt gives null leaves label, value and percent
// empty, while index still prints the number passed in.
std::string PyramidChartImpl::formatLayerLabel(int layerIndex, const char* templateText, int escapeFlags) {
    ulm::LabelTemplate t(templateText ? templateText : "", escapeFlags);
    ulm::ValueFormatter* formatter = getValueFormatter();
    const PyramidLayerImpl* layer = layerAt(layerIndex);
    const double value = layer ? layer->value() : NoValue;
    auto number = [&](double v, const std::string& spec) {
        t.replaceField(v == NoValue ? "" : ulm::formatValueSpec(formatter, spec.c_str(), v));
    };
    while (const char* field = t.nextField()) {
        const std::string name = field;
        const std::string format = t.getFieldFormat();
        if (name == "label" || name == "dataSetName") {
            t.replaceField(layer ? layer->label().c_str() : "");
        } else if (name == "value") {
            number(value, format);
        } else if (name == "percent") {
            // Two decimals by default, also inside an arithmetic field.
            std::string spec = format;
            // An empty spec becomes "2" and a lone "\x01" keeps that character and gains the 2;
            // any other spec passes unchanged.
            if (spec.empty() || spec == "\x01") spec += "2";
            number(value == NoValue ? NoValue : percentOf(value), spec);
        } else if (name == "index" || name == "dataSet") {
            number(layerIndex, format);
        } else {
            resolveExtraField(&t, formatter, -1, layerIndex, field);
        }
    }
    const char* text = t.evaluateTemplateExpressions(formatter);
    return text ? text : "";
}

// With value 1e307 and total 2e307 the product with 100 is infinite, so the quotient 0.5 is taken
// first and gives 50. A zero total returns infinity or NaN.
double PyramidChartImpl::percentOf(double value) const {
    if (std::isfinite(total_)) {
        const double p = value * 100 / total_;
        // Only the product overflowed: take the quotient first.
        return std::isfinite(p) || total_ == 0 ? p : value / total_ * 100;
    }
    // Reached when total_ is not finite: the value is scaled before it is multiplied, then divided
    // by the scaled total.
    return value * valueScale_ * 100 / scaledTotal_;
}
