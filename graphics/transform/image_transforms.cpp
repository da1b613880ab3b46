// The geometric transforms of the canvas as inverse maps for the transform
// engine: reverse affine, sphere, horizontal and vertical cylinder, the two
// triangles and the wave.
#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "graphics/canvas/draw_area_impl.h"
#include "graphics/transform/transform_engine.h"

namespace {

// Finds, for a destination pixel, the source point it is sampled from. Each transform method
// builds a map object on its stack and hands it to applyTransform with the background, filter and
// blur. A map's answer is a source point (sx, sy) and the filter scales kx and ky, where 2 means
// that one destination step spans two source pixels. Sizes are taken from the canvas when the map
// is built, and the vertical cylinder and wave maps borrow tables owned by the calling method, so
// a map must not outlive that call.
constexpr double kPi = 3.14159265358979;

// Guards std::asin, whose domain this is; it also turns away the infinities and NaN that a zero
// diameter produces by division.
bool insideUnit(double p) { return p >= -1 && p <= 1; }  // false for NaN

// The scales are the lengths of the coefficient rows (a, b) and (d, e), the same for the whole
// picture and so computed once. A pure rotation has rows (cos, -sin) and (sin, cos), which gives 1
// and 1; a = 2 with b = 0 gives kx = 2, a picture shrunk to half its width.
class RAffineTransform : public ulm::XYTransform {
public:
    RAffineTransform(double a, double b, double c, double d, double e, double f)
        : a_(a), b_(b), c_(c), d_(d), e_(e), f_(f), kx_(std::hypot(a, b)), ky_(std::hypot(d, e)) {}
    void map(int x, int y, double& sx, double& sy, double& kx, double& ky) override {
        sx = a_ * x + b_ * y + c_;
        sy = d_ * x + e_ * y + f_;
        kx = kx_;
        ky = ky_;
    }

private:
    double a_, b_, c_, d_, e_, f_, kx_, ky_;
};

// Scale of the arc-sine map that bends a radius r over a half-extent h.
double arcScale(double r, double h) { return r > h ? h / std::asin(h / r) : 2 * h / kPi; }

// Bends rows and columns by arc sine, with arcScale chosen so that the outermost visible point
// lands on the picture's edge. For a width and diameter of 100, qx_ is 100 / pi = 31.83: at the
// middle row, x = 25 gives p = 0.5 and sx = 50 - 0.5236 * 31.83 = 33.3, while x = 0 gives 0. A
// negative diameter flips the sign of p and so mirrors the picture along that axis.
class SphereTransform : public ulm::XYTransform {
public:
    SphereTransform(int xDiameter, int yDiameter, int w, int h)
        : rx_(xDiameter / 2.0), ry_(yDiameter / 2.0), cx_(w / 2.0), cy_(h / 2.0),
          qx_(arcScale(rx_, cx_)), qy_(arcScale(ry_, cy_)) {}
    void map(int x, int y, double& sx, double& sy, double& kx, double& ky) override {
        if (y != rowY_) {  // the row's terms once per row
            rowY_ = y;
            const double p = (cy_ - y) / ry_;
            rowValid_ = insideUnit(p);
            if (rowValid_) {
                const double angle = std::asin(p);
                rowSy_ = cy_ - angle * qy_;
                // Half the width of the ellipse at this row; the columns are measured against it,
                // so a row near a pole squeezes its source line into fewer pixels.
                rowHalfWidth_ = rx_ * std::cos(angle);
            }
        }
        kx = ky = 1;
        // Off the sphere, here and for p below, sx and sy stay as the caller passed them; only the
        // scales are set.
        if (!rowValid_) return;
        const double p = (cx_ - x) / rowHalfWidth_;
        if (!insideUnit(p)) return;
        sx = cx_ - std::asin(p) * qx_;
        sy = rowSy_;
    }

private:
    double rx_, ry_, cx_, cy_, qx_, qy_;
    // No row has this number, so the first call fills the row's terms.
    int rowY_ = -1;
    bool rowValid_ = false;
    double rowSy_ = 0, rowHalfWidth_ = 0;
};

class HCylinderTransform : public ulm::XYTransform {
public:
    HCylinderTransform(int yDiameter, int h)
        : r_(yDiameter / 2.0), cy_(h / 2.0), q_(arcScale(r_, cy_)) {}
    void map(int x, int y, double& sx, double& sy, double& kx, double& ky) override {
        if (y != rowY_) {
            rowY_ = y;
            const double p = (cy_ - y) / r_;
            // -1 lies above the picture, so rows beyond the cylinder have no source.
            rowSy_ = insideUnit(p) ? cy_ - std::asin(p) * q_ : -1;
        }
        sx = x;
        sy = rowSy_;
        kx = ky = 1;
    }

private:
    double r_, cy_, q_;
    int rowY_ = -1;
    double rowSy_ = -1;
};

// A column's source does not depend on y, so the constructor fills the table once and map only
// looks it up; x must be below the canvas width.
class VCylinderTransform : public ulm::XYTransform {
public:
    // columns: one entry per canvas column, made by the caller.
    VCylinderTransform(int xDiameter, int w, std::vector<double>& columns) : columns_(columns) {
        const double r = xDiameter / 2.0, cx = w / 2.0, q = arcScale(r, cx);
        for (int x = 0; x < w; ++x) {
            const double p = (cx - x) / r;
            columns_[size_t(x)] = insideUnit(p) ? cx - std::asin(p) * q : -1;
        }
    }
    void map(int x, int y, double& sx, double& sy, double& kx, double& ky) override {
        sx = columns_[size_t(x)];
        sy = y;
        kx = ky = 1;
    }

private:
    std::vector<double>& columns_;
};

// The picture squeezed into a triangle: each line across the triangle's
// axis keeps the fraction g of the picture's extent, centred. g runs from 0
// at the apex to 1 at the base; the lines past the apex have no source.
class TriangleTransform : public ulm::XYTransform {
public:
    // vertical: apex and base are rows (the squeeze is horizontal).
    TriangleTransform(bool vertical, int n, int w, int h)
        : vertical_(vertical), n_(n), extent_(vertical ? w : h), length_(vertical ? h : w) {}
    void map(int x, int y, double& sx, double& sy, double& kx, double& ky) override {
        const double along = vertical_ ? y : x, across = vertical_ ? x : y;
        double g;
        if (vertical_) {
            // A positive n puts the base at the bottom: with n = 50 and length 100, row 75 gives
            // 0.5 and rows above 50 go negative. A negative n puts it at the top: with n = -50,
            // row 25 gives 0.5.
            g = n_ > 0 ? (n_ - length_ + along) / n_ : (n_ + along) / n_;
        } else {
            // A positive n has its base at the left and its apex at column n; with n = -50 and
            // length 100 the apex is at column 50 and the base at the right.
            g = n_ > 0 ? (n_ - along) / n_ : (length_ + n_ - along) / n_;
        }
        double s = -1, k = 1;
        if (g == 0) {
            // 1 / g has no value at the apex, so that line samples the middle with a scale of the
            // whole extent.
            s = std::trunc(extent_ / 2);
            k = extent_;
        } else if (g > 0) {  // false for NaN (no store_.height()) too
            // Removes the margin left of or above the squeezed line, then stretches the rest. With
            // extent 100 and g = 0.5, across 25 gives 0 and 75 gives 100.
            s = (across - (1 - g) * extent_ * 0.5) / g;
            k = 1 / g;
        }
        (vertical_ ? sx : sy) = s;
        (vertical_ ? kx : ky) = k;
        (vertical_ ? sy : sx) = along;
        (vertical_ ? ky : kx) = 1;
    }

private:
    bool vertical_;
    double n_, extent_, length_;
};

class WaveTransform : public ulm::XYTransform {
public:
    // p and q: the offset tables, as long as the period or the canvas's
    // longer side, whichever is shorter (no index reaches further).
    WaveTransform(int period, bool longitudinal, std::vector<double>& p, std::vector<double>& q)
        : period_(period), longitudinal_(longitudinal), p_(p), q_(q) {}
    void map(int x, int y, double& sx, double& sy, double& kx, double& ky) override {
        // The period must be at least 1, which waveTransform checks before building the map.
        const size_t ix = size_t(x % period_), iy = size_t(y % period_);
        if (longitudinal_) {
            sx = x - p_[ix];
            sy = y - q_[iy];
        } else {
            // A transverse wave shifts each axis by the position along the other one; a
            // longitudinal wave uses the position along the same axis.
            sx = x - p_[iy];
            sy = y - q_[ix];
        }
        kx = ky = 1;
    }

private:
    int period_;
    bool longitudinal_;
    std::vector<double>& p_;
    std::vector<double>& q_;
};

}  // namespace

