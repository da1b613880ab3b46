/*
 * Keeps one layer's own settings and resolves them against the chart's at the moment they are
 * read. The setters store either a real value or a marker, and the getters that take the chart's
 * defaults replace a marker with the chart's value, so a later change to the chart still reaches
 * layers that follow it. Label setters pass straight to the layer's three boxes. prepareModel
 * copies the resolved values into the model, which does not see later setter calls until it runs
 * again.
 */
#include "pyramid/chart/pyramid_layer_impl.h"

#include <cmath>

#include "pyramid/labels/label_style.h"
#include "pyramid/labels/text_box_prototype.h"

namespace {

// Palette entries from 0x8000 on are no palette colours: far layers wrap
// over the data colours, as the palette itself does.
constexpr int kFirstDataColor = 8;
constexpr int kPaletteReach = 0x8000 - kFirstDataColor;

int defaultLayerColor(int index) {
    // Layer 0 gets 0xffff0008; layer 32759 gets the last entry, 0xffff7fff, and layer 32760 starts
    // again at 0xffff0008.
    return int(0xffff0000u + uint32_t(kFirstDataColor + index % kPaletteReach));
}

// Gaps are not negative; NaN counts as none.
double gapAtLeastZero(double gap) { return gap > 0 ? gap : 0; }

}  // namespace

// A null label is stored as an empty string. Each box adds itself to its prototype's list as it is
// built.
PyramidLayerImpl::PyramidLayerImpl(DrawArea* canvas, LayerLabelFormatter* formatter, const Prototypes& prototypes,
                                   int index, double value, const char* label)
    : index_(index),
      value_(value),
      label_(label ? label : ""),
      color_(defaultLayerColor(index)),
      centerLabel_(std::make_unique<TextBoxTemplate>(canvas, prototypes.center, formatter, index)),
      leftLabel_(std::make_unique<TextBoxTemplate>(canvas, prototypes.left, formatter, index)),
      rightLabel_(std::make_unique<TextBoxTemplate>(canvas, prototypes.right, formatter, index)) {}

// Destroying the boxes takes each off its prototype's list, so the prototypes must still exist
// here.
PyramidLayerImpl::~PyramidLayerImpl() = default;

TextBox* PyramidLayerImpl::setCenterLabel(const char* labelTemplate, const char* font, double fontSize,
                                          int fontColor) {
    return applyPyramidLabelStyle(centerLabel_.get(), labelTemplate, font, fontSize, fontColor);
}

TextBox* PyramidLayerImpl::setRightLabel(const char* labelTemplate, const char* font, double fontSize,
                                         int fontColor) {
    return applyPyramidLabelStyle(rightLabel_.get(), labelTemplate, font, fontSize, fontColor);
}

TextBox* PyramidLayerImpl::setLeftLabel(const char* labelTemplate, const char* font, double fontSize,
                                        int fontColor) {
    return applyPyramidLabelStyle(leftLabel_.get(), labelTemplate, font, fontSize, fontColor);
}

void PyramidLayerImpl::setColor(int color) {
    if (color != -1) color_ = color;
}

// Width 0 is a setting of its own, not a marker. Once a colour or width is set, this setter cannot
// make it follow the chart again.
void PyramidLayerImpl::setJoinLine(int color, int width) {
    if (color != -1) joinLineColor_ = color;
    if (width >= 0) joinLineWidth_ = width;
}

void PyramidLayerImpl::setJoinLineGap(int gap1, int gap2, int gap3) {
    const int gaps[3] = {gap1, gap2, gap3};
    // Other values are stored as given: -9999 is kept here and read by joinLineGap as the chart's
    // gap, while -9998 counts as the layer's own.
    for (int i = 0; i < 3; ++i)
        if (gaps[i] != kChartGap) joinLineGap_[i] = gaps[i];
}

// NoValue is tested first so that the marker is stored unchanged. A gap of -0.2 becomes 0, which
// is an own gap of zero and overrides the chart's.
void PyramidLayerImpl::setLayerGap(double gap) { layerGap_ = gap == NoValue ? NoValue : gapAtLeastZero(gap); }

void PyramidLayerImpl::setLayerBorder(int color, int width) {
    if (color != -1) borderColor_ = color;
    if (width >= 0) borderWidth_ = width;
}

double PyramidLayerImpl::layerGap(const PyramidLayerDefaults& chart) const {
    return layerGap_ == NoValue ? chart.layerGap : layerGap_;
}

int PyramidLayerImpl::borderColor(const PyramidLayerDefaults& chart) const {
    return borderColor_ != -1 ? borderColor_ : chart.borderColor;
}

int PyramidLayerImpl::borderWidth(const PyramidLayerDefaults& chart) const {
    return borderWidth_ >= 0 ? borderWidth_ : chart.borderWidth;
}

int PyramidLayerImpl::joinLineColor(const PyramidLayerDefaults& chart) const {
    return joinLineColor_ != -1 ? joinLineColor_ : chart.joinLineColor;
}

int PyramidLayerImpl::joinLineWidth(const PyramidLayerDefaults& chart) const {
    return joinLineWidth_ >= 0 ? joinLineWidth_ : chart.joinLineWidth;
}

int PyramidLayerImpl::joinLineGap(const PyramidLayerDefaults& chart, int which) const {
    // Only 0 to 2 index the gap arrays; anything else gives 0.
    if (which < 0 || which > 2) return 0;
    return joinLineGap_[which] < -9998 ? chart.joinLineGap[which] : joinLineGap_[which];
}

void PyramidLayerImpl::prepareModel(const PyramidLayerDefaults& chart) {
    model_.value = value_;
    model_.gap = layerGap(chart);
    model_.color = color_;
    model_.borderColor = borderColor(chart);
    model_.borderWidth = borderWidth(chart);
}
