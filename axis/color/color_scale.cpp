/*
 * Builds a value-to-colour table once and then answers lookups in it. buildColorScale turns sorted
 * boundaries into levels, samples the gradient for the colour of each interval and adds one colour
 * for each open end, so a count of levels not above a value is directly an index into the colours.
 * The lookups rely on that extra entry and on ascending levels, and do no range check of their
 * own.
 */
#include "axis/color/color_scale.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kTransparent = int32_t(0xff000000);
// More boundaries than this and a continuous scale stays banded: the
// levels would outnumber what a bar can show.
constexpr size_t kMaxContinuousBoundaries = 1024;

int32_t mixColors(uint32_t c, uint32_t d, double f) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const double a = (c >> shift) & 255, b = (d >> shift) & 255;
        out |= uint32_t(std::lround((1 - f) * a + f * b)) << shift;
    }
    return int32_t(out);
}

}  // namespace

size_t ColorScale::levelCount(double value) const {
    // Branch-free halving: contour values come in no order, so a compare
    // that decides a branch would be mispredicted half the time.
    const double* base = levels.data();
    size_t n = levels.size();
    if (n == 0) return 0;
    while (n > 1) {
        const size_t half = n / 2;
        // The start moves only onto a level not above the value. With levels 0, 10, 20 and value
        // 12 it moves to 10, stays there, and the last line returns 1 + 1 = 2.
        base = base[half] <= value ? base + half : base;
        n -= half;
    }
    return size_t(base - levels.data()) + (*base <= value ? 1 : 0);
}

int32_t ColorScale::colorNear(double value, Hint& hint) const {
    const size_t n = levels.size(), k = hint.level;
    if (hint.trusted && k <= n && (k == 0 || levels[k - 1] <= value) && (k == n || value < levels[k]))
        return colours[k];
    hint.level = levelCount(value);
    // The interval is tried first next time only if this search landed where the previous one did,
    // so scattered values go straight to the search.
    hint.trusted = hint.level == k;
    return colours[hint.level];
}

int32_t ColorScale::colorOfReference(double value) const {
    return colours[size_t(std::upper_bound(levels.begin(), levels.end(), value) - levels.begin())];
}

int32_t gradientColorAt(const std::vector<int32_t>& gradient, double p) {
    const int64_t last = int64_t(gradient.size()) - 1;
    if (last < 0) return kTransparent;
    if (!(p > 0)) return gradient.front();  // NaN too
    if (p >= double(last)) return gradient.back();
    const double lower = std::floor(p);
    const size_t i = size_t(lower);
    uint32_t c = uint32_t(gradient[i]), d = uint32_t(gradient[i + 1]);
    const double f = p - lower;
    // An exact entry is returned before the fade rule below can alter it.
    if (f == 0) return int32_t(c);
    // Halfway from 0xff000000 to 0x00ff0000 gives 0x80ff0000: the red byte stays whole and only
    // the top byte is mixed.
    if (c == uint32_t(kTransparent)) c = d | 0xff000000u;
    else if (d == uint32_t(kTransparent)) d = c | 0xff000000u;
    return mixColors(c, d, f);
}

const std::vector<int32_t>& defaultColorGradient() {
    static const std::vector<int32_t> colours = {0x0000c0, 0x0000ff, 0x0030ff, 0x0060ff, 0x0090ff, 0x00c0ff,
                                                 0x00ffff, 0x30ffc0, 0x60ff90, 0x90ff60, 0xc0ff30, 0xffff00,
                                                 0xffcc00, 0xff8800, 0xff5500, 0xff0000};
    return colours;
}

ColorScale buildColorScale(std::vector<double> boundaries, bool continuous, const std::vector<int32_t>& gradient,
                           int32_t belowColor, int32_t aboveColor) {
    const std::vector<int32_t>& g = gradient.empty() ? defaultColorGradient() : gradient;
    ColorScale s;
    // One level must exist, because the code below reads the last one.
    if (boundaries.empty()) boundaries.push_back(0);
    std::sort(boundaries.begin(), boundaries.end());
    const size_t n = boundaries.size();
    if (!continuous || n < 2 || n > kMaxContinuousBoundaries) {
        s.levels = boundaries;
    } else {
        // Five boundaries give k = 256 and 1025 levels; at the limit of 1024 boundaries k is still
        // 2. Fewer than two boundaries never get here, so the divisor is not zero.
        const size_t k = (n + 1022) / (n - 1);
        s.levels.reserve((n - 1) * k + 1);
        for (size_t i = 0; i + 1 < n; ++i) {
            const double lo = boundaries[i], step = (boundaries[i + 1] - lo) / double(k);
            for (size_t j = 0; j < k; ++j) s.levels.push_back(lo + step * double(j));
        }
        s.levels.push_back(boundaries.back());
    }
    // Raised by its own size (upward for negative values too), so the top
    // value still counts as inside the scale.
    double& top = s.levels.back();
    double raise = std::fabs(top) / 1e12;
    // A top of exactly 0 has no size of its own to be raised by.
    if (raise == 0) raise = 1e-300;
    top += raise;

    const size_t L = s.levels.size();
    const double gLast = double(g.size() - 1);
    s.colours.reserve(L + 1);
    s.colours.push_back(belowColor == -1 ? g.front() : belowColor);
    // Two levels leave a single inner interval, which takes the middle of the gradient; the
    // general formula would divide by zero. With more levels the first inner interval gets the
    // first gradient colour and the last one gets the last.
    if (L == 2) s.colours.push_back(gradientColorAt(g, gLast * 0.5));
    else
        for (size_t j = 0; j + 1 < L; ++j) s.colours.push_back(gradientColorAt(g, double(j) * gLast / double(L - 2)));
    s.colours.push_back(aboveColor == -1 ? g.back() : aboveColor);
    s.boundaries = std::move(boundaries);
    return s;
}
