// Boxes: plain, rounded, raised or sunken, lit, glossy and cylinder-shaded
// rectangles. Chart backgrounds, plot areas, legends and bars all end here.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>
#include <vector>

#include "graphics/canvas/draw_area_impl.h"
#include "graphics/effect_codes.h"
#include "graphics/svg/svg_shape.h"

namespace {

// Turns a box request into outline and fill calls on the canvas. roundedRect orders the corners,
// limits the radii, decodes the effect code and paints the base box, then any highlight, then the
// bevel rings on top; shaded codes go to drawShadedBox instead. The box, highlight and rings all
// end in drawBox, which paints square boxes itself and passes boxes with a radius to
// drawRoundedBox. The clip bounds decide what is skipped. Fills may need a temporary brush, which
// must outlive the drawBox call and be released straight after it.
constexpr uint32_t kWhite = 0xffffff, kBlack = 0x000000;

// Takes 64-bit limits because a box's width may not fit an int; the result fits, as it never
// exceeds a non-negative r. Both limits must be zero or more, since std::clamp needs its low bound
// not to exceed its high one.
int limitRadius(int64_t r, int64_t a, int64_t b) {
    return int(std::clamp<int64_t>(r, 0, std::min(a, b)));
}

// Replaces the top byte and keeps the RGB. Words at or above kTransparent come back untouched, so
// a side that is not to be drawn stays that way.
uint32_t withTransparency(uint32_t color, int a) {
    if (color >= DrawAreaImpl::kTransparent) return color;
    return (color & 0xffffffu) | uint32_t(a) << 24;
}

// Transparency of bevel step m of n: constant, or fading through a table.
int bevelTransparency(bool fade, int m, int n) {
    if (!fade) return 96;
    static constexpr int kFade[4] = {184, 216, 240, 250};
    if (n <= 1) return kFade[0];
    // Spreads steps 0 to n - 1 over the table's three intervals. With n = 7, step 1 gives v = 0.5,
    // halfway between 184 and 216, so 200. The last step gives v = 3; capping i at 2 keeps kFade[i
    // + 1] inside the table and still yields 250.
    const double v = m * 3.0 / (n - 1);
    const int i = std::min(int(v), 2);
    return int(std::floor(kFade[i] + (kFade[i + 1] - kFade[i]) * (v - i) + 0.5));
}

}  // namespace

// Splits the code's bits into bevel width, fade, lighting and side colours. The sign only chooses
// sunken or raised; the remaining fields come from the magnitude.
DrawAreaImpl::RaisedEffect DrawAreaImpl::decodeRaisedEffect(int raisedEffect, int64_t w,
                                                            int64_t h) {
    RaisedEffect e;
    e.sunken = raisedEffect < 0;
    // Negating in 64 bits keeps the lowest int from overflowing.
    const uint32_t mag = e.sunken ? uint32_t(-int64_t(raisedEffect)) : uint32_t(raisedEffect);
    e.magnitude = mag;
    int64_t n = mag & 0xfff;
    if (mag & 0x1000) {
        // With this flag, values up to 50 are a percentage of the shorter side, rounded to
        // nearest, and larger ones are pixels plus 50. For a shorter side of 205, 10 gives (2050 +
        // 50) / 100 = 21 pixels, while 60 gives 10 pixels whatever the size.
        n = n <= 50 ? std::max<int64_t>(0, (n * std::min(w, h) + 50) / 100) : n - 50;
    }
    e.bevel = int(std::min<int64_t>(n, 0x7fffffff));
    e.fade = mag & 0x2000;
    e.lighting = int(mag >> 16) & 3;
    e.side = int(mag >> 18) & 3;
    // Sunken boxes swap the two shades, so the same side flags serve both looks.
    const uint32_t light = e.sunken ? kBlack : kWhite, dark = e.sunken ? kWhite : kBlack;
    e.top = (mag & 0x100000) ? kTransparent : light;
    e.right = (mag & 0x200000) ? light : dark;
    e.bottom = (mag & 0x400000) ? light : dark;
    e.left = (mag & 0x800000) ? dark : light;
    return e;
}

