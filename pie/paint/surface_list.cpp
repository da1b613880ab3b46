#include "pie/paint/surface_list.h"

#include <algorithm>
#include <cmath>

#include "graphics/draw_area.h"
#include "pie/layout/pie_math.h"

namespace pie {

namespace {

// Pieces that lie behind everything the viewer sees.
constexpr double kBehind = kPi;
// A raised sector's face is split only where the direction away from the
// viewer runs clearly through it, not along one of its edges.
constexpr double kEdgeTolerance = 1e-4;
constexpr double kEqualDepth = 1e-10;

// Whether angle x lies on the clockwise arc from a to b.
bool inArc(double x, double a, double b) { return norm(x - a) < norm(b - a); }

// Makes the pieces of one sector.
class SectorPieces {
public:
    SectorPieces(const SectorImpl& s, DrawArea* d, SurfaceList& out)
        : s_(s),
          out_(out),
          theta_(s.angle3D),
          phi_(norm(s.angle3D + kPi)),
          opaque_(d->isOpaque(s.color)),
          style_{s.color, s.edgeWidth >= 1 ? s.edgeColor : kSectorColor, s.edgeWidth, s.shading} {}

    // A lone sector is a whole disc or ring, with no radial walls.
    void addWhole() {
        addTop(0, kTwoPi, 0, TopSectorSurface::kNoHiddenEdge, true);
        if (!s_.is3D()) return;
        const double e = norm(theta_ - kHalfPi), f = norm(theta_ + kHalfPi);
        addCylinder(e, f, s_.radiusX, s_.radiusY, spanDepth(e, f));
        if (!opaque_) addCylinder(f, e, s_.radiusX, s_.radiusY, kBehind);
        if (s_.innerRadiusX >= 1 || s_.innerRadiusY >= 1) {
            // Through the hole the far half of the inner wall shows.
            addCylinder(f, e, s_.innerRadiusX, s_.innerRadiusY, spanDepth(e, f));
            if (!opaque_) addCylinder(e, f, s_.innerRadiusX, s_.innerRadiusY, kBehind);
        }
    }

    void addSector() {
        addTopFace();
        if (!s_.is3D()) return;
        addSide(s_.startAngle, theta_);
        addSide(s_.endAngle, theta_ + kPi);
        addCurved(theta_, s_.radiusX, s_.radiusY);
        if (s_.innerRadiusX > 0 || s_.innerRadiusY > 0) addCurved(norm(theta_ + kPi), s_.innerRadiusX, s_.innerRadiusY);
    }

private:
    // How far the arc [a, b] turns away from the viewer: 0 when it holds
    // the direction towards the viewer, else the angle to its nearer end.
    // A raised sector whose face holds the direction away from the viewer
    // lies behind its neighbours' walls.
    double spanDepth(double a, double b) const {
        if (s_.hasSectorDepths && inArc(phi_, a, b) && std::fabs(a - phi_) > kEdgeTolerance &&
            std::fabs(phi_ - b) > kEdgeTolerance)
            return kBehind;
        if (inArc(theta_, a, b)) return 0;
        return std::min(fold(theta_ - b), fold(theta_ - a));
    }

    void addTop(double a, double b, double depth, TopSectorSurface::HiddenEdge hidden, bool full) {
        auto top = std::make_unique<TopSectorSurface>(kTopFace, depth, style_);
        top->centerX = s_.centerX;
        top->centerY = s_.centerY;
        top->radiusX = s_.radiusX;
        top->radiusY = s_.radiusY;
        top->innerRadiusX = s_.innerRadiusX;
        top->innerRadiusY = s_.innerRadiusY;
        top->startAngle = a;
        top->endAngle = b;
        top->fullRing = full;
        top->hiddenEdge = hidden;
        out_.push_back(std::move(top));
    }

    // A face holding both the directions towards and away from the viewer
    // is split at 3 or 9 o'clock, so each half sorts by its own depth.
    void addTopFace() {
        const double a = s_.startAngle, b = s_.endAngle;
        if (s_.hasSectorDepths && inArc(phi_, a, b) && inArc(theta_, a, b)) {
            const bool thetaFirst = norm(theta_ - a) < norm(phi_ - a);
            const double p = thetaFirst ? theta_ : phi_, q = thetaFirst ? phi_ : theta_;
            const double split = norm(kHalfPi - p) < norm(q - p) ? kHalfPi : 3 * kHalfPi;
            addTop(a, split, spanDepth(a, split), TopSectorSurface::kHiddenEnd, false);
            addTop(split, b, spanDepth(split, b), TopSectorSurface::kHiddenStart, false);
            return;
        }
        addTop(a, b, spanDepth(a, b), TopSectorSurface::kNoHiddenEdge, false);
    }

