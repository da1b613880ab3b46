// The trend layer: a data-space fit for what the host asks, made once at
// the first query, and a pixel-space fit made at every layout, from which
// the curve, its bands and its image-map area are drawn.
#pragma once

#include <memory>
#include <vector>

#include "xy/layer/layer_impl.h"
#include "xy/trend/regression.h"
#include "xy/trend_layer.h"
#include "xy/trend/trend_line.h"

class SwappedCanvas;

class TrendLayerImpl : public TrendLayer, public LayerImpl {
public:
    TrendLayerImpl();
    ~TrendLayerImpl() override;

    void destroy() override { delete this; }

    void setRegressionType(int type) override { regressionType_ = type; }
    void addConfidenceBand(double level, int upperFillColor, int upperEdgeColor, int upperLineWidth,
                           int lowerFillColor, int lowerEdgeColor, int lowerLineWidth) override;
    void addPredictionBand(double level, int upperFillColor, int upperEdgeColor, int upperLineWidth,
                           int lowerFillColor, int lowerEdgeColor, int lowerLineWidth) override;
    double getCoefficient(int i) override;
    double getSlope() override { return getCoefficient(1); }
    double getIntercept() override { return getCoefficient(0); }
    double getCorrelation() override;
    double getStdError() override;
    void setImageMapWidth(int width) override { imageMapWidth_ = width < 1 ? 0 : width; }
    LineObj* getLine() override { return &trendLine_; }

    void layout() override;
    void paint() override;

    void addDataSetLegend(int dataSet) override;
    void addDataSetLegend2(int dataSet) override;
    int createLegendIcon(int dataSet) override;
    std::string getDefaultImageMapQuery() override { return "dataSetName={dataSetName}"; }
    // One area for the whole curve.
    bool hasPerDataSetHotSpots(const char*) override { return false; }
    std::vector<int32_t> getHotSpot(int dataSet, int i) override;
    void substituteField(ulm::LabelTemplate* labelTemplate, const char* field, int dataSet, int i,
                         double value) override;
    bool reverseHotSpotOrder() override { return false; }

    // The model the drawing uses; null before the first layout.
    ulm::Regression* pixelModel() const { return pixelRegression_.get(); }

private:
    struct Band {
        bool isConfidence;
        double level;  // a fraction in (0, 1), or NaN for no band
        int upperFillColor, upperEdgeColor, upperLineWidth;
        int lowerFillColor, lowerEdgeColor, lowerLineWidth;
    };
    // A straight trend's part inside the box, in the axis frame.
    struct Segment {
        double x1, y1, x2, y2;
    };

    void addBand(bool isConfidence, double level, int upperFillColor, int upperEdgeColor,
                 int upperLineWidth, int lowerFillColor, int lowerEdgeColor, int lowerLineWidth);
    // The x of point k in both fits.
    double xOf(int k) const { return getXPosition(k); }
    // The axis the fits measure y on.
    const Axis* fitYAxis() const;
    ulm::Regression* dataModel();
    bool isStraight() const { return regressionType_ == 0 || regressionType_ == 1; }
    // False when the straight trend misses the box.
    bool visibleSegment(Segment& s) const;
    void paintBands(SwappedCanvas& canvas, int originX, int originY);
    void paintCurve(SwappedCanvas& canvas, int originX, int originY);
    std::vector<int32_t> curvePolygon() const;

    int regressionType_ = 1;
    std::unique_ptr<ulm::Regression> pixelRegression_;
    std::unique_ptr<ulm::Regression> dataRegression_;
    std::vector<Band> bands_;
    TrendLine trendLine_;
    int imageMapWidth_ = 5;
    double originPixelY_ = 0;  // the pixel y of the exponential bands' base
};
