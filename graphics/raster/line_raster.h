// The two line rasterisers of the canvas: exact whole-pixel Bresenham spans
// and the antialiased line with sixteen coverage levels, plus the corner fill
// between two wide joined segments.
//
// They are templates over the pixel target so that the canvas's blending
// write inlines into the per-pixel loop. A target provides:
//   int width(), height()                      canvas size
//   uint32_t colorAt(uint32_t c, int x, int y) colour at a pixel (dynamic colours evaluated)
//   void plot(int x, int y, uint32_t c)        blending write of a resolved colour, clipped
//   void plotCoverage(int x, int y, uint32_t c, double coverage)
//                                              the coverage write (0..1), clipped
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <utility>

namespace ulm {

// Sixteen coverage levels: a distance d from the ideal line gives level
// k = floor(16|d| + 0.5), coverage 1 - k/16; above 15 nothing is painted.
constexpr int kCoverageLevels = 16;

inline int coverageLevel(double distance) {
    double v = std::fabs(distance) * kCoverageLevels + 0.5;
    // Compare before converting: a far pixel (or a NaN) must not reach the
    // int conversion.
    return v < kCoverageLevels ? static_cast<int>(v) : kCoverageLevels;
}

// Transparency byte of a colour of transparency t painted at level k.
constexpr int coveredTransparency(int t, int level) {
    return (255 * kCoverageLevels - (255 - t) * (kCoverageLevels - level)) / kCoverageLevels;
}

// End softening: a pixel painted twice at (16 sqrt(t))/255 transparency looks
// like one painting at t/255, so shared polyline vertices do not darken.
int softenedTransparency(int t);

// Pixels on either side of the centre pixel for a line of the given width;
// lo is the larger and lies on the left of the direction of travel.
struct SpanExtent {
    int lo;
    int hi;
};

inline SpanExtent spanExtent(int width, bool swap) {
    int hi = (width - 1) / 2;
    int lo = width - 1 - hi;
    return swap ? SpanExtent{hi, lo} : SpanExtent{lo, hi};
}

constexpr double kCoordinateLimit = 1073741823.0;

// floor without a library call: baseline x86-64 has no rounding
// instruction, and every whole-pixel segment rounds four ends.
[[gnu::always_inline]] inline double floorFast(double v) {
    if (!(std::fabs(v) < 4503599627370496.0)) return std::floor(v);  // 2^52 and above are whole; NaN
    const double t = static_cast<double>(static_cast<int64_t>(v));
    return t - static_cast<double>(t > v);  // no branch: the sign is the data's
}

// The pixel index of a coordinate already rounded to a whole number.
inline int pixelOfWhole(double r) {
    if (r < -kCoordinateLimit) r = -kCoordinateLimit;
    if (r > kCoordinateLimit) r = kCoordinateLimit;
    return static_cast<int>(r);
}

inline int pixelOf(double v) { return pixelOfWhole(floorFast(v + 0.5)); }

inline uint32_t withTransparency(uint32_t c, int t) {
    return (c & 0x00ffffffu) | (static_cast<uint32_t>(t) << 24);
}

namespace line_detail {

// A line seen along its major axis (the one of the larger extent, x on a
// tie): extents E (major) and F (minor), its ends ordered by the major
// coordinate, and s, the minor direction from the first ordered end.
template <typename T>
struct AxisLine {
    T E, F, M0, m0, M1, m1, Mmax, mmax;
    bool steep, reversed;
    int s;
    AxisLine(T x1, T y1, T x2, T y2, int width, int height) {
        E = x2 > x1 ? x2 - x1 : x1 - x2;
        F = y2 > y1 ? y2 - y1 : y1 - y2;
        steep = E < F;
        T Ma = x1, ma = y1, Mb = x2, mb = y2;
        Mmax = width - 1, mmax = height - 1;
        if (steep) {
            std::swap(E, F);
            std::swap(Ma, ma);
            std::swap(Mb, mb);
            std::swap(Mmax, mmax);
        }
        reversed = Ma > Mb;
        M0 = Ma, m0 = ma, M1 = Mb, m1 = mb;
        if (reversed) std::swap(M0, M1), std::swap(m0, m1);
        s = m1 >= m0 ? 1 : -1;
    }
};

// Clip of the antialiased centre line, on ends ordered by the major
// coordinate, in six steps; each applies only when its result lands inside
// the canvas along the other axis. Returns false when the line stays outside.
inline bool clipOrdered(double& M0, double& m0, double& M1, double& m1, double E, double F, int s,
                        double Mmax, double mmax) {
    auto insideM = [&](double v) { return v >= 0 && v <= Mmax; };
    auto insidem = [&](double v) { return v >= 0 && v <= mmax; };
    // The steps below assume the line crosses into the canvas; a line wholly
    // on one side of it would be "clipped" onto pixels it never reaches.
    if ((m0 < 0 && m1 < 0) || (m0 > mmax && m1 > mmax) || M1 < 0 || M0 > Mmax) return false;
    if (F != 0) {
        if (m1 < 0) {
            double M = M0 + (E * m0 / F);
            if (insideM(M)) M1 = M, m1 = 0;
        } else if (m1 > mmax) {
            double M = M0 + (E * (mmax - m0) / F);
            if (insideM(M)) M1 = M, m1 = mmax;
        }
    }
    if (E != 0 && M1 > Mmax) {
        double m = m0 + ((Mmax - M0) * s * F / E);
        if (insidem(m)) m1 = m, M1 = Mmax;
    }
    if (F != 0) {
        if (m0 < 0) {
            double M = M0 - (E * s * m0 / F);
            if (insideM(M)) M0 = M, m0 = 0;
        } else if (m0 > mmax) {
            double M = M0 + ((m0 - mmax) * E / F);
            if (insideM(M)) M0 = M, m0 = mmax;
        }
    }
    if (E != 0 && M0 < 0) {
        double m = m0 - (F * s * M0 / E);
        if (insidem(m)) m0 = m, M0 = 0;
    }
    return insideM(M0) && insideM(M1) && insidem(m0) && insidem(m1);
}

// Parametric clip of a segment to a box, safe for ends near the double
// range: the direction is taken at half scale so it cannot overflow.
inline bool clipToBox(double& x1, double& y1, double& x2, double& y2, double left, double top,
                      double right, double bottom) {
    double dx = x2 / 2 - x1 / 2, dy = y2 / 2 - y1 / 2;  // the segment is t in [0, 2]
    double t0 = 0, t1 = 2;
    auto edge = [&](double p, double q) {  // keep p t <= q
        if (p == 0) return q >= 0;
        double r = q / p;
        if (p < 0) {
            if (r > t1) return false;
            if (r > t0) t0 = r;
        } else {
            if (r < t0) return false;
            if (r < t1) t1 = r;
        }
        return true;
    };
    if (!edge(-dx, x1 - left) || !edge(dx, right - x1) || !edge(-dy, y1 - top) ||
        !edge(dy, bottom - y1))
        return false;
    double ax = x1 + t0 * dx, ay = y1 + t0 * dy, bx = x1 + t1 * dx, by = y1 + t1 * dy;
    // Ends near the double range leave too few bits for the visible part:
    // a result that misses the box is noise, and is not drawn.
    auto inBox = [&](double x, double y) {
        return x >= left - 1 && x <= right + 1 && y >= top - 1 && y <= bottom + 1;
    };
    if (!inBox(ax, ay) || !inBox(bx, by)) return false;
    x1 = ax, y1 = ay, x2 = bx, y2 = by;
    return true;
}

template <bool Steep, typename Target>
inline void plotAt(Target& t, int major, int minor, uint32_t c) {
    if constexpr (Steep)
        t.plot(minor, major, c);
    else
        t.plot(major, minor, c);
}

template <bool Steep, typename Target>
inline uint32_t colorAt(Target& t, uint32_t color, int major, int minor) {
    if constexpr (Steep)
        return t.colorAt(color, minor, major);
    else
        return t.colorAt(color, major, minor);
}

// The cross-section of the whole-pixel line at one traced point.
template <bool Steep, typename Target>
inline void paintSection(Target& t, int major, int minor, uint32_t color, SpanExtent span) {
    uint32_t c = colorAt<Steep>(t, color, major, minor);
    for (int k = minor - span.lo; k <= minor + span.hi; ++k) plotAt<Steep>(t, major, k, c);
}

// The trace below for a segment wholly inside the canvas, in ints.
template <bool Steep, typename Target>
void traceInside(Target& t, int64_t Mf, int64_t mf, int64_t E, int64_t F, int s, bool reversed,
                 uint32_t color, SpanExtent span) {
    const int M0 = static_cast<int>(Mf), M1 = static_cast<int>(Mf + E);
    const int64_t e = E, f = F;
    int64_t C = 2 * f - e;
    if (!reversed) {
        int m = static_cast<int>(mf);
        for (int M = M0;; ++M) {
            paintSection<Steep>(t, M, m, color, span);
            if (M == M1) break;
            if (C >= 0) {
                m += s;
                C += 2 * f - 2 * e;
            } else {
                C += 2 * f;
            }
        }
    } else {
        int m = static_cast<int>(mf + s * F);
        for (int M = M1;; --M) {
            paintSection<Steep>(t, M, m, color, span);
            if (M == M0) break;
            if (C - 4 * f + 2 * e < 0) {
                m -= s;
                C += 2 * e - 2 * f;
            } else {
                C -= 2 * f;
            }
        }
    }
}

// Whole-pixel trace of the line from (Mf, mf) over major extent E and
// minor extent F (E >= F), minor direction s. The minor offset at major
// offset i is floor((2iF + E) / 2E): ties step, as the incremental term does.
// Working from this closed form keeps a clipped line exactly on the pixels
// of the unclipped one, and lets the clip find the first and last major
// position whose pixel lies inside the canvas without rounding.
template <bool Steep, typename Target>
void traceSolid(Target& t, int64_t Mf, int64_t mf, int64_t E, int64_t F, int s, int64_t Mmax,
                int64_t mmax, bool reversed, uint32_t color, SpanExtent span) {
    // A segment wholly inside the canvas needs no clip: it runs from offset
    // 0 to E, and at both ends C = 2F - E.
    const bool inside = Mf >= 0 && Mf + E <= Mmax &&
                        (s > 0 ? mf >= 0 && mf + F <= mmax : mf - F >= 0 && mf <= mmax);
    if (inside) {
        traceInside<Steep>(t, Mf, mf, E, F, s, reversed, color, span);
        return;
    }
    using I128 = __int128;
    auto floorDiv = [](I128 a, I128 b) {  // b > 0
        I128 q = a / b;
        return (a % b != 0 && a < 0) ? q - 1 : q;
    };
    auto ceilDiv = [&](I128 a, I128 b) { return -floorDiv(-a, b); };
    // Offsets i in [0, E] whose pixel lies inside along the major axis...
    I128 lo = std::max<I128>(0, -I128(Mf)), hi = std::min<I128>(E, I128(Mmax) - Mf);
    // ...and along the minor axis: n(i) in [nlo, nhi].
    I128 nlo = s > 0 ? -I128(mf) : I128(mf) - mmax;
    I128 nhi = s > 0 ? I128(mmax) - mf : I128(mf);
    if (F == 0) {
        if (nlo > 0 || nhi < 0) return;
    } else {
        // n(i) >= k  <=>  i >= ceil((2k - 1)E / 2F);  n(i) <= k  <=>  i < (2k + 1)E / 2F
        lo = std::max(lo, ceilDiv((2 * nlo - 1) * E, 2 * I128(F)));
        hi = std::min(hi, ceilDiv((2 * nhi + 1) * E, 2 * I128(F)) - 1);
    }
    if (lo > hi) return;
    auto minorAt = [&](I128 i, int64_t& C) {
        I128 n = E == 0 ? 0 : floorDiv(2 * i * F + E, 2 * I128(E));
        C = static_cast<int64_t>(2 * ((i + 1) * F - n * E) - E);
        return static_cast<int64_t>(mf + s * n);
    };
    auto paint = [&](int64_t M, int64_t m) {
        int major = static_cast<int>(M), minor = static_cast<int>(m);
        uint32_t c = colorAt<Steep>(t, color, major, minor);
        for (int k = minor - span.lo; k <= minor + span.hi; ++k) plotAt<Steep>(t, major, k, c);
    };
    int64_t Mlo = static_cast<int64_t>(Mf + lo), Mhi = static_cast<int64_t>(Mf + hi);
    int64_t C;
    if (!reversed) {
        int64_t m = minorAt(lo, C);
        for (int64_t M = Mlo;; ++M) {
            paint(M, m);
            if (M == Mhi) break;
            if (C >= 0) {
                m += s;
                C += 2 * F - 2 * E;
            } else {
                C += 2 * F;
            }
        }
    } else {
        int64_t m = minorAt(hi, C);
        for (int64_t M = Mhi;; --M) {
            paint(M, m);
            if (M == Mlo) break;
            // Stepping back, the minor offset drops exactly when
            // 2(i-1)F + E < 2nE, which in terms of C is C < 4F - 2E.
            if (C - 4 * F + 2 * E < 0) {
                m -= s;
                C += 2 * E - 2 * F;
            } else {
                C -= 2 * F;
            }
        }
    }
}

}  // namespace line_detail

// Whole-pixel line: every traced point paints a perpendicular span, its
// colour sampled once at the centre pixel. A line and its reverse cover the
// same pixels; a clipped line stays on the pixels of the unclipped one.
template <typename Target>
void solidLine(Target& t, int x1, int y1, int x2, int y2, uint32_t color, int lineWidth) {
    line_detail::AxisLine<int64_t> a(x1, y1, x2, y2, t.width(), t.height());
    SpanExtent span = spanExtent(lineWidth, a.steep != a.reversed);
    // Clipped to the canvas along the centre line: a wide line's span is
    // cut where its centre leaves the canvas, as on the antialiased path.
    if (a.steep)
        line_detail::traceSolid<true>(t, a.M0, a.m0, a.E, a.F, a.s, a.Mmax, a.mmax, a.reversed, color, span);
    else
        line_detail::traceSolid<false>(t, a.M0, a.m0, a.E, a.F, a.s, a.Mmax, a.mmax, a.reversed, color, span);
}

namespace line_detail {

// Transparency bytes by coverage level for one colour, and their softened
// form for the end cross-sections; rebuilt only when the transparency of
// the sampled colour changes (dynamic colours).
struct CoverageColors {
    int t = -1;
    uint8_t level[kCoverageLevels];
    uint8_t soft[kCoverageLevels];
    void setTransparency(int tr) {
        if (tr == t) return;
        t = tr;
        for (int k = 0; k < kCoverageLevels; ++k) {
            level[k] = static_cast<uint8_t>(coveredTransparency(tr, k));
            soft[k] = static_cast<uint8_t>(softenedTransparency(level[k]));
        }
    }
};

}  // namespace line_detail

// The words a width-1 antialiased line of one plain colour writes, by
// coverage level (the last entry for "beyond the line"), and their softened
// form for the end sections; kNone where nothing is painted. Made once for
// all the edges of an outline.
struct ThinLineWords {
    static constexpr uint32_t kNone = 0xff000000u;
    uint32_t color;
    uint32_t level[kCoverageLevels + 1];
    uint32_t soft[kCoverageLevels + 1];
    explicit ThinLineWords(uint32_t c) : color(c) {
        line_detail::CoverageColors cc;
        cc.setTransparency(static_cast<int>(c >> 24));
        auto word = [c](int tr) { return tr >= 255 ? kNone : withTransparency(c, tr); };
        for (int k = 0; k < kCoverageLevels; ++k) level[k] = word(cc.level[k]), soft[k] = word(cc.soft[k]);
        level[kCoverageLevels] = soft[kCoverageLevels] = kNone;
    }
};

namespace line_detail {

template <bool Steep, typename Target>
inline void plotLevel(Target& t, int major, int minor, uint32_t c, const uint8_t* table,
                      int level) {
    if (level >= kCoverageLevels) return;
    int tr = table[level];
    if (tr >= 255) return;
    plotAt<Steep>(t, major, minor, withTransparency(c, tr));
}

// One antialiased cross-section at major position i, centre pixel H, signed
// distance d of the centre from the line; q is the distance step per minor
// pixel.
template <bool Steep, typename Target>
inline void aaLineSpan(Target& t, int i, int H, double d, double q, uint32_t color,
                       SpanExtent span, bool end, CoverageColors& cc) {
    uint32_t c = colorAt<Steep>(t, color, i, H);
    cc.setTransparency(static_cast<int>(c >> 24));
    const uint8_t* table = end ? cc.soft : cc.level;
    if (table[0] >= 255) return;
    if (span.lo == 0 && span.hi == 0) {
        plotLevel<Steep>(t, i, H, c, table, coverageLevel(d));
    } else {
        int side = d * q >= 0 ? 1 : -1;
        int levelD = coverageLevel(d);
        plotLevel<Steep>(t, i, H - span.lo, c, table, side > 0 ? levelD : 0);
        for (int k = H - span.lo + 1; k < H + span.hi; ++k) plotLevel<Steep>(t, i, k, c, table, 0);
        plotLevel<Steep>(t, i, H + span.hi, c, table, side > 0 ? 0 : levelD);
    }
    plotLevel<Steep>(t, i, H - span.lo - 1, c, table, coverageLevel(d + q));
    plotLevel<Steep>(t, i, H + span.hi + 1, c, table, coverageLevel(q - d));
}

template <bool Steep, typename Target>
void traceAA(Target& t, double Ma, double ma, double Mb, double mb, double l, double h,
             uint32_t color, SpanExtent span) {
    // (Ma, ma) is the caller's first point, (Mb, mb) the second, both clipped.
    bool reversed = Ma > Mb;
    double len = std::sqrt(h * h + l * l);
    double C = 1 / (2 * len);
    double A = 2 * h, B = 2 * (h - l);
    CoverageColors cc;
    if (!reversed) {
        int m = mb >= ma ? 1 : -1;
        double q = m * l / len;
        int istart = pixelOf(Ma), iend = pixelOf(Mb), H = pixelOf(ma);
        int i = istart;
        double J = 2 * ((ma - H) * m * l + (i - Ma) * h + h) - l;
        for (;;) {
            double d = (J + l - 2 * h) * C;
            aaLineSpan<Steep>(t, i, H, d, q, color, span, i == istart || i == iend, cc);
            if (i >= iend) break;
            if (J < 0) {
                J += A;
            } else {
                H += m;
                J += B;
            }
            ++i;
        }
    } else {
        // Traced from the caller's first point (larger major) downwards; the
        // term is set up from the second point, as for a forward line.
        double a = Mb, b = mb;
        int m = ma >= mb ? 1 : -1;
        double q = m * l / len;
        int istart = pixelOf(Ma), iend = pixelOf(Mb), I = pixelOf(ma);
        double L = 2 * ((b - I) * m * l + (istart - a) * h + h) - l;
        int i = istart;
        for (;;) {
            double d = (L + l - 2 * h) * C;
            aaLineSpan<Steep>(t, i, I, d, q, color, span, i == istart || i == iend, cc);
            if (i <= iend) break;
            double O = L - B;
            if (O < A)
                I -= m;
            else
                O = L - A;
            --i;
            L = O;
        }
    }
}

// The width-1 trace of traceAA for a plain colour, with the colour's words
// looked up by coverage level instead of built per pixel: an outline of a
// million short edges spends its time here.
template <bool Steep, typename Target>
void traceThinAA(Target& t, double Ma, double ma, double Mb, double mb, double l, double h,
                 const ThinLineWords& words) {
    // A target that can tell which pixels no write of the colour would
    // change (outside the clip, or already the opaque colour) skips them
    // before their coverage is worked out: on a dense outline most are.
    const uint32_t rgb = words.color & 0x00ffffffu;
    auto put = [&](const uint32_t* w, int major, int minor, double distance) {
        if constexpr (requires { t.keeps(0, 0, 0u); }) {
            if (Steep ? t.keeps(minor, major, rgb) : t.keeps(major, minor, rgb)) return;
        }
        const uint32_t word = w[coverageLevel(distance)];
        if (word < ThinLineWords::kNone) plotAt<Steep>(t, major, minor, word);
    };
    auto section = [&](int i, int H, double d, double q, bool end) {
        const uint32_t* w = end ? words.soft : words.level;
        put(w, i, H, d);
        put(w, i, H - 1, d + q);
        put(w, i, H + 1, q - d);
    };
    // The stepping below is traceAA's, term for term, with the minor step
    // chosen without a branch: an edge at any slope steps irregularly.
    bool reversed = Ma > Mb;
    double len = std::sqrt(h * h + l * l);
    double C = 1 / (2 * len);
    double A = 2 * h, B = 2 * (h - l);
    if (!reversed) {
        int m = mb >= ma ? 1 : -1;
        double q = m * l / len;
        int istart = pixelOf(Ma), iend = pixelOf(Mb), H = pixelOf(ma);
        int i = istart;
        double J = 2 * ((ma - H) * m * l + (i - Ma) * h + h) - l;
        for (;;) {
            section(i, H, (J + l - 2 * h) * C, q, i == istart || i == iend);
            if (i >= iend) break;
            const bool minorStep = !(J < 0);
            H += minorStep ? m : 0;
            J += minorStep ? B : A;
            ++i;
        }
    } else {
        double a = Mb, b = mb;
        int m = ma >= mb ? 1 : -1;
        double q = m * l / len;
        int istart = pixelOf(Ma), iend = pixelOf(Mb), I = pixelOf(ma);
        double L = 2 * ((b - I) * m * l + (istart - a) * h + h) - l;
        int i = istart;
        for (;;) {
            section(i, I, (L + l - 2 * h) * C, q, i == istart || i == iend);
            if (i <= iend) break;
            const bool minorStep = L - B < A;
            I -= minorStep ? m : 0;
            L = minorStep ? L - B : L - A;
            --i;
        }
    }
}

}  // namespace line_detail

// Antialiased line of real end points. The trace starts on the caller's
// first point; d is the exact signed distance of each centre pixel. words,
// when given, are those of color, a plain colour (which every target's
// colorAt returns unchanged), for a width-1 line.
template <typename Target>
void aaLine(Target& t, double x1, double y1, double x2, double y2, uint32_t color,
            int lineWidth, const ThinLineWords* words = nullptr) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return;
    // Ends beyond any canvas are first moved along the line into a box
    // around it, so that differences and products stay finite; the pixels
    // inside the canvas are those of the same line.
    constexpr double kFar = 1e9, kMargin = 1e6;
    if (std::fabs(x1) > kFar || std::fabs(y1) > kFar || std::fabs(x2) > kFar ||
        std::fabs(y2) > kFar) {
        if (!line_detail::clipToBox(x1, y1, x2, y2, -kMargin, -kMargin, t.width() - 1 + kMargin,
                                    t.height() - 1 + kMargin))
            return;
    }
    line_detail::AxisLine<double> a(x1, y1, x2, y2, t.width(), t.height());
    double M0 = a.M0, m0 = a.m0, M1 = a.M1, m1 = a.m1, l = a.E, h = a.F;
    if (!line_detail::clipOrdered(M0, m0, M1, m1, l, h, a.s, a.Mmax, a.mmax)) return;
    if (a.reversed) std::swap(M0, M1), std::swap(m0, m1);
    if (l == 0 && h == 0) l = 1;
    if (words && lineWidth == 1) {
        if (a.steep)
            line_detail::traceThinAA<true>(t, M0, m0, M1, m1, l, h, *words);
        else
            line_detail::traceThinAA<false>(t, M0, m0, M1, m1, l, h, *words);
        return;
    }
    SpanExtent span = spanExtent(lineWidth, a.steep != a.reversed);
    if (a.steep)
        line_detail::traceAA<true>(t, M0, m0, M1, m1, l, h, color, span);
    else
        line_detail::traceAA<false>(t, M0, m0, M1, m1, l, h, color, span);
}

