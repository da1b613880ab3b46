// PolarChartImpl: the polar chart on the shared chart framework: the plot
// circle, background and grid settings, the two axes, the layers and the
// chart's part of layout, painting and the image map.
#pragma once

#include <memory>
#include <vector>

#include "axis/angular_axis.h"
#include "chart/base_chart_impl.h"
#include "polar/polar_chart.h"

class PolarLayerImpl;

class PolarChartImpl : public PolarChart, public BaseChartImpl, public PolarFrame {
public:
    PolarChartImpl();
    ~PolarChartImpl() override;

    void setPlotArea(int x, int y, int r, int bgColor, int edgeColor, int edgeWidth) override;
    void setPlotAreaBg(int bgColor, int altBgColor, bool altRings) override;
    void setGridColor(int spokeColor, int spokeWidth, int circleGridColor, int circleGridWidth) override;
    void setGridStyle(bool polygonGrid, bool gridOnTop) override;
    void setStartAngle(double startAngle, bool clockwise) override;
    AngularAxis* angularAxis() override { return angularAxis_; }
    Axis* radialAxis() override { return radialAxis_; }
    int getXCoor(double r, double a) const override;
    int getYCoor(double r, double a) const override;
    PolarAreaLayer* addAreaLayer(DoubleArray data, int color, const char* name) override;
    PolarLineLayer* addLineLayer(DoubleArray data, int color, const char* name) override;
    PolarSplineLineLayer* addSplineLineLayer(DoubleArray data, int color, const char* name) override;
    PolarSplineAreaLayer* addSplineAreaLayer(DoubleArray data, int color, const char* name) override;
    PolarVectorLayer* addVectorLayer(DoubleArray rData, DoubleArray aData, DoubleArray lengths,
                                     DoubleArray directions, int lengthScale, int color, const char* name) override;
    bool resolveLayerField(ulm::LabelTemplate* labelTemplate, ulm::ValueFormatter* formatter, PolarLayer* layer,
                           int dataItem, const char* name) override;
    double polarToX(double r, double a) const override;
    double polarToY(double r, double a) const override;
    int getCenterX() const override { return centerX_; }
    int getCenterY() const override { return centerY_; }
    int getRadius() const override { return radius_; }
    bool isPolygonGrid() const override { return polygonGrid_; }

    // What the angular axis reads of its chart.
    BaseChart* getPolarBaseChart() override { return this; }
    Axis* getRadialAxis() override { return radialAxis_; }
    int getPolarCenterX() const override { return centerX_; }
    int getPolarCenterY() const override { return centerY_; }
    int getPolarRadius() const override { return radius_; }

    int getLayerCount() const { return int(layers_.size()); }
    PolarLayerImpl* getLayer(int i) const { return layers_[size_t(i)]; }

protected:
    void layoutBeforeLegend() override;
    void layoutChart() override;
    void paintChart() override;
    const char* getChartImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                 int offsetY) override;

private:
    // Colours the new layer when asked, gives it its data and its place in
    // the list; the chart owns it from here.
    void addLayer(std::unique_ptr<PolarLayerImpl> layer, DoubleArray data, int color, const char* name);
    // The distance from the centre of a radius, finite even for NoValue.
    double radialPixel(double r) const;
    double angleRadians(double a) const;
    // The angles of the major angular ticks, degrees clockwise from 12
    // o'clock.
    std::vector<double> tickAngles() const;
    void paintBackground(const std::vector<double>& ticks, DoubleArray gridAngles);
    void paintSectors(const std::vector<double>& ticks);
    void paintGrid(const std::vector<double>& ticks, DoubleArray gridAngles);

    int centerX_ = 150, centerY_ = 100;
    int radius_ = 70;
    int edgeColor_ = int(0xff000000u);
    int edgeWidth_ = 1;
    int bgColor_ = int(0xff000000u);
    int altBgColor_ = -1;
    bool altRings_ = true;
    int spokeColor_ = int(0x80000000u), spokeWidth_ = 1;
    int circleGridColor_ = int(0x80000000u), circleGridWidth_ = 1;
    bool polygonGrid_ = true;
    bool gridOnTop_ = true;
    AngularAxis* angularAxis_ = nullptr;  // owned
    Axis* radialAxis_ = nullptr;          // owned
    std::vector<PolarLayerImpl*> layers_;  // owned
};
