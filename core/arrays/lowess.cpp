#include "core/arrays/lowess.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace ulm {

LocalSums localSumsPlain(const double* x, const double* y, const double* robustness, size_t from, size_t to,
                         double xs, double yRef, TricubeScale scale) {
    LocalSums s;
    for (size_t j = from; j < to; ++j) {
        double dx = x[j] - xs;
        double d = std::fabs(dx);
        double u = d * scale.inverseH;
        double t = 1 - u * u * u;
        double w = d <= scale.near ? 1.0 : t * t * t;
        w = d <= scale.far ? w : 0.0;
        if (robustness) w *= robustness[j];
        double dy = y[j] - yRef;
        s.sw += w;
        s.sd += w * dx;
        s.sdd += w * dx * dx;
        s.sy += w * dy;
        s.sdy += w * dx * dy;
    }
    return s;
}

namespace {

typedef double Lanes __attribute__((vector_size(16)));

struct LaneSums {
    Lanes sw, sd, sdd, sy, sdy;
};

}  // namespace

// Four points at a time, in two pairs of SSE2 lanes: the sums are the hot
// loop of LOWESS (n times the neighbourhood size per pass) and plain code
// cannot reorder floating-point sums into lanes by itself.
LocalSums localSumsWide(const double* x, const double* y, const double* robustness, size_t from, size_t to,
                        double xs, double yRef, TricubeScale scale) {
    const Lanes zero = {0, 0}, one = zero + 1;
    const Lanes xsV = zero + xs, yRefV = zero + yRef;
    const Lanes nearV = zero + scale.near, farV = zero + scale.far, inverseHV = zero + scale.inverseH;
    LaneSums lanes[2] = {{zero, zero, zero, zero, zero}, {zero, zero, zero, zero, zero}};
    auto step = [&](size_t j, LaneSums& acc) {
        Lanes xv, yv;
        std::memcpy(&xv, x + j, sizeof xv);
        std::memcpy(&yv, y + j, sizeof yv);
        Lanes dx = xv - xsV;
        Lanes d = dx < zero ? -dx : dx;
        Lanes u = d * inverseHV;
        Lanes t = one - u * u * u;
        Lanes w = d <= nearV ? one : t * t * t;
        w = d <= farV ? w : zero;
        if (robustness) {
            Lanes r;
            std::memcpy(&r, robustness + j, sizeof r);
            w *= r;
        }
        Lanes dy = yv - yRefV;
        acc.sw += w;
        acc.sd += w * dx;
        acc.sdd += w * dx * dx;
        acc.sy += w * dy;
        acc.sdy += w * dx * dy;
    };
    size_t j = from;
    for (; j + 4 <= to; j += 4) {
        step(j, lanes[0]);
        step(j + 2, lanes[1]);
    }
    LocalSums s = localSumsPlain(x, y, robustness, j, to, xs, yRef, scale);
    for (const LaneSums& l : lanes) {
        for (int k = 0; k < 2; ++k) {
            s.sw += l.sw[k];
            s.sd += l.sd[k];
            s.sdd += l.sdd[k];
            s.sy += l.sy[k];
            s.sdy += l.sdy[k];
        }
    }
    return s;
}

namespace {

class LowessPass {
public:
    LowessPass(const double* x, const double* y, size_t n, const double* robustness)
        : x_(x), y_(y), n_(n), robustness_(robustness), range_(x[n - 1] - x[0]) {}