// Radii run clockwise from the top left, and w and h must not be negative. Each line sees the
// radii already limited above it. For w = 100, h = 40 and radii 50, 50, 0, 0, the two top corners
// each become 40: the width is shared, 50 each, but the square bottom corners leave them the full
// height.
void DrawAreaImpl::limitCornerRadii(int64_t w, int64_t h, int r[4]) {
    // A corner may take a whole side when its neighbour there is square.
    r[0] = limitRadius(r[0], r[1] >= 1 ? w / 2 : w, r[3] >= 1 ? h / 2 : h);
    r[1] = limitRadius(r[1], r[0] >= 1 ? w / 2 : w, r[2] >= 1 ? h / 2 : h);
    r[2] = limitRadius(r[2], r[3] >= 1 ? w / 2 : w, r[1] >= 1 ? h / 2 : h);
    r[3] = limitRadius(r[3], r[2] >= 1 ? w / 2 : w, r[0] >= 1 ? h / 2 : h);
}

void DrawAreaImpl::roundedRect(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4,
                               int edgeColor, int fillColor, int raisedEffect) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x2 < store_.clipLeft() || x1 > store_.clipRight() || y2 < store_.clipTop() || y1 > store_.clipBottom()) return;
    // Widths are taken in 64 bits, since the distance between two int coordinates can overflow an
    // int.
    const int64_t w = int64_t(x2) - x1, h = int64_t(y2) - y1;

    int radii[4] = {r1, r2, r3, r4};
    limitCornerRadii(w, h, radii);
    r1 = radii[0], r2 = radii[1], r3 = radii[2], r4 = radii[3];

    const uint32_t edge = uint32_t(getARGBColor(edgeColor));
    const uint32_t fill = uint32_t(getARGBColor(fillColor));
    // The comparison is signed, so negative (sunken) codes stay on the bevel path below.
    if (raisedEffect >= 0x20000000) {
        drawShadedBox(x1, y1, x2, y2, r1, r2, r3, r4, edge, fill, raisedEffect);
        return;
    }
    const RaisedEffect effect = decodeRaisedEffect(raisedEffect, w, h);

    if (edge != kTransparent || fill != kTransparent) {
        uint32_t boxFill = fill;
        bool madeBrush = false;
        if (fill != kTransparent && effect.lighting != 0) {
            const int profile[] = {0, 2048, 128, 1024, 256, 768};
            // The reference point lies on the edge opposite the lit side, and the scale follows
            // the box's size along that axis. Side 0, the top, therefore starts from y2 and uses h
            // + 1.
            double angle = 180, scale = double(h + 1) / 256;
            int refX = x1, refY = y2;
            if (effect.side == 1) angle = 270, scale = double(w + 1) / 256, refX = x2, refY = y1;
            if (effect.side == 2) angle = 0, refY = y1;
            if (effect.side == 3) angle = 90, scale = double(w + 1) / 256, refY = y1;
            // The count tells whether the lighting call added a brush. Only then is there
            // something to release once the box is painted.
            const int32_t before = brushCount();
            boxFill = uint32_t(lightingColor(IntArray(profile, 6), IntArray(), int(fill), angle,
                                             scale, refX, refY));
            madeBrush = brushCount() > before;
        }
        drawBox(x1, y1, x2, y2, r1, r2, r3, r4, int(edge), int(edge), int(edge), int(edge),
                int(boxFill));
        // One brush kept per box would exhaust the brush words on a busy chart.
        if (madeBrush) releaseBrush(int(boxFill));
    }
    if (effect.magnitude == 0) return;

    if (effect.lighting >= 2) {
        int t = 96;
        // A dynamic word holds no plain RGB to weigh, so it keeps the default of 96. Otherwise
        // lighter fills get a less transparent highlight: grey 200 gives luma 200 and so t = 64,
        // while white gives 32.
        if (!isDynamicWord(fill)) {
            const int luma = int((5 * ((fill >> 16) & 0xff) + 9 * ((fill >> 8) & 0xff) +
                                  2 * (fill & 0xff)) / 16);
            t = luma < 187 ? 96 : luma < 204 ? 64 : 32;
        }
        const int percent = effect.lighting == 2 ? 35 : 48;
        // The side's two corners in clockwise order.
        int first = 0;  // top: top-left, top-right
        if (effect.side == 1) first = 3;  // left: bottom-left, top-left
        if (effect.side == 2) first = 2;  // bottom: bottom-right, bottom-left
        if (effect.side == 3) first = 1;  // right: top-right, bottom-right
        drawBoxHighlight(x1, y1, x2, y2, radii[first], radii[(first + 1) % 4],
                         edge != kTransparent, t, percent, effect.side);
    }

    // Ring k (1, 2, ...) of the bevel is the box inset by k with its radii
    // less k. A bevel of half a huge box has a billion rings, of which the
    // canvas sees a few hundred at most: draw only those.
    const BevelBox box{x1, y1, x2, y2, {radii[0], radii[1], radii[2], radii[3]}};
    for (const auto& [first, last] : visibleBevelRings(box, effect.bevel)) {
        for (int64_t k = first; k <= last; ++k) {
            const int64_t left = x1 + k, top = y1 + k, right = x2 - k, bottom = y2 - k;
            // Ranges come in ascending order and each ring lies inside the one before, so once a
            // ring has collapsed no later one can be drawn. A box from 0 to 10 stops at k = 5,
            // where both sides meet.
            if (left >= right || top >= bottom) return;
            int r[4];
            for (int i = 0; i < 4; ++i) r[i] = int(std::max<int64_t>(radii[i] - k, 0));
            // Rings count from 1 but fade steps from 0, so the outermost ring is the least
            // transparent.
            const int a = bevelTransparency(effect.fade, int(k - 1), effect.bevel);
            drawBox(int(left), int(top), int(right), int(bottom), r[0], r[1], r[2], r[3],
                    int(withTransparency(effect.left, a)), int(withTransparency(effect.top, a)),
                    int(withTransparency(effect.right, a)), int(withTransparency(effect.bottom, a)),
                    int(kTransparent));
        }
    }
}

