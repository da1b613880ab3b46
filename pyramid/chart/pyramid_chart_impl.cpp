/*
 * Holds the settings and layers of a pyramid, cone or funnel and drives its painting. Most setters
 * just store into the shape, the layer defaults or the label prototypes, while setData replaces
 * the layers and recomputes the totals. Painting prepares each layer's model from the defaults,
 * builds the kept 3D model from them, then draws the faces and after them the labels. The kept
 * model points into the layers, so it has to be dropped before they are.
 */
#include "pyramid/chart/pyramid_chart_impl.h"

#include <algorithm>
#include <cmath>

#include "chart/legend_box.h"
#include "graphics/draw_area.h"
#include "pyramid/chart/pyramid_legend.h"
#include "pyramid/labels/label_style.h"

namespace {

constexpr int kMinGapSetting = -9998;
// 0x7fffffff is the legend's "sizing only" position: an order key never takes it.
constexpr int64_t kLargestOrderKey = 0x7ffffffe;

std::unique_ptr<TextBoxPrototype> makePrototype(DrawArea* canvas, int alignment) {
    auto box = std::make_unique<TextBoxPrototype>(canvas);
    box->setAlignment(alignment);
    return box;
}

// Tube fractions of 1 or more have no cone left; NaN and negative ones
// count as none.
double tubeFraction(double v) {
    if (!(v > 0)) return 0;
    return v >= 1 ? 0.99 : v;
}

// NoValue keeps an angle; so do NaN and infinities, which turn no view.
bool isAngle(double v) { return v != NoValue && std::isfinite(v); }

}  // namespace

PyramidChart* PyramidChart::create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    auto* chart = new PyramidChartImpl();
    chart->setSize(width, height);
    chart->setBackground(bgColor, edgeColor, raisedEffect);
    return chart;
}

// Base classes are constructed before members, so the canvas already exists when the prototypes
// are made on it.
PyramidChartImpl::PyramidChartImpl()
    : centerLabel_(makePrototype(getRawDrawArea(), 5)),
      leftLabel_(makePrototype(getRawDrawArea(), 6)),
      rightLabel_(makePrototype(getRawDrawArea(), 4)) {}

// The boxes lay out on the canvas, which the base part frees after this.
PyramidChartImpl::~PyramidChartImpl() {
    // The model goes first because it points into the layers, and the layers go before the
    // prototypes they were given pointers to.
    model_ = ulm::PyramidModel();
    layers_.clear();
    centerLabel_.reset();
    leftLabel_.reset();
    rightLabel_.reset();
}

void PyramidChartImpl::setPyramidSize(int centerX, int centerY, int radius, int height) {
    shape_.centerX = centerX;
    shape_.centerY = centerY;
    shape_.radius = radius;
    shape_.height = height;
}

void PyramidChartImpl::setConeSize(int centerX, int centerY, int radius, int height) {
    setPyramidSize(centerX, centerY, radius, height);
    // A side count of 0 makes the body round. setPyramidSize leaves the side count alone, so
    // resizing a cone through it keeps the cone.
    setPyramidSides(0);
}

void PyramidChartImpl::setFunnelSize(int centerX, int centerY, int radius, int height, double tubeRadius,
                                     double tubeHeight) {
    setConeSize(centerX, centerY, radius, height);
    shape_.tubeRadius = tubeFraction(tubeRadius);
    shape_.tubeHeight = tubeFraction(tubeHeight);
}

// Rebuilds the layers from scratch, so settings made on single layers before this call are lost,
// as are pointers to them. Missing labels are passed on as null.
void PyramidChartImpl::setData(DoubleArray values, StringArray labels) {
    // The kept model points into the old layers.
    model_ = ulm::PyramidModel();
    layers_.clear();
    total_ = scaledTotal_ = 0;
    valueScale_ = 1;
    const PyramidLayerImpl::Prototypes prototypes{centerLabel_.get(), leftLabel_.get(), rightLabel_.get()};
    for (int32_t i = 0; i < values.len; ++i) {
        const char* label = i < labels.len ? labels[i] : nullptr;
        // An invalid value still gets a layer, which keeps layer indexes equal to data indexes; it
        // just adds nothing to the total. Magnitudes are summed, so 30 and -10 make 40.
        layers_.push_back(
            std::make_unique<PyramidLayerImpl>(getRawDrawArea(), this, prototypes, int(i), values[i], label));
        if (layers_.back()->isValid()) total_ += std::fabs(values[i]);
    }
    double largest = 0;
    for (const auto& layer : layers_)
        if (layer->isValid()) largest = std::max(largest, std::fabs(layer->value()));
    // Brings the largest magnitude close to 1 before summing: for 1000, ilogb is 9, the scale is
    // 1/512 and the value becomes about 1.95. Two values of 1.5e308 would add up to infinity in
    // total_, but to about 3.3 here. When all values are zero the scale stays 1, as zero has no
    // usable exponent.
    if (largest > 0) valueScale_ = std::ldexp(1.0, -std::ilogb(largest));
    for (const auto& layer : layers_)
        if (layer->isValid()) scaledTotal_ += std::fabs(layer->value()) * valueScale_;
    centerLabel_->resetLayout();
    leftLabel_->resetLayout();
    rightLabel_->resetLayout();
}

