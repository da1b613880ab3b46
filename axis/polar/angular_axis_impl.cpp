// AngularAxisImpl: construction, the scale and label setters, the mapping of
// values to angles and the label queries.
#include "axis/polar/angular_axis_impl.h"

#include <algorithm>
#include <cmath>

#include "axis/polar/angular_label_marker.h"
#include "axis/paint/axis_painter.h"
#include "core/text/label_template.h"
#include "core/text/value_formatter.h"

namespace {

bool isUsable(double v) { return std::isfinite(v) && v != NoValue; }

}  // namespace

// The chart, canvas and formatter are borrowed and not freed here. The style's text is the
// template that shownText fills for labels that bring no text of their own.
AngularAxisImpl::AngularAxisImpl(PolarFrame* chart, DrawArea* canvas, ulm::ValueFormatter* formatter)
    : chart(chart), canvas(canvas), formatter(formatter), labelStyle(canvas) {
    labelStyle.setFontStyle("bold", 0);
    labelStyle.setFontSize(10, 0);
    labelStyle.setText("{value}");
}

AngularAxisImpl::~AngularAxisImpl() = default;

// Valid only for an axis made with new, as createAngularAxis does.
void AngularAxisImpl::destroy() { delete this; }

// Label boxes are released through their own destroy(), so the map's smart pointers need this
// deleter.
void AngularAxisImpl::BoxDeleter::operator()(TextBoxImpl2* box) const { box->destroy(); }

// The returned box belongs to the axis. layoutLabels copies it for each label, so changes show at
// the next layout.
TextBox* AngularAxisImpl::setLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) {
    labelStyle.setFontStyle(font, 0);
    labelStyle.setFontSize(fontSize, 0);
    labelStyle.setFontColor(fontColor);
    labelStyle.setFontAngle(fontAngle, false);
    return &labelStyle;
}

// Reduced at once: a huge angle would lose the fraction of every sum later.
void AngularAxisImpl::setAngle(double angle) { startAngle = reduceAngle(angle); }

// Label i sits at value i and the range ends at the count, not at the last index; otherwise the
// last label would fall on the first. Four texts give 0, 90, 180 and 270 degrees from the start
// angle. An empty array changes nothing.
TextBox* AngularAxisImpl::setLabels(StringArray texts) {
    if (texts.len <= 0 || texts.data == nullptr) return &labelStyle;
    minValue = 0;
    maxValue = texts.len;
    labels.clear();
    for (int32_t i = 0; i < texts.len; ++i) labels[i] = texts[i] ? texts[i] : "";
    return &labelStyle;
}

// Spaces the labels as setLabels does: the numbers supply only the texts, not the positions.
TextBox* AngularAxisImpl::setLabels2(DoubleArray values, const char* format) {
    if (values.len <= 0 || values.data == nullptr) return &labelStyle;
    const char* f = (format == nullptr || format[0] == 0) ? "{value}" : format;
    minValue = 0;
    maxValue = values.len;
    labels.clear();
    for (int32_t i = 0; i < values.len; ++i) {
        const double v = values[i];
        // The empty entry keeps its place, so the labels after it do not move.
        if (v == NoValue) {
            labels[i] = "";
            continue;
        }
        ulm::LabelTemplate t(f, 0);
        while (const char* name = t.nextField())
            if (std::string(name) == "value") t.replaceField(ulm::formatValueSpec(formatter, t.getFieldFormat(), v));
        const char* filled = t.evaluateTemplateExpressions(formatter);
        // With the format "{value}", -5 becomes "\-5". A format that itself begins with '-' keeps
        // its dash as the marker.
        std::string text = filled ? filled : "";
        // A negative number must not read as the minor-tick marker.
        if (!text.empty() && text[0] == '-' && f[0] != '-') text = '\\' + text;
        labels[i] = text;
    }
    return &labelStyle;
}

// Without a usable major step only the range changes and the labels stay. From 0 to 360 with steps
// of 90 and 30, '^' goes to 0, 90, 180 and 270, and '-' to 30, 60, 120 and so on.
void AngularAxisImpl::setLinearScale(double min, double max, double majorStep, double minorStep) {
    if (!isUsable(min) || !isUsable(max)) return;
    minValue = min;
    maxValue = max;
    if (majorStep == 0 || !isUsable(majorStep)) return;
    labels.clear();
    const double a = std::min(min, max), b = std::max(min, max);
    // The floor limits the table to about 2000 major entries however small the step: a range of
    // 1000 with a step of 0.1 uses 0.5.
    const double step = std::max(std::fabs(majorStep), (b - a) / 2000);
    const bool withMinor = minorStep != 0 && isUsable(minorStep);
    const double m = withMinor ? std::max(std::fabs(minorStep), (b - a) / 10000) : 0;
    const double end = b - step * 1e-4;
    // The end gets no label: on a full turn it is the start again.
    for (double v = a; v < end;) {
        labels[v].assign(1, '^');
        // Stops just short of the next major value, where a rounded sum would otherwise add a
        // second entry beside it.
        const double minorEnd = v + step - step * 1e-4;
        if (m > 0)
            for (double u = v + m; u < minorEnd;) {
                labels[u].assign(1, '-');
                const double next = u + m;
                if (next == u) break;  // the step no longer moves the value
                u = next;
            }
        const double next = v + step;
        if (next == v) break;
        v = next;
    }
}

