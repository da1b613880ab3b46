// A minimal layer type for the layer-base tests: it draws nothing and
// counts its paints.
#pragma once

#include "xy/layer_impl.h"
#include "xy/xy_chart_impl.h"

namespace xytest {

class TestLayer : public LayerImpl {
public:
    void destroy() override { delete this; }
    void paint() override { ++paintCalls; }
    int paintCalls = 0;
};

// A layer made and added as a factory would.
inline TestLayer* addTestLayer(XYChart* chart, int combineMethod = 0) {
    auto* layer = new TestLayer();
    chart->addLayer(layer);
    layer->setDataCombineMethod(combineMethod);
    return layer;
}

struct ChartDeleter {
    void operator()(XYChart* c) const { c->destroy(); }
};
using ChartPtr = std::unique_ptr<XYChart, ChartDeleter>;

inline ChartPtr newChart(int w = 400, int h = 300) {
    return ChartPtr(XYChart::create(w, h, 0xffffff, -1, 0));
}

inline DoubleArray arr(const std::vector<double>& v) { return DoubleArray(v.data(), int(v.size())); }

}  // namespace xytest