// A line whose centre lies wholly on one side of the canvas (or that has a
// NaN or infinite coordinate) draws nothing; its width is not considered.
inline bool lineOffCanvas(double x1, double y1, double x2, double y2, int w, int h) {
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2))
        return true;
    return (x1 < 0 && x2 < 0) || (x1 > w - 1 && x2 > w - 1) || (y1 < 0 && y2 < 0) ||
           (y1 > h - 1 && y2 > h - 1);
}

namespace line_detail {

// Every line through the traces: no fast path.
template <typename Target>
void tracedLine(Target& t, double x1, double y1, double x2, double y2, uint32_t color,
                int lineWidth, bool antiAlias, const ThinLineWords* words = nullptr) {
    if (antiAlias) {
        bool diagonal = std::fabs(x2 - x1) == std::fabs(y2 - y1) && x1 == std::floor(x1) &&
                        x2 == std::floor(x2) && y1 == std::floor(y1);
        if (!diagonal) {
            aaLine(t, x1, y1, x2, y2, color, lineWidth, words);
            return;
        }
    }
    solidLine(t, pixelOf(x1), pixelOf(y1), pixelOf(x2), pixelOf(y2), color, lineWidth);
}

// A line along a row or column (or a point) between whole pixels, in an
// opaque plain colour: both traces give every pixel of its cross-section
// the colour itself, so it is a block painted in runs. Its ends are cut
// along the centre line at the canvas edges, as the traces cut them.
// Coord is double, or int for ends already rounded (whole-pixel lines).
template <typename Coord, typename Target>
void axisBlock(Target& t, Coord x1, Coord y1, Coord x2, Coord y2, uint32_t color, int lineWidth) {
    const bool steep = x1 == x2 && y1 != y2;  // the major axis is x on a tie
    const bool reversed = steep ? y1 > y2 : x1 > x2;
    const SpanExtent span = spanExtent(lineWidth, steep != reversed);
    const Coord a = steep ? y1 : x1, b = steep ? y2 : x2, centre = steep ? x1 : y1;
    const int majorMax = (steep ? t.height() : t.width()) - 1;
    const int minorMax = (steep ? t.width() : t.height()) - 1;
    if (centre < 0 || centre > minorMax || std::max(a, b) < 0 || std::min(a, b) > majorMax) return;
    const int m = static_cast<int>(centre);
    int M0 = static_cast<int>(std::max(std::min(a, b), Coord(0)));
    int M1 = static_cast<int>(std::min(std::max(a, b), Coord(majorMax)));
    int k0 = m - span.lo, k1 = m + span.hi;
    if (steep) {
        M0 = std::max(M0, t.clipTop()), M1 = std::min(M1, t.clipBottom());
        k0 = std::max(k0, t.clipLeft()), k1 = std::min(k1, t.clipRight());
        if (M0 > M1) return;
        for (int x = k0; x <= k1; ++x) t.paintVerticalRun(M0, M1, x, color);
    } else {
        M0 = std::max(M0, t.clipLeft()), M1 = std::min(M1, t.clipRight());
        k0 = std::max(k0, t.clipTop()), k1 = std::min(k1, t.clipBottom());
        if (M0 > M1) return;
        for (int y = k0; y <= k1; ++y) t.fillRun(M0, M1, y, color);
    }
}

}  // namespace line_detail