// Returns sorted, separate ranges of ring numbers within 1 to bevel. The set may include rings
// that turn out invisible, which costs only time, but it must not miss a visible one.
std::vector<std::pair<int64_t, int64_t>> DrawAreaImpl::visibleBevelRings(const BevelBox& b, int bevel) const {
    // A ring's outline reaches the canvas only where one of its sides runs
    // across the clip (the side moves one pixel a ring) or one of its corner
    // arcs does (arcs share a fixed centre and shrink one pixel a ring).
    // Two pixels of margin cover antialiasing.
    constexpr int64_t kMargin = 2;
    const int64_t cl = store_.clipLeft() - kMargin, cr = store_.clipRight() + kMargin;
    const int64_t ct = store_.clipTop() - kMargin, cb = store_.clipBottom() + kMargin;
    std::vector<std::pair<int64_t, int64_t>> ranges;
    // Trims a range to rings that exist and drops it if nothing is left, so callers can pass
    // negative or reversed bounds.
    auto add = [&](int64_t lo, int64_t hi) {
        lo = std::max<int64_t>(lo, 1), hi = std::min<int64_t>(hi, bevel);
        if (lo <= hi) ranges.emplace_back(lo, hi);
    };
    add(cl - b.x1, cr - b.x1);  // left side at x1 + k
    add(b.x2 - cr, b.x2 - cl);  // right side at x2 - k
    add(ct - b.y1, cb - b.y1);  // top side at y1 + k
    add(b.y2 - cb, b.y2 - ct);  // bottom side at y2 - k
    const int64_t centreX[4] = {b.x1 + b.r[0], b.x2 - b.r[1], b.x2 - b.r[2], b.x1 + b.r[3]};
    const int64_t centreY[4] = {b.y1 + b.r[0], b.y1 + b.r[1], b.y2 - b.r[2], b.y2 - b.r[3]};
    for (int i = 0; i < 4; ++i) {
        // A square corner has no arc; the four side ranges already cover it.
        if (b.r[i] < 1) continue;
        // Nearest and farthest distances from the arc's centre to the clip.
        const double dx = double(std::max<int64_t>({cl - centreX[i], 0, centreX[i] - cr}));
        const double dy = double(std::max<int64_t>({ct - centreY[i], 0, centreY[i] - cb}));
        const double fx = double(std::max(std::abs(centreX[i] - cl), std::abs(centreX[i] - cr)));
        const double fy = double(std::max(std::abs(centreY[i] - ct), std::abs(centreY[i] - cb)));
        const double nearest = std::hypot(dx, dy), farthest = std::hypot(fx, fy);
        // Ring k's arc has radius r - k, and it can touch the clip only while that lies between
        // the nearest and farthest distances. With r = 1000 and distances 300 and 900, rings 99 to
        // 701 are kept, one spare at each end.
        add(b.r[i] - int64_t(std::ceil(farthest)) - 1, b.r[i] - int64_t(std::floor(nearest)) + 1);
    }
    std::sort(ranges.begin(), ranges.end());
    std::vector<std::pair<int64_t, int64_t>> merged;
    // Overlapping ranges must become one, or a ring would be painted twice and its translucent
    // colours would build up. Ranges that merely touch are joined too: 1 to 5 and 6 to 9 become 1
    // to 9.
    for (const auto& r : ranges) {
        if (!merged.empty() && r.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, r.second);
        else
            merged.push_back(r);
    }
    return merged;
}

