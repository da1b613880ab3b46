#include "pie/paint/sector_surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "chart/saturate.h"
#include "graphics/draw_area.h"
#include "pie/layout/pie_math.h"

namespace pie {

namespace {

constexpr double kDegreesPerRadian = 180 / kPi;

// (position, brightness) pairs of the shadings; 1024 leaves the colour as
// it is.
constexpr int32_t kVerticalLight[] = {0, 512, 64, 768, 192, 1440, 256, 2560};
constexpr int32_t kDomeLight[] = {0, 820, 128, 1024, 256, 4096};
constexpr int32_t kRimLight[] = {0, 1024, 216, 1024, 236, 1536, 256, 512};
constexpr uint32_t kGlossColor = 0x80ffffffu;

bool isBrushWord(int color) { return (uint32_t(color) >> 16) == 0xfffeu; }

// The gradients made for one piece, released once it is painted: brush
// words are few, and a pie of many sectors would otherwise use them up.
// Brushes come from a stack, so they go back last first.
class PieceBrushes {
public:
    explicit PieceBrushes(DrawArea* d) : d_(d) {}
    ~PieceBrushes() {
        for (auto it = made_.rbegin(); it != made_.rend(); ++it) d_->releaseBrush(*it);
    }
    PieceBrushes(const PieceBrushes&) = delete;
    PieceBrushes& operator=(const PieceBrushes&) = delete;

    // A colour derived from source, kept for release when it is a new brush.
    int keep(int color, int source) {
        if (color != source && isBrushWord(color) && std::find(made_.begin(), made_.end(), color) == made_.end())
            made_.push_back(color);
        return color;
    }

private:
    DrawArea* d_;
    std::vector<int> made_;
};

struct EdgeColors {
    int start, end, outer, inner;
};

// One ring sector (or the whole ring) around the face's centre.
struct Ring {
    const TopSectorSurface& face;
    int64_t rx, ry, innerRx, innerRy;

