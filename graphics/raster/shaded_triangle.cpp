// Gouraud-shaded triangles: the inner loop of surface and contour charts.
// With antialiasing on, edge pixels get 4x4 sub-sample masks that triangles
// sharing an edge complete, so a mesh shows no seams after cell resolution.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "graphics/canvas/draw_area_impl.h"

namespace {

constexpr double kIndexLimit = 1073741823.0;

struct Vertex {
    double x, y;
};

// Brightness (1/1024) as a plane over the triangle, limited to the vertex range.
struct BrightnessPlane {
    double a, b, c;
    int32_t kmin, kmax;
    bool flat() const { return kmin == kmax; }
    int32_t at(double v) const {
        if (std::isnan(v)) return kmin;  // a plane through non-finite brightnesses
        return std::clamp(int32_t(std::clamp(v + 0.5, -2e9, 2e9)), kmin, kmax);
    }
};

int32_t brightnessUnits(double b) {
    if (std::isnan(b)) return 0;
    return int32_t(std::clamp(b * 1024 + 0.5, -2e9, 2e9));
}

int pixelIndex(double v, int lo, int hi) {
    if (std::isnan(v)) return lo;
    v = std::clamp(v, -kIndexLimit, kIndexLimit);
    return std::clamp(int(v), lo, hi);
}

// The colour of the triangle at a pixel: the (possibly dynamic) colour
// scaled by the pixel's brightness. A plain colour keeps its recent
// scalings: a Gouraud row steps through a few brightnesses, and the rows
// below it through the same ones.
class ShadedColor {
public:
    // runBrush: the dynamic colour's brush when the canvas resolves it
    // itself, asked for runs of pixels if it answers them.
    ShadedColor(DrawAreaImpl& canvas, uint32_t color, ulm::ColorBrush* runBrush)
        : canvas(canvas), color(color), dynamic(DrawAreaImpl::isDynamicWord(color)), runBrush(runBrush) {
        for (Scaled& s : scaled) s.k = INT32_MIN;
    }
    uint32_t at(int x, int y, int32_t k) {
        if (dynamic) {
            const uint32_t c = dynamicAt(x, y);
            return k == 1024 ? c : ulm::scaleBrightness(c, k);
        }
        Scaled& s = scaled[uint32_t(k) % kScaledSlots];
        if (s.k != k) {
            s.k = k;
            s.color = k == 1024 ? color : ulm::scaleBrightness(color, k);
        }
        return s.color;
    }

private:
    // The dynamic colour at a pixel, as getARGBColor2 answers it. A brush
    // that answers runs is asked for the next block of the row (its answers
    // do not depend on the order of the calls); its words that are no plain
    // colour are resolved as the pixels are painted.
    uint32_t dynamicAt(int x, int y) {
        if (runBrush && (y != blockY || x < blockX || x >= blockX + kBlock)) {
            if (runBrush->getRunColors(x, y, kBlock, block)) {
                blockX = x;
                blockY = y;
            } else {
                runBrush = nullptr;
            }
        }
        if (!runBrush) return uint32_t(canvas.getARGBColor2(int(color), x, y));
        const int32_t word = block[x - blockX];
        return uint32_t(word) < 0xff800000u ? uint32_t(word) : uint32_t(canvas.resolveBrushAnswer(word, x, y));
    }

    static constexpr int kBlock = 64;
    static constexpr uint32_t kScaledSlots = 64;
    struct Scaled {
        int32_t k;
        uint32_t color;
    };
    DrawAreaImpl& canvas;
    uint32_t color;
    bool dynamic;
    ulm::ColorBrush* runBrush;
    int blockX = 0, blockY = INT32_MIN;  // no block yet: rows are never INT32_MIN
    int32_t block[kBlock];
    Scaled scaled[kScaledSlots];
};

}  // namespace

uint32_t DrawAreaImpl::edgeMask(double dx, double slope) {
    const double b = slope / 4;
    double a = dx + 1.5 * b;
    uint32_t mask = 0;
    for (int sub = 0; sub < 4; ++sub, a -= b) {
        // Counted rather than branched on: edge pixels take every case. The
        // nibble is 0, 1, 3, 7 or f as a passes -3/8, -1/8, 1/8 and 3/8; a
        // NaN counts as on the edge.
        const int passed = int(a >= -0.375) + int(a >= -0.125) + int(a > 0.125) + int(a > 0.375);
        const uint32_t nibble = std::isnan(a) ? 0x3u : (1u << passed) - 1;
        mask |= nibble << (4 * sub);
    }
    return mask;
}

