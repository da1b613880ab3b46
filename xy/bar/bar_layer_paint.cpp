// Painting a bar layer: bar and sub-bar widths, the x slots in pixel order,
// the stack, percentage and overlay builders, the bars they make, and the
// labels, queued so that later bars never cover them.
#include <algorithm>
#include <climits>
#include <cmath>

#include "axis/axis.h"
#include "graphics/draw_area.h"
#include "xy/bar/bar_layer_impl.h"
#include "xy/bar/bar_pixels.h"
#include "xy/xy_chart.h"

namespace {

// Sums beyond the double range would make pixels of no use; ends are kept
// far outside any canvas instead.
double farClamp(double pixel) { return std::clamp(pixel, -1e9, 1e9); }

}  // namespace

// A set gap overrides the pixel width, first for bars and then for sub-bars. The order matters,
// since the sub-bar width is a share of the clamped bar width.
BarLayerImpl::Widths BarLayerImpl::barWidths() {
    Widths wd;
    const int n = getPointCount();
    const int64_t f = std::abs(int64_t(getXCoor(getMaxX() + 0.5)) - getXCoor(getMinX() - 0.5));
    wd.d = barWidth_;
    if (barGap_ != NoValue) {
        const double g = ulm::barGapValue(barGap_);
        // With n = 5 slots over f = 500 pixels and g = 0.25, the bar asks for 75 pixels.
        wd.d = ulm::barPixelWidth((1 - g) * double(f) / n);
        // A negative gap alone is not enough to touch: an overlap of 0.2 makes the bar wider than
        // its slot and fails the equality.
        wd.touch = g < 0 && wd.d == f / n;
    }
    wd.d = std::clamp<int64_t>(wd.d, 1, int64_t(ulm::kBarPixelLimit));
    const int m = wd.m = subBarCount();
    wd.w = std::clamp<int64_t>(subBarWidth_, 1, int64_t(ulm::kBarPixelLimit));
    const double sg = ulm::barGapValue(subBarGap_);
    if (subBarGap_ != NoValue) {
        wd.w = ulm::barPixelWidth(double(wd.d) / ((m - 1) * sg + m));
        wd.subTouch = sg < 0 && m > 0 && wd.w == wd.d / m;
    }
    // What the sub-bars leave is shared by the gaps: d = 60, m = 3 and w = 17 leave 9 pixels, 4.5
    // a gap before rounding. Overlapping sub-bars give a negative step.
    if (m > 1 && sg != 0) wd.s = ulm::barPixelOffset(double(wd.d - m * wd.w) / (m - 1));
    return wd;
}

// Returns the slot's first and last pixel with lo no larger than hi. A bar that does not touch is
// centred on the slot: c = 100 and d = 5 give 98 to 102.
void BarLayerImpl::slotRange(int h, int64_t d, bool touch, bool inverted, int64_t& lo, int64_t& hi) const {
    const int64_t c = getXCoor(getXPosition(h));
    lo = c - d / 2;
    hi = lo + d - 1;
    if (!touch) return;
    // Touching bars reach half-way to their neighbours; the outer ones snap
    // to the plot edge when they nearly reach it.
    if (swapXY_) std::swap(lo, hi);
    const int64_t n = getPointCount(), left = left_, right = int64_t(left_) + width_, snap = d / 5;
    // The neighbours on the sides of lo and hi, as these stand after the swap: for h = 4 they are
    // 3 and 5, or 5 and 3 on an inverted axis.
    const int64_t before = inverted ? int64_t(h) + 1 : int64_t(h) - 1, after = 2 * int64_t(h) - before;
    auto towardNeighbour = [&](int64_t k, int64_t& end) {
        const double x = getXPosition(int(k));
        // Both neighbours compute the same midpoint, so touching bars share that pixel: centres
        // 100 and 141 meet at 120. A neighbour without a position leaves the end where it was.
        if (x != NoValue) end = (c + getXCoor(x)) / 2;
    };
    // With d = 50 the snap distance is 10: an outer end 9 pixels from the plot edge moves onto it,
    // one 10 pixels away stays.
    if (before >= 0 && before < n)
        towardNeighbour(before, lo);
    else if (!swapXY_ ? lo - left < snap : right - lo < snap)
        lo = swapXY_ ? right : left;
    if (after >= 0 && after < n)
        towardNeighbour(after, hi);
    else if (!swapXY_ ? right - hi < snap : hi - left < snap)
        hi = swapXY_ ? left : right;
    // On swapped axes the ends are now in falling order, and paintSlot needs a positive hi - lo +
    // 1.
    if (lo > hi) std::swap(lo, hi);
}