    void draw(DrawArea* d, EdgeColors e, int width, int fill) const {
        const int cx = face.centerX, cy = face.centerY;
        if (face.fullRing) {
            d->ringWithEdges(cx, cy, saturateToInt(rx), saturateToInt(ry), saturateToInt(innerRx),
                             saturateToInt(innerRy), e.outer, e.inner, width, fill, false);
            return;
        }
        d->ringSectorWithEdges(cx, cy, saturateToInt(rx), saturateToInt(ry), saturateToInt(innerRx),
                               saturateToInt(innerRy), face.startAngle * kDegreesPerRadian,
                               face.endAngle * kDegreesPerRadian, e.start, e.end, e.outer, e.inner, width, fill);
    }
};

int litColor(DrawArea* d, PieceBrushes& brushes, const int32_t* profile, int pairs, int color, double angle,
             double scale, int64_t startX, int64_t startY) {
    return brushes.keep(d->lightingColor(IntArray(profile, 2 * pairs), IntArray(), color, angle, scale,
                                         saturateToInt(startX), saturateToInt(startY)),
                        color);
}

// The vertical extent of the face's own arc, for a gradient over the
// sector alone.
void arcExtent(const TopSectorSurface& f, int64_t& top, int64_t& bottom) {
    const double s = f.startAngle, e = f.endAngle;
    const int64_t cy = f.centerY, ry = f.radiusY;
    if (f.fullRing || s > e) top = cy - ry;
    else top = std::min(cy, cy - int64_t(saturateToInt(ry * std::max(std::cos(s), std::cos(e)))));
    if (f.fullRing || norm(s + kPi) > norm(e + kPi)) bottom = cy + ry;
    else bottom = std::max(cy, cy + int64_t(saturateToInt(std::max(-ry * std::cos(s), -ry * std::cos(e)))));
}

}  // namespace

const std::vector<int>& cylinderWallProfile() {
    static const std::vector<int> profile = [] {
        static constexpr int kHalf[33] = {205, 306, 347, 378, 403, 425, 444, 461, 476, 490, 503,
                                          516, 528, 541, 553, 566, 580, 595, 611, 627, 645, 664,
                                          684, 704, 724, 743, 761, 777, 792, 803, 812, 817, 819};
        std::vector<int> p;
        for (int k = 0; k <= 64; ++k) {
            p.push_back(4 * k);
            p.push_back(kHalf[k <= 32 ? k : 64 - k]);
        }
        return p;
    }();
    return profile;
}

void SectorSurface::draw(DrawArea* d) const {
    d->setColorTable(&style.color, 1, 7);
    paint(d);
}

void TopSectorSurface::paint(DrawArea* d) const {
    PieceBrushes brushes(d);
    const int color = style.color;
    const int64_t rx = radiusX, ry = radiusY;
    // The radial lights need the hole's share of the radius on the
    // profile's 0..256 scale.
    const int32_t k = int32_t(rx > 0 ? std::clamp<int64_t>(int64_t(innerRadiusX) * 256 / rx, 0, 256) : 0);
    int fill = color;
    switch (style.shading) {
        case 2: {
            int64_t top = 0, bottom = 0;
            arcExtent(*this, top, bottom);
            fill = litColor(d, brushes, kVerticalLight, 4, color, 0, double(bottom - top + 3) / 256, centerX,
                            top - 1);
            break;
        }
        case 3:
            fill = litColor(d, brushes, kVerticalLight, 4, color, 0, double(2 * ry + 2) / 256, centerX,
                            centerY - ry - 1);
            break;
        case 5:
        case 6:
            fill = brushes.keep(
                d->radialLightingColor(IntArray(kRimLight, 8), IntArray(), color, centerX, centerY, radiusX, radiusY),
                color);
            break;
        case 7: {
            const int32_t profile[] = {0, 1536, k, 1536, 256, 720};
            fill = brushes.keep(
                d->radialLightingColor(IntArray(profile, 6), IntArray(), color, centerX, centerY, radiusX, radiusY),
                color);
            break;
        }
        case 8: {
            const int32_t profile[] = {0, 512, k, 512, (k + 256) / 2, 1280, 256, 512};
            fill = brushes.keep(
                d->radialLightingColor(IntArray(profile, 8), IntArray(), color, centerX, centerY, radiusX, radiusY),
                color);
            break;
        }
        default:
            break;
    }

    const int edge = style.edgeColor;
    auto edgesFor = [&](int faceFill) {
        const int e = edge == kSectorColor ? faceFill : edge;
        EdgeColors c{e, e, e, e};
        if (hiddenEdge == kHiddenStart) c.start = kTransparent;
        if (hiddenEdge == kHiddenEnd) c.end = kTransparent;
        return c;
    };

    // Shading 4: a lit dome inside nine tenths of the radius, the rim
    // around it in the plain colour. A hole that reaches into the rim
    // leaves no dome.
    const int64_t domeRx = rx * 9 / 10, domeRy = ry * 9 / 10;
    if (style.shading == 4 && innerRadiusX < domeRx) {
        const int dome = litColor(d, brushes, kDomeLight, 3, color, 0, double(domeRy) / 128, centerX,
                                  centerY - domeRy);
        if (edge == kSectorColor || style.edgeWidth < 2) {
            EdgeColors inner = edgesFor(dome);
            inner.outer = dome;
            Ring{*this, domeRx, domeRy, innerRadiusX, innerRadiusY}.draw(d, inner, 1, dome);
            EdgeColors rim = edgesFor(color);
            rim.inner = color;
            Ring{*this, rx, ry, domeRx, domeRy}.draw(d, rim, 1, color);
        } else {
            // A wide edge goes on last, over both parts, so the seam
            // between them does not cut it.
            const EdgeColors none{kTransparent, kTransparent, kTransparent, kTransparent};
            Ring{*this, domeRx, domeRy, std::min<int64_t>(int64_t(innerRadiusX) + 1, domeRx), innerRadiusY}.draw(
                d, none, 1, dome);
            EdgeColors rim = none;
            rim.inner = color;
            Ring{*this, std::max(rx - 1, domeRx), std::max(ry - 1, domeRy), domeRx, domeRy}.draw(d, rim, 1, color);
            Ring{*this, rx, ry, innerRadiusX, innerRadiusY}.draw(d, edgesFor(edge), style.edgeWidth, kTransparent);
        }
        return;
    }

    Ring{*this, rx, ry, innerRadiusX, innerRadiusY}.draw(d, edgesFor(fill), style.edgeWidth, fill);

    if (style.shading == 6) {
        // A gloss over the upper part of the face, fading out at the centre.
        const int64_t glossRx = (rx * 236 + 128) / 256;
        const int64_t margin = ry - (ry * 236 + 128) / 256;
        if (innerRadiusX < glossRx && innerRadiusY < ry - margin) {
            const int gloss = brushes.keep(
                d->linearGradientColor(0, saturateToInt(int64_t(centerY) + margin - ry), 0, centerY,
                                       int(kGlossColor), kTransparent, false),
                kTransparent);
            const EdgeColors none{kTransparent, kTransparent, kTransparent, kTransparent};
            Ring{*this, glossRx, ry - margin, innerRadiusX, innerRadiusY}.draw(d, none, 1, gloss);
        }
    }
}

void SideSectorSurface::paint(DrawArea* d) const {
    PieceBrushes brushes(d);
    const int fill = brushes.keep(d->halfColor(style.color), style.color);
    const int edge =
        style.edgeColor == kSectorColor ? fill : brushes.keep(d->halfColor(style.edgeColor), style.edgeColor);
    // The canvas takes the wall's depth with y pointing up, as the offset
    // is kept.
    d->surface(x1, y1, x2, y2, offsetX, offsetY, edge, fill);
}

void CylinderSectorSurface::paint(DrawArea* d) const {
    PieceBrushes brushes(d);
    const int shading = style.shading;
    // Only a wall straight below its top face is lit across; the others
    // are shaded flat, as are the faces lit by a radial light.
    const bool lit = offsetX == 0 && shading != 1 && shading != 5 && shading != 6 && shading != 8;
    int fill, edge;
    if (!lit) {
        fill = brushes.keep(d->halfColor(style.color), style.color);
        edge = style.edgeColor == kSectorColor ? fill : brushes.keep(d->halfColor(style.edgeColor), style.edgeColor);
    } else {
        // The light runs across the whole pie from the side the piece
        // starts on.
        const double startDegrees = norm(startAngle) * kDegreesPerRadian;
        const bool fromRight = startDegrees < 90 || startDegrees >= 270;
        const double direction = fromRight ? 270 : 90;
        const int64_t startX = fromRight ? int64_t(centerX) + radiusX + 1 : int64_t(centerX) - radiusX - 1;
        const double scale = (double(radiusX) + 2) * 0.0078125;
        const std::vector<int>& profile = cylinderWallProfile();
        const IntArray light(profile.data(), int32_t(profile.size()));
        auto lightUp = [&](int c) {
            return brushes.keep(d->lightingColor(light, IntArray(), c, direction, scale, saturateToInt(startX),
                                                 centerY),
                                c);
        };
        fill = lightUp(style.color);
        edge = style.edgeColor == kSectorColor ? fill : lightUp(style.edgeColor);
    }
    d->cylinder(centerX, centerY, radiusX, radiusY, startAngle * kDegreesPerRadian, endAngle * kDegreesPerRadian,
                offsetX, saturateToInt(-int64_t(offsetY)), edge, fill);
}

}  // namespace pie
