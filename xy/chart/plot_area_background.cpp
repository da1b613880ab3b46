// The plot area's backgrounds: a plain colour (with its 3D walls), bands
// between the major ticks of an axis, a background image tiled or aligned,
// and the zones the axes hold.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "axis/axis.h"
#include "graphics/align_offset.h"
#include "graphics/draw_area.h"
#include "xy/chart/plot_area_impl.h"
#include "xy/chart/plot_pixels.h"
#include "xy/chart/xy_paint.h"

namespace xypaint {

namespace {

// A transparent colour skips the whole fill. With depth the colour also covers the left wall and
// the floor, which run from the front edges to the back plane.
void plainBackground(PlotAreaImpl& p, DrawArea* d, const PlotPixels& px) {
    if (p.bgColor == kTransparent) return;
    d->rect(px.backLeft, px.backBottom, px.backRight, px.backTop, kTransparent, p.bgColor, 0);
    if (!px.hasDepth()) return;
    d->surface(px.left, px.bottom, px.left, px.top, px.dx, px.dy, kTransparent, p.bgColor);
    d->surface(px.left, px.bottom, px.right, px.bottom, px.dx, px.dy, kTransparent, p.bgColor);
}

// The major tick offsets of the band axis, or of its partner when it has none.
std::vector<int> bandTicks(PlotAreaImpl& p, Axis** axis) {
    // Indexes 0 and 1 are the x axis pair, 2 and 3 the y pair. The axis is handed back even when
    // neither has ticks, since bands() still needs its length and direction.
    for (int i : {p.verticalBands ? 0 : 2, p.verticalBands ? 1 : 3}) {
        const IntArray t = p.axes[size_t(i)]->getTickPixels(false);
        *axis = p.axes[size_t(i)];
        if (t.len > 0) return std::vector<int>(t.data, t.data + t.len);
    }
    return {};
}

void bands(PlotAreaImpl& p, DrawArea* d, const PlotPixels& px) {
    Axis* axis = nullptr;
    std::vector<int> stops = bandTicks(p, &axis);
    const int length = axis->getLength();
    const bool inverted = axis->isInverted();
    // The closing stop takes the last band to the axis end. On a length of 100, ticks 20 and 60
    // give bands 0-20, 20-60 and 60-100; without ticks one band in the first colour fills the
    // area.
    stops.push_back(inverted ? 0 : length);
    // Swapping the axes turns the bands on screen: those between x axis ticks become horizontal.
    const bool horizontal = p.verticalBands == p.swapXY;
    int64_t prev = inverted ? length : 0;
    int count = 0;
    for (int stop : stops) {
        const int64_t at = stop;
        // A tick on the axis end makes an empty band; skipping it before counting keeps the
        // colours alternating.
        if (at == prev) continue;
        const int color = count++ % 2 == 0 ? p.bgColor : p.altBgColor;
        if (color != kTransparent) {
            if (horizontal) {
                d->rect(px.backLeft, clampPixel(px.backBottom - at), px.backRight, clampPixel(px.backBottom - prev),
                        kTransparent, color, 0);
                if (px.hasDepth())
                    d->surface(px.left, clampPixel(px.bottom - prev), px.left, clampPixel(px.bottom - at), px.dx,
                               px.dy, kTransparent, color);
            } else {
                d->rect(clampPixel(px.backLeft + at), px.backBottom, clampPixel(px.backLeft + prev), px.backTop,
                        kTransparent, color, 0);
                if (px.hasDepth())
                    d->surface(clampPixel(px.left + prev), px.bottom, clampPixel(px.left + at), px.bottom, px.dx,
                               px.dy, kTransparent, color);
            }
        }
        prev = at;
    }
    if (p.bgColor == kTransparent || !px.hasDepth()) return;
    // The face the bands do not cover is plain.
    if (horizontal)
        d->surface(px.left, px.bottom, px.right, px.bottom, px.dx, px.dy, kTransparent, p.bgColor);
    else
        d->surface(px.left, px.bottom, px.left, px.top, px.dx, px.dy, kTransparent, p.bgColor);
}

void tile(PlotAreaImpl& p, DrawArea* d, DrawArea* image, const PlotPixels& px) {
    // Steps of at least a pixel, and only over the part of the plot area
    // the canvas shows, so a huge area or an empty image cannot stall.
    const int64_t stepX = std::max(image->getWidth(), 1), stepY = std::max(image->getHeight(), 1);
    // The first tile is the last whole step at or before the canvas edge: with backLeft -250 and
    // 100 pixel tiles, x starts at 200, which is pixel -50, so the pattern stays anchored to the
    // plot area's corner.
    const int64_t fromX = std::max<int64_t>(0, (-int64_t(px.backLeft)) / stepX * stepX);
    const int64_t fromY = std::max<int64_t>(0, (-int64_t(px.backTop)) / stepY * stepY);
    const int64_t toX = std::min<int64_t>(p.width, int64_t(d->getWidth()) - px.backLeft);
    const int64_t toY = std::min<int64_t>(p.height, int64_t(d->getHeight()) - px.backTop);
    // Tiles in the last row and column may reach past the plot area; the clip cuts them at its
    // edge.
    d->setClipRect(px.backLeft, px.backTop, px.backRight, px.backBottom);
    for (int64_t y = fromY; y < toY; y += stepY)
        for (int64_t x = fromX; x < toX; x += stepX)
            d->merge(image, clampPixel(px.backLeft + x), clampPixel(px.backTop + y), 7, 0);
    // Opens the clip again, or later drawing would stay cut to the plot area.
    d->setClipRect(0, 0, 0x7FFFFFFF, 0x7FFFFFFF);
}

void backgroundImage(PlotAreaImpl& p, DrawArea* d, const PlotPixels& px) {
    if (p.bgImage.empty()) return;
    // The image is loaded into a temporary area; a failed load draws nothing, and the area is
    // destroyed either way.
    DrawArea* image = d->createSubArea(1, 1);
    if (!image) return;
    if (image->load(p.bgImage.c_str())) {
        const int a = p.bgImageAlignment;
        if (a >= 1 && a <= 9) {
            d->merge(image, clampPixel(px.backLeft + int64_t(ulm::alignOffsetX(p.width + 1, a))),
                     clampPixel(px.backTop + int64_t(ulm::alignOffsetY(p.height + 1, a))), a, 0);
        } else {
            tile(p, d, image, px);
        }
    }
    image->destroy();
}

}  // namespace

// Paints from back to front: colour or bands, then the image, then the axes' zones, so zones lie
// over the image. An alternate colour of -1, or one equal to the main colour, means no bands.
void paintBackgrounds(PlotAreaImpl& p) {
    DrawArea* d = p.drawArea;
    const PlotPixels px(p);
    if (p.altBgColor == -1 || p.altBgColor == p.bgColor)
        plainBackground(p, d, px);
    else if (p.bgColor != kTransparent || p.altBgColor != kTransparent)
        bands(p, d, px);
    backgroundImage(p, d, px);
    for (Axis* axis : decorationOrder(p)) {
        if (axis->isVertical())
            axis->paintHorizontalZones(px.left, px.bottom, p.width, px.dx, px.dy);
        else
            axis->paintVerticalZones(px.left, px.bottom, p.height, px.dx, px.dy);
    }
}

}  // namespace xypaint