// Resets the tables that the bars fill, prepares group ranges, held values and widths, then builds
// the bars slot by slot. The queued labels are drawn last.
void BarLayerImpl::paint() {
    const int n = getPointCount();
    if (!drawArea_ || !getChart() || n <= 0) return;
    hotSpots_.resize(dataSets_.size());
    for (size_t k = 0; k < dataSets_.size(); ++k) {
        hotSpots_[k].first = dataSets_[k]->firstHeld();
        // One entry for each value held; an entry that gets no segment keeps its empty reference,
        // for which getHotSpot returns no area.
        hotSpots_[k].refs.assign(dataSets_[k]->values().size(), {});
    }
    pendingLabels_.clear();
    // The cached directions depend on axis scale and data, which may differ from the last paint.
    growth_.clear();
    groupRanges_.assign(size_t(getDataGroupCount()), {-1, -1});
    for (int k = 0; k < getDataSetCount(); ++k) {
        // Groups are taken as runs of consecutive data sets: groups 0, 0, 1 give [0, 2) and [2,
        // 3). A group without data sets keeps -1, and paintSlot skips it.
        auto& range = groupRanges_[size_t(dataSets_[size_t(k)]->getGroup())];
        if (range.first < 0) range.first = k;
        range.second = k + 1;
    }
    indexHeldValues(n);
    const Widths wd = barWidths();
    const bool inverted = getChart()->xAxis()->isInverted();
    // Slots in increasing pixel order, whichever way the x axis runs.
    for (int j = 0; j < n; ++j) {
        const int h = inverted ? n - 1 - j : j;
        // slotRange converts the position unchecked, so a slot without one must stop here.
        if (getXPosition(h) == NoValue) continue;
        int64_t lo, hi;
        slotRange(h, wd.d, wd.touch, inverted, lo, hi);
        paintSlot(h, lo, hi, wd);
    }
    for (const PendingLabel& l : pendingLabels_) {
        // Each label brings the colour it was queued with; without this, the labels would be drawn
        // with whatever colour was set last.
        drawArea_->setColorTable(&l.color, 1, 7);
        drawLabel(l.dataSet, l.index, l.value, l.style, l.x, l.y, l.alignment, l.maxHeight, l.maxWidth);
    }
}

void BarLayerImpl::paintSlot(int h, int64_t lo, int64_t hi, const Widths& wd) {
    const int64_t F = hi - lo + 1;
    const int m = wd.m;
    const bool split = wd.touch || wd.subTouch;
    // Centres the sub-bars in the slot: F = 61 with three of 17 pixels and gaps of 4 leaves 2
    // pixels, so lo moves by 1.
    if (!split && m > 0) lo += (F - (m - 1) * wd.s - m * wd.w) / 2;
    // Overlapping sub-bars paint last first when the first is on top.
    const bool reversed = (firstOnTop_ && ulm::barGapValue(subBarGap_) < 0 && !split) != swapXY_;
    for (int k = 0; k < m; ++k) {
        const int t = reversed ? m - 1 - k : k;
        int first = t, end = t + 1;
        if (combineMethod() == 3) {
            if (t >= getDataSetCount()) continue;
        } else {
            std::tie(first, end) = groupRanges_[size_t(t)];
            // The skipped group's place stays blank, because start follows from t and not from the
            // bars made so far.
            if (first < 0) continue;
        }
        int64_t start = lo + t * (wd.w + wd.s), width = wd.w;
        if (split) {
            // Shares out the whole slot without rounding gaps: F = 100 and m = 3 start at 0, 33
            // and 66, each 34 wide. All but the last run one pixel into the next sub-bar.
            const int64_t at = t * F / m;
            start = lo + at;
            width = t < m - 1 ? (t + 1) * F / m - at + 1 : F - at;
        }
        buildSubBar(h, first, end, start, width);
    }
}

