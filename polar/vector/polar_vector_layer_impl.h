// PolarVectorLayerImpl: an arrow at each valid point of a polar layer, in
// the XY vector layer's arrow style; the fields "dir" and "len", its own
// default label and query, and an arrow as its legend icon.
#pragma once

#include <string>
#include <vector>

#include "polar/layer/polar_layer_impl.h"
#include "polar/polar_vector_layer.h"
#include "xy/vector/arrow_style.h"

class PolarVectorLayerImpl : public virtual PolarVectorLayer, public virtual PolarLayerImpl {
public:
    // lengthScale's value when the arrays give end points.
    static constexpr int kEndPoints = 3;

    void setVector(DoubleArray lengths, DoubleArray directions, int lengthScale) override;
    void setArrowHead(int width, int height) override { arrowStyle_.setArrowHead(width, height); }
    void setArrowHead2(IntArray polygon) override { arrowStyle_.setArrowHead2(polygon); }
    void setArrowStem(IntArray polygon) override { arrowStyle_.setArrowStem(polygon); }
    void setArrowAlignment(int alignment) override { arrowAlignment_ = alignment; }
    void setIconSize(int width, int length) override { arrowStyle_.setIconSize(length, width); }
    void setVectorMargin(double startMargin, double endMargin) override;
    void prepare() override;

    // The direction and length of a data index as given (end-point mode
    // without arrays: the next point's angle and radius); NoValue for none.
    double vectorDirection(int dataItem) const;
    double vectorLength(int dataItem) const;

    // One arrow on the canvas: its tail, bearing in degrees and length in
    // pixels, after alignment and margins.
    struct Arrow {
        int x = 0, y = 0;
        double direction = 0, length = 0;
    };
    // False when the data index draws no arrow.
    bool arrowOf(int dataItem, Arrow* arrow) const;

    const ulm::ArrowStyle& arrowStyle() const { return arrowStyle_; }
    std::string getDefaultImageMapQuery() const override;
    std::string getDefaultLabelFormat() const override;
    int getLengthScale() const { return lengthScale_; }
    int getArrowAlignment() const { return arrowAlignment_; }
    double getStartMargin() const { return startMargin_; }
    double getEndMargin() const { return endMargin_; }

protected:
    void substituteField(ulm::LabelTemplate* labelTemplate, int dataItem, const char* field) override;
    void paintData() override;

private:
    std::vector<double> directions_;
    std::vector<double> lengths_;
    int lengthScale_ = 0;
    int arrowAlignment_ = 2;
    double startMargin_ = 0, endMargin_ = 0;
    ulm::ArrowStyle arrowStyle_;
};
