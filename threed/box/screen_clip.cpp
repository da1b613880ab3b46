#include "threed/box/screen_clip.h"

#include <algorithm>
#include <cmath>

namespace threed {

namespace {

bool finite(const ScreenPoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// a + t (b - a) written so that no difference of two huge finite numbers
// can overflow.
ScreenPoint lerp(const ScreenPoint& a, const ScreenPoint& b, double t) {
    return {a.x * (1 - t) + b.x * t, a.y * (1 - t) + b.y * t};
}

// Where value v lies between a and b, as a fraction; halves keep the
// difference finite.
double fraction(double a, double b, double v) { return (v * 0.5 - a * 0.5) / (b * 0.5 - a * 0.5); }

// One Sutherland-Hodgman pass against a single edge; inside(p) tells the
// kept side and cross(a, b) the crossing point.
template <class Inside, class Cross>
std::vector<ScreenPoint> clipEdge(const std::vector<ScreenPoint>& in, Inside inside, Cross cross) {
    std::vector<ScreenPoint> out;
    if (in.empty()) return out;
    out.reserve(in.size() + 4);
    ScreenPoint prev = in.back();
    bool prevIn = inside(prev);
    for (const ScreenPoint& p : in) {
        const bool pIn = inside(p);
        if (pIn != prevIn) out.push_back(cross(prev, p));
        if (pIn) out.push_back(p);
        prev = p;
        prevIn = pIn;
    }
    return out;
}

}  // namespace

ScreenClip::ScreenClip(int width, int height, double margin)
    : left_(-margin), top_(-margin), right_(width + margin), bottom_(height + margin) {}

bool ScreenClip::clipLine(ScreenPoint& a, ScreenPoint& b) const {
    if (!finite(a) || !finite(b)) return false;
    // Liang-Barsky over the parameter t of a + t (b - a).
    double t0 = 0, t1 = 1;
    auto limit = [&](double from, double to, double lo, double hi) {
        if (from == to) return from >= lo && from <= hi;
        double tLo = fraction(from, to, lo), tHi = fraction(from, to, hi);
        if (tLo > tHi) std::swap(tLo, tHi);
        t0 = std::max(t0, tLo);
        t1 = std::min(t1, tHi);
        return t0 <= t1;
    };
    if (!limit(a.x, b.x, left_, right_) || !limit(a.y, b.y, top_, bottom_)) return false;
    const ScreenPoint from = a, to = b;
    if (t0 > 0) a = lerp(from, to, t0);
    if (t1 < 1) b = lerp(from, to, t1);
    return true;
}

std::vector<ScreenPoint> ScreenClip::clipPolygon(const std::vector<ScreenPoint>& polygon) const {
    for (const ScreenPoint& p : polygon)
        if (!finite(p)) return {};
    const double l = left_, t = top_, r = right_, btm = bottom_;
    auto atX = [](double x) {
        return [x](const ScreenPoint& a, const ScreenPoint& b) {
            ScreenPoint p = lerp(a, b, fraction(a.x, b.x, x));
            p.x = x;
            return p;
        };
    };
    auto atY = [](double y) {
        return [y](const ScreenPoint& a, const ScreenPoint& b) {
            ScreenPoint p = lerp(a, b, fraction(a.y, b.y, y));
            p.y = y;
            return p;
        };
    };
    std::vector<ScreenPoint> out = clipEdge(polygon, [l](const ScreenPoint& p) { return p.x >= l; }, atX(l));
    out = clipEdge(out, [r](const ScreenPoint& p) { return p.x <= r; }, atX(r));
    out = clipEdge(out, [t](const ScreenPoint& p) { return p.y >= t; }, atY(t));
    out = clipEdge(out, [btm](const ScreenPoint& p) { return p.y <= btm; }, atY(btm));
    return out;
}

}  // namespace threed
