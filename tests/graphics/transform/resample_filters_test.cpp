/*
 * Holds the resampling filters to values worked out independently of them. A filter is addressed
 * by its index throughout, so the supports listed here, the cubic coefficients and the rows of the
 * Python script must agree on the numbering. Four cubics are compared with a polynomial written
 * out below, while ten kernels and the Bessel function are compared with figures that a Python run
 * prints and the test reads back in the order of its sample points.
 */
#include "graphics/transform/resample_filters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_python.h"

namespace {

// Mitchell and Netravali's family of cubics, written from its (B, C) form.
double bcCubic(double x, double b, double c) {
    const double t = std::fabs(x);
    // The two pieces meet at t = 1, where both come to b / 6, and the outer one reaches 0 at t =
    // 2, so the kernel has no jump.
    if (t < 1) return ((12 - 9 * b - 6 * c) * t * t * t + (-18 + 12 * b + 6 * c) * t * t + (6 - 2 * b)) / 6;
    if (t < 2) {
        return ((-b - 6 * c) * t * t * t + (6 * b + 30 * c) * t * t + (-12 * b - 48 * c) * t +
                (8 * b + 24 * c)) / 6;
    }
    return 0;
}

TEST(ResampleFilters, TableAndIndices) {
    // Indexed by filter number, 0 to 13; -1 and 14 are the nearest indices outside the table and
    // must give null.
    const double supports[] = {0.5, 1, 1.5, 2, 1, 2, 2, 4, 3, 1.25, 1, 1, 1, 3.2383};
    for (int i = 0; i < ulm::kResampleFilterCount; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(ulm::resampleFilter(i), nullptr);
        EXPECT_EQ(ulm::resampleFilter(i)->support, supports[i]);
    }
    EXPECT_EQ(ulm::resampleFilter(-1), nullptr);
    EXPECT_EQ(ulm::resampleFilter(14), nullptr);
    EXPECT_EQ(ulm::resampleFilter(1 << 30), nullptr);
}

TEST(ResampleFilters, CubicsMatchTheirBCForm) {
    struct Case {
        int filter;
        double b, c;
    };
    // With b = c = 0 the outer piece vanishes, which fits filter 4 having support 1 where the
    // other three have 2.
    const Case cases[] = {{3, 1, 0}, {4, 0, 0}, {5, 0, 0.5}, {6, 1.0 / 3, 1.0 / 3}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.filter);
        // Runs past the widest support, 2, so the zero tail is compared as well.
        for (double x = -2.2; x <= 2.2; x += 0.01) {
            ASSERT_NEAR(ulm::resampleFilter(k.filter)->kernel(x), bcCubic(x, k.b, k.c), 1e-12) << x;
        }
    }
}

TEST(ResampleFilters, BlurIsAFactorWithinBounds) {
    const ulm::ResampleFilter& sinc = *ulm::resampleFilter(7);
    EXPECT_EQ(ulm::usableBlur(1.5, sinc), 1.5);
    EXPECT_EQ(ulm::usableBlur(0, sinc), 1.0);
    EXPECT_EQ(ulm::usableBlur(-3, sinc), 1.0);
    EXPECT_EQ(ulm::usableBlur(NAN, sinc), 1.0);
    EXPECT_EQ(ulm::usableBlur(INFINITY, sinc), 1.0);
    // The cap applies to blur times support, not to blur alone. Exact equality can hold because
    // sinc's support is 4, and scaling by a power of two loses no bits.
    EXPECT_EQ(ulm::usableBlur(1e9, sinc) * sinc.support, ulm::kMaxFilterRadius);
}

// Every kernel and J1 against numpy and scipy: B-spline basis elements for
// the box-convolution family, numpy's windows and sinc, scipy's normal
// density and Bessel function.
TEST(ResampleFilters, KernelsAgreeWithScipy) {
    ASSERT_TRUE(testsupport::havePython()) << "python3 missing";
    const char* script = R"PY(
import sys
import numpy as np
from scipy import special, stats
from scipy.interpolate import BSpline
xs = np.array([float(v) for v in open(sys.argv[1]).read().split()])
def window(fn, x):  # numpy's windows sampled at the point x in [-1, 1]
    if abs(x) > 1: return float('nan')
    m = 2001; n = (x + 1) / 2 * (m - 1)
    return fn(m)[int(round(n))] if abs(n - round(n)) < 1e-9 else float('nan')
def bspline(knots):
    b = BSpline.basis_element(knots, extrapolate=False)
    return lambda x: float(np.nan_to_num(b(x)))
rows = {
  1: bspline([-1, 0, 1]),
  2: bspline([-1.5, -0.5, 0.5, 1.5]),
  3: bspline([-2, -1, 0, 1, 2]),
  7: lambda x: float(np.sinc(x)),
  8: lambda x: float(np.sinc(x) * np.sinc(x / 3)) if abs(x) < 3 else 0.0,
  9: lambda x: float(stats.norm.pdf(x, scale=0.5)),
  10: lambda x: window(np.hanning, x),
  11: lambda x: window(np.hamming, x),
  12: lambda x: window(np.blackman, x),
  13: lambda x: float(special.j1(np.pi * x) / (2 * x)) if x != 0 else np.pi / 4,
}
for f, fn in rows.items():
    print(f, " ".join(repr(fn(x)) for x in xs))
print("j1", " ".join(repr(float(special.j1(x * 13.7))) for x in xs))
)PY";
    std::vector<double> xs;
    for (int i = -400; i <= 400; i += 3) xs.push_back(i / 100.0);  // multiples of 0.03
    std::ostringstream in;
    // Seventeen significant digits bring a double back unchanged, so Python evaluates at the same
    // points as the kernels here.
    in.precision(17);
    for (double x : xs) in << x << ' ';
    bool ok = false;
    const std::string out = testsupport::runPython(script, in.str(), &ok);
    ASSERT_TRUE(ok) << out.substr(0, 400);
    std::istringstream lines(out);
    std::string name;
    int rows = 0;
    while (lines >> name) {
        ++rows;
        const bool j1 = name == "j1";
        const int filter = j1 ? -1 : std::stoi(name);
        for (double x : xs) {
            std::string field;
            lines >> field;
            const double want = std::stod(field);
            if (std::isnan(want)) continue;  // not a point of numpy's window
            if (j1) {
                ASSERT_NEAR(ulm::besselJ1(x * 13.7), want, 1e-15) << "J1 at " << x * 13.7;
                // J1 is an odd function, so the negated argument must give the negated reference.
                ASSERT_NEAR(ulm::besselJ1(-x * 13.7), -want, 1e-15);
                continue;
            }
            const ulm::ResampleFilter& f = *ulm::resampleFilter(filter);
            // Skipped after the field has been read, so the stream stays in step with xs. The
            // normal density, for one, is still above zero beyond its filter's support of 1.25.
            if (std::fabs(x) > f.support) continue;
            // 1e-12: the table takes pi and 2/pi to 15 digits.
            ASSERT_NEAR(f.kernel(x), want, 1e-12) << "filter " << filter << " at " << x;
        }
    }
    // Ten kernels and the J1 row; output that stops early would otherwise pass unnoticed.
    EXPECT_EQ(rows, 11);
}

}  // namespace