// Row and column runs, limited to the clip rectangle; the colour is resolved
// and not Transparent. Runs bypass the antialias cells. Always inlined, as
// is wholePixelLine: a dense polyline is mostly calls otherwise.
template <typename Target>
[[gnu::always_inline]] inline void hlineRun(Target& t, int x1, int x2, int y, uint32_t color) {
    if (y < t.clipTop() || y > t.clipBottom()) return;
    // min and max rather than a swap: the order of a polyline's steps is
    // the data's, and a branch on it mispredicts.
    const int left = std::max(std::min(x1, x2), t.clipLeft());
    const int right = std::min(std::max(x1, x2), t.clipRight());
    if (left <= right) t.fillRun(left, right, y, color);
}

template <typename Target>
[[gnu::always_inline]] inline void vlineRun(Target& t, int y1, int y2, int x, uint32_t color) {
    if (x < t.clipLeft() || x > t.clipRight()) return;
    const int top = std::max(std::min(y1, y2), t.clipTop());
    const int bottom = std::min(std::max(y1, y2), t.clipBottom());
    if (top <= bottom) t.paintVerticalRun(top, bottom, x, color);
}

// The whole-pixel line once its ends are rounded (pixelOf) and it is known
// to reach the canvas; colour and width as for rasterLine.
template <typename Target>
[[gnu::always_inline]] inline void wholePixelLine(Target& t, int px1, int py1, int px2, int py2, uint32_t color,
                                                  int lineWidth) {
    // Grid lines and axes, and the short steps of a dense polyline: opaque,
    // along a row or column.
    if (color < 0x01000000u && (px1 == px2 || py1 == py2)) {
        // One pixel wide, the block is one run inside the clip rectangle.
        if (lineWidth == 1) {
            if (px1 == px2)
                vlineRun(t, py1, py2, px1, color);
            else
                hlineRun(t, px1, px2, py1, color);
            return;
        }
        line_detail::axisBlock(t, px1, py1, px2, py2, color, lineWidth);
        return;
    }
    solidLine(t, px1, py1, px2, py2, color, lineWidth);
}

