// PolarLayerImpl: data, settings, symbol sizes, the layout of the points and
// the paint sequence every layer type shares.
#include "polar/layer/polar_layer_impl.h"

#include <algorithm>
#include <cmath>

#include "axis/angular_axis.h"
#include "axis/axis.h"
#include "chart/legend_box.h"
#include "graphics/draw_area.h"
#include "graphics/shape.h"
#include "polar/chart/polar_pixel.h"
#include "polar/layer/polar_legend.h"
#include "polar/polar_chart.h"

namespace {

constexpr int kTransparent = int(0xff000000u);
constexpr int kItemColorEntry = int(0xffff0007u);

// Copies the data, so the caller's array need not outlive the call, and turns NaN into NoValue, so
// that one comparison finds missing numbers. Null or empty input gives an empty vector.
std::vector<double> copyWithNoValue(DoubleArray data) {
    std::vector<double> v;
    if (data.data == nullptr || data.len <= 0) return v;
    v.assign(data.data, data.data + data.len);
    for (double& x : v)
        if (std::isnan(x)) x = NoValue;
    return v;
}

}  // namespace

PolarLayerImpl::PolarLayerImpl() {
    labelStyle_.setFontSize(8, 0);
    // Labels start out transparent, which paintSymbolsAndLabels takes as no label, so none appear
    // until a font colour is set.
    labelStyle_.setFontColor(kTransparent);
    labelStyle_.setAlignment(2);
}

PolarLayerImpl::~PolarLayerImpl() = default;

void PolarLayerImpl::attach(int layerIndex, PolarChart* chart, DrawArea* canvas, ulm::ValueFormatter* formatter) {
    layerIndex_ = layerIndex;
    chart_ = chart;
    drawArea_ = canvas;
    formatter_ = formatter;
}

void PolarLayerImpl::setData(DoubleArray data, int color, const char* name) {
    values_ = copyWithNoValue(data);
    dataColor_ = color;
    name_ = name ? name : "";
}

void PolarLayerImpl::setAngles(DoubleArray angles) { angles_ = copyWithNoValue(angles); }

void PolarLayerImpl::setDataSymbol4(IntArray polygon, int size, int fillColor, int edgeColor) {
    symbol_.setPolygon(polygon, size, fillColor, edgeColor);
}

void PolarLayerImpl::setDataSymbol(int symbol, int size, int fillColor, int edgeColor, int lineWidth) {
    symbol_.setSymbol(symbol, size, fillColor, edgeColor, lineWidth);
}

// A copy: a host may destroy its canvas before the chart is drawn, which
// would leave the symbol reading freed memory.
void PolarLayerImpl::setDataSymbol3(const DrawArea* image) {
    DrawArea* copy = nullptr;
    if (image) {
        auto* source = const_cast<DrawArea*>(image);  // read only: the interface has no const reads
        copy = createDrawArea();
        copy->setSize(source->getWidth(), source->getHeight(), int(0xff000000u));
        copy->merge(source, 0, 0, 7, 0);
    }
    // The symbol is given the new picture before reset() frees the previous copy; the other way
    // round it would briefly point to a destroyed canvas. A null image clears both.
    symbol_.setImage(copy);
    symbolCopy_.reset(copy);
}

void PolarLayerImpl::CanvasDeleter::operator()(DrawArea* canvas) const { canvas->destroy(); }

void PolarLayerImpl::setDataSymbol2(const char* imageFile) { symbol_.setImageFile(imageFile); }

void PolarLayerImpl::setSymbolScale(DoubleArray sizes, ScaleType scaleType) {
    // Null or empty input becomes the range from nullptr to nullptr, which clears the scale and
    // brings back unscaled symbols.
    symbolScale_.assign(sizes.data && sizes.len > 0 ? sizes.data : nullptr,
                        sizes.data && sizes.len > 0 ? sizes.data + sizes.len : nullptr);
    symbolScaleType_ = int(scaleType);
}