    // The local linear fit at x[i] over the neighbourhood left..right; false
    // when every weight is 0.
    bool fit(size_t i, size_t left, size_t right, double& value) const {
        double xs = x_[i];
        double h = std::max(xs - x_[left], x_[right] - xs);
        double near = 0.001 * h, far = 0.999 * h;
        double inverseH = h > 0 ? 1 / h : 0;
        size_t end = scanEnd(i, xs, far);
        // Weights and sums in one sweep, about (xs, y[i]) so that large
        // coordinates keep their precision. Points the scan passes over
        // without weighting weigh 0.
        double yRef = y_[i];
        LocalSums sums = localSumsWide(x_, y_, robustness_, left, end, xs, yRef, {near, far, inverseH});
        double sw = sums.sw, sd = sums.sd, sdd = sums.sdd, sy = sums.sy, sdy = sums.sdy;
        if (!(sw > 0)) return false;
        double meanY = sy / sw;
        value = yRef + meanY;
        if (h > 0) {
            double meanD = sd / sw;  // xm - xs
            double spread = sdd / sw - meanD * meanD;
            if (std::sqrt(spread) > 0.001 * range_) {
                double cov = sdy / sw - meanD * meanY;
                value += -meanD * cov / spread;
            }
        }
        return true;
    }

private:
    // The scan from the left end stops at the first point right of xs that
    // lies beyond far; ties on the right stay in.
    size_t scanEnd(size_t i, double xs, double far) const {
        size_t lo = i, hi = n_;
        while (lo < hi) {
            size_t mid = lo + (hi - lo) / 2;
            double dx = x_[mid] - xs;
            if (x_[mid] > xs && dx > far)
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    }

    const double* x_;
    const double* y_;
    size_t n_;
    const double* robustness_;
    double range_;
};

// Bisquare weights from the residuals, scaled by six times their median.
// False when that scale is nil next to the mean residual: most points are
// already fitted exactly, and weighting by it would drop every point with any
// residual, leaving outliers as their own fit.
bool robustnessWeights(const double* y, const double* fitted, size_t n, std::vector<double>& weights,
                       std::vector<double>& residuals) {
    for (size_t i = 0; i < n; ++i) residuals[i] = std::fabs(y[i] - fitted[i]);
    std::vector<double> sorted(residuals);
    size_t upper = n / 2, lower = n - n / 2 - 1;
    std::nth_element(sorted.begin(), sorted.begin() + upper, sorted.end());
    double rUpper = sorted[upper];
    double rLower = lower == upper ? rUpper : *std::max_element(sorted.begin(), sorted.begin() + upper);
    double c = 3 * (rLower + rUpper);
    double mean = 0;
    for (double r : residuals) mean += r;
    mean /= double(n);
    if (!(c >= 1e-7 * mean)) return false;
    for (size_t i = 0; i < n; ++i) {
        double r = residuals[i];
        if (r <= 0.001 * c) {
            weights[i] = 1;
        } else if (r <= 0.999 * c) {
            double u = r / c;
            double t = 1 - u * u;
            weights[i] = t * t;
        } else {
            weights[i] = 0;
        }
    }
    return true;
}

}  // namespace

void lowessSmooth(const double* x, const double* y, size_t n, double span, int iterations,
                  double delta, double* fitted) {
    if (n == 0) return;
    if (n == 1) {
        fitted[0] = y[0];
        return;
    }
    span = span >= 0 ? std::min(span, 1.0) : 0.0;
    iterations = std::clamp(iterations, 0, 50);
    double wanted = span * double(n) + 1e-7;
    size_t s = std::max<size_t>(2, std::min(n, size_t(wanted)));

    std::vector<double> weights, residuals;
    for (int pass = 0; pass <= iterations; ++pass) {
        LowessPass fitter(x, y, n, pass ? weights.data() : nullptr);
        size_t left = 0, right = s - 1;
        size_t i = 0;
        long last = -1;
        for (;;) {
            while (right < n - 1 && x[i] - x[left] > x[right + 1] - x[i]) {
                ++left;
                ++right;
            }
            if (!fitter.fit(i, left, right, fitted[i])) fitted[i] = y[i];
            if (last < long(i) - 1) {
                double spanX = x[i] - x[last];
                for (size_t j = size_t(last + 1); j < i; ++j) {
                    double alpha = (x[j] - x[last]) / spanX;
                    fitted[j] = alpha * fitted[i] + (1 - alpha) * fitted[last];
                }
            }
            last = long(i);
            double cut = x[last] + delta;
            size_t j = size_t(last) + 1;
            for (; j < n; ++j) {
                if (x[j] > cut) break;
                if (x[j] == x[last]) {
                    fitted[j] = fitted[last];
                    last = long(j);
                }
            }
            if (last >= long(n) - 1) break;
            i = std::max(size_t(last) + 1, j - 1);
        }
        if (pass < iterations) {
            weights.resize(n);
            residuals.resize(n);
            if (!robustnessWeights(y, fitted, n, weights, residuals)) break;
        }
    }
}

}  // namespace ulm
