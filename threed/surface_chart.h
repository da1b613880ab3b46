// SurfaceChart: a function z(x, y) drawn as a lit, coloured surface in the
// box of a 3D chart. The data are a regular grid (x values, y values, one z
// per node, x fastest) or scattered (x, y, z) triples, which the chart puts
// on a grid. The surface takes its colours from the colour axis and its
// brightness from the lighting, with separate settings for the back side.
// The order of the operations is part of the interface (the script bridge
// registers them in this order); add nothing in the middle.
#pragma once

#include "core/arrays/arrays.h"
#include "threed/three_d_chart.h"

class SurfaceChart : public virtual ThreeDChart {
public:
    // A new chart of width x height with its background; the caller
    // destroys it through BaseChart::destroy.
    static SurfaceChart* create(int width, int height, int bgColor, int edgeColor, int raisedEffect);

    // Copies the three arrays (NaN is read as NoValue). Equal counts above 3
    // are scattered triples, which are put on a grid when they form one;
    // otherwise x and y are the grid's columns and rows.
    virtual void setData(DoubleArray xData, DoubleArray yData, DoubleArray zData) = 0;
    // Columns and rows of the resampled grid (below 2: automatic); ySamples
    // below 2 takes xSamples.
    virtual void setInterpolation(int xSamples, int ySamples, bool isSmooth) = 0;
    // Front-side lighting; a negative (or NaN) argument keeps its setting.
    virtual void setLighting(double ambient, double diffuse, double specular, double shininess) = 0;
    // 0 smooth, 1 flat triangles, 2 flat cells, 3 triangle frame, 4 cell frame.
    virtual void setShadingMode(int shadingMode, int wireWidth) = 0;
    // Axis grid lines on the surface; -1 for major y takes major x, for minor
    // x major x, for minor y major y.
    virtual void setSurfaceAxisGrid(int majorXGridColor, int majorYGridColor, int minorXGridColor,
                                    int minorYGridColor) = 0;
    // Lines along the data grid; -1 for y takes x.
    virtual void setSurfaceDataGrid(int xDataGridColor, int yDataGridColor) = 0;
    // Contours at the z axis's major and minor ticks; -1 for minor takes major.
    virtual void setContourColor(int contourColor, int minorContourColor) = 0;
    // The back side lit like the front, scaled by brightness.
    virtual void setBackSideBrightness(double brightness) = 0;
    // The back side in one colour, unlit.
    virtual void setBackSideColor(int color) = 0;
    // The back side lit by its own coefficients; a negative argument keeps
    // its setting.
    virtual void setBackSideLighting(double ambient, double diffuse, double specular, double shininess) = 0;

protected:
    SurfaceChart() = default;
};
