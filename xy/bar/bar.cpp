/*
 * Grows a bar from its base pixel one segment at a time, then paints the result and answers where
 * its labels go. addSegment moves one of two ends, the low or the high one, and records the
 * stretch it covered; draw sorts those stretches and paints them flat or passes them to the depth
 * painters of VBar and HBar. The two ends are shared by the end face, the zero-length line and the
 * aggregate labels, so segments have to be added before the bar is drawn or asked for an aggregate
 * label.
 */
#include "xy/bar/bar.h"

#include <algorithm>
#include <cmath>

#include "chart/saturate.h"
#include "core/text/area_text.h"
#include "graphics/align_offset.h"
#include "graphics/draw_area.h"
#include "xy/bar/bar_layer_impl.h"
#include "xy/bar/bar_shading.h"

namespace {

using ulm::kTransparentColor;

// Pixels beyond this never reach a canvas; keeping ends inside it keeps
// their midpoint and sums finite.
constexpr double kFarPixel = 1e9;

}  // namespace

Bar::Bar(bool horizontal, BarLayerImpl* layer, IntArray shape, int x0, int x1, double base, bool grows)
    : horizontal_(horizontal),
      layer_(layer),
      shape_(shape),
      x0_(x0),
      x1_(x1),
      base_(base),
      grows_(grows),
      endLow_(base),
      endHigh_(base) {}

// The length is tested first, so the data of an empty shape is not read. Six numbers are three
// points, the fewest that enclose a prism face.
bool Bar::isCylinderShape(IntArray shape) { return shape.len == 0 || (shape.len < 6 && shape.data[0] == 0); }

bool Bar::is3D() const { return layer_->xDepth() != 0 || layer_->yDepth() != 0; }

// Halves round up: 2.5 gives 3 and -2.5 gives -2. The range is widened by the depth on the side
// the bar's back is shifted away from: with a depth of 20, a horizontal bar on a 400 pixel wide
// canvas keeps -21 to 401. The pixel must not be NaN, which has no int value.
int Bar::clampPixel(double pixel) const {
    const double r = std::floor(pixel + 0.5);
    DrawArea* d = layer_->canvas();
    if (horizontal_) return int(std::clamp(r, -1.0 - layer_->xDepth(), double(d->getWidth()) + 1));
    return int(std::clamp(r, -1.0, double(d->getHeight()) + layer_->yDepth() + 1));
}

// With the base at 200, p = 150 is not past the midpoint 200, so the low end moves and 200 to 150
// is recorded. The midpoint is then 175, so p = 230 moves the high end and records 200 to 230.
BarItemRef Bar::addSegment(double p, int color, int edgeColor) {
    // Counted before the NaN test, so a skipped segment still uses up its number.
    ++segmentCount_;
    if (std::isnan(p)) {
        // No position: the segment is skipped and the bar stays as it was.
        const int e = clampPixel(nearEnd());
        return {this, e, e, segmentCount_};
    }
    p = std::clamp(p, -kFarPixel, kFarPixel);
    // Values on the two sides of the base grow their own ends.
    double& end = p <= (endLow_ + endHigh_) / 2 ? endLow_ : endHigh_;
    const int rp = clampPixel(p), re = clampPixel(end);
    if (p != end) segments_.push_back({re, rp, color, edgeColor});
    // Both tests need the ends as they were before this segment, so they come before end takes p.
    // On a tie a zero-length segment takes over the end colour only if the bar grows toward its
    // far end.
    const bool beyond = horizontal_ ? p > endHigh_ : p < endLow_;
    const bool tie = p == farEnd() && (horizontal_ ? grows_ : !grows_);
    if (endColor_ == -1 || beyond || tie) {
        endColor_ = color;
        endEdgeColor_ = edgeColor;
        endSegment_ = segmentCount_;
    }
    end = p;
    return {this, std::min(rp, re), std::max(rp, re), segmentCount_};
}

// The sum of a segment's ends orders it by its midpoint. Sorting is done in place, so segments()
// gives paint order afterwards, not the order of adding.
void Bar::draw(bool touch) {
    std::stable_sort(segments_.begin(), segments_.end(), [](const BarSegment& a, const BarSegment& b) {
        return int64_t(a.from) + a.to < int64_t(b.from) + b.to;
    });
    // Vertical bars paint bottom to top.
    if (!horizontal_) std::reverse(segments_.begin(), segments_.end());
    const int farPixel = clampPixel(farEnd());
    // Both ends round to one pixel here, so the loop would skip each segment as empty; the last
    // one is painted anyway to leave a visible line.
    const bool zeroBar = clampPixel(endLow_) == clampPixel(endHigh_) && !is3D();
    // A bar at its base has no segment yet still shows as a line there.
    if (zeroBar && segments_.empty() && endColor_ != -1)
        paintSegment({farPixel, farPixel, endColor_, endEdgeColor_}, touch);
    for (size_t i = 0; i < segments_.size(); ++i) {
        const BarSegment& s = segments_[i];
        const bool last = i + 1 == segments_.size();
        if (s.from != s.to || (zeroBar && last)) paintSegment(s, touch);
        // A transparent segment does not hide the end of the one before it, so that end needs a
        // face of its own.
        if (is3D() && !last && segments_[i + 1].color == kTransparentColor) {
            const int edge = horizontal_ ? std::max(s.from, s.to) : std::min(s.from, s.to);
            paintEndFace(edge, s.color, s.edgeColor);
        }
    }
    if (is3D() && endColor_ != -1) paintEndFace(farPixel, endColor_, endEdgeColor_);
}

