/*
 * Moves and resizes a view port, held as fractions of the full chart, in answer to drags and zooms
 * given in pixels. The metrics text supplies the plot area, whose size converts pixels into those
 * fractions. Each gesture builds a Request, and setViewPortWithinLimits bounds it, measures it
 * from the corner saved by startDrag and stores the result. Call startDrag before a series of
 * dragTo calls; the zooms call it themselves. A gesture returns true only if the view port
 * changed.
 */
#include "viewer/view_port_manager.h"

#include <algorithm>
#include <cmath>

#include "viewer/viewport/metrics_text.h"

namespace {

// Into [low, high], with low winning when the interval is empty (a size
// above 1 puts the corner at 0).
double clampInto(double v, double low, double high) { return std::max(low, std::min(v, high)); }

// Between two limits given in either order.
double clampBetween(double v, double a, double b) { return std::clamp(v, std::min(a, b), std::max(a, b)); }

// Takes the limits in either order, so an area of negative size still works: 5 lies within 10 and
// 0. Callers add start and size in 64 bits, which keeps the sum from overflowing.
bool within(int64_t v, int64_t a, int64_t b) { return std::min(a, b) <= v && v <= std::max(a, b); }

}  // namespace

void ViewPortManager::setChartMetrics(const char* metrics) {
    // Null clears the plot area but leaves the chart size. With a text, a key that does not occur
    // keeps its earlier value.
    if (!metrics) {
        plotAreaLeft_ = plotAreaTop_ = plotAreaWidth_ = plotAreaHeight_ = 0;
        return;
    }
    ulm::forEachMetric(metrics, [this](std::string_view key, int32_t value) {
        // Keys are told apart by their first character, and "v" keys by
        // their second.
        if (key.empty()) return;
        if (key[0] == 'w') chartWidth_ = value;
        if (key[0] == 'h') chartHeight_ = value;
        // "vl=50" sets the left edge to 50, while a bare "v" has no second character to look at
        // and is skipped.
        if (key[0] != 'v' || key.size() < 2) return;
        if (key[1] == 'l') plotAreaLeft_ = value;
        if (key[1] == 't') plotAreaTop_ = value;
        if (key[1] == 'w') plotAreaWidth_ = value;
        if (key[1] == 'h') plotAreaHeight_ = value;
    });
}

void ViewPortManager::validateViewPort() {
    // A NaN fails the comparison with 0, so it ends as size 0 just as a negative size does.
    auto size = [](double s) { return std::min(s, 1.0) > 0 ? std::min(s, 1.0) : 0; };
    auto corner = [](double c, double size) { return std::isnan(c) ? 0 : clampInto(c, 0, 1 - size); };
    viewPortWidth = size(viewPortWidth);
    viewPortHeight = size(viewPortHeight);
    viewPortLeft = corner(viewPortLeft, viewPortWidth);
    viewPortTop = corner(viewPortTop, viewPortHeight);
}

// Both edges count as inside: left 50 and width 500 accept x from 50 to 550.
bool ViewPortManager::inPlotArea(int32_t x, int32_t y) const {
    return within(x, plotAreaLeft_, int64_t(plotAreaLeft_) + plotAreaWidth_) &&
           within(y, plotAreaTop_, int64_t(plotAreaTop_) + plotAreaHeight_);
}

bool ViewPortManager::inExtendedPlotArea(int32_t x, int32_t y) const {
    // The margins widen the area but never past the chart, whose last pixel is chartSize - 1.
    // Start 50, size 500, margins 10 and 20 and chart size 560 accept 40 to 559.
    auto inside = [](int64_t v, int64_t start, int64_t size, int64_t before, int64_t after, int64_t chartSize) {
        return std::max<int64_t>(0, start - before) <= v && v <= std::min(start + size + after, chartSize - 1);
    };
    return inside(x, plotAreaLeft_, plotAreaWidth_, mouseMarginLeft_, mouseMarginRight_, chartWidth_) &&
           inside(y, plotAreaTop_, plotAreaHeight_, mouseMarginTop_, mouseMarginBottom_, chartHeight_);
}

void ViewPortManager::setPlotAreaMouseMargin(int32_t left, int32_t right, int32_t top, int32_t bottom) {
    mouseMarginLeft_ = left;
    mouseMarginRight_ = right;
    mouseMarginTop_ = top;
    mouseMarginBottom_ = bottom;
}

// A direction that is neither kVertical nor kHorizontal tests both sides, and one side with room
// left is enough. A size exactly at its limit has none.
bool ViewPortManager::canZoomIn(int direction) const {
    return (direction != kVertical && viewPortWidth > zoomInWidthLimit) ||
           (direction != kHorizontal && viewPortHeight > zoomInHeightLimit);
}

bool ViewPortManager::canZoomOut(int direction) const {
    return (direction != kVertical && zoomOutWidthLimit > viewPortWidth) ||
           (direction != kHorizontal && zoomOutHeightLimit > viewPortHeight);
}

