#include "core/arrays/lowess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "core/arrays/array_math.h"

namespace {

// The textbook definition, by brute force: for every point, the bandwidth
// is the distance to its s-th nearest point (found by sorting all
// distances), every point within it gets a tricube weight, and the local
// line comes from weighted normal equations in long double.
std::vector<double> referenceLowess(const std::vector<double>& x, const std::vector<double>& y, double f,
                                    int iterations) {
    size_t n = x.size();
    size_t s = std::max<size_t>(2, std::min(n, size_t(f * n + 1e-7)));
    std::vector<double> fitted(n), robust(n, 1.0);
    double range = x.back() - x.front();
    for (int pass = 0; pass <= iterations; ++pass) {
        for (size_t i = 0; i < n; ++i) {
            std::vector<double> dist(n);
            for (size_t j = 0; j < n; ++j) dist[j] = std::fabs(x[j] - x[i]);
            std::vector<double> sorted = dist;
            std::sort(sorted.begin(), sorted.end());
            double h = sorted[s - 1];
            long double sw = 0, sx = 0, sy = 0;
            std::vector<long double> w(n, 0);
            for (size_t j = 0; j < n; ++j) {
                double d = dist[j];
                if (d > 0.999 * h) continue;
                long double u = d / h;
                w[j] = d <= 0.001 * h ? 1 : std::pow(1 - u * u * u, 3);
                if (pass) w[j] *= robust[j];
                sw += w[j];
                sx += w[j] * x[j];
                sy += w[j] * y[j];
            }
            if (sw <= 0) {
                fitted[i] = y[i];
                continue;
            }
            long double xm = sx / sw, ym = sy / sw, sxx = 0, sxy = 0;
            for (size_t j = 0; j < n; ++j) {
                sxx += w[j] / sw * (x[j] - xm) * (x[j] - xm);
                sxy += w[j] / sw * (x[j] - xm) * (y[j] - ym);
            }
            long double value = ym;
            if (h > 0 && std::sqrt(sxx) > 0.001 * range) value += (x[i] - xm) * sxy / sxx;
            fitted[i] = double(value);
        }
        if (pass == iterations) break;
        std::vector<double> r(n);
        for (size_t i = 0; i < n; ++i) r[i] = std::fabs(y[i] - fitted[i]);
        std::vector<double> sorted = r;
        std::sort(sorted.begin(), sorted.end());
        double c = 3 * (sorted[n - n / 2 - 1] + sorted[n / 2]);
        double mean = 0;
        for (double e : r) mean += e / n;
        if (c < 1e-7 * mean) break;
        for (size_t i = 0; i < n; ++i) {
            double u = r[i] / c;
            robust[i] = r[i] <= 0.001 * c ? 1 : r[i] <= 0.999 * c ? (1 - u * u) * (1 - u * u) : 0;
        }
    }
    return fitted;
}

struct Points {
    std::vector<double> x, y;
};

// Noisy wave over uneven x, with a few outliers.
Points noisyWave(size_t n, double x0, double dx, double y0, unsigned seed) {
    std::mt19937_64 rng(seed);
    std::uniform_real_distribution<double> gap(0.2, 1.8);
    std::normal_distribution<double> noise(0, 0.3);
    Points p;
    double x = x0;
    for (size_t i = 0; i < n; ++i) {
        x += gap(rng) * dx;
        p.x.push_back(x);
        double y = y0 + std::sin(double(i) / 15) + noise(rng);
        if (i % 37 == 5) y += 8;
        p.y.push_back(y);
    }
    return p;
}

TEST(Lowess, MatchesTextbookDefinition) {
    struct Data {
        const char* name;
        double x0, dx, y0;
    };
    // Chart times (seconds near 6e10, a day apart) with values near 1e9 are
    // where sums about the origin lose their digits.
    const Data datas[] = {{"plain", 0, 1, 0}, {"chart times, large values", 6.3e10, 86400, 1e9}};
    for (const Data& d : datas) {
        Points p = noisyWave(240, d.x0, d.dx, d.y0, 5);
        for (double f : {0.05, 0.1, 0.3, 0.67, 1.0}) {
            for (int iterations : {0, 1, 3}) {
                SCOPED_TRACE(std::string(d.name) + " f=" + std::to_string(f) + " it=" + std::to_string(iterations));
                std::vector<double> got(p.x.size());
                ulm::lowessSmooth(p.x.data(), p.y.data(), p.x.size(), f, iterations, 0, got.data());
                std::vector<double> want = referenceLowess(p.x, p.y, f, iterations);
                for (size_t i = 0; i < got.size(); ++i)
                    ASSERT_NEAR(got[i], want[i], 1e-7 + 1e-15 * std::fabs(want[i])) << "at " << i;
            }
        }
    }
}

TEST(Lowess, StraightLineStaysAndOutliersLoseWeight) {
    std::vector<double> line;
    for (int i = 0; i < 50; ++i) line.push_back(3 + 0.5 * i);
    for (int iterations : {0, 2}) {
        ArrayMath* a = ArrayMath::create(ulm::makeDoubleArray(line));
        a->lowess(0.3, iterations);
        for (int i = 0; i < 50; ++i) ASSERT_NEAR(a->result()[i], line[size_t(i)], 1e-9) << i;
        a->destroy();
    }
    // The line with some noise and one outlier.
    std::vector<double> spiked = line;
    std::mt19937_64 rng(3);
    std::normal_distribution<double> noise(0, 0.2);
    for (double& v : spiked) v += noise(rng);
    spiked[25] += 40;
    double error[2];
    for (int k = 0; k < 2; ++k) {
        ArrayMath* a = ArrayMath::create(ulm::makeDoubleArray(spiked));
        a->lowess(0.3, k * 2);
        error[k] = std::fabs(a->result()[25] - line[25]);
        a->destroy();
    }
    EXPECT_LT(error[1], error[0] / 10);

    // On an exact line most residuals are nil: the robustness passes stop
    // rather than let the outlier fit itself.
    spiked = line;
    spiked[25] += 40;
    for (int k = 0; k < 2; ++k) {
        ArrayMath* a = ArrayMath::create(ulm::makeDoubleArray(spiked));
        a->lowess(0.3, k * 2);
        error[k] = std::fabs(a->result()[25] - line[25]);
        a->destroy();
    }
    EXPECT_EQ(error[1], error[0]);
    EXPECT_LT(error[1], 40);
}

// A span of 0 gives neighbourhoods of two points, where the neighbour sits at
// the edge and weighs nothing: every point keeps its own value.
TEST(Lowess, ZeroSpanKeepsEveryPoint) {
    Points p = noisyWave(30, 0, 1, 0, 9);
    std::vector<double> got(30);
    ulm::lowessSmooth(p.x.data(), p.y.data(), 30, 0, 2, 0, got.data());
    for (size_t i = 0; i < 30; ++i) EXPECT_DOUBLE_EQ(got[i], p.y[i]) << i;
}

TEST(Lowess, TiesShareOneFitAndBadInputEnds) {
    const double x[] = {0, 1, 1, 1, 2, 3, 4, 5};
    const double y[] = {0, 1, 2, 3, 2, 3, 4, 5};
    double got[8];
    ulm::lowessSmooth(x, y, 8, 0.5, 1, 0, got);
    EXPECT_EQ(got[1], got[2]);
    EXPECT_EQ(got[2], got[3]);

    // Unsorted x and infinities: no crash, no hang, and every value written.
    const double unsorted[] = {5, 1, INFINITY, 0, -INFINITY, 2};
    const double flat[] = {1, 1, 1, 1, 1, 1};
    constexpr double kUnwritten = -12345.5;
    double out[6];
    std::fill(std::begin(out), std::end(out), kUnwritten);
    ulm::lowessSmooth(unsorted, y, 6, 0.7, 3, 0, out);
    for (double v : out) EXPECT_NE(v, kUnwritten);
    // All-equal x: every point is a tie of the first, fitted by the mean.
    ulm::lowessSmooth(flat, y, 6, 0.7, 0, 0, out);
    for (double v : out) EXPECT_NEAR(v, (0 + 1 + 2 + 3 + 2 + 3) / 6.0, 1e-12);

    // A NaN span is the smallest span and too many passes are 50: the same
    // fit as asked for plainly. A line is its own fit at any span.
    double plain[8];
    ulm::lowessSmooth(x, y, 8, 0, 50, 0, plain);
    ulm::lowessSmooth(x, y, 8, NAN, 1 << 30, 0, got);
    for (int i = 0; i < 8; ++i) EXPECT_EQ(got[i], plain[i]) << i;
    const double line[] = {1, 3, 3, 3, 5, 7, 9, 11};  // 2x + 1
    ulm::lowessSmooth(x, line, 8, NAN, 1 << 30, 0, got);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(got[i], line[i], 1e-9) << i;
}

}  // namespace