void Bar::paintSegment(const BarSegment& s, bool touch) {
    layer_->canvas()->setColorTable(&s.color, 1, 7);
    if (is3D())
        paintSegment3D(s);
    else
        paintFlat(s, touch);
}

void Bar::rectAlong(int a, int b, int left, int right, int edge, int fill, int effect) {
    if (horizontal_)
        layer_->canvas()->rect(a, left, b, right, edge, fill, effect);
    else
        layer_->canvas()->rect(left, a, right, b, edge, fill, effect);
}

void Bar::paintFlat(const BarSegment& s, bool touch) {
    DrawArea* d = layer_->canvas();
    const int effect = layer_->borderEffect();
    const int a = std::min(s.from, s.to), b = std::max(s.from, s.to);
    const bool cylinder = isCylinderShape(shape_);
    if (cylinder || ulm::isBarLightingCode(effect)) {
        int lit;
        if (cylinder) {
            const IntArray profile = layer_->shadingProfile((x1_ - x0_) / 2, 0);
            lit = horizontal_ ? d->linearLightingColor(profile, IntArray(), s.color, 0, x0_, 0, x1_)
                              : d->linearLightingColor(profile, IntArray(), s.color, x0_, 0, x1_, 0);
        } else {
            // The start brightness sits at the bottom (left) of the segment.
            lit = horizontal_ ? ulm::barLightingColor(d, effect, 1.0, s.color, b, 0, a, 0)
                              : ulm::barLightingColor(d, effect, 1.0, s.color, 0, a, 0, b);
        }
        int edge = ulm::barEdgeColor(d, effect, false, s.edgeColor, lit, cylinder ? 1.0 : 0.75);
        const bool edgeMade = s.edgeColor == -2;
        if (edge == kTransparentColor) edge = lit;
        rectAlong(s.to, s.from, x0_, x1_, edge, lit, 0);
        // Each segment's brushes go once drawn: a chart of many lit bars
        // would otherwise run out of brush words.
        if (edgeMade && edge != lit) d->releaseBrush(edge);
        d->releaseBrush(lit);
        return;
    }
    int edge = ulm::barEdgeColor(d, effect, false, s.edgeColor, s.color, 0.75);
    // The effect is widened before abs because the smallest int has no positive counterpart in 32
    // bits.
    if (edge == kTransparentColor && (std::abs(int64_t(effect)) & 0x1000)) {
        // Without a border the raised face covers the seams around it.
        int left = x0_ - 1, right = x1_ + 1;
        // Touching bars widen only toward the next x position.
        if (touch && horizontal_) right = x1_;
        if (touch && !horizontal_) left = x0_;
        rectAlong(a - 1, b + 1, left, right, kTransparentColor, s.color, effect);
        return;
    }
    if (edge == kTransparentColor) edge = s.color;
    rectAlong(s.to, s.from, x0_, x1_, edge, s.color, effect);
}

// The value only picks the side; the position comes from the accumulated ends. At the upper end
// the label follows the depth shift: with x0 = 10, x1 = 30, depths 12 and 8 and a low end of 100,
// it lands at (32, 92).
BarLabelPos VBar::getAggregateLabelPos(double p) const {
    const int x = int((int64_t(x0_) + x1_ + 1) / 2);
    if (p > base_ || (p == base_ && grows_)) return {x, clampPixel(endHigh_), 8, true};
    return {saturateToInt(int64_t(x) + layer_->xDepth()), clampPixel(endLow_ - layer_->yDepth()), 2, false};
}

BarLabelPos HBar::getAggregateLabelPos(double p) const {
    const int y = int((int64_t(x0_) + x1_) / 2);
    if (p > base_ || (p == base_ && grows_))
        return {clampPixel(layer_->xDepth() + endHigh_), saturateToInt(int64_t(y) - layer_->yDepth()), 4, false};
    return {clampPixel(endLow_), y, 6, true};
}

// The default alignment suits a segment above the base, so one reaching below it gets the mirrored
// alignment. Both end pixels count, hence the + 1 in the sizes.
BarLabelPos VBar::getSegmentLabelPos(int alignment, double u, double v) const {
    int al = alignment < 0 ? 8 : alignment;
    if (u > base_ || v > base_ || (u == base_ && v == base_ && grows_)) al = ulm::flipAlignmentV(al);
    const int lo = clampPixel(std::min(u, v)), hi = clampPixel(std::max(u, v));
    return {x0_ + ulm::alignOffsetX(x1_ - x0_ + 1, al), lo + ulm::alignOffsetY(hi - lo + 1, al), al, false};
}

// Mirrors the vertical case: here it is a segment reaching left of the base that has its alignment
// flipped.
BarLabelPos HBar::getSegmentLabelPos(int alignment, double u, double v) const {
    int al = alignment < 0 ? 6 : alignment;
    if (u < base_ || v < base_ || (u == base_ && v == base_ && !grows_)) al = ulm::flipAlignmentH(al);
    const int lo = clampPixel(std::min(u, v)), hi = clampPixel(std::max(u, v));
    return {lo + ulm::alignOffsetX(hi - lo + 1, al), x0_ + ulm::alignOffsetY(x1_ - x0_ + 1, al), al, false};
}