// Expects ordered corners and limited radii, as roundedRect supplies. The fill becomes a lighting
// colour running across one axis, while the edge stays plain.
void DrawAreaImpl::drawShadedBox(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4,
                                 uint32_t edge, uint32_t fill, int code) {
    if (edge == kTransparent && fill == kTransparent) return;
    const int64_t w = int64_t(x2) - x1, h = int64_t(y2) - y1;
    uint32_t boxFill = fill;
    bool madeBrush = false;
    if (fill != kTransparent) {
        const int o = ulm::effectOrientation(code);
        // Orientation 5 shades across the shorter side, with a square box going to y; 8 forces x,
        // and other values use y.
        const bool acrossX = o == 8 || (o == 5 && w < h);
        int buffer[256];
        const int32_t before = brushCount();
        if (acrossX) {
            // The profile is sized by half the box, here w / 2 + 1, and the unused axis is passed
            // as 0.
            const IntArray profile = ulm::cylinderShadingProfile(code, int(w / 2 + 1), 0, buffer);
            boxFill = uint32_t(linearLightingColor(profile, IntArray(), int(fill), x1, 0, x2, 0));
        } else {
            const IntArray profile = ulm::cylinderShadingProfile(code, 0, int(h / 2 + 1), buffer);
            boxFill = uint32_t(linearLightingColor(profile, IntArray(), int(fill), 0, y1, 0, y2));
        }
        madeBrush = brushCount() > before;
    }
    drawBox(x1, y1, x2, y2, r1, r2, r3, r4, int(edge), int(edge), int(edge), int(edge),
            int(boxFill));
    if (madeBrush) releaseBrush(int(boxFill));
}

