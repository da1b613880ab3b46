// AxisImpl: label entries given by the caller (texts, values with a
// format, scales with text labels), the label format list and label
// thinning.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "axis/axis_impl.h"
#include "axis/labels/label_text_prefix.h"
#include "axis/labels/tick_label_text.h"
#include "chart/base_chart.h"

namespace {

// A value of setLabels2 that stands for a minor tick without a label.
constexpr double kUnlabelledTick = -1.7e308;
// setLabelStep's minor offset when the caller gives none.
constexpr int kOffsetNotGiven = int(0x80000001);

// The finite test turns NaN and infinities away; NoValue has its own test, so that an omitted
// bound is refused as well.
bool isUsableBound(double v) { return std::isfinite(v) && v != NoValue; }

// Blanks and tabs cut from both ends.
std::string trimBlanks(const char* text) {
    std::string s = text;
    size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// Position i of texts spread over [lower, upper]; the last text sits on
// upper exactly, so that a lookup by the bound finds it.
template <typename At>
double spreadPosition(int32_t i, int32_t gaps, double lower, double upper, At at) {
    if (i == 0) return lower;
    if (i == gaps) return upper;
    return at(double(i) / gaps);
}

}  // namespace

// key is the place on the axis, value the number a format is applied to; NoValue there means the
// entry has only its text. The last write for a key wins whole: flags, level and any box held from
// painting are reset, so nothing of the former label survives.
void AxisImpl::storeLabel(double key, double value, const std::string& text, int32_t flags) {
    // A NaN key would break the ordering of the entry map.
    if (std::isnan(key)) return;
    // With no text, no value and no tick there is nothing left to show, so the key is removed
    // instead of holding a blank entry.
    if (text.empty() && value == NoValue && (flags & AxisLabelEntry::NoTick)) {
        labels.erase(key);
        return;
    }
    AxisLabelEntry& e = labels[key];
    e.value = value;
    e.text = text;
    e.flags = flags;
    e.level = 0;
    e.box.reset();
}

// An empty text removes the label at key. The NaN test is repeated for that branch, since the
// erase doesn't pass through storeLabel. TextFinal marks the text as given, in contrast to the
// blank entries setLabels2 leaves to the axis's formats.
void AxisImpl::storeLabelText(double key, double value, const char* text) {
    if (ulm::isEmptyText(text)) {
        if (!std::isnan(key)) labels.erase(key);
        return;
    }
    PrefixedLabel label = readLabelPrefix(text);
    storeLabel(key, value, label.text, label.flags | AxisLabelEntry::TextFinal);
}

void AxisImpl::addLabel(double position, const char* text) { storeLabelText(position, NoValue, text); }

TextBox* AxisImpl::setLabels(StringArray texts) {
    StringArray t = chart ? chart->trimData(texts) : texts;
    if (t.len > 0) {
        // Text i sits at position i, so three texts give the scale 0 to 2. Empty data leaves scale
        // and labels as they were.
        setScaleRange(0, t.len - 1);
        for (int32_t i = 0; i < t.len; ++i) storeLabelText(i, NoValue, t[i]);
    }
    return &painter.labelStyle;
}

TextBox* AxisImpl::setLabels(int count, const char* const* texts) { return setLabels(StringArray(texts, count)); }

// The index is the position and the number only supplies the text: {5, NoValue, 7} gives a scale
// from 0 to 2 with entries at 0 and 2, and position 1 loses any entry it had.
TextBox* AxisImpl::setLabels2(DoubleArray values, const char* format) {
    DoubleArray v = chart ? chart->trimData(values) : values;
    if (v.len > 0) setScaleRange(0, v.len - 1);
    for (int32_t i = 0; i < v.len; ++i) {
        double x = v[i];
        if (x == NoValue) {
            labels.erase(i);
            continue;
        }
        bool unlabelled = x == kUnlabelledTick;
        double value = unlabelled ? NoValue : x;
        int32_t flags = unlabelled ? AxisLabelEntry::MinorTick : 0;
        if (ulm::isEmptyText(format)) {
            storeLabel(i, value, "", flags);  // completed with the axis's formats
            continue;
        }
        std::string raw = tickLabelText(formatter, format, x, majorTickStep);
        PrefixedLabel label = readLabelPrefix(raw.c_str());
        // The test is on the text before its prefix is cut: a label made of a prefix alone keeps
        // the flags the prefix asks for and isn't given NoTick here.
        if (raw.empty()) flags |= AxisLabelEntry::NoTick;
        storeLabel(i, value, label.text, flags | label.flags | AxisLabelEntry::TextFinal);
    }
    return &painter.labelStyle;
}

// A bound that can't be used leaves the axis untouched, old labels included. Otherwise the texts
// replace all labels, evenly spread: three texts over 0 to 10 land on 0, 5 and 10, and a single
// text on lower.
void AxisImpl::setLinearScale2(double lower, double upper, StringArray texts) {
    if (!isUsableBound(lower) || !isUsableBound(upper)) return;
    setLinearFixed(lower, upper, NoValue, 0);
    labels.clear();
    int32_t gaps = std::max(texts.len - 1, 1);
    for (int32_t i = 0; i < texts.len; ++i)
        addLabel(spreadPosition(i, gaps, lower, upper, [&](double f) { return lower + f * (upper - lower); }),
                 texts[i]);
}

// The positive product demands bounds of one sign and no zero, which keeps the ratio given to pow
// positive. Texts are spread by equal factors: three over 1 to 100 land on 1, 10 and 100.
void AxisImpl::setLogScale2(double lower, double upper, StringArray texts) {
    if (!isUsableBound(lower) || !isUsableBound(upper) || !(lower * upper > 0)) return;
    setLogScale(lower, upper, NoValue, 0);
    labels.clear();
    int32_t gaps = std::max(texts.len - 1, 1);
    for (int32_t i = 0; i < texts.len; ++i)
        addLabel(spreadPosition(i, gaps, lower, upper, [&](double f) { return lower * std::pow(upper / lower, f); }),
                 texts[i]);
}

// The bounds are tested here too because setLinearScale2 returns silently on bad ones, and the
// scale type would then change without a new scale. The type is set last so that it overrides the
// one the linear setup leaves.
void AxisImpl::setDateScale2(double lower, double upper, StringArray texts) {
    if (!isUsableBound(lower) || !isUsableBound(upper)) return;
    setLinearScale2(lower, upper, texts);
    scaleType = FixedDate;
}

// This only records the kind of scale for autoscaling; no range is set here. An empty format keeps
// the format list as it is.
void AxisImpl::setLinearScale3(const char* format) {
    autoScale.kind = AutoScaleSettings::Linear;
    if (!ulm::isEmptyText(format)) setLabelFormat(format);
}

void AxisImpl::setLogScale3(const char* format) {
    autoScale.kind = AutoScaleSettings::Log;
    if (!ulm::isEmptyText(format)) setLabelFormat(format);
}

void AxisImpl::setDateScale3(const char* format) {
    autoScale.kind = AutoScaleSettings::Date;
    if (!ulm::isEmptyText(format)) setLabelFormat(format);
}

// Outside multi-format mode the new format replaces the list; in that mode it is appended, so the
// order of calls is the order of the records.
void AxisImpl::setLabelFormat(const char* format) {
    if (!multiFormatMode) labelFormats.clear();
    LabelFormatRecord r;
    r.text = format ? format : "";
    labelFormats.push_back(std::move(r));
}

// Entering the mode doesn't clear the list: a format set earlier by setLabelFormat stays in front
// of the records added here. A span below 1 is raised to 1.
void AxisImpl::setMultiFormat2(int filter, const char* format, int labelSpan, bool promoteFirst) {
    multiFormatMode = true;
    LabelFormatRecord r;
    r.text = format ? format : "";
    r.filter = filter;
    r.labelSpan = std::max(labelSpan, 1);
    r.promoteFirst = promoteFirst;
    labelFormats.push_back(std::move(r));
}

void AxisImpl::setMultiFormat(int filter1, const char* format1, int filter2, const char* format2, int labelSpan,
                              bool promoteFirst) {
    setMultiFormat2(filter1, format1, labelSpan, promoteFirst);
    setMultiFormat2(filter2, format2, labelSpan, promoteFirst);
}

// The mode is switched on even when the condition is then refused, so a later setLabelFormat
// appends either way. The record's text holds the condition itself, not a format.
void AxisImpl::setFormatCondition(const char* condition, double operand) {
    multiFormatMode = true;
    if (ulm::isEmptyText(condition) || operand == NoValue) return;
    LabelFormatRecord r;
    r.text = trimBlanks(condition);
    r.promoteFirst = true;
    r.operand = operand;
    labelFormats.push_back(std::move(r));
}

// Works on the entries present at the call, counted in key order, so labels must be stored first;
// storing one again resets its flags. Flags are only added: a second call can thin further but
// brings no label back.
void AxisImpl::setLabelStep(int step, int minorStep, int offset, int minorOffset) {
    int64_t s = std::max(step, 1);
    // Brings the offset into 0 to s - 1, as % keeps the sign of a negative number: step 3 with
    // offset -1 gives 2, and entries 2, 5 and 8 keep their labels.
    int64_t f = ((int64_t(offset) % s) + s) % s;
    // Without a minor offset the label offset is used, and a negative one falls back to the
    // normalised f. With step 4, minor step 2 and offset 0, entries 0 and 4 stay labelled, 2 and 6
    // become minor ticks and the odd ones lose their ticks.
    int64_t g = minorOffset == kOffsetNotGiven ? offset : minorOffset;
    if (minorStep > 0) {
        if (g < 0) g = f;
        g %= minorStep;
    }
    int64_t i = 0;
    for (auto& [key, e] : labels) {
        int64_t index = i++;
        // Entries already without a label keep their flags but still count in the index.
        if ((index - f) % s == 0 || e.has(AxisLabelEntry::NoLabel)) continue;
        bool minor = minorStep > 0 && (index - g) % minorStep == 0;
        e.flags |= AxisLabelEntry::NoLabel | (minor ? AxisLabelEntry::MinorTick : AxisLabelEntry::NoTick);
    }
}
