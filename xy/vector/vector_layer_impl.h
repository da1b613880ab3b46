// The vector layer: each point of each data set an arrow of the layer's
// ArrowStyle, the stem in the data set's shadow colours and the head in its
// data colours, with labels at the tail (or mid-arrow for end points).
#pragma once

#include <string>
#include <vector>

#include "xy/vector/arrow_style.h"
#include "xy/layer/layer_impl.h"
#include "xy/vector_layer.h"

namespace ulm {
class Shape;
}

class VectorLayerImpl : public VectorLayer, public LayerImpl {
public:
    // lengthScale's value when the lengths are arrow heads.
    static constexpr int kEndPoints = 3;

    void destroy() override { delete this; }

    void setVector(DoubleArray lengths, DoubleArray directions, int lengthScale) override;
    void setArrowHead(int width, int height) override { arrowStyle_.setArrowHead(width, height); }
    void setArrowHead2(IntArray polygon) override { arrowStyle_.setArrowHead2(polygon); }
    void setArrowStem(IntArray polygon) override { arrowStyle_.setArrowStem(polygon); }
    void setArrowAlignment(int alignment) override { arrowAlignment_ = alignment; }
    void setIconSize(int height, int width) override { arrowStyle_.setIconSize(width, height); }
    void setVectorMargin(double startMargin, double endMargin) override;

    void prepare() override;
    void paint() override;

    void addDataSetLegend(int dataSet) override;
    void addDataSetLegend2(int dataSet) override;
    int createLegendIcon(int dataSet) override;
    std::string getDefaultImageMapQuery() override;
    std::string getDefaultLabelFormat() override;
    std::vector<int32_t> getHotSpot(int dataSet, int i) override;
    void substituteField(ulm::LabelTemplate* labelTemplate, const char* field, int dataSet, int i,
                         double value) override;

    // One arrow on the canvas: its tail, bearing and length in pixels.
    struct VectorGeometry {
        int x = 0, y = 0;
        double direction = 0;
        double length = NoValue;  // NoValue: no arrow
        bool hasArrow() const { return length != NoValue; }
    };
    VectorGeometry computeVectorGeometry(int dataSet, int i) const;

    const ulm::ArrowStyle& arrowStyle() const { return arrowStyle_; }
    bool endPointMode() const { return lengthScale_ == kEndPoints; }
    // The end points widen the range: two scans through reduceY.
    void getYRange(const Axis* axis, double& lo, double& hi) override {
        lo = getMinY(axis);
        hi = getMaxY(axis);
    }

protected:
    double reduceX(Reducer f) override;
    double reduceY(const Axis* axis, Reducer f) override;

private:
    // The raw length and direction of point i (the end x and y in end-point
    // mode), NoValue where there are none.
    double rawLength(int i) const;
    double rawDirection(int i) const;
    void paintLabels();
    // The legend key's arrow in data set k's width and colours; the caller
    // owns it.
    ulm::Shape* newKeyShape(int dataSet) const;

    std::vector<double> directions_;
    std::vector<double> lengths_;
    int lengthScale_ = 0;
    int arrowAlignment_ = 2;
    double startMargin_ = 0, endMargin_ = 0;
    ulm::ArrowStyle arrowStyle_;
};