    // The radial wall at edgeAngle faces the viewer when it lies less than
    // half a turn clockwise from reference.
    void addSide(double edgeAngle, double reference) {
        const bool facing = norm(edgeAngle - reference) < kPi;
        if (!facing && opaque_) return;
        auto side = std::make_unique<SideSectorSurface>(kSideWall, facing ? fold(theta_ - edgeAngle) : kBehind, style_);
        const double sinB = std::sin(edgeAngle), cosB = std::cos(edgeAngle);
        side->x1 = s_.centerX + sinB * s_.innerRadiusX;
        side->y1 = s_.centerY - cosB * s_.innerRadiusY;
        side->x2 = s_.centerX + sinB * s_.radiusX;
        side->y2 = s_.centerY - cosB * s_.radiusY;
        side->offsetX = s_.offsetX;
        side->offsetY = s_.offsetY;
        out_.push_back(std::move(side));
    }

    // The curved wall facing direction x, cut where it turns out of sight
    // (a quarter turn either side of x).
    void addCurved(double x, int rx, int ry) {
        const double start = s_.startAngle, end = s_.endAngle;
        const double l = norm(x - kHalfPi), t = norm(x + kHalfPi);
        if (norm(s_.midAngle - l) < kPi) {
            const bool cutStart = norm(t - start) > kPi, cutEnd = norm(end - l) > kPi;
            const double a = cutStart ? l : start, b = cutEnd ? t : end;
            addCylinder(a, b, rx, ry, spanDepth(a, b));
            if (!opaque_ && cutStart) addCylinder(start, l, rx, ry, kBehind);
            if (!opaque_ && cutEnd) addCylinder(t, end, rx, ry, kBehind);
            return;
        }
        // The middle of the arc is out of sight; its ends may come round.
        const bool frontStart = norm(t - start) < kPi, frontEnd = norm(end - l) < kPi;
        if (frontStart) addCylinder(start, t, rx, ry, spanDepth(start, t));
        if (frontEnd) addCylinder(l, end, rx, ry, spanDepth(l, end));
        if (!opaque_) addCylinder(frontStart ? t : start, frontEnd ? l : end, rx, ry, kBehind);
    }

    void addCylinder(double a, double b, int rx, int ry, double depth) {
        // An arc cut exactly at a silhouette leaves an empty piece, which
        // the canvas would take for a whole turn.
        if (a == b) return;
        auto wall = std::make_unique<CylinderSectorSurface>(kCurvedWall, depth, style_);
        wall->centerX = s_.centerX;
        wall->centerY = s_.centerY;
        wall->radiusX = rx;
        wall->radiusY = ry;
        wall->startAngle = a;
        wall->endAngle = b;
        wall->offsetX = s_.offsetX;
        wall->offsetY = s_.offsetY;
        out_.push_back(std::move(wall));
    }

    const SectorImpl& s_;
    SurfaceList& out_;
    const double theta_, phi_;
    const bool opaque_;
    const SurfaceStyle style_;
};

}  // namespace

SurfaceList buildSurfaces(const SectorList& sectors, DrawArea* d) {
    SurfaceList surfaces;
    surfaces.reserve(sectors.size() * 5);
    const SectorImpl* only = nullptr;
    size_t valid = 0;
    for (const auto& s : sectors)
        if (!s->isMissing()) {
            ++valid;
            only = s.get();
        }
    if (valid == 1) {
        SectorPieces(*only, d, surfaces).addWhole();
        return surfaces;
    }
    for (const auto& s : sectors)
        if (!s->isMissing()) SectorPieces(*s, d, surfaces).addSector();
    return surfaces;
}

void sortSurfaces(SurfaceList& surfaces) {
    std::stable_sort(surfaces.begin(), surfaces.end(), [](const auto& a, const auto& b) {
        if (std::fabs(a->depth - b->depth) < kEqualDepth) return a->priority > b->priority;
        return a->depth < b->depth;
    });
}

void paintSectorSurfaces(const SectorList& sectors, DrawArea* d) {
    SurfaceList surfaces = buildSurfaces(sectors, d);
    sortSurfaces(surfaces);
    for (auto it = surfaces.rbegin(); it != surfaces.rend(); ++it) {
        (*it)->draw(d);
        it->reset();
    }
}

}  // namespace pie
