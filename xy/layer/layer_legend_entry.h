// The legend entry of one data set: its text is the legend's key template
// filled with the data set's fields by the layer.
#pragma once

#include <string>

#include "chart/legend_text.h"

class Layer;

class LayerLegend : public LegendText {
public:
    LayerLegend(Layer* layer, int dataSet) : layer_(layer), dataSet_(dataSet) {}
    const char* getText(const char* format, int escapeFlags) override;

private:
    Layer* layer_;  // borrowed: the legend dies with the chart that owns the layer
    int dataSet_;
    std::string text_;
};
