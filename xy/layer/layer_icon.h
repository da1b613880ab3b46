// The legend key of one data set as a shape that texts embed ("<*img=@@n*>"):
// sized like the keys of the chart's legend and painted by the legend. Layer
// types derive their own icons from it.
#pragma once

#include "graphics/shape.h"

class DataSetImpl;
class LayerImpl;
class LegendBox;

class LayerIcon : public ulm::Shape {
public:
    LayerIcon(LayerImpl* layer, DataSetImpl* dataSet) : layer_(layer), dataSet_(dataSet) {}
    int32_t getWidth() override;
    int32_t getHeight() override;
    // A box key in the data colour, without a border.
    void draw(DrawArea* canvas, int32_t x, int32_t y) override;

protected:
    // The chart's legend; null for a layer outside a chart.
    LegendBox* legend() const;
    DataSetImpl* dataSet() const { return dataSet_; }
    LayerImpl* layer() const { return layer_; }

private:
    // Borrowed: the canvas that owns the icon dies with the chart that owns both.
    LayerImpl* layer_;
    DataSetImpl* dataSet_;
};