void AngularAxisImpl::setLinearScale2(double min, double max, StringArray texts) {
    if (texts.len <= 0 || texts.data == nullptr || !isUsable(min) || !isUsable(max)) return;
    minValue = min;
    maxValue = max;
    labels.clear();
    // Each position is computed from i, so no rounding builds up: three texts over 0 to 360 go to
    // 0, 120 and 240. With min equal to max they share one key and the last text wins.
    for (int32_t i = 0; i < texts.len; ++i) labels[min + i * (max - min) / texts.len] = texts[i] ? texts[i] : "";
}

// Replaces the text of an entry at exactly this value. A value outside the range is kept, and its
// angle wraps around the circle.
void AngularAxisImpl::addLabel(double value, const char* text) {
    if (std::isnan(value)) return;  // a NaN key would break the label order
    labels[value] = text ? text : "";
}

void AngularAxisImpl::addZone2(double startValue, double endValue, int fillColor, int edgeColor) {
    // Without radii, paintZones fills from the centre to the plot radius.
    addZone(startValue, endValue, NoValue, NoValue, fillColor, edgeColor);
}

void AngularAxisImpl::addZone(double startValue, double endValue, double innerRadius, double outerRadius,
                              int fillColor, int edgeColor) {
    zones.push_back({startValue, endValue, innerRadius, outerRadius, fillColor, edgeColor == -1 ? fillColor : edgeColor});
}

// Degrees clockwise from the top, as layoutLabels uses them. On a range of 0 to 12 starting at 0,
// the value 3 gives 90, or 270 when reversed.
double AngularAxisImpl::valueToAngle(double value) const {
    const double range = maxValue - minValue;
    // A range of no width puts every value at the start angle.
    double a = range != 0 ? (value - minValue) / range * 360 : 0;
    if (!std::isfinite(a)) a = 0;
    return reduceAngle(reversed ? startAngle - a : startAngle + a);
}

// Not reduced, so a full turn stays distinct from none: 0 to 12 on that range gives 360, although
// both ends have the same angle.
double AngularAxisImpl::sweepBetween(double from, double to) const {
    const double range = maxValue - minValue;
    double a = range != 0 ? (to - from) / range * 360 : 0;
    if (!std::isfinite(a)) a = 0;
    return reversed ? -a : a;
}

// May return 360 as well as 0, since 359.6 rounds up.
int AngularAxisImpl::getCoor(double value) const { return int(std::floor(valueToAngle(value) + 0.5)); }

// A descending range and the reverse flag cancel out; true means that greater values run
// anticlockwise.
bool AngularAxisImpl::isReversed() const { return (minValue > maxValue) != reversed; }

// Returns the stored text, markers included, for an exact match only. The pointer lasts until that
// label is changed or removed.
const char* AngularAxisImpl::getLabel(double value) const {
    auto it = labels.find(value);
    return it == labels.end() ? nullptr : it->second.c_str();
}

// Lists the values in ascending order as a view into tickBuffer; copy it before anything calls
// getTicks again.
DoubleArray AngularAxisImpl::getTicks(bool includeMinor, bool includeNoTick) const {
    tickBuffer.clear();
    for (const auto& [value, text] : labels) {
        const AngularLabelMarker::Tick t = readAngularLabel(text).tick;
        if (t == AngularLabelMarker::Absent) continue;
        if (t == AngularLabelMarker::Minor && !includeMinor) continue;
        if (t == AngularLabelMarker::NoTick && !includeNoTick) continue;
        tickBuffer.push_back(value);
    }
    return DoubleArray(tickBuffer.data(), int32_t(tickBuffer.size()));
}

std::string AngularAxisImpl::shownText(double value, bool withHidden) const {
    auto it = labels.find(value);
    if (it == labels.end()) return "";
    const AngularLabelMarker m = readAngularLabel(it->second);
    if (m.hidden && !withHidden) return "";
    if (!m.fromStyle) return m.text;
    // No label is passed, since the text being built here is the label itself.
    return fillTemplate(labelStyle.getText(), 0, value, nullptr);
}

const char* AngularAxisImpl::getDisplayLabel(double value) {
    // Kept in a member so that the returned pointer outlives the call; the next call replaces it.
    labelText = shownText(value, true);
    return labelText.c_str();
}

const TextBoxImpl2* AngularAxisImpl::getLabelBox(double value) const {
    auto it = labelBoxes.find(value);
    return it == labelBoxes.end() ? nullptr : it->second.get();
}

// The caller owns the axis and releases it with destroy().
AngularAxis* createAngularAxis(PolarFrame* chart, DrawArea* canvas, ulm::ValueFormatter* formatter) {
    return new AngularAxisImpl(chart, canvas, formatter);
}
