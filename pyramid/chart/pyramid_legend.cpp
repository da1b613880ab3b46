/*
 * The layer's fields fill the key text, and the returned pointer holds until the next call.
 */
#include "pyramid/chart/pyramid_legend.h"

#include "pyramid/labels/text_box_template.h"

const char* PyramidLegend::getText(const char* format, int escapeFlags) {
    text_ = chart_->formatLayerLabel(index_, format ? format : "", escapeFlags);
    return text_.c_str();
}
