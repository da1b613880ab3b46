// The line layer: every data set a MultiLine through its points, painted
// flat or as a 3D ribbon, then its symbols and labels. Spline and step
// layers derive from it and only change how a line is built.
#pragma once

#include <memory>
#include <vector>

#include "xy/layer/hot_spot_clipper.h"
#include "xy/layer/layer_impl.h"
#include "xy/line/line_band.h"
#include "xy/line_layer.h"
#include "xy/line/multi_line.h"

class SwappedCanvas;

// LineLayer is a virtual base so that the spline and step interfaces share it.
class LineLayerImpl : public virtual LineLayer, public LayerImpl {
public:
    LineLayerImpl();
    ~LineLayerImpl() override;

    void destroy() override { delete this; }

    void setSymbolScale(DoubleArray zDataX, ScaleType scaleTypeX, DoubleArray zDataY,
                        ScaleType scaleTypeY) override;
    void setGapColor(int lineColor, int lineWidth) override;
    void setFastLineMode(bool b) override { fastLineMode_ = b; }
    void setImageMapWidth(int width) override;
    LineObj* getLine(int dataSet) override;

    // A line layer never stacks.
    void setDataCombineMethod(int) override {}
    void prepare() override;
    void layout() override;
    void paint() override;
    void paintLate() override {}

    // Legend keys: a short line in the data set's colour and width with its
    // symbol.
    void addDataSetLegend(int dataSet) override;
    void addDataSetLegend2(int dataSet) override;
    int createLegendIcon(int dataSet) override;
    std::vector<int32_t> getHotSpot(int dataSet, int i) override;
    bool labelsOverlap(IntArray a, IntArray b) override;
    void substituteField(ulm::LabelTemplate* labelTemplate, const char* field, int dataSet, int i,
                         double value) override;

    // How a line is built, for the spline and step layers.
    virtual MultiLine* createLine();
    virtual void finishLine(int dx, int dy, MultiLine* line);
    virtual std::vector<int32_t> getLineHotSpot(double prevMidX, double prevMidY, double x, double y,
                                                double nextMidX, double nextMidY);

    // The label alignment at an anchor near the plot area's left or right
    // edge, turned to keep the label inside.
    static int labelAlignmentInside(int alignment, int x, int plotLeft, int plotRight);

    int gapColor() const { return gapColor_; }
    int gapLineWidth() const { return gapLineWidth_; }
    int imageMapHalfWidth() const { return imageMapHalfWidth_; }

protected:
    // The point the symbol pass anchors at and the size it draws, in the
    // axis frame; false when the point has no position.
    bool symbolBox(int dataSet, int i, int& x, int& y, int& width, int& height) const;
    // The 3D shift of data set i: (dx, dy) right and up in the axis frame.
    void dataSetShift(int i, int& dx, int& dy) const;
    // Image-map areas (line_layer_hot_spot.cpp): a shape of the axis frame
    // onto the canvas and clipped to the plot area; the step a line sweeps
    // along in 3D, in the axis frame; whether the layer has depth.
    std::vector<int32_t> clipHotSpot(BandShape shape);
    BandPoint depthStep() const;
    bool hasDepth() const { return xDepth() != 0 || yDepth() != 0; }
    HotSpotClipper clipChain_;

    int imageMapHalfWidth_ = 5;
    int gapColor_ = int(0xff000000u);
    int gapLineWidth_ = -1;
    bool shadeByPoint_ = false;
    bool fastLineMode_ = false;
    std::vector<double> zDataX_, zDataY_;
    ScaleType scaleTypeX_ = PixelScale, scaleTypeY_ = PixelScale;

private:
    struct LineDestroyer {
        void operator()(MultiLine* line) const { line->destroy(); }
    };

    void layoutDataSet(int i, MultiLine* line, bool fast);
    bool xPixelsOrdered(int count) const;
    void addLegendKey(int dataSet, int position, bool withText);
    void paintLines(SwappedCanvas& canvas);
    void paintDataSetLine(SwappedCanvas& canvas, int i, const double lighting[4], bool lit,
                          int halfGapColor);
    void paintSymbolsAndLabels();
    // A symbol dimension from a z value; -1 when the index has none.
    int zSize(const std::vector<double>& z, ScaleType type, int i, double x, double y,
              const Axis* yAxis) const;

    std::vector<std::unique_ptr<MultiLine, LineDestroyer>> lines_;
};
