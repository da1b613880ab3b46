/*
 * Formats a tick's value by one of three routes: the default number format, the automatic
 * precision, or a label template whose fields are filled in and then evaluated. The result may
 * still carry a prefix for readLabelPrefix to take off.
 */
#include "axis/labels/tick_label_text.h"

#include <cstring>

#include "core/arrays/arrays.h"
#include "core/text/label_template.h"
#include "core/text/value_formatter.h"

namespace {

constexpr double kUnlabelledTick = -1.7e308;
// Label templates may also write their fields between two ampersands.
constexpr int32_t kAmpersandFields = 4;

std::string escapeLeadingMinus(std::string text) {
    if (!text.empty() && text[0] == '-') text.insert(text.begin(), '\\');
    return text;
}

}  // namespace

std::string tickLabelText(ulm::ValueFormatter* formatter, const char* format, double value, double tickStep) {
    if (value == NoValue) return "";
    // Read as a prefix, this becomes a minor tick with empty text.
    if (value == kUnlabelledTick) return "-";
    if (ulm::isEmptyText(format) || std::strcmp(format, "{value}") == 0)
        return escapeLeadingMinus(ulm::formatValueSpec(formatter, "", value));
    if (std::strcmp(format, "@") == 0) return escapeLeadingMinus(ulm::formatValueSpec(formatter, "@", value));

    ulm::LabelTemplate tmpl(format, kAmpersandFields);
    // Only these two fields are filled in here; others stay in the template for the evaluation
    // that follows.
    while (const char* name = tmpl.nextField()) {
        if (std::strcmp(name, "value") == 0)
            tmpl.replaceField(ulm::formatValueSpec(formatter, tmpl.getFieldFormat(), value));
        else if (std::strcmp(name, "tickInc") == 0)
            tmpl.replaceField(ulm::formatValueSpec(formatter, tmpl.getFieldFormat(), tickStep));
    }
    std::string text = tmpl.evaluateTemplateExpressions(formatter);
    // A template that starts with "-" asks for a minor tick itself.
    return format[0] == '-' ? text : escapeLeadingMinus(std::move(text));
}
