// One sub-bar of a bar layer at one x slot: coloured segments along the
// value axis growing out from a base pixel, painted by the bar itself.
// VBar runs along a vertical value axis, HBar along a horizontal one; both
// work in the layer's axis frame (x0..x1 across the bar, pixels along it).
#pragma once

#include <cstdint>
#include <vector>

#include "core/arrays/arrays.h"

class Bar;
class BarLayerImpl;

struct BarSegment {
    int32_t from, to;  // pixels along the bar, clamped
    int32_t color, edgeColor;
};

// A segment as the image map will find it again.
struct BarItemRef {
    Bar* bar = nullptr;
    int32_t low = 0, high = 0;  // pixel ends along the bar
    int32_t segment = 0;        // number in its bar, from 1
};

struct BarLabelPos {
    int x = 0, y = 0, alignment = 0;
    bool farSide = false;  // beyond the bar's lower or left end
};

class Bar {
public:
    virtual ~Bar() = default;

    virtual BarItemRef addSegment(double pixel, int color, int edgeColor);
    virtual void draw(bool touch);
    virtual BarLabelPos getAggregateLabelPos(double pixel) const = 0;
    virtual BarLabelPos getSegmentLabelPos(int alignment, double from, double to) const = 0;
    // The image-map area of the segment whose pixel ends along the bar are
    // low <= high: x, y pairs, a rectangle as two corners.
    virtual std::vector<int32_t> getSegmentHotSpot(int low, int high, int segment) const;

    // A pixel along the bar rounded and kept where int sums stay safe.
    int clampPixel(double pixel) const;
    bool isHorizontal() const { return horizontal_; }
    int x0() const { return x0_; }
    int x1() const { return x1_; }
    const std::vector<BarSegment>& segments() const { return segments_; }
    // A shape with no elements or a short one starting at 0 is a cylinder.
    static bool isCylinderShape(IntArray shape);

protected:
    Bar(bool horizontal, BarLayerImpl* layer, IntArray shape, int x0, int x1, double base, bool grows);

    // One segment of a bar with depth, and the face at its far edge p.
    virtual void paintSegment3D(const BarSegment& s) = 0;
    virtual void paintEndFace(int p, int color, int edgeColor) = 0;
    bool is3D() const;
    // The prism's faces, farthest first, as indexes of their end point; built
    // once per bar with the shape's winding and the light's normaliser.
    void buildFaceOrder();
    // The side of a cylinder between its near arc at (cx, cy) and the same
    // arc moved by length along the bar, shaded across.
    void paintCylinderBody(double cx, double cy, int rx, int ry, int length, int color, int edgeColor);
    // An ellipse end face of a cylinder, centred at (cx, cy).
    void paintEllipse(double cx, double cy, int rx, int ry, int fill, int edgeColor);
    // The end face of a prism: each shape point's screen position.
    void paintShapeFace(int p, int fill, int edgeColor);
    // The far end: the top of a vertical bar, the right end of a horizontal one.
    double farEnd() const { return horizontal_ ? endHigh_ : endLow_; }
    double nearEnd() const { return horizontal_ ? endLow_ : endHigh_; }

    const bool horizontal_;
    BarLayerImpl* layer_;  // borrowed, owns the bar
    IntArray shape_;       // owned by the layer or static
    int x0_, x1_;
    double base_;
    bool grows_;
    double endLow_, endHigh_;  // the smaller and the larger pixel end
    int endColor_ = -1, endEdgeColor_ = -1, endSegment_ = -1;
    std::vector<BarSegment> segments_;
    int segmentCount_ = 0;
    std::vector<int32_t> faceOrder_;
    bool clockwise_ = false;
    double lightNorm_ = 1;

private:
    void paintSegment(const BarSegment& s, bool touch);
    void paintFlat(const BarSegment& s, bool touch);
    // The rectangle from a to b along the bar, in canvas coordinates.
    void rectAlong(int a, int b, int left, int right, int edge, int fill, int effect);
    std::vector<int32_t> flatHotSpot(int64_t low, int64_t high, int segment) const;
    std::vector<int32_t> cylinderHotSpot(int64_t low, int64_t high, bool end) const;
    std::vector<int32_t> prismHotSpot(int64_t low, int64_t high, bool end) const;
};

class VBar : public Bar {
public:
    VBar(BarLayerImpl* layer, IntArray shape, int x0, int x1, double base, bool grows)
        : Bar(false, layer, shape, x0, x1, base, grows) {}
    BarLabelPos getAggregateLabelPos(double pixel) const override;
    BarLabelPos getSegmentLabelPos(int alignment, double from, double to) const override;

protected:
    void paintSegment3D(const BarSegment& s) override;
    void paintEndFace(int p, int color, int edgeColor) override;
};

class HBar : public Bar {
public:
    HBar(BarLayerImpl* layer, IntArray shape, int x0, int x1, double base, bool grows)
        : Bar(true, layer, shape, x0, x1, base, grows) {}
    BarLabelPos getAggregateLabelPos(double pixel) const override;
    BarLabelPos getSegmentLabelPos(int alignment, double from, double to) const override;

protected:
    void paintSegment3D(const BarSegment& s) override;
    void paintEndFace(int p, int color, int edgeColor) override;
};
