/*
 * Checks the inverse normal and inverse Student t functions in two ways: against printed table
 * quantiles, and by feeding each result back into a distribution function that should return the
 * original probability. The tests also pin the values returned for unusable arguments and the
 * exact mirror symmetry around p = 0.5.
 */
#include "core/arrays/statistics_functions.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Reference distribution functions, computed independently of the
// approximations under test.
double normalCdf(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }

// Student's t by Simpson integration of the density from 0 to t.
double studentCdf(double t, int n) {
    // Working with logarithms lets the two large gamma values cancel before exp is taken.
    double logNorm = std::lgamma((n + 1) / 2.0) - std::lgamma(n / 2.0) - 0.5 * std::log(n * M_PI);
    auto density = [&](double x) { return std::exp(logNorm - (n + 1) / 2.0 * std::log1p(x * x / n)); };
    // Substitute x = tan(u) so heavy tails integrate over a finite range.
    double top = std::atan(t);
    // Simpson's rule needs an even number of steps for its 1, 4, 2, ..., 4, 1 weights.
    const int steps = 20000;
    double h = top / steps, sum = 0;
    for (int i = 0; i <= steps; ++i) {
        double u = i * h;
        // Dividing by cos squared supplies dx/du. With n = 1 the integrand becomes the constant
        // 1/pi, so t = 1 gives 0.5 + (pi/4)/pi = 0.75.
        double f = density(std::tan(u)) / (std::cos(u) * std::cos(u));
        sum += (i == 0 || i == steps ? 1 : i % 2 ? 4 : 2) * f;
    }
    return 0.5 + sum * h / 3;
}

TEST(InverseNormal, TableQuantilesAndZeroOutsideTheOpenInterval) {
    struct Case {
        double p, z;
    };
    const Case cases[] = {{0.5, 0}, {0.975, 1.959964}, {0.1, -1.281552}, {0.9, 1.281552}, {0.95, 1.644854}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p);
        EXPECT_NEAR(ulm::inverseNormal(c.p), c.z, 5e-7);
    }
    EXPECT_EQ(ulm::inverseNormal(-0.1), 0);
    EXPECT_EQ(ulm::inverseNormal(1.1), 0);
    EXPECT_EQ(ulm::inverseNormal(NAN), 0);
    // The end points are not treated as outside: they give large finite values of opposite sign.
    EXPECT_TRUE(std::isfinite(ulm::inverseNormal(1)));
    EXPECT_GT(ulm::inverseNormal(1), 30);
    EXPECT_EQ(ulm::inverseNormal(0), -ulm::inverseNormal(1));
}

TEST(InverseNormal, InvertsTheDistributionFunction) {
    for (double p = 1e-5; p < 1 - 1e-5; p += 0.00037) {
        double z = ulm::inverseNormal(p);
        ASSERT_NEAR(normalCdf(z), p, 1e-6) << "p = " << p;
        // Exact equality on purpose: both tails must have the same magnitude to the last bit.
        ASSERT_EQ(ulm::inverseNormal(1 - p), -z) << "p = " << p;
    }
}

TEST(InverseStudentT, TableQuantilesAndSentinels) {
    struct Case {
        double p;
        int n;
        double t;
    };
    const Case cases[] = {{0.975, 1, 12.7062}, {0.975, 2, 4.3027},  {0.975, 3, 3.1824},
                          {0.975, 10, 2.2281}, {0.975, 30, 2.0423}, {0.025, 10, -2.2281}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.p << " " << c.n);
        EXPECT_NEAR(ulm::inverseStudentT(c.p, c.n), c.t, 5e-5);
    }
    for (int n : {1, 2, 3, 4, 7, 100}) EXPECT_NEAR(ulm::inverseStudentT(0.5, n), 0, 1e-12) << n;
    // Here p = 0 and p = 1 are rejected too, unlike in inverseNormal, and the sentinel is -1
    // instead of 0.
    const double rejected[][2] = {{0.975, 0}, {0.975, -3}, {1, 5}, {0, 5}, {-0.5, 5}, {NAN, 5}};
    for (const auto& r : rejected) EXPECT_EQ(ulm::inverseStudentT(r[0], int(r[1])), -1) << r[0] << " " << r[1];
}

TEST(InverseStudentT, InvertsTheDistributionFunction) {
    for (int n : {1, 2, 3, 4, 5, 8, 15, 40, 120}) {
        for (double p : {0.55, 0.75, 0.9, 0.95, 0.975, 0.99, 0.995, 0.999}) {
            double t = ulm::inverseStudentT(p, n);
            EXPECT_NEAR(studentCdf(t, n), p, 2e-5) << "p = " << p << " dof = " << n;
            // Covers the lower half, since the loop only tries p above 0.5.
            EXPECT_EQ(ulm::inverseStudentT(1 - p, n), -t);
        }
    }
}

}  // namespace