// The sign is dropped, so -5 counts as 5. Without a valid value the result is 0.
double PolarLayerImpl::getMaxR() const {
    double r = 0;
    for (double v : values_)
        if (v != NoValue) r = std::max(r, std::fabs(v));
    return r;
}

// Without a valid value the result is 1e304, which loses to any ordinary radius when layoutChart
// takes the minimum over the layers.
double PolarLayerImpl::getMinR() const {
    double r = 1e304;
    for (double v : values_)
        if (v != NoValue) r = std::min(r, std::fabs(v));
    return r;
}

// With explicit angles a point needs both numbers, so the shorter list decides: 10 values and 7
// angles make 7 points.
int PolarLayerImpl::pointLimit() const {
    const size_t n = angles_.empty() ? values_.size() : std::min(values_.size(), angles_.size());
    return int(std::min<size_t>(n, 0x7fffffff));
}

double PolarLayerImpl::angleValue(int i) const {
    // Without explicit angles the index is the angle value, so point 3 lies at 3 on the angular
    // axis.
    if (angles_.empty()) return i;
    return i >= 0 && size_t(i) < angles_.size() ? angles_[size_t(i)] : NoValue;
}

double PolarLayerImpl::valueAt(int i) const {
    return i >= 0 && size_t(i) < values_.size() ? values_[size_t(i)] : NoValue;
}

bool PolarLayerImpl::isValidPoint(int i) const {
    return i >= 0 && i < pointLimit() && valueAt(i) != NoValue && angleValue(i) != NoValue;
}

// A point with an entry in the symbol scale gets a square of that size, in pixels or converted
// through an axis. A point past the end of the scale gets the picture's own size, and 0 by 0 when
// there is no picture.
void PolarLayerImpl::symbolSize(int i, int* width, int* height) const {
    *width = *height = 0;
    if (i >= 0 && size_t(i) < symbolScale_.size()) {
        const double s = symbolScale_[size_t(i)];
        double w = s;
        if (symbolScaleType_ == 1 && chart_) {
            // The sweep of s angular units. A difference of two reduced
            // angles would wrap: 10 units across angle 0 are 10, not 350.
            const AngularAxis* a = chart_->angularAxis();
            // On an axis from 0 to 24 a size of 2 gives 2 * 360 / 24 = 30.
            w = s * 360 / (a->getMaxValue() - a->getMinValue());
        } else if (symbolScaleType_ == 2 && chart_) {
            const Axis* r = chart_->radialAxis();
            const double v = valueAt(i);
            // The size is centred on the value: 10 at a value of 50 is measured from 45 to 55. The
            // sign of the difference does not matter, since the absolute value is taken below.
            w = r->valueToPixel(v - s / 2) - r->valueToPixel(v + s / 2);
        }
        // Rounds to whole pixels and bounds the side; NaN and anything that rounds below 1 give 0,
        // which draws no symbol.
        const int side = boundedSymbolSide(std::floor(std::fabs(w) + 0.5), drawArea_);
        *width = *height = side;
        return;
    }
    if (DrawArea* picture = symbol_.getImage()) {
        *width = picture->getWidth();
        *height = picture->getHeight();
    }
}

void PolarLayerImpl::prepare() {
    // The -1 is replaced for good, so a second prepare() keeps the colour found first.
    if (borderColor_ == -1 && drawArea_) borderColor_ = drawArea_->halfColor(dataColor_);
    addLegendKey(lineWidth_, nullptr);
}

// The icon is either handed to the legend or deleted here, so the caller must not use it
// afterwards. The symbol's picture is created even without a legend, because painting the points
// needs it too.
void PolarLayerImpl::addLegendKey(int keyLineWidth, ulm::Shape* icon) {
    if (drawArea_) symbol_.createImage(drawArea_);
    // createImage has just run, so renderSymbol must be allowed to draw once more.
    symbolRendered_ = false;
    LegendBox* legend = chart_ ? chart_->getLegend() : nullptr;
    if (!legend || name_.empty()) {
        delete icon;
        return;
    }
    if (icon) {
        legend->addKey(getLayerId(), new PolarLegend(this), dataColor_, keyLineWidth, icon);
        return;
    }
    // The key copies the symbol now, before the layout would draw it.
    renderSymbol();
    legend->addKey(getLayerId(), new PolarLegend(this), dataColor_, keyLineWidth,
                   static_cast<const DrawArea*>(symbol_.getImage()));
}

