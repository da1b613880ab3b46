// The plot area of an XY chart and the hub the chart works through: it owns
// the axes and the layers, the axis-placement switches and the state that
// layout and painting share.
#pragma once

#include <string>
#include <vector>

#include "xy/plot_area.h"

class BaseChart;
class DrawArea;
class XYChartImpl;

namespace ulm {
class ValueFormatter;
}

class PlotAreaImpl : public PlotArea {
public:
    PlotAreaImpl(XYChartImpl* chart, DrawArea* drawArea, ulm::ValueFormatter* formatter);
    ~PlotAreaImpl() override;

    void setBackground2(const char* image, int alignment) override;
    void setBackground(int color, int altBgColor, int edgeColor) override {
        setAltBgColor(true, color, altBgColor, edgeColor);
    }
    void set4QBgColor(int q1Color, int q2Color, int q3Color, int q4Color,
                      int edgeColor) override;
    void setAltBgColor(bool horizontal, int color1, int color2, int edgeColor) override;
    void setGridColor(int hGridColor, int vGridColor, int minorHGridColor,
                      int minorVGridColor) override;
    void setGridWidth(int hGridWidth, int vGridWidth, int minorHGridWidth,
                      int minorVGridWidth) override;
    void setGridAxis(const Axis* xGridAxis, const Axis* yGridAxis) override;
    void moveGridBefore(Layer* layer) override;
    int getLeftX() const override { return left; }
    int getTopY() const override { return top; }
    int getWidth() const override { return width; }
    int getHeight() const override { return height; }
    int getRightX() const override;
    int getBottomY() const override;
    void moveLayerBefore(Layer* layer, Layer* landmark) override;
    void moveLayerAfter(Layer* layer, Layer* landmark) override;
    int getAxisIndex(const Axis* axis) const override;
    int* getOuterRect(int out[4]) const override;

    // The axis on a side (alignment 2, 4, 6 or 8) by the three switches.
    Axis* axisOnSide(int side) const;
    // Gives each standard axis its side again after a switch changed.
    void assignAlignments();
    Axis* createExtraAxis();
    int paintIndexOf(const Layer* layer) const;
    void insertLayer(Layer* layer);

    XYChartImpl* const chart;
    DrawArea* const drawArea;
    ulm::ValueFormatter* const formatter;
    std::vector<Axis*> axes;  // owned
    bool yAxisOnRight = false, xAxisOnTop = false, swapXY = false;
    int originMode = 0, symmetryMode = 0;
    int autoScaleKind = 0;
    std::vector<Layer*> paintList;      // owned; element 0 is drawn on top
    std::vector<Layer*> insertionList;  // the same layers in the order of adding
    int left = 0, top = 0, width = 0, height = 0;
    int depthX = 0, depthY = 0;
    int clipMargin = 0x7FFFFFFF;
    int edgeColor = -1;
    int bgColor = int(0xFF000000u);
    int altBgColor = int(0xFF000000u);
    bool verticalBands = false;
    std::string bgImage;
    int bgImageAlignment = 5;
    int hGridColor = 0xE0E0E0, minorHGridColor = -1, vGridColor = -1, minorVGridColor = -1;
    int hGridWidth = 1, minorHGridWidth = -1, vGridWidth = -1, minorVGridWidth = -1;
    int layersBehindGrid = 0;
    const Axis* xGridAxis = nullptr;  // one of axes, or null
    const Axis* yGridAxis = nullptr;
    bool layoutDone = false;
};