// The records and aggregates are scratch shared by the steps here: a builder fills them, makeBar
// reads the records and the label queues read both. They must be cleared first, or the last
// sub-bar's values would join this one. No valid value means no bar, and no bar means no labels.
void BarLayerImpl::buildSubBar(int h, int first, int end, int64_t start, int64_t width) {
    records_.clear();
    aggregates_.clear();
    const int method = combineMethod();
    if (method == 1 || method == 3)
        stackRecords(h, first, end);
    else if (method == 4)
        percentageRecords(h, first, end);
    else
        overlayRecords(h, first, end);
    if (records_.empty()) return;
    Bar* bar = makeBar(h, first, start, width);
    if (bar) queueAggregateLabels(bar, h, first);
}

// A layer of many short data sets (one value each, as addBarLayer3 makes)
// would ask every data set at every slot, N² calls for N bars: list at each
// slot the data sets that hold it instead.
void BarLayerImpl::indexHeldValues(int slots) {
    heldAt_.clear();
    size_t held = 0;
    for (const auto& ds : dataSets_) held += ds->values().size();
    // The index is built only for sparse data: with 100 data sets and 100 slots, below 2500 held
    // values. Otherwise heldAt_ stays empty and forEachHeld visits the whole range.
    if (held >= dataSets_.size() * size_t(slots) / 4) return;
    heldAt_.resize(size_t(slots));
    // Going through k in rising order keeps each slot's list sorted, which the binary search in
    // forEachHeld relies on.
    for (int k = 0; k < getDataSetCount(); ++k) {
        const DataSetImpl& ds = *dataSets_[size_t(k)];
        const int64_t from = std::max(ds.firstHeld(), 0);
        const int64_t to = std::min<int64_t>(int64_t(ds.firstHeld()) + int64_t(ds.values().size()), slots);
        for (int64_t h = from; h < to; ++h) heldAt_[size_t(h)].push_back(k);
    }
}

const Axis* BarLayerImpl::subBarAxis(int first) const {
    return resolveYAxis(dataSets_[size_t(first)]->ownYAxis());
}

// Values from zero up and values below zero pile up separately, and each record holds the pixel of
// its running sum: 3, -2 and 4 end at 3, -2 and 7.
void BarLayerImpl::stackRecords(int h, int first, int end) {
    const Axis* axis = subBarAxis(first);
    double positive = 0, negative = 0;
    forEachHeld(h, first, end, [&](int i) {
        const double v = getValue(i, h);
        if (v == NoValue || std::isnan(v)) return;
        double& sum = v >= 0 ? positive : negative;
        sum += v;
        records_.push_back({v, toYPixel(sum, axis), i});
    });
    if (records_.empty()) return;
    // A stack of zeros still gets one total, while a stack of negative values alone gets just the
    // negative one.
    if (positive > 0 || negative == 0) aggregates_.push_back({positive, positive, axis, first});
    if (negative < 0) aggregates_.push_back({negative, negative, axis, first});
}

// Needs two passes, as a share can be placed only once the total is known. Shares go by magnitude:
// 1, -1 and 2 total 4 and end at 25, 50 and 100 percent.
void BarLayerImpl::percentageRecords(int h, int first, int end) {
    const Axis* axis = subBarAxis(first);
    double total = 0;
    int zeros = 0;
    forEachHeld(h, first, end, [&](int i) {
        const double v = getValue(i, h);
        if (v == NoValue || std::isnan(v)) return;
        total += std::fabs(v);
        if (v == 0) ++zeros;
    });
    double sum = 0;
    int zerosTaken = 0;
    forEachHeld(h, first, end, [&](int i) {
        const double v = getValue(i, h);
        if (v == NoValue || std::isnan(v)) return;
        double position = 100;
        if (total > 0) {
            sum += std::fabs(v);
            position = sum / total * 100;
        } else if (zeros > 0) {
            // A group of zeros splits the bar evenly.
            position = 100.0 * ++zerosTaken / zeros;
        }
        records_.push_back({v, toYPixel(position, axis), i});
    });
    // The label sits at 100 percent but shows the sum of the magnitudes, 4 for the values 1, -1
    // and 2.
    if (!records_.empty()) aggregates_.push_back({100, total > 0 ? sum : 0, axis, first});
}

