/*
 * Fills the key format as data item -1 and keeps the result in text_, so the returned pointer
 * holds until the next call.
 */
#include "polar/layer/polar_legend.h"

#include "core/text/label_template.h"
#include "polar/polar_layer.h"

const char* PolarLegend::getText(const char* format, int escapeFlags) {
    ulm::LabelTemplate labelTemplate(format ? format : "", escapeFlags);
    layer_->formatLabelTemplate(&labelTemplate, -1);
    text_ = labelTemplate.text();
    return text_.c_str();
}
