#include "pie/layout/sector_geometry.h"

#include <algorithm>
#include <cmath>

#include "pie/layout/pie_math.h"

namespace pie {

namespace {

// Every sector, missing and zero ones too, keeps a sliver, so that its
// middle angle and label still have a place.
constexpr double kMinimumSlice = 1e-9;
constexpr double kMaximumSlice = 6.28318530617958;

// The angle halfway from a to b going clockwise.
double middleAngle(double a, double b) { return a < b ? (a + b) / 2 : norm((a + b) / 2 + kPi); }

void moveCentre(SectorImpl& s, int dx, int dy) {
    s.centerX = addSaturated(s.centerX, dx);
    s.centerY = addSaturated(s.centerY, -int64_t(dy));
}

// Moves the sectors first to last (wrapping past the end) out by d along
// the block's middle.
void explodeBlock(SectorList& sectors, bool clockwise, int64_t first, int64_t last, int d, double ratio) {
    const int64_t n = int64_t(sectors.size());
    first = std::clamp<int64_t>(first, 0, n - 1);
    last = std::clamp<int64_t>(last, 0, n - 1);
    // The whole pie has no outside to move to.
    if ((first == 0 && last == n - 1) || first - last == 1) return;
    const SectorImpl& a = *sectors[size_t(clockwise ? first : last)];
    const SectorImpl& b = *sectors[size_t(clockwise ? last : first)];
    const double mid = middleAngle(a.startAngle, b.endAngle);
    const int dx = nearest(std::sin(mid) * d);
    const int dy = nearest(std::cos(mid) * d * ratio);
    if (last < first) last += n;
    for (int64_t k = first; k <= last; ++k) moveCentre(*sectors[size_t(k % n)], dx, dy);
}

}  // namespace

void computeFractions(SectorList& sectors) {
    if (sectors.empty()) return;
    // Scaled by the largest value, so that a sum beyond the double range
    // still gives the right shares.
    double largest = 0;
    for (const auto& s : sectors)
        if (!s->isMissing()) largest = std::max(largest, std::fabs(s->value));
    double total = 0;
    if (largest > 0)
        for (const auto& s : sectors)
            if (!s->isMissing()) total += std::fabs(s->value) / largest;
    for (auto& s : sectors) {
        if (total == 0) s->fraction = 1.0 / double(sectors.size());
        else s->fraction = s->isMissing() ? 0 : std::fabs(s->value) / largest / total;
    }
}

void layoutSectorGeometry(const PieSettings& p, SectorList& sectors) {
    // Tilted: the circle seen from above at the view angle, so its height
    // shrinks. Oblique: a full circle whose depth runs along the view angle.
    const double viewAngle = p.angle3D * kPi / 180;
    const double theta = p.oblique ? viewAngle : kPi;
    const double squash = p.oblique ? 1 : std::fabs(std::cos(viewAngle));
    const int radiusY = saturateToInt(p.radius * squash);
    const int innerRadiusY = saturateToInt(p.innerRadius * squash);
    const double depth = clampPixels(p.depth);
    const int o = nearest(depth * std::sin(theta));
    const int q = nearest(depth * std::cos(theta));

    const double x = p.startAngle * kPi / 180;
    const bool clockwise = x >= 0;
    const double u = std::fabs(x);
    double t = 0;
    for (size_t i = 0; i < sectors.size(); ++i) {
        SectorImpl& s = *sectors[i];
        const double w = std::clamp(s.fraction * kTwoPi, kMinimumSlice, kMaximumSlice);
        if (clockwise) {
            s.startAngle = norm(t + u);
            s.endAngle = norm(t + w + u);
        } else {
            s.startAngle = norm(-(t + w) - u);
            s.endAngle = norm(-t - u);
        }
        t += w;

        // A sector's own depth raises its top face; the bottom faces of all
        // sectors stay level.
        int d = 0, c = 0;
        if (i < p.sectorDepths.size()) {
            const double e = clampPixels(p.sectorDepths[i]);
            d = nearest(e * std::sin(theta));
            c = nearest(e * std::cos(theta));
        }
        s.angle3D = theta;
        s.radiusX = p.radius;
        s.radiusY = radiusY;
        s.innerRadiusX = p.innerRadius;
        s.innerRadiusY = innerRadiusY;
        s.centerX = addSaturated(p.centerX, -int64_t(d));
        s.centerY = addSaturated(p.centerY, c);
        s.offsetX = addSaturated(o, d);
        s.offsetY = addSaturated(q, c);
        s.hasSectorDepths = !p.sectorDepths.empty();
        s.midAngle = middleAngle(s.startAngle, s.endAngle);

        const int e = s.explode == -1 ? s.radiusX / 4 : s.explode;
        if (e > 0)
            moveCentre(s, nearest(std::sin(s.midAngle) * e),
                       nearest(std::cos(s.midAngle) * e * double(s.radiusY) / s.radiusX));
    }
    applyExplodeGroups(p, sectors);
}

void applyExplodeGroups(const PieSettings& p, SectorList& sectors) {
    if (sectors.empty()) return;
    const double radiusY = sectors[0]->radiusY;
    const double ratio = p.radius == 0 ? 1 : radiusY / p.radius;
    for (const ExplodeGroup& g : p.explodeGroups) {
        const int d = g.distance == -1 ? p.radius / 4 : g.distance;
        if (d <= 0) continue;
        if (g.firstSector == -1 && g.lastSector == -1) {
            for (size_t k = 0; k < sectors.size(); ++k)
                explodeBlock(sectors, p.isClockwise(), int64_t(k), int64_t(k), d, ratio);
        } else {
            explodeBlock(sectors, p.isClockwise(), g.firstSector, g.lastSector, d, ratio);
        }
    }
}

}  // namespace pie
