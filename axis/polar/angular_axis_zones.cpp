// AngularAxisImpl: zones as ring sectors around the centre, or as bands that
// follow the polygon through the spokes of a polygon grid.
#include <algorithm>
#include <cmath>

#include "axis/polar/angular_axis_impl.h"
#include "axis/axis.h"
#include "axis/paint/axis_painter.h"
#include "graphics/draw_area.h"

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180;
constexpr double kSameAngle = 1e-9;

struct UnitPoint {
    double x, y;  // screen directions: y grows downward
};

UnitPoint unitAt(double degrees, double distance) {
    const double a = degrees * kRadiansPerDegree;
    return {distance * std::sin(a), -distance * std::cos(a)};
}

double clockwiseFrom(double from, double to) { return reduceAngle(to - from); }

// The point of the spoke polygon (unit circumradius) at the angle: on the
// straight edge between the spokes around it.
UnitPoint polygonPointAt(const std::vector<double>& spokes, double b) {
    const size_t n = spokes.size();
    size_t i = n - 1;  // the last spoke at or before b, cyclically
    for (size_t k = 0; k < n; ++k)
        if (spokes[k] <= b + kSameAngle) i = k;
    const double a = spokes[i], c = spokes[(i + 1) % n];
    const double offset = clockwiseFrom(a, b);
    if (offset < kSameAngle || offset > 360 - kSameAngle) return unitAt(a, 1);
    const double h = clockwiseFrom(a, c) / 2 * kRadiansPerDegree;
    return unitAt(b, std::cos(h) / std::cos(h - offset * kRadiansPerDegree));
}

// Spoke angles of a usable polygon: three or more, no two neighbours half a
// turn or more apart (the edge between them would not bound the zone).
std::vector<double> polygonSpokes(const AngularAxisImpl& axis) {
    const DoubleArray ticks = axis.getTicks(false, false);
    std::vector<double> spokes;
    for (int32_t i = 0; i < ticks.len; ++i) spokes.push_back(axis.valueToAngle(ticks[i]));
    std::sort(spokes.begin(), spokes.end());
    spokes.erase(std::unique(spokes.begin(), spokes.end(),
                             [](double p, double q) { return q - p < kSameAngle; }),
                 spokes.end());
    if (spokes.size() < 3) return {};
    for (size_t k = 0; k < spokes.size(); ++k)
        if (clockwiseFrom(spokes[k], spokes[(k + 1) % spokes.size()]) >= 180) return {};
    return spokes;
}

}  // namespace

void AngularAxisImpl::paintPolygonZone(const Zone& z, int cx, int cy, double r1, double r2,
                                       const std::vector<double>& spokes) {
    double from = valueToAngle(z.startValue), sweep = sweepBetween(z.startValue, z.endValue);
    if (sweep < 0) {
        from = reduceAngle(from + sweep);
        sweep = -sweep;
    }
    const bool whole = sweep >= 360;
    std::vector<UnitPoint> outline;
    if (!whole) outline.push_back(polygonPointAt(spokes, from));
    std::vector<double> inside;
    for (double s : spokes) {
        const double o = clockwiseFrom(from, s);
        if (whole || (o > kSameAngle && o < sweep - kSameAngle)) inside.push_back(o);
    }
    std::sort(inside.begin(), inside.end());
    for (double o : inside) outline.push_back(unitAt(from + o, 1));
    if (whole) outline.push_back(outline.front());  // closes the outer loop before the inner one
    else outline.push_back(polygonPointAt(spokes, reduceAngle(from + sweep)));

    std::vector<double> xs, ys;
    for (const UnitPoint& p : outline) {
        xs.push_back(cx + r2 * p.x);
        ys.push_back(cy + r2 * p.y);
    }
    if (r1 == 0) {
        if (!whole) {
            xs.push_back(cx);
            ys.push_back(cy);
        }
    } else {
        for (auto it = outline.rbegin(); it != outline.rend(); ++it) {
            xs.push_back(cx + r1 * it->x);
            ys.push_back(cy + r1 * it->y);
        }
    }
    canvas->polygon(DoubleArray(xs.data(), int32_t(xs.size())), DoubleArray(ys.data(), int32_t(ys.size())),
                    z.edgeColor, z.fillColor);
}

void AngularAxisImpl::paintZones(int cx, int cy, int radius, bool polygonGrid) {
    if (canvas == nullptr) return;
    Axis* radial = chart ? chart->getRadialAxis() : nullptr;
    const std::vector<double> spokes = polygonGrid ? polygonSpokes(*this) : std::vector<double>();
    for (const Zone& z : zones) {
        const int r1 = z.innerRadius == NoValue || radial == nullptr ? 0 : radial->getCoor(z.innerRadius);
        const int r2 = z.outerRadius == NoValue || radial == nullptr ? radius : radial->getCoor(z.outerRadius);
        if (!spokes.empty()) {
            paintPolygonZone(z, cx, cy, r1, r2, spokes);
            continue;
        }
        double from = valueToAngle(z.startValue), sweep = sweepBetween(z.startValue, z.endValue);
        if (sweep < 0) {
            from += sweep;
            sweep = -sweep;
        }
        // Kept as a sweep, not two reduced angles: a zone over the whole
        // turn would otherwise start and end at the same angle.
        if (sweep >= 360) canvas->ring(cx, cy, r2, r2, r1, r1, z.edgeColor, z.fillColor);
        else if (sweep > 0)
            canvas->ringSector(cx, cy, r2, r2, r1, r1, reduceAngle(from), reduceAngle(from) + sweep, z.edgeColor,
                               z.fillColor);
    }
}
