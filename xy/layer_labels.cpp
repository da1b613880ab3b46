// Data labels and the label fields a layer offers to its templates.
#include "xy/layer_impl.h"

TextBoxImpl* LayerImpl::getDataLabelBox(int, int) { return nullptr; }

std::string LayerImpl::getDefaultLabelFormat() {
    return combineMethod() == 4 ? "{percent}%" : "{value}";
}

std::string LayerImpl::formatLabelField(const char* templateText, int, int, double, int) {
    return templateText ? templateText : "";
}

void LayerImpl::substituteField(ulm::LabelTemplate*, const char*, int, int, double) {}

void LayerImpl::formatLabelTemplate(ulm::LabelTemplate*, int) {}

void LayerImpl::drawLabel(int, int, double, TextBoxImpl*, int, int, int, int, int) {}