// Works out the highlight strip's place and radii without drawing. ra and rb are the lit side's
// two corners in clockwise order, and end 0 and end 1 below follow that order.
DrawAreaImpl::HighlightBox DrawAreaImpl::highlightBox(int x1, int y1, int x2, int y2, int ra,
                                                      int rb, bool hasEdge, int percent,
                                                      int side) {
    const bool vertical = side == 1 || side == 3;  // along a left or right side
    const int64_t across = vertical ? int64_t(x2) - x1 : int64_t(y2) - y1;
    const int64_t along = vertical ? int64_t(y2) - y1 : int64_t(x2) - x1;
    const int64_t m = std::min(across, along);
    // About a tenth of the shorter extent for small boxes, then a twentieth plus 2. Both forms
    // give 4 around the switch at 41, so the margin does not jump.
    const int64_t margin = m < 41 ? (m + 5) / 10 : m / 20 + 2;
    const int64_t c = std::min(ra, rb) / 5 + 2;
    // As b is 1 or 2 and c is at least 2, the middle value is the margin held between b and c.
    const int64_t b = 2 - int64_t(hasEdge);
    // The middle of the three values.
    const int64_t inset = std::max(std::min(margin, b), std::min(std::max(margin, b), c));
    // The strip is never thinner than 2 pixels, even when the share of the box minus the inset is
    // zero or negative.
    int64_t thick = across * percent / 100 - inset;
    if (thick < 3) thick = 2;

    HighlightBox hb;
    hb.inset = int(inset);
    hb.thickness = int(thick);
    const int radii[2] = {ra, rb};
    for (int end = 0; end < 2; ++end) {
        const int64_t r = radii[end];
        int64_t e = r > 3 ? inset + 1 : inset;
        const int64_t half = (along - 2 * e) / 2;
        // The outer radius shrinks by the inset but may not exceed the strip's thickness or half
        // its length. The inner radius then gets at most what is left of the thickness, so the two
        // fit side by side.
        int64_t ro = std::min(std::max(r - inset, std::min<int64_t>(r, 3)),
                              std::max<int64_t>(0, std::min(half, thick)));
        int64_t ri = thick - ro < 1 ? 0 : std::min(std::max(ro / 2, std::min<int64_t>(r, 3)),
                                                   thick - ro);
        // Moves pixels from the outer radius to the inner one until the inner is 3 or the outer is
        // down to 3; their sum stays the same. Some trades also pull the end inwards. For a box
        // 200 by 40 with radii 20 and percent 35, inset is 4 and thickness 10: the radii go from
        // 10 and 0 to 7 and 3, and the third trade moves the end from 5 to 6.
        for (int64_t k = e - inset + 1; ri < 3 && ro > 3;) {
            --ro;
            ++ri;
            if (ro < 5) {
                ++e;
            } else if (--k < 0) {
                ++e;
            }
        }
        hb.endInset[end] = int(e);
        hb.outerRadius[end] = int(ro);
        hb.innerRadius[end] = int(ri);
    }
    // The box itself, the side's first corner first in clockwise order.
    const int in = hb.inset, t = hb.thickness, e0 = hb.endInset[0], e1 = hb.endInset[1];
    const int o0 = hb.outerRadius[0], o1 = hb.outerRadius[1];
    const int i0 = hb.innerRadius[0], i1 = hb.innerRadius[1];
    // Outer radii go to the corners beside the lit side and inner ones to those facing the middle.
    // The array is always clockwise from the top left, so the two ends land in different slots for
    // each side.
    switch (side) {
        case 1:  // left: from the bottom-left end up to the top-left end
            hb.x1 = x1 + in, hb.x2 = x1 + in + t, hb.y1 = y1 + e1, hb.y2 = y2 - e0;
            hb.r[0] = o1, hb.r[1] = i1, hb.r[2] = i0, hb.r[3] = o0;
            break;
        case 2:  // bottom: from the bottom-right end to the bottom-left end
            hb.x1 = x1 + e1, hb.x2 = x2 - e0, hb.y1 = y2 - in - t, hb.y2 = y2 - in;
            hb.r[0] = i1, hb.r[1] = i0, hb.r[2] = o0, hb.r[3] = o1;
            break;
        case 3:  // right: from the top-right end down to the bottom-right end
            hb.x1 = x2 - in - t, hb.x2 = x2 - in, hb.y1 = y1 + e0, hb.y2 = y2 - e1;
            hb.r[0] = i0, hb.r[1] = o0, hb.r[2] = o1, hb.r[3] = i1;
            break;
        default:  // top: from the top-left end to the top-right end
            hb.x1 = x1 + e0, hb.x2 = x2 - e1, hb.y1 = y1 + in, hb.y2 = y1 + in + t;
            hb.r[0] = o0, hb.r[1] = o1, hb.r[2] = i1, hb.r[3] = i0;
            break;
    }
    return hb;
}

