// The legend key text of a polar layer: the legend's key template filled
// with the layer's fields.
#pragma once

#include <string>

#include "chart/legend_text.h"

class PolarLayer;

class PolarLegend : public LegendText {
public:
    explicit PolarLegend(PolarLayer* layer) : layer_(layer) {}
    const char* getText(const char* format, int escapeFlags) override;

private:
    PolarLayer* layer_;  // borrowed: the legend dies with the chart that owns the layer
    std::string text_;
};
