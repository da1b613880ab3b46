// A minimal layer type for the layer-base and XY chart tests: it counts
// its paints, may fill a rectangle of the canvas, may paint the data label
// of every point at the point, writes its id as its JSON model, answers hot
// spots from a table the test fills and, when given a name, writes one
// image-map area naming it and the offsets it was asked for.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "axis/axis.h"
#include "core/text/json_writer.h"
#include "graphics/draw_area.h"
#include "xy/layer/layer_impl.h"
#include "xy/chart/xy_chart_impl.h"

namespace xytest {

class TestLayer : public LayerImpl {
public:
    void destroy() override { delete this; }
    void paint() override {
        ++paintCalls;
        if (fillColor != -1) drawArea_->rect(fill[0], fill[1], fill[2], fill[3], fillColor, fillColor, 0);
        if (paintLabels) paintDataLabels();
    }
    void paintDataLabels() {
        for (int k = 0; k < getDataSetCount(); ++k)
            for (int i = 0; i < getPointCount(); ++i) {
                const double v = getValue(k, i);
                TextBoxImpl* style = getDataLabelBox(k, i);
                if (v == NoValue || !style) continue;
                drawLabel(k, i, v, style, getXCoor(getXPosition(i)), getYCoor2(v, nullptr),
                          style->getAlignment(), labelMaxHeight, labelMaxWidth);
            }
    }
    void writeJsChartModel(ulm::JsonWriter* writer) override {
        writer->beginObject();
        writer->intField("id", getLayerId());
        writer->endObject();
    }
    std::vector<int32_t> getHotSpot(int dataSet, int i) override {
        auto it = hotSpots.find({dataSet, i});
        return it == hotSpots.end() ? std::vector<int32_t>() : it->second;
    }
    bool hasPerDataSetHotSpots(const char*) override { return perDataSetHotSpots; }
    const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                int offsetY) override {
        if (mapName.empty()) return LayerImpl::getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY);
        mapText = "<area title=\"" + mapName + "\" href=\"" + url + "\" coords=\"" + std::to_string(offsetX) +
                  "," + std::to_string(offsetY) + "\">\n";
        return mapText.c_str();
    }
    int plotLeft() const { return left_; }
    int plotTop() const { return top_; }
    int paintCalls = 0;
    int fillColor = -1;
    int fill[4] = {0, 0, 0, 0};
    bool paintLabels = false;
    int labelMaxHeight = -1, labelMaxWidth = -1;
    // (data set, index) -> x, y pairs; data set -1 for a whole x position.
    std::map<std::pair<int, int>, std::vector<int32_t>> hotSpots;
    bool perDataSetHotSpots = true;
    std::string mapName, mapText;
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

// A 240x140 chart with its plot area at 20..220 x 20..120 and no grid:
// x 0..10 puts index i at 20 + 20 i, y 0..100 puts value v at 120 - v.
inline ChartPtr smallChart() {
    auto chart = newChart(240, 140);
    const int none = int(0xff000000u);
    chart->setPlotArea(20, 20, 200, 100, 0xffffff, -1, none, none, none);
    chart->xAxis()->setLinearScale(0, 10, 2, 0);
    chart->yAxis()->setLinearScale(0, 100, 25, 0);
    return chart;
}

inline DoubleArray arr(const std::vector<double>& v) { return DoubleArray(v.data(), int(v.size())); }

}  // namespace xytest