void DrawAreaImpl::shadedTriangle(double x1, double y1, double b1, double x2, double y2, double b2,
                                  double x3, double y3, double b3, int color) {
    const uint32_t c = uint32_t(getARGBColor(color));
    if (c == kTransparent) return;
    if (svgSink) svgSink->shadedTriangle(x1, y1, b1, x2, y2, b2, x3, y3, b3, int(c));
    fillTriangle(x1, y1, b1, x2, y2, b2, x3, y3, b3, int(c));
}

void DrawAreaImpl::fanPolygon(DoubleArray x, DoubleArray y, int color) {
    const uint32_t c = uint32_t(getARGBColor(color));
    if (c == kTransparent || !x.data || !y.data) return;
    const int n = std::min(x.len, y.len);
    if (n < 1) return;
    // A filled face without an outline, as on the raster.
    if (svgSink) svgSink->polygon(DoubleArray(x.data, n), DoubleArray(y.data, n), int(kTransparent),
                                  int(c));
    for (int i = 2; i < n; ++i) {
        fillTriangle(x[0], y[0], 1, x[i - 1], y[i - 1], 1, x[i], y[i], 1, int(c));
    }
}

void DrawAreaImpl::fillTriangle(double x1, double y1, double b1, double x2, double y2, double b2,
                                double x3, double y3, double b3, int color) {
    const double all[] = {x1, y1, b1, x2, y2, b2, x3, y3, b3};
    for (double v : all) {
        if (!std::isfinite(v)) return;
    }
    const uint32_t c = uint32_t(color);
    if (c == kTransparent || (isCellWord(c) && !isDynamicWord(c))) return;
    const double d = ((y3 - y1) * (x2 - x1) - (x3 - x1) * (y2 - y1)) / 1024;
    if (!(std::fabs(d) >= (antiAlias ? 1e-10 : 1e-5))) return;

    BrightnessPlane plane;
    plane.kmax = std::max({brightnessUnits(b1), brightnessUnits(b2), brightnessUnits(b3)});
    plane.kmin = std::min({brightnessUnits(b1), brightnessUnits(b2), brightnessUnits(b3)});
    plane.a = ((y3 - y1) * (b2 - b1) - (y2 - y1) * (b3 - b1)) / d;
    plane.b = ((x2 - x1) * (b3 - b1) - (x3 - x1) * (b2 - b1)) / d;
    plane.c = 1024 * b1 - plane.a * x1 - plane.b * y1;
    if (plane.flat()) plane.a = plane.b = 0;

    Vertex v[3] = {{x1, y1}, {x2, y2}, {x3, y3}};
    std::sort(v, v + 3, [](const Vertex& p, const Vertex& q) {
        return p.y < q.y || (p.y == q.y && p.x < q.x);
    });
    const Vertex& top = v[0];
    const Vertex& mid = v[1];
    const Vertex& bottom = v[2];
    // A sub-canvas resolves its colours through its parent, pixel by pixel.
    ulm::ColorBrush* runBrush = nullptr;
    if (isDynamicWord(c) && colorOwner() == this && (c & 0xffffu) < brushes.size()) runBrush = brushes[c & 0xffffu].get();
    ShadedColor shade(*this, c, runBrush);

    if (!antiAlias) {
        auto slopeOf = [](const Vertex& p, const Vertex& q) {
            const double dy = q.y - p.y;
            const double s = dy == 0 ? (q.x - p.x) * 1000 : (q.x - p.x) / dy;
            return std::clamp(s, -1e7, 1e7);
        };
        const double sLong = slopeOf(top, bottom);
        const double sTop = slopeOf(top, mid);
        const double sBottom = slopeOf(mid, bottom);
        const bool midLeft = mid.x < top.x + (mid.y - top.y) * sLong;
        const double yStart = std::floor(top.y);
        double yEnd = std::ceil(bottom.y);
        if (yEnd == bottom.y) yEnd -= 1;
        const int r0 = pixelIndex(yStart, store_.clipTop(), store_.clipBottom() + 1);
        const int r1 = pixelIndex(yEnd, store_.clipTop() - 1, store_.clipBottom());
        for (int r = r0; r <= r1 && r <= bottom.y; ++r) {
            const double xLong = top.x + (r - top.y) * sLong;
            const double xShort = r >= std::ceil(mid.y) ? mid.x + (r - mid.y) * sBottom
                                                        : top.x + (r - top.y) * sTop;
            double xl = midLeft ? xShort : xLong;
            double xr = midLeft ? xLong : xShort;
            xl = std::floor((xl + 0.5) * 1e6 + 0.5) / 1e6;
            xr = std::floor((xr + 0.5) * 1e6 + 0.5) / 1e6;
            const int a = pixelIndex(std::floor(xl), store_.clipLeft(), store_.clipRight() + 1);
            const int b = pixelIndex(std::floor(xr) - 1, store_.clipLeft() - 1, store_.clipRight());
            uint32_t* p = store_.row(r);
            double k = plane.a * a + plane.b * r + plane.c;
            for (int x = a; x <= b; ++x, k += plane.a) {
                const uint32_t color = shade.at(x, r, plane.at(k));
                uint32_t& w = p[x];
                if (color < 0x01000000u) {
                    if (isCellWord(w)) store_.freeCell(w);
                    w = color;  // chart surfaces are mostly opaque
                } else {
                    pixel(x, r, int(color));
                }
            }
        }
        return;
    }

    auto slopeOf = [](const Vertex& p, const Vertex& q) {
        return (q.x - p.x) / std::max(q.y - p.y, 1e-6);
    };
    auto fringeOf = [](double s) { return std::fabs(s) * 0.376 - 0.124; };
    const double sLong = slopeOf(top, bottom);
    const double sTop = slopeOf(top, mid);
    const double sBottom = slopeOf(mid, bottom);
    const bool midLeft = mid.x < top.x + (mid.y - top.y) * sLong;
    const int r0 = pixelIndex(std::floor(top.y + 0.5), store_.clipTop(), store_.clipBottom() + 1);
    const int r1 = pixelIndex(std::floor(bottom.y + 0.5), store_.clipTop() - 1, store_.clipBottom());
    const double midRowD = std::floor(mid.y + 0.5);
    const int midRow = int(std::clamp(midRowD, -kIndexLimit, kIndexLimit));
    const double clipL = store_.clipLeft(), clipR = store_.clipRight();
    auto column = [&](double v) {
        return int(std::clamp(std::floor(v), clipL - 1, clipR + 1));
    };
    for (int r = r0; r <= r1; ++r) {
        // Each edge's x comes from its own top vertex so that triangles sharing
        // the edge get the very same value and complementary masks.
        const double xLong = top.x + (r - top.y) * sLong;
        const bool upper = r <= midRow;
        const Vertex& from = upper ? top : mid;
        const double sShort = upper ? sTop : sBottom;
        const double xShort = from.x + (r - from.y) * sShort;
        const double xl = midLeft ? xShort : xLong, sl = midLeft ? sShort : sLong;
        const double xr = midLeft ? xLong : xShort, sr = midLeft ? sLong : sShort;
        const double wl = fringeOf(sl), wr = fringeOf(sr);
        const int a = std::max(column(xl - wl + 0.5), store_.clipLeft());
        const int b = std::min(column(xr + wr + 0.5), store_.clipRight());
        if (a > b) continue;
        const int leftEnd = column(xl + wl + 0.5);
        const int rightStart = column(xr - wr + 0.5);
        const bool isMid = r == midRow;
        const double xThird = mid.x + (r - mid.y) * sBottom;
        uint32_t* p = store_.row(r);
        double k = plane.a * a + plane.b * r + plane.c;
        for (int x = a; x <= b; ++x, k += plane.a) {
            uint32_t mask = 0xffff;
            if (x <= leftEnd) mask = edgeMask(x - xl, sl);
            if (x >= rightStart) mask &= ~edgeMask(x - xr, sr);
            if (isMid) {
                const uint32_t third = edgeMask(x - xThird, sBottom);
                mask &= midLeft ? third : ~third;
            }
            mask &= 0xffff;
            if (mask == 0) continue;
            const uint32_t color = shade.at(x, r, plane.at(k));
            if (color >= kTransparent) continue;
            uint32_t& w = p[x];
            if (mask == 0xffff) {
                if (color < 0x01000000u) {
                    if (isCellWord(w)) store_.freeCell(w);
                    w = color;
                } else {
                    if (isCellWord(w)) w = store_.resolveCell(w);
                    w = ulm::blendColor(w, color);
                }
            } else {
                store_.applyCellMask(w, mask, color);
            }
        }
    }
}
