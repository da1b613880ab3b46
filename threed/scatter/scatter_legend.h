// A 3D scatter group's legend key: its text (the legend's key template
// filled with the group's fields) and its icon, the group's symbol drawn
// when the legend is painted, in the group's representative colour.
#pragma once

#include <cstdint>
#include <string>

#include "chart/legend_text.h"
#include "graphics/shape.h"

class ThreeDScatterChartImpl;
class ThreeDScatterGroupImpl;

class ThreeDScatterGroupLegend : public LegendText {
public:
    ThreeDScatterGroupLegend(ThreeDScatterChartImpl* chart, const ThreeDScatterGroupImpl* group)
        : chart_(chart), group_(group) {}
    const char* getText(const char* format, int escapeFlags) override;

private:
    ThreeDScatterChartImpl* chart_;         // the legend dies with the chart
    const ThreeDScatterGroupImpl* group_;  // owned by the chart
    std::string text_;
};

// The group's symbol in a box of the given size. The icon draws when the
// legend paints, after the colour scale is known.
class ResizedSymbol : public ulm::Shape {
public:
    ResizedSymbol(ThreeDScatterChartImpl* chart, ThreeDScatterGroupImpl* group, int32_t width, int32_t height)
        : chart_(chart), group_(group), width_(width), height_(height) {}
    int32_t getWidth() override { return width_; }
    int32_t getHeight() override { return height_; }
    void draw(DrawArea* canvas, int32_t x, int32_t y) override;

private:
    ThreeDScatterChartImpl* chart_;
    ThreeDScatterGroupImpl* group_;
    int32_t width_, height_;
};
