// The legend keys of a bar layer and its legend icons: the bar's
// cross-section for shaped and 3D bars, a shaded box for round bars in 2D,
// the legend's plain box otherwise.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "chart/legend_box.h"
#include "chart/saturate.h"
#include "graphics/draw_area.h"
#include "xy/bar/bar_key_shapes.h"
#include "xy/bar/bar_layer_impl.h"
#include "xy/bar/bar_shading.h"
#include "xy/layer/layer_icon.h"
#include "xy/layer/layer_legend_entry.h"
#include "xy/xy_chart.h"

namespace {

// A key size the legend leaves open.
constexpr int kFallbackKeySize = 10;

}  // namespace

// Sized by the legend like every layer icon; the key is made at each draw
// so that it follows the layer's shapes and colours.
class BarLayerImpl::BarLayerIcon : public LayerIcon {
public:
    BarLayerIcon(BarLayerImpl* layer, int dataSet)
        : LayerIcon(layer, layer->dataSets_[size_t(dataSet)].get()), barLayer_(layer), dataSet_(dataSet) {}
    void draw(DrawArea* canvas, int32_t x, int32_t y) override {
        LegendBox* box = legend();
        if (!box) return;
        std::unique_ptr<ulm::Shape> key(barLayer_->makeKeyShape(dataSet_));
        box->paintKey(canvas, x, y, dataSet()->dataColor(), 0, key.get(), nullptr, ulm::kTransparentColor);
    }

private:
    BarLayerImpl* barLayer_;  // borrowed, as the base's layer
    int dataSet_;
};

ulm::Shape* BarLayerImpl::makeKeyShape(int k) {
    if (!drawArea_ || k < 0 || k >= getDataSetCount()) return nullptr;
    const DataSetImpl& ds = *dataSets_[size_t(k)];
    useDataColor(ds.dataColor());
    // The shape of the first bar the data set shows.
    int index = std::max(ds.valueCount() - 1, 0);
    for (int i = ds.firstHeld(); i < ds.valueCount(); ++i)
        if (ds.getValue(i) != NoValue && !std::isnan(ds.getValue(i))) {
            index = i;
            break;
        }
    const IntArray shape = shapeFor(k, index);
    const bool flat = xDepth() == 0 && yDepth() == 0;
    const bool cylinder = Bar::isCylinderShape(shape);
    if ((flat && !cylinder) || iconWidth_ == 0 || iconHeight_ == 0) return nullptr;
    int width = iconWidth_ > 0 ? iconWidth_ : iconHeight_;
    int height = iconHeight_ >= 1 ? iconHeight_ : iconWidth_;
    if (height < 1) {
        XYChart* chart = getChart();
        LegendBox* legend = chart ? chart->getLegend() : nullptr;
        width = legend ? legend->getKeyWidth() : 0;
        height = legend ? legend->getKeyHeight() : 0;
        if (width < 1) width = kFallbackKeySize;
        if (height < 1) height = kFallbackKeySize;
        // A shaped key keeps the shape's proportions.
        if (!barShapes_.empty() && !cylinder) width = height = saturateToInt(int64_t(std::min(width, height)) + 1);
    }
    if (flat) return new BarIcon2DCircle(this, width, height, ds.dataColor(), ds.edgeColor());
    const int effect = borderEffect();
    int edge = ulm::barEdgeColor(drawArea_, effect, true, ds.edgeColor(), ds.dataColor(), 0.75);
    const bool defaultShape = shape.data == BarShapeMap::defaultRectangle().data;
    if (edge == ulm::kTransparentColor && (std::llabs(effect) & 0x1000) && defaultShape)
        edge = drawArea_->adjustBrightness(ds.dataColor(), 0.75);
    return new PolygonShape(shape, width, height, ds.dataColor(), edge);
}

void BarLayerImpl::addDataSetLegend(int k) {
    LegendBox* legend = getChart() ? getChart()->getLegend() : nullptr;
    if (!legend || k < 0 || k >= getDataSetCount()) return;
    legend->addKey(getDataSetZ(k), new LayerLegend(this, k), dataSets_[size_t(k)]->dataColor(), 0, makeKeyShape(k));
}

// A key that only counts for the legend's automatic key size.
void BarLayerImpl::addDataSetLegend2(int k) {
    LegendBox* legend = getChart() ? getChart()->getLegend() : nullptr;
    if (!legend || k < 0 || k >= getDataSetCount()) return;
    legend->addKey(0x7fffffff, nullptr, dataSets_[size_t(k)]->dataColor(), 0, makeKeyShape(k));
}

int BarLayerImpl::createLegendIcon(int k) {
    if (!drawArea_ || k < 0 || k >= getDataSetCount()) return -1;
    return drawArea_->addShape(new BarLayerIcon(this, k));
}