void DrawAreaImpl::drawBoxHighlight(int x1, int y1, int x2, int y2, int ra, int rb, bool hasEdge,
                                    int t, int percent, int side) {
    const HighlightBox hb = highlightBox(x1, y1, x2, y2, ra, rb, hasEdge, percent, side);
    // A side too short for its two end insets leaves nothing to draw.
    if (hb.x1 > hb.x2 || hb.y1 > hb.y2) return;
    // White fades from t at the strip's outer edge to a more transparent value, at least 128: t =
    // 96 ends at 160, t = 32 at 128.
    const int stops[] = {0, int(0xffffffu | uint32_t(t) << 24), 256,
                         int(0xffffffu | uint32_t(std::max(t + 64, 128)) << 24)};
    double angle = 0;
    int refX = x1, refY = y1 + hb.inset;
    if (side == 2) angle = 180, refY = y2 - hb.inset;
    if (side == 1) angle = 270, refX = x1 + hb.inset, refY = y1;
    if (side == 3) angle = 90, refX = x2 - hb.inset, refY = y1;
    const int32_t before = brushCount();
    const int color = gradientColor2(IntArray(stops, 4), angle, hb.thickness / 255.0, refX, refY);
    const bool madeBrush = brushCount() > before;
    drawBox(hb.x1, hb.y1, hb.x2, hb.y2, hb.r[0], hb.r[1], hb.r[2], hb.r[3], color, color, color,
            color, color);
    if (madeBrush) releaseBrush(color);
}

// Trims in 64 bits before narrowing, so far-off coordinates cannot wrap. An empty run, such as the
// inside of a box one pixel wide, paints nothing.
void DrawAreaImpl::boxRun(int64_t x1, int64_t x2, int64_t y, uint32_t color) {
    if (color == kTransparent || y < store_.clipTop() || y > store_.clipBottom()) return;
    x1 = std::max<int64_t>(x1, store_.clipLeft());
    x2 = std::min<int64_t>(x2, store_.clipRight());
    if (x1 <= x2) fillRun(int(x1), int(x2), int(y), color);
}

void DrawAreaImpl::boxColumn(int64_t y1, int64_t y2, int64_t x, uint32_t color) {
    if (color == kTransparent || x < store_.clipLeft() || x > store_.clipRight()) return;
    y1 = std::max<int64_t>(y1, store_.clipTop());
    y2 = std::min<int64_t>(y2, store_.clipBottom());
    if (y1 <= y2) paintVerticalRun(int(y1), int(y2), int(x), color);
}

void DrawAreaImpl::drawBox(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4,
                           int leftColor, int topColor, int rightColor, int bottomColor,
                           int fillColor) {
    r1 = std::max(r1, 0), r2 = std::max(r2, 0), r3 = std::max(r3, 0), r4 = std::max(r4, 0);
    // The four side colours reach the sink separately, so a bevel ring is recorded with its own
    // shades.
    if (svgSink) {
        svgSink->box(x1, y1, x2, y2, r1, r2, r3, r4, leftColor, topColor, rightColor, bottomColor,
                     fillColor);
    }
    // The box is recorded whole; its rounded outline's shape is not.
    ulm::SvgShapeMute mute(svgSink.get());
    if (r1 >= 1 || r2 >= 1 || r3 >= 1 || r4 >= 1) {
        drawRoundedBox(x1, y1, x2, y2, r1, r2, r3, r4, uint32_t(leftColor), uint32_t(topColor),
                       uint32_t(rightColor), uint32_t(bottomColor), uint32_t(fillColor));
        return;
    }
    // The columns leave out the first and last rows, so corner pixels take the top and bottom
    // colours.
    const int64_t top = y1, bottom = y2;
    if (bottom - top >= 2) boxColumn(top + 1, bottom - 1, x1, uint32_t(leftColor));
    boxRun(x1, x2, top, uint32_t(topColor));
    if (bottom - top >= 2) boxColumn(top + 1, bottom - 1, x2, uint32_t(rightColor));
    boxRun(x1, x2, bottom, uint32_t(bottomColor));
    if (uint32_t(fillColor) == kTransparent) return;
    // Starting and stopping at the clip keeps a huge box down to its visible rows, and the 64-bit
    // counter cannot overflow near the int limit.
    for (int64_t y = std::max<int64_t>(top + 1, store_.clipTop()); y <= bottom - 1 && y <= store_.clipBottom(); ++y)
        boxRun(int64_t(x1) + 1, int64_t(x2) - 1, y, uint32_t(fillColor));
}
