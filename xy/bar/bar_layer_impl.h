// The bar layer: bar and sub-bar widths in each x slot, the stack,
// percentage and overlay builders, the bars they make and the labels of
// their segments and of whole bars.
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "xy/bar/bar.h"
#include "xy/bar_layer.h"
#include "xy/bar/bar_shape_map.h"
#include "xy/layer/layer_impl.h"

class TextBoxImpl;
namespace ulm {
class Shape;
}

class BarLayerImpl : public BarLayer, public LayerImpl {
public:
    // A gap of exactly this value makes bars (or sub-bars) touch.
    static constexpr double kTouchGap = -1.7e-100;

    BarLayerImpl();
    ~BarLayerImpl() override;

    void destroy() override { delete this; }

    void setBarGap(double barGap, double subBarGap) override;
    void setBarWidth(int barWidth, int subBarWidth) override;
    void setMinLabelSize(int size) override { minLabelSize_ = size; }
    void setMinImageMapSize(int size) override { minImageMapSize_ = size; }
    void setBarShape2(IntArray polygon, int dataGroup, int dataItem) override;
    void setBarShape(int shape, int dataGroup, int dataItem) override;
    void setIconSize(int height, int width) override {
        iconHeight_ = height;
        iconWidth_ = width;
    }
    void setOverlapRatio(double overlapRatio, bool firstOnTop) override {
        subBarGap_ = -overlapRatio;
        firstOnTop_ = firstOnTop;
    }

    using LayerImpl::addDataSet;
    DataSet* addDataSet(DoubleArray data, int color, const char* name) override;
    int getDataSetOffset(int dataSet) override;
    void prepare() override;
    void paint() override;
    bool reverseHotSpotOrder() override { return !firstOnTop_ != swapXY_; }
    std::vector<int32_t> getHotSpot(int dataSet, int i) override;
    void addDataSetLegend(int dataSet) override;
    void addDataSetLegend2(int dataSet) override;
    int createLegendIcon(int dataSet) override;
    // The legend key of a data set, owned by the caller; null for the
    // legend's plain box.
    ulm::Shape* makeKeyShape(int dataSet);

    // What the bars read while they paint.
    DrawArea* canvas() const { return drawArea_; }
    // The cylinder shading across a bar: the first request of the layer
    // fixes it for every later bar.
    IntArray shadingProfile(int a, int b);
    // The cross-section of data set k's bar at slot h.
    IntArray shapeFor(int dataSet, int h) const;
    const std::vector<std::unique_ptr<Bar>>& bars() const { return bars_; }
    int minImageMapSize() const { return minImageMapSize_; }
    bool isSwapped() const { return swapXY_; }
    // Scratch for the polygons bars draw, reused from bar to bar.
    std::vector<double>& pointBufferX() { return pointX_; }
    std::vector<double>& pointBufferY() { return pointY_; }

private:
    class BarLayerIcon;
    struct PendingLabel {
        int dataSet, index;
        double value;
        TextBoxImpl* style;
        int x, y, alignment, maxHeight, maxWidth, color;
    };
    // A value of one sub-bar as a builder hands it to the bar maker.
    struct Record {
        double value, pixel;
        int dataSet;
    };
    // Bar and sub-bar widths of one paint.
    struct Widths {
        int64_t d = 1, w = 1, s = 0;
        int m = 0;
        bool touch = false, subTouch = false;
    };
    struct AggregateLabel {
        double position, value;
        const Axis* axis;
        int colorOf;  // the data set whose colour it takes
    };

    Widths barWidths();
    void slotRange(int h, int64_t d, bool touch, bool inverted, int64_t& lo, int64_t& hi) const;
    void paintSlot(int h, int64_t lo, int64_t hi, const Widths& wd);
    void buildSubBar(int h, int first, int end, int64_t start, int64_t width);
    void stackRecords(int h, int first, int end);
    void percentageRecords(int h, int first, int end);
    void overlayRecords(int h, int first, int end);
    // Calls f with each data set in [first, end) that may hold a value at
    // slot h, in order.
    template <class F>
    void forEachHeld(int h, int first, int end, F&& f) const {
        if (heldAt_.empty()) {
            for (int i = first; i < end; ++i) f(i);
            return;
        }
        const std::vector<int>& held = heldAt_[size_t(h)];
        for (auto it = std::lower_bound(held.begin(), held.end(), first); it != held.end() && *it < end; ++it) f(*it);
    }
    void indexHeldValues(int slots);
    // Makes, fills and draws the bar of one sub-bar; null outside the plot.
    Bar* makeBar(int h, int first, int64_t start, int64_t width);
    void queueSegmentLabels(Bar* bar, int h, double basePixel);
    void queueAggregateLabels(Bar* bar, int h, int first);
    const Axis* subBarAxis(int first) const;
    const Axis* baseAxis() const;
    double basePixel(const Axis* axis) const;
    bool growsTowardLargerPixels(const Axis* axis);
    int subBarCount() const;

    double barGap_ = 0.25;
    double subBarGap_ = 0.2;
    bool firstOnTop_ = false;
    int barWidth_ = 0;
    int subBarWidth_ = 0;
    int minLabelSize_ = -1;
    int minImageMapSize_ = 5;
    BarShapeMap barShapes_;
    // Each data set's segments by index, from the first value it holds.
    struct HotSpotRow {
        int first = 0;
        std::vector<BarItemRef> refs;
    };
    std::vector<HotSpotRow> hotSpots_;
    std::vector<PendingLabel> pendingLabels_;
    int iconWidth_ = -1, iconHeight_ = -1;
    std::vector<int32_t> shadingProfile_;
    std::vector<std::unique_ptr<Bar>> bars_;

    // Scratch of one paint, reused from bar to bar.
    std::vector<Record> records_;
    std::vector<AggregateLabel> aggregates_;
    std::vector<std::pair<int, int>> groupRanges_;  // data sets [first, end) of each group
    std::vector<std::vector<int>> heldAt_;  // data sets holding each slot; empty when all span it
    std::vector<std::pair<const Axis*, bool>> growth_;  // per axis
    std::vector<double> pointX_, pointY_;
};
