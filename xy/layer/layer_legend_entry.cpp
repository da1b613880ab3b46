/*
 * Fills the legend's text template through the layer and keeps the result, which the next call
 * replaces.
 */
#include "xy/layer/layer_legend_entry.h"

#include "core/text/label_template.h"
#include "xy/layer.h"

const char* LayerLegend::getText(const char* format, int escapeFlags) {
    ulm::LabelTemplate labelTemplate(format ? format : "", escapeFlags);
    layer_->formatLabelTemplate(&labelTemplate, dataSet_);
    text_ = labelTemplate.text();
    return text_.c_str();
}
