/*
 * Gives the canvas its line operations on top of the header's raster templates, and builds the
 * table that softens line ends. A drawing call resolves its colour first, returns early on
 * kTransparent, and reaches the pixels through a CanvasTarget. Polylines also share the join
 * state: joinedLine compares a segment's start with the stored end, fills the corner if they meet,
 * then stores its own ends for the next segment.
 */
#include "graphics/raster/line_raster.h"

#include <algorithm>
#include <array>

#include "graphics/canvas/canvas_target.h"
#include "graphics/canvas/draw_area_impl.h"

namespace ulm {

namespace {

// Entry t is 16 sqrt(t) cut to a whole number: 100 gives 160, and two paintings at 160/255 leave
// about 0.394 of the background, close to 100/255. Entry 0 stays 0, so opaque ends stay opaque.
std::array<uint8_t, 256> makeSoftenTable() {
    std::array<uint8_t, 256> table{};
    for (int t = 0; t < 256; ++t) {
        int v = static_cast<int>(16 * std::sqrt(static_cast<double>(t)));
        table[t] = static_cast<uint8_t>(std::min(v, 255));
    }
    return table;
}

}  // namespace

// The table is built on the first call; the cast keeps the index within its 256 entries.
int softenedTransparency(int t) {
    static const std::array<uint8_t, 256> table = makeSoftenTable();
    return table[static_cast<uint8_t>(t)];
}

}  // namespace ulm

// ---- The canvas's line operations ----

namespace {

// With antialiasing off, coordinates entering the join state are whole
// pixels, so that a segment starting on the previous end pixel joins.
double joinCoordinate(double v, bool antiAlias) { return antiAlias ? v : ulm::floorFast(v + 0.5); }

}  // namespace

void DrawAreaImpl::drawLine(double x1, double y1, double x2, double y2, int color, int lineWidth) {
    const uint32_t c = uint32_t(getARGBColor(color));
    if (c == kTransparent || lineWidth <= 0) return;
    ulm::CanvasTarget t(*this);
    ulm::rasterLine(t, x1, y1, x2, y2, c, lineWidth, antiAlias);
}

void DrawAreaImpl::solidLine(int x1, int y1, int x2, int y2, int color, int lineWidth) {
    const uint32_t c = uint32_t(getARGBColor(color));
    if (c == kTransparent || lineWidth <= 0) return;
    ulm::CanvasTarget t(*this);
    ulm::solidLine(t, x1, y1, x2, y2, c, lineWidth);
}

void DrawAreaImpl::aaLine(double x1, double y1, double x2, double y2, int color, int lineWidth) {
    const uint32_t c = uint32_t(getARGBColor(color));
    if (c == kTransparent || lineWidth <= 0) return;
    ulm::CanvasTarget t(*this);
    ulm::aaLine(t, x1, y1, x2, y2, c, lineWidth);
}

// The corner lies at the stored join end, so this must run before the state moves on. At width 4,
// a segment going right and then turning to larger y gets a leg of 2, to smaller y a leg of 1;
// width 1 would give a leg of 0.
void DrawAreaImpl::drawLineJoin(double x2, double y2, int color, int lineWidth) {
    const uint32_t c = uint32_t(getARGBColor(color));
    if (c == kTransparent || lineWidth <= 1) return;
    ulm::CanvasTarget t(*this);
    ulm::lineJoin(t, joinStartX, joinStartY, joinEndX, joinEndY, x2, y2, c, lineWidth);
}

void DrawAreaImpl::line(double x1, double y1, double x2, double y2, int color, int lineWidth) {
    drawLine(x1, y1, x2, y2, color, lineWidth);
    // The sink gets the unrounded ends and the resolved colour, with the width capped as
    // rasterLine caps it.
    if (!svgSink) return;
    const uint32_t c = uint32_t(getARGBColor(color));
    if (c == kTransparent || lineWidth <= 0 || ulm::lineOffCanvas(x1, y1, x2, y2, store_.width(), store_.height()))
        return;
    svgSink->line(x1, y1, x2, y2, int(c), std::min(lineWidth, std::max(store_.width(), store_.height())));
}

