// The legend entry of one pyramid layer: the legend's key template filled
// with the layer's fields.
#pragma once

#include <string>

#include "chart/legend_text.h"

class LayerLabelFormatter;

class PyramidLegend : public LegendText {
public:
    PyramidLegend(LayerLabelFormatter* chart, int index) : chart_(chart), index_(index) {}
    const char* getText(const char* format, int escapeFlags) override;

private:
    LayerLabelFormatter* chart_;  // borrowed: the legend dies with the chart
    std::string text_;
    int index_;
};