// Each value is measured from the base on its own data set's axis, not on top of the others.
// Sorting by magnitude then makes 5, 2 and 3 end at 2, 3 and 5 in turn, and equal magnitudes keep
// their data set order.
void BarLayerImpl::overlayRecords(int h, int first, int end) {
    int top = -1, bottom = -1;
    double topValue = 0, bottomValue = 0;
    forEachHeld(h, first, end, [&](int i) {
        const double v = getValue(i, h);
        if (v == NoValue || std::isnan(v)) return;
        records_.push_back({v, toYPixel(v, subBarAxis(i)), i});
        // On equal values the later data set gives the top label its colour and axis; below zero
        // the earlier one does.
        if (v >= 0 && (top < 0 || v >= topValue)) {
            top = i;
            topValue = v;
        }
        if (v < 0 && (bottom < 0 || v < bottomValue)) {
            bottom = i;
            bottomValue = v;
        }
    });
    // Each segment covers only what its data set adds beyond the smaller ones.
    std::stable_sort(records_.begin(), records_.end(),
                     [](const Record& a, const Record& b) { return std::fabs(a.value) < std::fabs(b.value); });
    if (top >= 0) aggregates_.push_back({topValue, topValue, subBarAxis(top), top});
    if (bottom >= 0) aggregates_.push_back({bottomValue, bottomValue, subBarAxis(bottom), bottom});
}

// Picks the axis for bars that share a base line. Except in method 1, the primary axis wins as
// soon as one data set uses it; otherwise the first data set decides.
const Axis* BarLayerImpl::baseAxis() const {
    const Axis* primary = getChart()->yAxis();
    if (dataSets_.empty()) return primary;
    if (combineMethod() != 1)
        for (const auto& ds : dataSets_)
            if (resolveYAxis(ds->ownYAxis()) == primary) return primary;
    return resolveYAxis(dataSets_[0]->ownYAxis());
}

double BarLayerImpl::basePixel(const Axis* axis) const {
    const double b = toYPixel(baseLine_, axis);
    // NaN must be caught before the clamp, which would pass it through; the bottom edge stands in.
    // Other bases outside the plot move to its nearer edge.
    if (std::isnan(b)) return top_ + double(height_);
    return std::clamp(b, double(top_), top_ + double(height_));
}

bool BarLayerImpl::growsTowardLargerPixels(const Axis* axis) {
    // One answer per axis is kept for the whole paint, so its bars agree and the data are scanned
    // once.
    for (const auto& g : growth_)
        if (g.first == axis) return g.second;
    const double b = basePixel(axis);
    bool result = b <= top_;
    if (b > top_ && b < top_ + double(height_)) {
        // Between the edges the data decide: bars grow the way the first
        // value above the base points, else away from the values below.
        const bool r = axis->isInverted() != swapXY_;
        bool above = false, below = false;
        for (const auto& ds : dataSets_) {
            if (resolveYAxis(ds->ownYAxis()) != axis) continue;
            for (int i = ds->firstHeld(); i < ds->valueCount() && !above; ++i) {
                const double v = ds->getValue(i);
                if (v == NoValue || std::isnan(v)) continue;
                above = v > baseLine_;
                below = below || v < baseLine_;
            }
            if (above) break;
        }
        // With no value above the base, values below it turn the direction round, and data lying
        // on the base keep it. On an upright axis r is false, so values all below give true and
        // the bars grow downward.
        result = above ? r : r != below;
    }
    growth_.emplace_back(axis, result);
    return result;
}

