// AngularAxisImpl: the labels around the circle and the filling of label
// and image-map templates.
#include <cmath>
#include <cstring>

#include "axis/polar/angular_axis_impl.h"
#include "chart/base_chart.h"
#include "chart/saturate.h"
#include "core/text/label_template.h"
#include "core/text/value_formatter.h"

namespace {

constexpr int kTransparent = int(0xff000000u);
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;

// The side of the label box that faces the circle, by the label's angle.
int anchorByAngle(int a) {
    if (a < 5) return 2;
    if (a < 60) return 1;
    if (a < 120) return 4;
    if (a < 175) return 7;
    if (a < 185) return 8;
    if (a < 240) return 9;
    if (a < 300) return 6;
    if (a < 355) return 3;
    return 2;
}

// The item index an extra field is read at; NaN and far values reach none.
int32_t extraFieldIndex(double value) {
    const double i = std::floor(value + 0.5);
    if (std::isnan(i)) return INT32_MAX;
    return int32_t(std::fmin(std::fmax(i, double(INT32_MIN)), double(INT32_MAX)));
}

}  // namespace

std::string AngularAxisImpl::fillTemplate(const char* text, int escape, double value, const std::string* label) const {
    ulm::LabelTemplate t(text ? text : "", escape);
    BaseChart* base = chart ? chart->getPolarBaseChart() : nullptr;
    while (const char* name = t.nextField()) {
        if (std::strcmp(name, "value") == 0) {
            t.replaceField(ulm::formatValueSpec(formatter, t.getFieldFormat(), value));
        } else if (label != nullptr && std::strcmp(name, "label") == 0) {
            t.replaceField(label->c_str());
        } else if (base != nullptr) {
            const std::string before = t.text();
            // An index no extra field reaches leaves the field empty.
            if (base->resolveExtraField(&t, formatter, 0, extraFieldIndex(value), name) && t.text() == before)
                t.replaceField(nullptr);
        } else {
            t.replaceField(nullptr);
        }
    }
    const char* filled = t.evaluateTemplateExpressions(formatter);
    return filled ? filled : "";
}

void AngularAxisImpl::layoutLabels(int cx, int cy, int radius) {
    labelBoxes.clear();
    if (labelStyle.getFontColor() == kTransparent) return;
    const DoubleArray view = getTicks();
    const std::vector<double> ticks(view.data, view.data + view.len);
    const double r = double(radius) + labelGap;
    for (double v : ticks) {
        const std::string text = shownText(v, false);
        if (text.empty()) continue;
        const int a = getCoor(v);
        const int anchor = anchorByAngle(a);
        const double theta = a * kRadiansPerDegree;
        std::unique_ptr<TextBoxImpl2, BoxDeleter> box(new TextBoxImpl2(labelStyle));
        box->setText(text.c_str());
        box->setAlignment(anchor);
        box->setAnchor(saturateToInt(cx + r * std::sin(theta)), saturateToInt(cy - r * std::cos(theta)), anchor);
        if (canvas != nullptr) box->paintAt(canvas, 0, 0);
        labelBoxes[v] = std::move(box);
    }
}