void DrawAreaImpl::setLineJoin(double x1, double y1, double x2, double y2, int lineWidth) {
    joinStartX = joinCoordinate(x1, antiAlias);
    joinStartY = joinCoordinate(y1, antiAlias);
    joinEndX = joinCoordinate(x2, antiAlias);
    joinEndY = joinCoordinate(y2, antiAlias);
    joinWidth = lineWidth;
    // NaN equals nothing, so the next joinedLine rounds its own start instead of reusing this end.
    joinEndGivenX = NAN;
}

void DrawAreaImpl::clearLineJoin() {
    // Replacing x alone is enough, because a join needs both coordinates to match.
    joinEndX = NoValue;
    joinEndGivenX = NAN;
}

void DrawAreaImpl::joinedLine(double x1, double y1, double x2, double y2, int color,
                              int lineWidth) {
    // Plain colours resolve to themselves: no call per segment.
    const uint32_t c = uint32_t(color) < kCellWord ? uint32_t(color) : uint32_t(getARGBColor(color));
    if (c == kTransparent || lineWidth < 1) return;  // the join state stays
    // A start equal to the previous end as given reuses its rounded value. Other starts can still
    // join: after an end at 3.5, a start at 3.7 also rounds to 4.
    const bool continues = !antiAlias && x1 == joinEndGivenX && y1 == joinEndGivenY;
    const double sx = continues ? joinEndX : joinCoordinate(x1, antiAlias);
    const double sy = continues ? joinEndY : joinCoordinate(y1, antiAlias);
    const double ex = joinCoordinate(x2, antiAlias), ey = joinCoordinate(y2, antiAlias);
    joinEndGivenX = antiAlias ? NAN : x2, joinEndGivenY = y2;
    if (antiAlias) {
        drawLine(x1, y1, x2, y2, int(c), lineWidth);
    } else {
        // Whole pixels: the join coordinates are the rounded ends, rounded once.
        const int w = store_.width(), h = store_.height();
        // This also rejects NaN and infinite ends before they are converted to int.
        if (!ulm::lineOffCanvas(x1, y1, x2, y2, w, h)) {
            ulm::CanvasTarget t(*this);
            ulm::wholePixelLine(t, ulm::pixelOfWhole(sx), ulm::pixelOfWhole(sy), ulm::pixelOfWhole(ex),
                                ulm::pixelOfWhole(ey), c, std::min(lineWidth, std::max(w, h)));
        }
    }
    if (svgSink)
        svgSink->joinedLine(x1, y1, x2, y2, int(c), std::min(lineWidth, std::max(store_.width(), store_.height())));
    // Must come before the state is overwritten below, since drawLineJoin reads the previous
    // segment from it.
    if (lineWidth > 1 && sx == joinEndX && sy == joinEndY && lineWidth == joinWidth)
        drawLineJoin(ex, ey, int(c), lineWidth);
    joinStartX = sx, joinStartY = sy, joinEndX = ex, joinEndY = ey;
    joinWidth = lineWidth;
}

// The ends may come in either order and both are painted, within the clip rectangle.
void DrawAreaImpl::hline(int x1, int x2, int y, int color) {
    const uint32_t c = uint32_t(getARGBColor(color));
    if (c == kTransparent) return;
    ulm::CanvasTarget t(*this);
    ulm::hlineRun(t, x1, x2, y, c);
}

void DrawAreaImpl::vline(int y1, int y2, int x, int color) {
    const uint32_t c = uint32_t(getARGBColor(color));
    if (c == kTransparent) return;
    ulm::CanvasTarget t(*this);
    ulm::vlineRun(t, y1, y2, x, c);
}