Bar* BarLayerImpl::makeBar(int h, int first, int64_t start, int64_t width) {
    const int64_t left = left_, right = int64_t(left_) + width_, last = start + width - 1;
    // Leaves before anything is stored, so a bar outside the plot adds neither a bar nor hot
    // spots.
    if (last < left || start > right) return nullptr;
    // A bar partly outside is cut at the plot edge, which also brings the 64-bit ends into the int
    // range.
    const int x0 = int(std::clamp(start, left, right)), x1 = int(std::clamp(last, left, right));
    const int method = combineMethod();
    // Separate bars and grouped stacks stand on the base line of their own axis; the rest share
    // one.
    const Axis* axis = method == 3 || (method == 1 && getDataGroupCount() >= 2) ? subBarAxis(first) : baseAxis();
    const double base = basePixel(axis);
    const bool grows = growsTowardLargerPixels(axis);
    const IntArray shape = shapeFor(first, h);
    if (swapXY_)
        bars_.push_back(std::make_unique<HBar>(this, shape, x0, x1, base, grows));
    else
        bars_.push_back(std::make_unique<VBar>(this, shape, x0, x1, base, grows));
    Bar* bar = bars_.back().get();
    for (const Record& r : records_) {
        const DataSetImpl& ds = *dataSets_[size_t(r.dataSet)];
        useDataColor(ds.dataColor());
        const BarItemRef ref = bar->addSegment(r.pixel, ds.dataColor(), ds.edgeColor());
        // Stored at the index getHotSpot will use, h less the row's first. The bar is owned
        // through a pointer in bars_, so the reference stays good when that vector grows.
        HotSpotRow& row = hotSpots_[size_t(r.dataSet)];
        const int64_t at = int64_t(h) - row.first;
        if (at >= 0 && size_t(at) < row.refs.size()) row.refs[size_t(at)] = ref;
    }
    // The loop ended on the last record's data colour, so the first data set's is set again before
    // the bar is drawn.
    useDataColor(dataSets_[size_t(first)]->dataColor());
    bar->draw(barGap_ == kTouchGap || (method == 3 && subBarGap_ == kTouchGap));
    queueSegmentLabels(bar, h, base);
    return bar;
}

// Retraces where each segment starts by tracking how far the bar reaches both ways from the base.
// With a base of 200, ends at 150, 120 and 230 start from 200, 150 and 200.
void BarLayerImpl::queueSegmentLabels(Bar* bar, int h, double base) {
    double lowEnd = base, highEnd = base;
    for (const Record& r : records_) {
        // A NaN end has no place on the canvas and could not be converted to an integer below.
        if (std::isnan(r.pixel)) continue;
        const double q = farClamp(r.pixel);
        const int color = dataSets_[size_t(r.dataSet)]->dataColor();
        drawArea_->setColorTable(&color, 1, 7);
        const double from = q <= lowEnd ? lowEnd : highEnd;
        // The reach grows before the checks that skip a label, so that an unlabelled segment still
        // moves the start of the next.
        lowEnd = std::min(lowEnd, q);
        highEnd = std::max(highEnd, q);
        TextBoxImpl* style = getDataLabelBox(r.dataSet, h);
        if (!style) continue;
        const int64_t length = std::abs(int64_t(q) - int64_t(from));
        if (length < minLabelSize_) continue;
        const BarLabelPos pos = bar->getSegmentLabelPos(style->getAlignment(), from, q);
        // With a negative minimum the label must fit inside its segment.
        int maxHeight = -1, maxWidth = -1;
        // The limit applies along the bar, so it is a width on horizontal bars and a height on
        // vertical ones; the other stays -1.
        if (minLabelSize_ < 0) (swapXY_ ? maxWidth : maxHeight) = int(std::min<int64_t>(length, INT_MAX));
        pendingLabels_.push_back({r.dataSet, h, r.value, style, pos.x, pos.y, pos.alignment, maxHeight, maxWidth, color});
    }
}

void BarLayerImpl::queueAggregateLabels(Bar* bar, int h, int first) {
    const int group = dataSets_[size_t(first)]->getGroup();
    // With method 3 and a single group, the style is looked up by data set, so that each bar can
    // have its own, though the label is still drawn under the group's number.
    const int styleGroup = combineMethod() == 3 && getDataGroupCount() == 1 ? first : group;
    const bool flat = xDepth() == 0 && yDepth() == 0;
    for (const AggregateLabel& a : aggregates_) {
        const int color = dataSets_[size_t(a.colorOf)]->dataColor();
        drawArea_->setColorTable(&color, 1, 7);
        const BarLabelPos pos = bar->getAggregateLabelPos(toYPixel(a.position, a.axis));
        // Whole-bar labels use numbers from -2 down, -2 for group 0 and -3 for group 1, which
        // keeps them apart from data set indices.
        TextBoxImpl* style = getDataLabelBox(-2 - styleGroup, h);
        if (!style) continue;
        // A 3D label on the near side is painted now, so bars in front may cover it.
        if (!flat && !pos.farSide)
            drawLabel(-2 - group, h, a.value, style, pos.x, pos.y, pos.alignment, -1, -1);
        else
            pendingLabels_.push_back({-2 - group, h, a.value, style, pos.x, pos.y, pos.alignment, -1, -1, color});
    }
}
