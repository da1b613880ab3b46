// The label styles of a layer: data and aggregate labels, and the custom
// styles of single points, aggregate and group labels.
#include "xy/layer/layer_impl.h"

namespace {

constexpr int kTransparent = int(0xff000000u);
constexpr int kDefaultTextColor = int(0xffff0002u);  // palette entry 2

void initLabelStyle(TextBoxImpl& style) {
    style.setFontSize(8.0, 0);
    style.setFontColor(kTransparent);  // labels off until a format is set
    style.setAlignment(-1);
}

// A label format turns the labels on in the default text colour, unless a
// colour was chosen already.
void setLabelFormat(TextBoxImpl& style, const char* format) {
    style.setText(format);
    if (style.getFontColor() == kTransparent) style.setFontColor(kDefaultTextColor);
}

TextBox* setLabelStyle(TextBoxImpl& style, const char* font, double fontSize, int fontColor,
                       double fontAngle) {
    style.setFontStyle(font, 0);
    style.setFontSize(fontSize, 0);
    style.setFontColor(fontColor);
    style.setFontAngle(fontAngle, false);
    return &style;
}

// Negative groups have no labels; their styles go to a code no label asks
// for, so they never replace an aggregate label or a data set's label.
constexpr int64_t kNoGroupCode = INT64_MIN;

}  // namespace

void LayerImpl::initLabelStyles() {
    initLabelStyle(aggregateLabelStyle_);
    initLabelStyle(dataLabelStyle_);
}

void LayerImpl::setDataLabelFormat(const char* format) { setLabelFormat(dataLabelStyle_, format); }

TextBox* LayerImpl::setDataLabelStyle(const char* font, double fontSize, int fontColor,
                                      double fontAngle) {
    return setLabelStyle(dataLabelStyle_, font, fontSize, fontColor, fontAngle);
}

void LayerImpl::setAggregateLabelFormat(const char* format) {
    setLabelFormat(aggregateLabelStyle_, format);
}

TextBox* LayerImpl::setAggregateLabelStyle(const char* font, double fontSize, int fontColor,
                                           double fontAngle) {
    return setLabelStyle(aggregateLabelStyle_, font, fontSize, fontColor, fontAngle);
}

TextBoxImpl* LayerImpl::customLabel(int64_t dataSetCode, int i) const {
    auto it = customLabels_.find(LabelKey(dataSetCode, i));
    return it == customLabels_.end() ? nullptr : it->second.get();
}

TextBoxImpl* LayerImpl::addCustomLabel(int64_t dataSetCode, int i, const char* format,
                                       const char* font, double fontSize, int fontColor,
                                       double fontAngle) {
    auto& slot = customLabels_[LabelKey(dataSetCode, i)];
    if (!slot) slot = std::make_unique<TextBoxImpl>();
    slot->setText(format);
    setLabelStyle(*slot, font, fontSize, fontColor, fontAngle);
    slot->setAlignment(-1);
    return slot.get();
}

TextBox* LayerImpl::addCustomDataLabel(int dataSet, int i, const char* format, const char* font,
                                       double fontSize, int fontColor, double fontAngle) {
    return addCustomLabel(dataSet, i, format, font, fontSize, fontColor, fontAngle);
}

TextBox* LayerImpl::addCustomGroupLabel(int group, int i, const char* format, const char* font,
                                        double fontSize, int fontColor, double fontAngle) {
    const int64_t code = group < 0 ? kNoGroupCode : -2 - int64_t(group);
    return addCustomLabel(code, i, format, font, fontSize, fontColor, fontAngle);
}
