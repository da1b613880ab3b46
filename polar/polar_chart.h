// PolarChart: plots layers of (radius, angle) data inside a circular plot
// area, the angular axis around the circle and the radial axis from the
// centre outwards. It owns both axes and its layers. The order of the
// operations is part of the interface (the script bridge registers them in
// this order); add nothing in the middle. The operations from
// resolveLayerField on are internal: the chart's layers and axes use them.
#pragma once

#include "chart/base_chart.h"

class AngularAxis;
class Axis;
class PolarAreaLayer;
class PolarLayer;
class PolarLineLayer;
class PolarSplineAreaLayer;
class PolarSplineLineLayer;
class PolarVectorLayer;

class PolarChart : public virtual BaseChart {
public:
    // A new chart with its two axes, sized and with its background set; the
    // caller destroys it through BaseChart::destroy.
    static PolarChart* create(int width, int height, int bgColor, int edgeColor, int raisedEffect);

    // A radius below 2 gives 1.
    virtual void setPlotArea(int x, int y, int r, int bgColor, int edgeColor, int edgeWidth) = 0;
    // An altBgColor of -1, or equal to bgColor, means one plain background;
    // otherwise the colours alternate by rings (altRings) or by sectors.
    virtual void setPlotAreaBg(int bgColor, int altBgColor, bool altRings) = 0;
    virtual void setGridColor(int spokeColor, int spokeWidth, int circleGridColor, int circleGridWidth) = 0;
    // polygonGrid: circles, bands, radial zones and the edge follow the
    // polygon through the angular ticks; gridOnTop: the grid is drawn over
    // the layers.
    virtual void setGridStyle(bool polygonGrid, bool gridOnTop) = 0;
    // Degrees clockwise from 12 o'clock.
    virtual void setStartAngle(double startAngle, bool clockwise) = 0;
    virtual AngularAxis* angularAxis() = 0;
    virtual Axis* radialAxis() = 0;
    // The pixel of a (radius, angle) point, rounded and clamped to
    // +-1073741823; 0x80000001 when it has none.
    virtual int getXCoor(double r, double a) const = 0;
    virtual int getYCoor(double r, double a) const = 0;
    // New layers; a colour of -1 takes the next automatic data colour.
    virtual PolarAreaLayer* addAreaLayer(DoubleArray data, int color, const char* name) = 0;
    virtual PolarLineLayer* addLineLayer(DoubleArray data, int color, const char* name) = 0;
    virtual PolarSplineLineLayer* addSplineLineLayer(DoubleArray data, int color, const char* name) = 0;
    virtual PolarSplineAreaLayer* addSplineAreaLayer(DoubleArray data, int color, const char* name) = 0;
    // Arrows at the points (rData, aData; empty angles: index i is angle
    // value i), their lengths and directions as PolarVectorLayer::setVector
    // takes them.
    virtual PolarVectorLayer* addVectorLayer(DoubleArray rData, DoubleArray aData, DoubleArray lengths,
                                             DoubleArray directions, int lengthScale, int color,
                                             const char* name) = 0;

    // Fills a chart extra field for a layer's template, the layer's index
    // standing for the data-set index.
    virtual bool resolveLayerField(ulm::LabelTemplate* labelTemplate, ulm::ValueFormatter* formatter,
                                   PolarLayer* layer, int dataItem, const char* name) = 0;
    // The unrounded pixel of a (radius, angle) point.
    virtual double polarToX(double r, double a) const = 0;
    virtual double polarToY(double r, double a) const = 0;
    virtual int getCenterX() const = 0;
    virtual int getCenterY() const = 0;
    virtual int getRadius() const = 0;
    virtual bool isPolygonGrid() const = 0;

protected:
    PolarChart() = default;
};
