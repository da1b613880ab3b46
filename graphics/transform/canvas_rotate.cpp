// Turning and mirroring the whole picture. Right angles about a centre on
// the pixel grid copy pixel words exactly; every other turn samples through
// the reverse affine transform.
#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "graphics/canvas/draw_area_impl.h"
#include "graphics/transform/resample_filters.h"

namespace {

// Coordinates past this cannot name a pixel of any canvas, and their sums
// still convert to int64 exactly.
constexpr double kFarCoordinate = 1073741823.0;

bool isWhole(double v) { return v == std::floor(v); }

}  // namespace

void DrawAreaImpl::hFlip() {
    for (int y = 0; y < store_.height(); ++y) std::reverse(store_.row(y), store_.row(y) + store_.width());
}

void DrawAreaImpl::vFlip() {
    for (int i = 0, j = store_.height() - 1; i < j; ++i, --j) {
        std::swap_ranges(store_.row(i), store_.row(i) + store_.width(), store_.row(j));
    }
}

void DrawAreaImpl::rotate(double angle, int bgColor, double cx, double cy, int filter,
                          double blur) {
    const ulm::ResampleFilter* f = ulm::resampleFilter(filter);
    if (!f || !std::isfinite(angle) || !std::isfinite(cx) || !std::isfinite(cy)) return;
    double a = std::fmod(angle, 360.0);
    if (a < 0) a += 360.0;
    if (a == 0) {
        move(0, 0, bgColor, filter, blur);
        return;
    }
    const bool defaultX = cx == -1, defaultY = cy == -1;
    const double centreX = defaultX ? (store_.width() - 1) * 0.5 : cx;
    const double centreY = defaultY ? (store_.height() - 1) * 0.5 : cy;
    const bool exact = ulm::usableBlur(blur, *f) * f->support <= 1.001 &&
                       (a == 90 || a == 180 || a == 270) &&
                       std::fabs(centreX) <= kFarCoordinate && std::fabs(centreY) <= kFarCoordinate;
    if (exact && a == 180 && defaultX && defaultY) {
        hFlip();
        vFlip();
        return;
    }
    // Destination (x, y) takes source (x * xx + y * xy + x0, x * yx + y * yy + y0).
    int64_t xx = 0, xy = 0, x0 = 0, yx = 0, yy = 0, y0 = 0;
    bool onGrid = false;
    if (exact && a == 180) {
        onGrid = isWhole(2 * centreX) && isWhole(2 * centreY);
        xx = yy = -1;
        x0 = int64_t(2 * centreX);
        y0 = int64_t(2 * centreY);
    } else if (exact) {
        const int64_t s = int64_t(std::trunc(centreX + centreY));
        const int64_t d = int64_t(std::trunc(a == 90 ? centreY - centreX : centreX - centreY));
        // A centre given off the grid turns through the sampling path.
        onGrid = (defaultX || defaultY) ||
                 (double(s) == centreX + centreY &&
                  double(d) == (a == 90 ? centreY - centreX : centreX - centreY));
        if (a == 90) {  // (S - y, x + D)
            xy = -1;
            x0 = s;
            yx = 1;
            y0 = d;
        } else {  // (y + E, S - x)
            xy = 1;
            x0 = d;
            yx = -1;
            y0 = s;
        }
    }
    if (!onGrid) {
        const double t = a * 3.14159265358979 / 180, c = std::cos(t), s = std::sin(t);
        rAffineTransform(c, -s, s * centreY - c * centreX + centreX, s, c,
                         centreY - (s * centreX + c * centreY), bgColor, filter, blur);
        return;
    }
    std::vector<uint32_t> next;
    try {
        next.resize(store_.wordCount());
    } catch (const std::bad_alloc&) {
        return;
    }
    // Pixels that fall off the canvas drop their cells with them.
    flattenAntiAlias();
    uint32_t* out = next.data();
    for (int y = 0; y < store_.height(); ++y) {
        for (int x = 0; x < store_.width(); ++x, ++out) {
            const int64_t sx = x * xx + y * xy + x0, sy = x * yx + y * yy + y0;
            *out = sx >= 0 && sx < store_.width() && sy >= 0 && sy < store_.height()
                       ? store_.row(int(sy))[sx]
                       : storableWord(uint32_t(bgColor), x, y);
        }
    }
    store_.swapPicture(next, store_.width(), store_.height());
}
