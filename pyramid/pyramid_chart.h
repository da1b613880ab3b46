// PyramidChart: one data series stacked as the layers of a pyramid, cone or
// funnel, flat or in 3D, with centre, left and right labels per layer, a
// legend key per layer and an image map. The order of the operations is part
// of the interface; add nothing in the middle.
#pragma once

#include "chart/base_chart.h"

class PyramidLayer;
class TextBox;

class PyramidChart : public virtual BaseChart {
public:
    // A new pyramid chart, sized and with its background set; the caller
    // destroys it through BaseChart::destroy.
    static PyramidChart* create(int width, int height, int bgColor, int edgeColor, int raisedEffect);

    // The centre of the bounding box, the base radius (half the base width of
    // a four-sided pyramid) and the total height, in pixels.
    virtual void setPyramidSize(int centerX, int centerY, int radius, int height) = 0;
    virtual void setConeSize(int centerX, int centerY, int radius, int height) = 0;
    // The neck of a funnel as fractions of the radius and the height.
    virtual void setFunnelSize(int centerX, int centerY, int radius, int height, double tubeRadius,
                               double tubeHeight) = 0;
    // Replaces the layers: one per value, layer 0 at the base.
    virtual void setData(DoubleArray values, StringArray labels) = 0;
    // Label styles and default texts of every layer's label at that place.
    // "{skip}" as the text or the font, a negative size or NoValue, and -1 as
    // the colour keep that setting. A text of "{none}" hides the label.
    virtual TextBox* setCenterLabel(const char* labelTemplate, const char* font, double fontSize,
                                    int fontColor) = 0;
    virtual TextBox* setRightLabel(const char* labelTemplate, const char* font, double fontSize,
                                   int fontColor) = 0;
    virtual TextBox* setLeftLabel(const char* labelTemplate, const char* font, double fontSize,
                                  int fontColor) = 0;
    // Pixels between the layer and the join line, of the line beyond the
    // pyramid, and between the line and the label; below -9998 keeps a gap.
    virtual void setJoinLineGap(int gap1, int gap2, int gap3) = 0;
    // 0, 1 or -1 make a cone; below -1 a cone of that many segments.
    virtual void setPyramidSides(int sides) = 0;
    virtual void setViewAngle(double elevation, double rotation, double twist) = 0;
    virtual void setGradientShading(double end, double start) = 0;
    virtual void setLighting(double ambient, double diffuse, double specular, double shininess) = 0;
    virtual void setJoinLine(int color, int width) = 0;
    // The gap between layers as a fraction of the height.
    virtual void setLayerGap(double gap) = 0;
    virtual void setLayerBorder(int color, int width) = 0;
    // Null for an index outside the layers.
    virtual PyramidLayer* getLayer(int index) = 0;

protected:
    PyramidChart() = default;
};
