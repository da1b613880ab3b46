// ThreeDScatterChart: groups of (x, y, z) points drawn as symbols in the 3D
// box, far ones first, each optionally dropped to the floor by a line. A
// named group gets a legend key; every drawn point an image-map area.
// The order of the operations is part of the interface (the script bridge
// registers them in this order); add nothing in the middle.
#pragma once

#include "core/arrays/arrays.h"
#include "core/runtime/live_object.h"
#include "threed/three_d_chart.h"

class DrawArea;

// One group of points, owned by its chart.
class ThreeDScatterGroup : public ulm::LiveObject {
public:
    ~ThreeDScatterGroup() override = default;

    // A custom polygon; the colours are kept as given (-1 draws in palette
    // entry 1's colours, 0xffff0007 colours each point by its z).
    virtual void setDataSymbol4(IntArray polygon, int size, int fillColor, int edgeColor) = 0;
    // The picture is copied: the caller may destroy its canvas at once.
    virtual void setDataSymbol3(const DrawArea* image) = 0;
    virtual void setDataSymbol2(const char* imageFile) = 0;
    // A built-in shape; fill -1 is the group's data colour, 0xffff0007
    // colours each point by its z through the colour axis.
    virtual void setDataSymbol(int symbol, int size, int fillColor, int edgeColor, int lineWidth) = 0;
    // Lines from each point down to the floor; Transparent or a width of 0
    // draws none.
    virtual void setDropLine(int color, int width) = 0;
    // The legend icon's size (width -1: the symbol itself; height -1: the
    // width) and, for a group coloured by z, its colour (-1: the colour of
    // the middle of the colour axis).
    virtual void setLegendIcon(int width, int height, int color) = 0;

protected:
    ThreeDScatterGroup() = default;
};

class ThreeDScatterChart : public virtual ThreeDChart {
public:
    // A new chart; the caller destroys it through BaseChart::destroy.
    static ThreeDScatterChart* create(int width, int height, int bgColor, int edgeColor, int raisedEffect);

    // Points in list form (x[i], y[i], z[i]) or, when z holds a value for
    // each (x, y) pair, grid form z[row * nx + column]; an empty x or y
    // stands for 0, 1, 2 ... The group is the chart's.
    virtual ThreeDScatterGroup* addScatterGroup(DoubleArray xData, DoubleArray yData, DoubleArray zData,
                                                const char* name, int symbol, int symbolSize, int fillColor,
                                                int edgeColor) = 0;

protected:
    ThreeDScatterChart() = default;
};