void DrawAreaImpl::rAffineTransform(double a, double b, double c, double d, double e, double f,
                                    int bgColor, int filter, double blur) {
    const double all[] = {a, b, c, d, e, f};
    for (double v : all) {
        // One infinite or NaN coefficient leaves the canvas as it was.
        if (!std::isfinite(v)) return;
    }
    RAffineTransform map(a, b, c, d, e, f);
    applyTransform(map, bgColor, filter, blur);
}

void DrawAreaImpl::sphereTransform(int xDiameter, int yDiameter, int bgColor, int filter,
                                   double blur) {
    SphereTransform map(xDiameter, yDiameter, store_.width(), store_.height());
    applyTransform(map, bgColor, filter, blur);
}

void DrawAreaImpl::hCylinderTransform(int yDiameter, int bgColor, int filter, double blur) {
    HCylinderTransform map(yDiameter, store_.height());
    applyTransform(map, bgColor, filter, blur);
}

void DrawAreaImpl::vCylinderTransform(int xDiameter, int bgColor, int filter, double blur) {
    std::vector<double> columns;
    try {
        columns.resize(size_t(store_.width()));
    } catch (const std::bad_alloc&) {
        return;
    }
    // Declared after columns, because the map keeps a reference to that vector.
    VCylinderTransform map(xDiameter, store_.width(), columns);
    applyTransform(map, bgColor, filter, blur);
}

