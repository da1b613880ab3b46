// PolarLayerImpl: data-label styles and the label fields of a polar layer.
#include <string>

#include "axis/angular_axis.h"
#include "core/text/label_template.h"
#include "core/text/value_formatter.h"
#include "polar/layer/polar_layer_impl.h"
#include "polar/polar_chart.h"

namespace {

constexpr int kTransparent = int(0xff000000u);
constexpr int kDefaultTextColor = int(0xffff0002u);

}  // namespace

void PolarLayerImpl::setDataLabelFormat(const char* format) {
    labelStyle_.setText(format);
    // A colour chosen earlier through setDataLabelStyle is kept; the default replaces Transparent
    // alone, which would leave the labels hidden.
    if (labelStyle_.getFontColor() == kTransparent) labelStyle_.setFontColor(kDefaultTextColor);
}

TextBox* PolarLayerImpl::setDataLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) {
    labelStyle_.setFontStyle(font ? font : "", 0);
    labelStyle_.setFontSize(fontSize, 0);
    labelStyle_.setFontColor(fontColor);
    labelStyle_.setFontAngle(fontAngle, false);
    return &labelStyle_;
}

TextBox* PolarLayerImpl::addCustomDataLabel(int dataItem, const char* label, const char* font, double fontSize,
                                            int fontColor, double fontAngle) {
    // The map creates an empty entry for a new index. A second call for the same index restyles
    // the existing box, so a pointer returned earlier stays valid.
    std::unique_ptr<TextBoxImpl>& box = customLabels_[dataItem];
    if (!box) box = std::make_unique<TextBoxImpl>();
    box->setText(label);
    box->setFontStyle(font ? font : "", 0);
    box->setFontSize(fontSize, 0);
    box->setFontColor(fontColor);
    box->setFontAngle(fontAngle, false);
    box->setAlignment(2);
    return box.get();
}

std::string PolarLayerImpl::getDefaultLabelFormat() const { return "{value}"; }

std::string PolarLayerImpl::getDefaultImageMapQuery() const {
    return "x={x}&label={label}&name={name}&value={value}";
}

// Each field goes through the virtual substituteField, so a layer type can add its own.
// Expressions are evaluated last because they need the fields' values in place.
void PolarLayerImpl::formatLabelTemplate(ulm::LabelTemplate* labelTemplate, int dataItem) {
    if (!labelTemplate) return;
    while (const char* field = labelTemplate->nextField()) substituteField(labelTemplate, dataItem, field);
    labelTemplate->evaluateTemplateExpressions(formatter_);
}

std::string PolarLayerImpl::formatLabel(const char* text, int dataItem, int escapeFlags) {
    ulm::LabelTemplate labelTemplate(text ? text : "", escapeFlags);
    formatLabelTemplate(&labelTemplate, dataItem);
    return labelTemplate.text();
}

void PolarLayerImpl::substituteField(ulm::LabelTemplate* t, int i, const char* field) {
    const std::string name = field ? field : "";
    auto number = [&](double v) { t->replaceField(ulm::formatValueSpec(formatter_, t->getFieldFormat(), v)); };

    // Any name that begins with "value" ends in this branch, so an override with such a field must
    // handle it before calling here.
    if (name.compare(0, 5, "value") == 0) {
        // "value" followed by a number reads that index, anything else the
        // item's own value.
        const int n = ulm::parseIndexedName(field, "value");
        // A parsed -1 falls back to the item's own value, so the literal "value-1" has to be
        // caught by its text. With i = 4, a parsed 2 reads values_[2] and a parsed -1 reads
        // values_[4].
        if (n < -1 || name == "value-1") return number(NoValue);
        return number(valueAt(n >= 0 ? n : i));
    }
    if (name == "dataSetName" || name == "name") {
        t->replaceField(name_.c_str());
        return;
    }
    // The legend's item -1 has no point, so these names skip the block and go to the chart.
    if (i >= 0) {
        if (name == "radius") return number(valueAt(i));
        if (name == "x" || name == "angle") return number(angleValue(i));
        if (name == "dataItem" || name == "i") return number(i);
        if (name == "xLabel" || name == "label") {
            const double a = angleValue(i);
            t->replaceField(a == NoValue || !chart_ ? "" : chart_->angularAxis()->getDisplayLabel(a));
            return;
        }
        // An item past the end of the symbol sizes gives 0, not NoValue.
        if (name == "z") return number(size_t(i) < symbolScale_.size() ? symbolScale_[size_t(i)] : 0);
    }
    // Names not handled above are left to the chart, when attached.
    if (chart_) chart_->resolveLayerField(t, formatter_, this, i, field);
}