namespace {

TEST(Lowess, WideSumsAgreeWithPlainSums) {
    std::mt19937_64 rng(17);
    std::uniform_real_distribution<double> unit(-1, 1);
    std::vector<double> x(103), y(103), r(103);
    for (size_t i = 0; i < x.size(); ++i) {
        x[i] = unit(rng) * 10;
        y[i] = 1e6 + unit(rng);
        r[i] = unit(rng) * 0.5 + 0.5;
    }
    for (int trial = 0; trial < 200; ++trial) {
        size_t from = size_t(trial) % 7, to = x.size() - size_t(trial) % 5;
        double xs = unit(rng) * 10, h = std::fabs(unit(rng)) * 12;
        ulm::TricubeScale scale{0.001 * h, 0.999 * h, h > 0 ? 1 / h : 0};
        const double* robust = trial % 2 ? r.data() : nullptr;
        ulm::LocalSums plain = ulm::localSumsPlain(x.data(), y.data(), robust, from, to, xs, 1e6, scale);
        ulm::LocalSums wide = ulm::localSumsWide(x.data(), y.data(), robust, from, to, xs, 1e6, scale);
        SCOPED_TRACE("trial " + std::to_string(trial) + " xs " + std::to_string(xs) + " h " + std::to_string(h));
        EXPECT_NEAR(wide.sw, plain.sw, 1e-12 * (1 + std::fabs(plain.sw)));
        EXPECT_NEAR(wide.sd, plain.sd, 1e-11 * (1 + std::fabs(plain.sd)));
        EXPECT_NEAR(wide.sdd, plain.sdd, 1e-10 * (1 + std::fabs(plain.sdd)));
        EXPECT_NEAR(wide.sy, plain.sy, 1e-12 * (1 + std::fabs(plain.sy)));
        EXPECT_NEAR(wide.sdy, plain.sdy, 1e-11 * (1 + std::fabs(plain.sdy)));
    }
}

}  // namespace