void DrawAreaImpl::vTriangleTransform(int tHeight, int bgColor, int filter, double blur) {
    // -1 stands for the full canvas height, so it cannot mean an upside-down triangle one row
    // high; other negative heights do turn it over.
    TriangleTransform map(true, tHeight == -1 ? store_.height() : tHeight, store_.width(), store_.height());
    applyTransform(map, bgColor, filter, blur);
}

void DrawAreaImpl::hTriangleTransform(int tWidth, int bgColor, int filter, double blur) {
    TriangleTransform map(false, tWidth == -1 ? store_.width() : tWidth, store_.width(), store_.height());
    applyTransform(map, bgColor, filter, blur);
}

void DrawAreaImpl::waveTransform(int period, double amplitude, double direction,
                                 double startAngle, bool longitudinal, int bgColor, int filter,
                                 double blur) {
    if (period < 1 || !std::isfinite(amplitude) || !std::isfinite(direction) ||
        !std::isfinite(startAngle)) {
        return;
    }
    const int n = period;
    const size_t count = size_t(std::min(n, std::max(store_.width(), store_.height())));
    std::vector<double> p, q;
    try {
        p.resize(count);
        q.resize(count);
    } catch (const std::bad_alloc&) {
        return;
    }
    const double theta = direction * kPi / 180;
    // 3 * n can overflow an int for a very long period, hence the 64-bit product.
    const int quarter = n / 4, threeQuarters = int(int64_t(3) * n / 4);
    for (size_t k = 0; k < count; ++k) {
        const double i = double(k);
        double a;
        if (!longitudinal) {
            // Phase in degrees, converted at the end: with n = 100 and a start angle of 0, i = 25
            // is 90 degrees and gives the full amplitude. Direction 0 then puts it all in q, a
            // shift of sy.
            a = amplitude * std::sin((i * 360 / n * kPi + startAngle * kPi) / 180);
            p[k] = a * std::sin(theta);
            q[k] = a * std::cos(theta);
            continue;
        }
        // The longitudinal offset is a triangle wave, and startAngle plays no part in it. With n =
        // 100 and amplitude 10 it climbs from 0 to 10 at k = 25, falls through 0 at 50 to -10 at
        // 75, then climbs back towards 0.
        if (int(k) < quarter) {
            a = 4 * i * amplitude / n;
        } else if (int(k) < threeQuarters) {
            a = (2 - 4 * i / n) * amplitude;
        } else {
            a = (4 * i / n - 4) * amplitude;
        }
        p[k] = a * std::cos(theta);
        q[k] = a * std::sin(theta);
    }
    WaveTransform map(n, longitudinal, p, q);
    applyTransform(map, bgColor, filter, blur);
}