// dragTo never updates this corner, so its deltas are totals since the start of the drag, not
// steps from the previous call.
void ViewPortManager::startDrag() {
    dragStartLeft_ = viewPortLeft;
    dragStartTop_ = viewPortTop;
}

// The gestures' shared core. horizontal and vertical say which sides may
// move: a side outside the direction, or one whose plot-area size is 0 (its
// request would be a division by zero), keeps its place.
bool ViewPortManager::setViewPortWithinLimits(int direction, Request r, bool horizontal, bool vertical) {
    // Zooming in further while already below a zoom-in limit is refused.
    const bool blockedX = r.width < viewPortWidth && viewPortWidth < zoomInWidthLimit;
    const bool blockedY = r.height < viewPortHeight && viewPortHeight < zoomInHeightLimit;
    // With both sides in play, one blocked side does not refuse the gesture; the clamping below
    // then brings that side back between its limits.
    if (direction == kHorizontal ? blockedX : direction == kVertical ? blockedY : blockedX && blockedY) return false;

    // A clamped size moves the corner by half the clamping, so the zoom stays
    // centred.
    auto side = [](double start, double offset, double size, double requested, double inLimit, double outLimit,
                   double* newStart, double* newSize) {
        *newSize = size;
        // An unchanged size skips the clamping, so a plain drag never resizes a view port lying
        // outside the limits. For size 0.5, request 0.1 and limits 0.2 and 1, the new size is 0.2
        // and the offset drops by 0.05.
        if (requested != size) {
            *newSize = clampBetween(requested, inLimit, outLimit);
            offset -= (*newSize - requested) * 0.5;
        }
        *newStart = clampInto(start + offset, 0, 1 - *newSize);
    };
    double left = viewPortLeft, width = viewPortWidth, top = viewPortTop, height = viewPortHeight;
    if (horizontal && direction != kVertical)
        side(dragStartLeft_, r.dx, viewPortWidth, r.width, zoomInWidthLimit, zoomOutWidthLimit, &left, &width);
    if (vertical && direction != kHorizontal)
        side(dragStartTop_, r.dy, viewPortHeight, r.height, zoomInHeightLimit, zoomOutHeightLimit, &top, &height);
    // Also reached when a drag pushes against the edge of the unit square and the corner is
    // clamped to where it already was.
    if (left == viewPortLeft && top == viewPortTop && width == viewPortWidth && height == viewPortHeight)
        return false;
    viewPortLeft = left;
    viewPortTop = top;
    viewPortWidth = width;
    viewPortHeight = height;
    return true;
}

bool ViewPortManager::dragTo(int direction, int32_t deltaX, int32_t deltaY) {
    const double w = viewPortWidth, h = viewPortHeight;
    Request r{0, w, 0, h};
    // The sign is reversed because the view port moves against the pointer: 100 pixels right at
    // width 0.5 over a 500-pixel plot area gives -0.1.
    if (plotAreaWidth_) r.dx = -double(deltaX) * w / plotAreaWidth_;
    if (plotAreaHeight_) r.dy = -double(deltaY) * h / plotAreaHeight_;
    return setViewPortWithinLimits(direction, r, plotAreaWidth_ != 0, plotAreaHeight_ != 0);
}

bool ViewPortManager::zoomAt(int direction, int32_t x, int32_t y, double ratio) {
    // A ratio of 0, below 0 or NaN would give an infinite, negative or NaN
    // size.
    if (!(ratio > 0)) return false;
    startDrag();
    const double w = viewPortWidth, h = viewPortHeight;
    Request r{0, w / ratio, 0, h / ratio};
    // Puts the middle of the new view port at the point. With the view port at left 0 and width 1,
    // plot area left 50 and width 500, x 300 and ratio 2 request width 0.5 at offset 0.25.
    if (plotAreaWidth_) r.dx = (double(x) - plotAreaLeft_) * w / plotAreaWidth_ - r.width * 0.5;
    if (plotAreaHeight_) r.dy = (double(y) - plotAreaTop_) * h / plotAreaHeight_ - r.height * 0.5;
    return setViewPortWithinLimits(direction, r, plotAreaWidth_ != 0, plotAreaHeight_ != 0);
}

bool ViewPortManager::zoomTo(int direction, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    startDrag();
    const double w = viewPortWidth, h = viewPortHeight;
    Request r{0, w, 0, h};
    if (plotAreaWidth_) {
        // The corners may come in any order. With plot area left 50, width 500 and view-port width
        // 1, x from 350 to 150 gives offset 0.2 and size 0.4. Converting to double first keeps the
        // pixel difference from overflowing.
        r.dx = (double(std::min(x1, x2)) - plotAreaLeft_) * w / plotAreaWidth_;
        r.width = std::fabs(double(x1) - x2) * w / plotAreaWidth_;
    }
    if (plotAreaHeight_) {
        r.dy = (double(std::min(y1, y2)) - plotAreaTop_) * h / plotAreaHeight_;
        r.height = std::fabs(double(y1) - y2) * h / plotAreaHeight_;
    }
    return setViewPortWithinLimits(direction, r, plotAreaWidth_ != 0, plotAreaHeight_ != 0);
}