// The common entry of every line: the colour is already resolved and not
// Transparent, the width at least 1. words: see aaLine.
template <typename Target>
void rasterLine(Target& t, double x1, double y1, double x2, double y2, uint32_t color,
                int lineWidth, bool antiAlias, const ThinLineWords* words = nullptr) {
    // A NaN passes every comparison of the reject test and an infinity
    // breaks the clip arithmetic: neither may reach a pixel index.
    int w = t.width(), h = t.height();
    if (lineWidth > std::max(w, h)) lineWidth = std::max(w, h);
    if (lineOffCanvas(x1, y1, x2, y2, w, h)) return;
    if (!antiAlias) {
        wholePixelLine(t, pixelOf(x1), pixelOf(y1), pixelOf(x2), pixelOf(y2), color, lineWidth);
        return;
    }
    // Grid lines and axes: opaque, along a row or column, on whole pixels.
    if (color < 0x01000000u) {
        if ((x1 == x2 || y1 == y2) && x1 == std::floor(x1) && y1 == std::floor(y1) && x2 == std::floor(x2) &&
            y2 == std::floor(y2)) {
            line_detail::axisBlock(t, x1, y1, x2, y2, color, lineWidth);
            return;
        }
    }
    line_detail::tracedLine(t, x1, y1, x2, y2, color, lineWidth, antiAlias, words);
}