TextBox* PyramidChartImpl::setCenterLabel(const char* labelTemplate, const char* font, double fontSize,
                                          int fontColor) {
    return applyPyramidLabelStyle(centerLabel_.get(), labelTemplate, font, fontSize, fontColor);
}

TextBox* PyramidChartImpl::setRightLabel(const char* labelTemplate, const char* font, double fontSize,
                                         int fontColor) {
    return applyPyramidLabelStyle(rightLabel_.get(), labelTemplate, font, fontSize, fontColor);
}

TextBox* PyramidChartImpl::setLeftLabel(const char* labelTemplate, const char* font, double fontSize,
                                        int fontColor) {
    return applyPyramidLabelStyle(leftLabel_.get(), labelTemplate, font, fontSize, fontColor);
}

void PyramidChartImpl::setJoinLineGap(int gap1, int gap2, int gap3) {
    const int gaps[3] = {gap1, gap2, gap3};
    // Each gap is judged alone: one below the limit keeps its earlier setting, while negative gaps
    // down to the limit are accepted.
    for (int i = 0; i < 3; ++i)
        if (gaps[i] >= kMinGapSetting) defaults_.joinLineGap[i] = gaps[i];
}

void PyramidChartImpl::setViewAngle(double elevation, double rotation, double twist) {
    if (isAngle(elevation)) shape_.elevation = elevation;
    // Rotation is stored with its sign turned: 30 is kept as -30, so code reading the shape sees
    // the opposite of what the caller passed.
    if (isAngle(rotation)) shape_.rotation = -rotation;
    if (isAngle(twist)) shape_.twist = twist;
}

void PyramidChartImpl::setGradientShading(double end, double start) {
    // This and setLighting each select their own shading mode, so the later call decides. A
    // negative argument keeps the earlier number but still switches the mode.
    shape_.shadingMode = 1;
    if (end >= 0) shape_.gradientEnd = end;
    if (start >= 0) shape_.gradientStart = start;
}

void PyramidChartImpl::setLighting(double ambient, double diffuse, double specular, double shininess) {
    shape_.shadingMode = 2;
    if (ambient >= 0) shape_.ambient = ambient;
    if (diffuse >= 0) shape_.diffuse = diffuse;
    if (specular >= 0) shape_.specular = specular;
    if (shininess >= 0) shape_.shininess = shininess;
}

void PyramidChartImpl::setJoinLine(int color, int width) {
    // A colour of -1 and a negative width mean "leave as it is"; a width of 0 is stored.
    // setLayerBorder follows the same rule.
    if (color != -1) defaults_.joinLineColor = color;
    if (width >= 0) defaults_.joinLineWidth = width;
}

// An unusable gap resets to 0 here instead of keeping the old one; NaN fails the comparison and
// ends up as 0 too.
void PyramidChartImpl::setLayerGap(double gap) { defaults_.layerGap = gap > 0 && gap != NoValue ? gap : 0; }

void PyramidChartImpl::setLayerBorder(int color, int width) {
    if (color != -1) defaults_.borderColor = color;
    if (width >= 0) defaults_.borderWidth = width;
}

PyramidLayer* PyramidChartImpl::getLayer(int index) { return layerAt(index); }

// Null outside the range. The layer stays owned by the chart, and the pointer holds until the next
// setData.
PyramidLayerImpl* PyramidChartImpl::layerAt(int index) {
    if (index < 0 || index >= int(layers_.size())) return nullptr;
    return layers_[size_t(index)].get();
}

void PyramidChartImpl::layoutBeforeLegend() {
    if (!hasLegendBox()) return;
    LegendBox* legend = getLegend();
    for (const auto& layer : layers_) {
        // A layer without a height has no key either.
        if (!layer->isValid() || layer->label().empty()) continue;
        // Layer 0 gets key 10000, layer 1 gets 20000, and so on. The product is formed in 64 bits
        // because it passes the int range from layer index 214748 on; from there the keys share
        // the cap.
        const int64_t order = std::min<int64_t>(10000 * (int64_t(layer->index()) + 1), kLargestOrderKey);
        legend->addKey(int(order), new PyramidLegend(this, layer->index()), layer->color(), 0,
                       static_cast<ulm::Shape*>(nullptr));
    }
}

// The list takes in invalid layers too, so a position in it equals the layer index. The defaults
// are applied at this point, so changes made to them after setData still count. The pointers lead
// into the layers and do not outlast them.
std::vector<ulm::PyramidLayerModel*> PyramidChartImpl::layerModels() {
    std::vector<ulm::PyramidLayerModel*> models;
    models.reserve(layers_.size());
    for (const auto& layer : layers_) {
        layer->prepareModel(defaults_);
        models.push_back(&layer->model());
    }
    return models;
}

void PyramidChartImpl::paintChart() {
    // With no layers or only zero magnitudes there are no shares to stack, so nothing is drawn.
    if (layers_.empty() || total_ == 0) return;
    const std::vector<ulm::PyramidLayerModel*> models = layerModels();
    DrawArea* canvas = getRawDrawArea();
    // A failed build ends the paint before faces and labels. Labels come last so that they lie
    // over the faces.
    if (!ulm::buildPyramidModel(shape_, models, canvas, model_)) return;
    ulm::paintPyramidFaces(canvas, model_, models);
    paintLabels(models);
}