// Once: a second pass would darken the antialiased edges of the picture.
void PolarLayerImpl::renderSymbol() {
    if (symbolRendered_ || !drawArea_) return;
    symbolRendered_ = true;
    drawArea_->setColorTable(&dataColor_, 1, kItemColorEntry);
    symbol_.renderImage(drawArea_, dataColor_, borderColor_);
}

void PolarLayerImpl::layout() {
    renderSymbol();
    // Cleared first, so that a repeated layout does not append the points twice.
    pointX_.clear();
    pointY_.clear();
    pointIndex_.clear();
    if (!chart_) return;
    const int count = pointLimit();
    pointX_.reserve(size_t(count));
    pointY_.reserve(size_t(count));
    pointIndex_.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        // Missing points are skipped, so the three vectors run in parallel over the valid ones
        // only: values of 5, NoValue and 7 leave pointIndex_ with 0 and 2.
        if (!isValidPoint(i)) continue;
        pointX_.push_back(clampedPixel(chart_->polarToX(values_[size_t(i)], angleValue(i))));
        pointY_.push_back(clampedPixel(chart_->polarToY(values_[size_t(i)], angleValue(i))));
        pointIndex_.push_back(i);
    }
}

void PolarLayerImpl::paint() {
    if (!drawArea_ || pointLimit() == 0) return;
    // All layers draw on the chart's one canvas, so each sets the table entry to its own data
    // colour again; otherwise it would still hold the colour of the layer that set it last.
    drawArea_->setColorTable(&dataColor_, 1, kItemColorEntry);
    // The layer type's own drawing comes first, so that symbols and labels lie on top of it.
    paintData();
    paintSymbolsAndLabels();
}

void PolarLayerImpl::paintSymbolsAndLabels() {
    for (int k = 0; k < pointCount(); ++k) {
        const int x = roundedPixel(pointX_[size_t(k)]), y = roundedPixel(pointY_[size_t(k)]);
        // Symbol sizes, custom labels and label fields go by the data index, not by the position k
        // among the valid points.
        const int i = pointIndex_[size_t(k)];
        int w = 0, h = 0;
        symbolSize(i, &w, &h);
        if (w >= 1 && h >= 1) symbol_.paint(drawArea_, x, y, w, h);

        auto custom = customLabels_.find(i);
        TextBoxImpl* style = custom != customLabels_.end() ? custom->second.get() : &labelStyle_;
        if (style->getFontColor() == kTransparent) continue;
        // The label keeps clear of the symbol on the side it is aligned to.
        const int g = style->getAlignment();
        int64_t ax = x, ay = y;
        // Alignments 1 to 3 move the label up by half the symbol, 7 to 9 down, 4 to the right and
        // 6 to the left; 5 stays on the point. With a symbol 10 pixels high, alignment 2 goes from
        // y to y - 5.
        if (g >= 1 && g <= 3) ay -= h / 2;
        else if (g >= 7 && g <= 9) ay += h / 2;
        else if (g == 4) ax += w / 2;
        else if (g == 6) ax -= w / 2;
        // Text and position are set on a copy, so that a style shared by several points keeps its
        // own format and offset for the next one.
        TextBoxImpl label(*style);
        const std::string format = *style->getText() ? std::string(style->getText()) : getDefaultLabelFormat();
        label.setText(formatLabel(format.c_str(), i, 0).c_str());
        // The style's own position acts as an offset from the point, and the sum saturates instead
        // of overflowing.
        label.setPos(addSaturated(label.getLeftX(), ax), addSaturated(label.getTopY(), ay));
        label.setAlignment(g);
        label.paintAt(drawArea_, 0, 0);
    }
}
