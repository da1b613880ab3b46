/*
 * Supplies the weighting curves for resampling and the Bessel function that one of them needs. A
 * caller picks a table row by index, limits its blur through usableBlur against that row's
 * support, and then evaluates the kernel at distances from the sample point. Several curves, such
 * as sinc and hanning, do not stay at zero beyond their support, so the caller must stop there.
 */
#include "graphics/transform/resample_filters.h"

#include <cmath>

namespace ulm {
namespace {

constexpr double kPi = 3.14159265358979;

// The interval is half open, so a point midway between two pixels, at distances 0.5 and -0.5,
// counts only one of them.
double box(double x) { return x >= -0.5 && x < 0.5 ? 1.0 : 0.0; }

double triangle(double x) {
    const double t = std::fabs(x);
    return t < 1 ? 1 - t : 0.0;
}

double quadratic(double x) {
    const double t = std::fabs(x);
    if (t < 0.5) return 0.75 - t * t;
    if (t < 1.5) return 0.5 * (t - 1.5) * (t - 1.5);
    return 0.0;
}

double cubicBSpline(double x) {
    const double t = std::fabs(x);
    if (t < 1) return (t / 2 - 1) * t * t + 2.0 / 3.0;
    if (t < 2) return (2 - t) * (2 - t) * (2 - t) / 6;
    return 0.0;
}

double hermite(double x) {
    const double t = std::fabs(x);
    return t < 1 ? (2 * t - 3) * t * t + 1 : 0.0;
}

double catmullRom(double x) {
    const double t = std::fabs(x);
    if (t < 1) return ((3 * t - 5) * t * t + 2) / 2;
    // This outer piece dips below zero, for example -0.0625 at 1.5, so filtered values can leave
    // the byte range and need clamping.
    if (t < 2) return (((5 - t) * t - 8) * t + 4) / 2;
    return 0.0;
}

double mitchell(double x) {  // B = C = 1/3
    const double t = std::fabs(x);
    if (t < 1) return (7 * t / 6 - 2) * t * t + 8.0 / 9.0;
    if (t < 2) return ((2 - 7 * t / 18) * t - 10.0 / 3.0) * t + 16.0 / 9.0;
    return 0.0;
}

double sinc(double x) {
    if (x == 0) return 1.0;
    const double a = kPi * x;
    return std::sin(a) / a;
}

double lanczos3(double x) { return std::fabs(x) < 3 ? sinc(x) * sinc(x / 3) : 0.0; }

double gaussian(double x) {
    static const double scale = std::sqrt(0.636619772367582);
    return scale * std::exp(-2 * x * x);
}

double hanning(double x) { return 0.5 + 0.5 * std::cos(kPi * x); }
double hamming(double x) { return 0.54 + 0.46 * std::cos(kPi * x); }
double blackman(double x) {
    return 0.42 + 0.5 * std::cos(kPi * x) + 0.08 * std::cos(2 * kPi * x);
}

double bessel(double x) {
    // The limit of the quotient below, as J1(z) approaches z / 2; evaluating it at 0 would give 0
    // / 0.
    if (x == 0) return 0.7853981633974475;
    return besselJ1(kPi * x) / (2 * x);
}

// The row order is the public filter index. A row left out would still compile and end the table
// with a null kernel.
constexpr ResampleFilter kFilters[kResampleFilterCount] = {
    {box, 0.5},        {triangle, 1.0},   {quadratic, 1.5}, {cubicBSpline, 2.0},
    {hermite, 1.0},    {catmullRom, 2.0}, {mitchell, 2.0},  {sinc, 4.0},
    {lanczos3, 3.0},   {gaussian, 1.25},  {hanning, 1.0},   {hamming, 1.0},
    {blackman, 1.0},   {bessel, 3.2383},
};

// Power series; long double keeps the cancellation below double precision
// for the arguments it serves (|x| < 12).
double j1Series(double x) {
    const long double h = x / 2.0L, q = -h * h;
    long double term = h, sum = h;
    for (int k = 1; k < 80; ++k) {
        term *= q / (static_cast<long double>(k) * (k + 1));
        sum += term;
        if (std::fabs(static_cast<double>(term)) < 1e-22 * std::fabs(static_cast<double>(sum)) &&
            k > 4) {
            break;
        }
    }
    return static_cast<double>(sum);
}

// Backward recurrence normalised by J0 + 2(J2 + J4 + ...) = 1; x > 0.
double j1Recurrence(double x) {
    // Starts at an even order well above x, where J is negligible, so the arbitrary 1e-300 no
    // longer matters once j1 is divided by norm.
    const int top = 2 * int((x + 60 + 8 * std::cbrt(x)) / 2);
    double next = 0.0, cur = 1e-300, norm = 0.0, j1 = 0.0;
    for (int n = top; n > 0; --n) {
        const double prev = 2.0 * n / x * cur - next;  // J(n-1)
        next = cur;
        cur = prev;
        if (n - 1 == 1) j1 = cur;
        if ((n - 1) % 2 == 0) norm += (n - 1 == 0 ? 1.0 : 2.0) * cur;
        // The four values share one unknown factor; scaling them together avoids overflow and
        // leaves j1 / norm unchanged.
        if (std::fabs(cur) > 1e250) {
            cur *= 1e-250;
            next *= 1e-250;
            norm *= 1e-250;
            j1 *= 1e-250;
        }
    }
    return j1 / norm;
}

// Hankel's asymptotic expansion; x >= 40, where its smallest term is far
// below double precision.
double j1Asymptotic(double x) {
    const double mu = 4.0, z = 8 * x;
    double p = 1.0, q = 0.0, term = 1.0;
    for (int k = 1; k < 60; ++k) {
        const double odd = 2.0 * k - 1;
        const double next = term * (mu - odd * odd) / (k * z);
        // The series eventually diverges, so it stops before its terms start to grow.
        if (std::fabs(next) > std::fabs(term) || std::fabs(next) < 1e-18) break;
        term = next;
        switch (k % 4) {
            case 1: q += term; break;
            case 2: p -= term; break;
            case 3: q -= term; break;
            default: p += term; break;
        }
    }
    const double chi = x - 0.75 * M_PI;
    return std::sqrt(2 / (M_PI * x)) * (p * std::cos(chi) - q * std::sin(chi));
}

}  // namespace

const ResampleFilter* resampleFilter(int index) {
    if (index < 0 || index >= kResampleFilterCount) return nullptr;
    return &kFilters[index];
}

double besselJ1(double x) {
    if (std::isnan(x)) return x;
    const double t = std::fabs(x);
    double v;
    if (t < 12) {
        // The series is odd in x and brings its own sign; the other branches take |x| and get the
        // sign back at the end.
        return j1Series(x);
    } else if (t < 40) {
        v = j1Recurrence(t);
    } else if (std::isinf(t)) {
        v = 0.0;
    } else {
        v = j1Asymptotic(t);
    }
    return x < 0 ? -v : v;
}

double usableBlur(double blur, const ResampleFilter& filter) {
    // The negated test also catches NaN. For lanczos3, with support 3, the cap is 16 / 3 = 5.33.
    if (!(blur > 0) || std::isinf(blur)) return 1.0;
    return std::fmin(blur, kMaxFilterRadius / filter.support);
}

}  // namespace ulm
