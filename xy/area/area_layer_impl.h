// The area layer: each data set's outline filled down to the base line
// (overlaid data sets), or onto the outline of the data set before it
// (stacked and percentage data sets), segment by segment, with 3D faces,
// outlines, labels and a hot spot per point.
#pragma once

#include <cstdint>
#include <vector>

#include "xy/area_layer.h"
#include "xy/layer/layer_impl.h"

class SwappedCanvas;

class AreaLayerImpl : public AreaLayer, public LayerImpl {
public:
    AreaLayerImpl() = default;

    void destroy() override { delete this; }
    void setMinLabelSize(int size) override { minLabelSize_ = size; }
    void setGapColor(int color) override { gapColor_ = color; }

    void paint() override;
    std::vector<int32_t> getHotSpot(int dataSet, int i) override;

    // One point of an outline, in the axis frame; gapAfter breaks the
    // outline between this point and the next.
    struct OutlinePoint {
        int x = 0, y = 0;
        int index = 0;
        bool gapAfter = false;
    };
    using Outline = std::vector<OutlinePoint>;

    // The clickable band of one point, in the axis frame: its own column and
    // the halves towards its neighbours. kNoPart marks a missing part.
    static constexpr int32_t kNoPart = INT32_MIN;
    struct HotSpotRecord {
        int32_t xLeft = kNoPart, xMid = kNoPart, xRight = kNoPart;
        int32_t yLeftLow = 0, yLeftHigh = 0, yMidLow = 0, yMidHigh = 0, yRightLow = 0, yRightHigh = 0;
    };

private:
    // One outline to fill: onto the base, or onto the outline below it
    // (which has a point wherever this one has). (sx, sy) is the step to
    // the back of a 3D face: a point moves to (x + sx, y - sy).
    struct Solid {
        const Outline* top = nullptr;
        const Outline* bottom = nullptr;  // null: the base
        int base = 0;
        int dataSet = 0;
        int fillColor = 0, edgeColor = 0;
        double sx = 0, sy = 0;
        int bottomAt(size_t j) const { return bottom ? (*bottom)[j].y : base; }
    };
    // The labels of one outline: of a data set, or (data set -1) the
    // aggregate labels. values is indexed by x position.
    struct LabelPass {
        int dataSet = -1;
        const Outline* points = nullptr;
        const Outline* below = nullptr;  // stacked placement onto the base when null
        const std::vector<double>* values = nullptr;
        int base = 0;
        bool stacked = false;
        double sx = 0, sy = 0;
    };

    const Axis* valueAxis() const;
    int basePixel() const;
    bool gapsOpen() const { return gapColor_ == int(0xff000000u); }
    // The x positions in the order they are walked: from the last when the
    // x axis is inverted.
    std::vector<int> walkOrder() const;
    void paintStacked();
    void paintOverlay();
    // The per-pixel step towards the back of a 3D layer, in the axis frame.
    void depthStep(int xDepth, int yDepth, double& sx, double& sy) const;

    void fillSolid(SwappedCanvas& canvas, const Solid& s);
    void drawTopFaces(SwappedCanvas& canvas, const Solid& s, size_t j);
    void drawEndFace(SwappedCanvas& canvas, const Solid& s, size_t j);
    void drawFloors(SwappedCanvas& canvas, const Solid& s);
    void drawOutline(SwappedCanvas& canvas, const Outline& outline, int color, int width);
    void recordHotSpots(const Solid& s, size_t j);

    void drawLabels(const LabelPass& pass);
    int edgeVariant(int alignment, int x) const;

    std::vector<std::vector<HotSpotRecord>> hotSpots_;
    int minLabelSize_ = -1;
    int gapColor_ = int(0xffff0007u);
};
