/*
 * Takes its size and painting from the chart's legend, so without a legend the icon measures 0 by
 * 0 and draws nothing.
 */
#include "xy/layer/layer_icon.h"

#include "chart/legend_box.h"
#include "xy/layer/layer_impl.h"
#include "xy/xy_chart.h"

LegendBox* LayerIcon::legend() const {
    XYChart* chart = layer_->getChart();
    return chart ? chart->getLegend() : nullptr;
}

int32_t LayerIcon::getWidth() {
    LegendBox* box = legend();
    return box ? box->getKeyWidth() : 0;
}

int32_t LayerIcon::getHeight() {
    LegendBox* box = legend();
    return box ? box->getKeyHeight() : 0;
}

// The colour is read at paint time, so the layer's prepare must have replaced a -1 by then.
void LayerIcon::draw(DrawArea* canvas, int32_t x, int32_t y) {
    if (LegendBox* box = legend())
        box->paintKey(canvas, x, y, dataSet_->dataColor(), 0, nullptr, nullptr, int(0xff000000u));
}