// The corner between two wide joined segments at the previous end (px, py):
// a right triangle of leg L on the outer side of the turn.
template <typename Target>
void lineJoin(Target& t, double prevStartX, double prevStartY, double px, double py, double x2,
              double y2, uint32_t color, int lineWidth) {
    auto reduce = [](double dx, double dy, int& rx, int& ry) {
        if (dx == 0 && dy == 0) {
            rx = 1, ry = 0;
        } else if (std::fabs(dx) >= std::fabs(dy)) {
            rx = dx > 0 ? 1 : -1, ry = 0;
        } else {
            rx = 0, ry = dy > 0 ? 1 : -1;
        }
    };
    int ax, ay, bx, by;
    reduce(px - prevStartX, py - prevStartY, ax, ay);
    reduce(x2 - px, y2 - py, bx, by);
    if ((ax != 0) == (bx != 0)) return;  // same axis: the spans already meet
    int cross = by * ax - bx * ay;
    int L = cross > 0 ? lineWidth / 2 : (lineWidth - 1) / 2;
    if (L <= 0) return;
    int ty = (ay > by) - (ay < by);
    int tx = (ax > bx) - (ax < bx);
    if (!std::isfinite(px) || !std::isfinite(py)) return;
    int A = pixelOf(px), B = pixelOf(py);
    double D = (py - B) * ty + (px - A) * tx;
    auto softened = [](uint32_t c) {
        return withTransparency(c, softenedTransparency(static_cast<int>(c >> 24)));
    };
    for (int r = 0; r <= L; ++r) {
        double e = L - r + D;
        if (e < 0) continue;
        int n = static_cast<int>(std::floor(e)) + 1;
        int y = B + ty * r;
        int x = A;
        for (int k = 0; k < n; ++k, x += tx) {
            uint32_t c = t.colorAt(color, x, y);
            t.plot(x, y, (r == 0 || k == 0) ? softened(c) : c);
        }
        uint32_t c = t.colorAt(color, x, y);
        t.plotCoverage(x, y, r == 0 ? softened(c) : c, e - std::floor(e));
    }
}

}  // namespace ulm

