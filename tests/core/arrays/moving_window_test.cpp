// Moving windows against a direct computation over each window's values.
#include "core/arrays/moving_window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

#include "core/arrays/array_math.h"

namespace {

constexpr double NV = NoValue;

// A series with NoValue holes: a random walk around offset with steps of
// about spread.
std::vector<double> seriesWithHoles(size_t n, double offset, double spread, unsigned seed) {
    // A fixed seed gives the same series on each run with a given standard library, so a failure
    // can be repeated.
    std::mt19937_64 rng(seed);
    std::normal_distribution<double> step(0, spread);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<double> v(n);
    double x = offset;
    for (double& e : v) {
        // The walk moves on even where its value is then hidden by a hole, so the next visible
        // value may be several steps away. About one value in ten becomes a hole.
        x += step(rng);
        e = unit(rng) < 0.1 ? NV : x;
    }
    return v;
}

using Reference = std::function<double(std::vector<double>)>;

// The window must not be empty, as the division by its size would then give NaN. Summing in long
// double keeps the reference at least as precise as a sum in double.
long double meanOf(const std::vector<double>& w) {
    long double s = 0;
    for (double x : w) s += x;
    return s / w.size();
}

double refAvg(std::vector<double> w) { return double(meanOf(w)); }

// Divides by the count and not by the count less one: {1, 3} has mean 2 and a deviation of 1.
double refStdDev(std::vector<double> w) {
    long double m = meanOf(w), s = 0;
    for (double x : w) s += (x - m) * (x - m);
    return double(std::sqrt(s / w.size()));
}

double refMax(std::vector<double> w) { return *std::max_element(w.begin(), w.end()); }
double refMin(std::vector<double> w) { return *std::min_element(w.begin(), w.end()); }

// Sorts fully and interpolates, as numpy's default percentile does.
double refPercentile(std::vector<double> w, double p) {
    std::sort(w.begin(), w.end());
    // The position may fall between two sorted values. With 5 values and p = 97.5 it is 4 * 97.5 /
    // 100 = 3.9, so the result lies 0.9 of the way from w[3] to w[4].
    double pos = (w.size() - 1) * p / 100;
    size_t k = size_t(pos);
    // A window of one value, or p = 100, has no upper neighbour to interpolate towards.
    if (k + 1 >= w.size()) return w.back();
    return w[k] + (pos - k) * (w[k + 1] - w[k]);
}

// The windows of the values other than NoValue, each checked against ref.
void checkAgainstReference(const std::vector<double>& input, const std::vector<double>& got, size_t w,
                           const Reference& ref, double tolerance) {
    // Holes are left out here, so they take no window position and a window may reach across them.
    // For w = 3 and the input 1, hole, 2, 3 the first full window ends at index 3.
    std::vector<double> compact;
    for (size_t i = 0; i < input.size(); ++i) {
        if (input[i] == NV) {
            ASSERT_EQ(got[i], NV) << "hole at " << i;
            continue;
        }
        compact.push_back(input[i]);
        if (compact.size() < w) {
            ASSERT_EQ(got[i], NV) << "before the first full window at " << i;
            continue;
        }
        std::vector<double> window(compact.end() - w, compact.end());
        double want = ref(window);
        // A few units in the last place of the value itself are always allowed.
        double slack = tolerance + 4 * std::numeric_limits<double>::epsilon() * std::fabs(want);
        ASSERT_NEAR(got[i], want, slack) << "at " << i << " window " << w;
    }
}

struct Op {
    const char* name;
    std::function<void(ArrayMath&, int)> apply;
    Reference ref;
    // Zero for the maximum and minimum, which pick a value of the window and so gather no rounding
    // error.
    double relativeTolerance;  // of the spread
};

TEST(MovingWindow, MatchesDirectComputationOnRandomDataWithHoles) {
    const Op ops[] = {
        {"movAvg", [](ArrayMath& a, int w) { a.movAvg(w); }, refAvg, 1e-6},
        {"movStdDev", [](ArrayMath& a, int w) { a.movStdDev(w); }, refStdDev, 1e-6},
        {"movMax", [](ArrayMath& a, int w) { a.movMax(w); }, refMax, 0},
        {"movMin", [](ArrayMath& a, int w) { a.movMin(w); }, refMin, 0},
        {"movMed", [](ArrayMath& a, int w) { a.movMed(w); }, [](std::vector<double> v) { return refPercentile(v, 50); }, 1e-12},
        {"movPercentile(10)", [](ArrayMath& a, int w) { a.movPercentile(w, 10); },
         [](std::vector<double> v) { return refPercentile(v, 10); }, 1e-12},
        {"movPercentile(97.5)", [](ArrayMath& a, int w) { a.movPercentile(w, 97.5); },
         [](std::vector<double> v) { return refPercentile(v, 97.5); }, 1e-12},
    };
    struct Data {
        const char* name;
        double offset, spread;
    };
    // Large offsets with a small spread are where running sums lose digits.
    const Data datas[] = {{"near zero", 0, 1}, {"near 1e9, spread 1", 1e9, 1}, {"near -1e6", -1e6, 0.01}};
    for (const Data& d : datas) {
        std::vector<double> input = seriesWithHoles(1200, d.offset, d.spread, 7);
        for (const Op& op : ops) {
            for (int w : {2, 3, 7, 64, 300}) {
                SCOPED_TRACE(std::string(d.name) + " " + op.name + " w=" + std::to_string(w));
                ArrayMath* a = ArrayMath::create(ulm::makeDoubleArray(input));
                op.apply(*a, w);
                DoubleArray r = a->result();
                // The allowed error grows with the square root of the window: at spread 1 and w =
                // 64, a relative tolerance of 1e-6 becomes 8e-6. The result is copied into a
                // vector before destroy() ends the object it came from.
                checkAgainstReference(input, std::vector<double>(r.data, r.data + r.len), size_t(w), op.ref,
                                      op.relativeTolerance * d.spread * std::sqrt(double(w)) + 1e-300);
                a->destroy();
            }
        }
    }
}

TEST(MovingWindow, CorrelationMatchesDirectComputation) {
    std::vector<double> a = seriesWithHoles(1500, 1e9, 1, 3);
    std::vector<double> b = seriesWithHoles(1500, -5, 2, 4);
    // Every third pair gets half of a's distance from 1e9 added to b. Holes on either side are
    // skipped, because arithmetic on NoValue would turn a hole into an ordinary number.
    for (size_t i = 0; i < b.size(); i += 3)
        if (a[i] != NV && b[i] != NV) b[i] = 0.5 * (a[i] - 1e9) + b[i];  // some real correlation
    for (int w : {2, 5, 40}) {
        SCOPED_TRACE(w);
        ArrayMath* m = ArrayMath::create(ulm::makeDoubleArray(a));
        m->movCorr(w, ulm::makeDoubleArray(b));
        DoubleArray r = m->result();
        std::vector<double> pa, pb;
        for (size_t i = 0; i < a.size(); ++i) {
            // A pair counts only if both sides are present. A hole in one series gives NoValue and
            // also keeps the other series' value out of later windows, so pa and pb stay aligned.
            if (a[i] == NV || b[i] == NV) {
                ASSERT_EQ(r[int32_t(i)], NV) << i;
                continue;
            }
            pa.push_back(a[i]);
            pb.push_back(b[i]);
            if (pa.size() < size_t(w)) {
                ASSERT_EQ(r[int32_t(i)], NV) << i;
                continue;
            }
            std::vector<double> wa(pa.end() - w, pa.end()), wb(pb.end() - w, pb.end());
            // These are plain sums, not averages: dividing all three by w would cancel out in the
            // quotient below.
            long double ma = meanOf(wa), mb = meanOf(wb), sab = 0, saa = 0, sbb = 0;
            for (int k = 0; k < w; ++k) {
                sab += (wa[k] - ma) * (wb[k] - mb);
                saa += (wa[k] - ma) * (wa[k] - ma);
                sbb += (wb[k] - mb) * (wb[k] - mb);
            }
            double want = double(sab / std::sqrt(saa * sbb));
            ASSERT_NEAR(r[int32_t(i)], want, 1e-6) << "at " << i;
        }
        m->destroy();
    }
}

// A NaN or infinity counts as a window position and spoils only the windows
// that hold it.
TEST(MovingWindow, NonFiniteValuesLeaveWithTheirWindow) {
    struct Case {
        const char* name;
        // Input, count, window and output, in that order. The functions are called directly here,
        // without an ArrayMath object.
        void (*run)(const double*, size_t, size_t, double*);
        double bad;
        // The expected result while the bad value is in the window. 0 stands for any finite
        // result, and other values must match exactly.
        double inWindow;  // NaN: any NaN
    };
    const Case cases[] = {
        {"avg NaN", ulm::movingAverage, NAN, NAN},
        {"avg inf", ulm::movingAverage, INFINITY, INFINITY},
        {"stdDev inf", ulm::movingStdDev, -INFINITY, NAN},
        {"max NaN", ulm::movingMax, NAN, 0},
        {"max inf", ulm::movingMax, INFINITY, INFINITY},
        {"min -inf", ulm::movingMin, -INFINITY, -INFINITY},
    };
    const size_t w = 4;
    std::vector<double> v(40);
    // Values cycle through 1000 to 1004, so each window without the bad value has a finite result
    // to compare with.
    for (size_t i = 0; i < v.size(); ++i) v[i] = 1000 + double(i % 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> in = v, out(v.size()), clean(v.size());
        in[13] = c.bad;
        c.run(in.data(), in.size(), w, out.data());
        c.run(v.data(), v.size(), w, clean.data());
        for (size_t i = 0; i < in.size(); ++i) {
            // The bad value sits at 13 and the window is 4 long, so the windows ending at 13, 14,
            // 15 and 16 hold it.
            bool holds = i >= 13 && i < 13 + w;
            if (!holds) {
                // From index 17 on, the result must be back to that of the clean series. A running
                // sum that simply subtracted the infinity again would stay NaN from there.
                EXPECT_NEAR(out[i], clean[i], 1e-9) << i;
            } else if (std::isnan(c.inWindow)) {
                EXPECT_TRUE(std::isnan(out[i])) << i;
            } else if (c.inWindow != 0) {
                EXPECT_EQ(out[i], c.inWindow) << i;
            } else {
                EXPECT_TRUE(std::isfinite(out[i])) << i;  // NaN never wins
            }
        }
    }
    // With nothing but NaN in the window there is no number to prefer, so the result has to be
    // NaN.
    std::vector<double> nans(5, NAN), out(5);
    ulm::movingMax(nans.data(), 5, 2, out.data());
    EXPECT_TRUE(std::isnan(out[4]));
    ulm::movingPercentile(nans.data(), 5, 2, 50, out.data());
    EXPECT_TRUE(std::isnan(out[4]));
}

}  // namespace
