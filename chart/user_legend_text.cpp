/*
 * Expands a key's caption: "label" and "dataSetName" both become text_, and without escape flags
 * text_ is returned as it is and format is ignored.
 */
#include "chart/user_legend_text.h"

#include <cstring>

#include "core/text/label_template.h"
#include "core/text/value_formatter.h"

const char* UserLegendText::getText(const char* format, int escapeFlags) {
    if (escapeFlags == 0) return text_.c_str();
    ulm::LabelTemplate tmpl(format ? format : "", escapeFlags);
    while (const char* name = tmpl.nextField()) {
        if (std::strcmp(name, "label") == 0 || std::strcmp(name, "dataSetName") == 0)
            tmpl.replaceField(text_.c_str());
        else if (std::strcmp(name, "dataSet") == 0)
            tmpl.replaceField("");  // no data set: never a literal brace field in a link
    }
    ulm::ValueFormatter formatter;
    const char* text = tmpl.evaluateTemplateExpressions(&formatter);
    // The copy outlives the local template; the pointer holds until the next expanding call.
    result_ = text ? text : "";
    return result_.c_str();
}
