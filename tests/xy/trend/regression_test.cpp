/*
 * Checks the regression models through their shared interface: the class a type number selects,
 * small fits that can be worked by hand, refitting after a new point, and the confidence and
 * prediction widths. Most tests get their model from fitted(), which sets the origin, adds the
 * points and leaves only queries to the caller. The last test draws noisy data from a fixed seed,
 * hands them as text to a Python script and reads the printed numbers back in the order in which
 * it queries each model. NoValue marks a result that does not exist and is compared exactly,
 * without a tolerance.
 */
#include "xy/trend/regression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "core/arrays/arrays.h"
#include "support/run_python.h"
#include "xy/trend/constrained_linear_regression.h"
#include "xy/trend/exp_regression.h"
#include "xy/trend/linear_regression.h"
#include "xy/trend/log_regression.h"
#include "xy/trend/polynomial_regression.h"

namespace {

using ulm::Regression;

// The loop runs over xs and indexes ys without a check, so ys must be at least as long as xs.
std::unique_ptr<Regression> fitted(int type, const std::vector<double>& xs,
                                   const std::vector<double>& ys, double x0 = 0, double y0 = 0) {
    std::unique_ptr<Regression> r(ulm::createRegression(type));
    // The origin goes in before the points, so it is already in place when each point is taken in.
    r->setOrigin(x0, y0);
    for (size_t i = 0; i < xs.size(); ++i) r->addPoint(xs[i], ys[i]);
    return r;
}

// The cases sit on both sides of each limit: 2 and 255 are polynomials, 256 falls back to the
// straight line, and so does -3, just below the logarithm's -2.
TEST(Regression, CreateRegressionChoosesTheModel) {
    struct Case {
        int type;
        const char* model;
    };
    const Case cases[] = {{0, "constrained"}, {-1, "exp"},       {-2, "log"},    {2, "polynomial"},
                          {255, "polynomial"}, {1, "linear"},    {256, "linear"}, {-3, "linear"},
                          {1000, "linear"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        std::unique_ptr<Regression> r(ulm::createRegression(c.type));
        ASSERT_TRUE(r);
        // The plain linear class is asked last, so a model derived from it would still be reported
        // under its own name.
        const std::string model = dynamic_cast<ulm::ConstrainedLinearRegression*>(r.get()) ? "constrained"
                                  : dynamic_cast<ulm::ExpRegression*>(r.get())            ? "exp"
                                  : dynamic_cast<ulm::LogRegression*>(r.get())            ? "log"
                                  : dynamic_cast<ulm::PolynomialRegression*>(r.get())     ? "polynomial"
                                  : dynamic_cast<ulm::LinearRegression*>(r.get())         ? "linear"
                                                                                          : "?";
        EXPECT_EQ(model, c.model);
    }
}

// Degrees of freedom count the requested coefficients, not those the data could support: order 3
// on two points gives 2 - 4 = -2. A fit through a fixed point estimates the slope alone, so two
// points leave 1.
TEST(Regression, SmallFits) {
    // This is 327.777..., which has no exact binary form.
    const double kInexactX = 50 + 5 * 500 / 9.0;
    const double e = std::exp(1.0);
    // c0 and c1 are the expected coefficients, and value is the expected result at x. When all
    // points share one x, c0 holds that x and c1 is NoValue.
    struct Case {
        const char* name;
        int type;
        std::vector<double> xs, ys;
        double x0, y0;
        double c0, c1, correlation, stdError;
        int dof;
        double x, value;
    };
    // Example for "order 3 on two distinct x": the means at x = 1 and 3 are 1 and 5, which gives
    // the line -1 + 2x. The residuals are all 1 in size, so the squares sum to 4 against a total
    // of 20, and the correlation is sqrt(1 - 4 / 20) = 0.894. In "exponential below its origin",
    // 10 - y is 1, e, e², so the logarithms rise by 1 per x and the curve keeps the negative side:
    // 10 - e³ at 3.
    const Case cases[] = {
        {"line", 1, {1, 2, 3}, {2, 4, 6}, 0, 0, 0, 2, 1, 0, 1, 4, 8},
        {"vertical line", 1, {5, 5, 5}, {1, 2, 3}, 0, 0, 5, NoValue, 1, 0, 1, 5, 5},
        // x = 5 on an axis 0..9 over 500 pixels from 50: sums of this inexact x
        // leave the divisor a rounding error away from 0.
        {"vertical line at an inexact pixel", 1, {kInexactX, kInexactX, kInexactX}, {1, 2, 3}, 0, 0,
         kInexactX, NoValue, 1, 0, 1, kInexactX, kInexactX},
        {"logarithm of one inexact x", -2, {kInexactX, kInexactX, kInexactX}, {1, 2, 3}, 0, 0,
         kInexactX, NoValue, 1, 0, 1, 3, NoValue},
        {"vertical line, off it", 1, {5, 5, 5}, {1, 2, 3}, 0, 0, 5, NoValue, 1, 0, 1, 6, NoValue},
        {"two points: divide by n", 1, {1, 3}, {1, 2}, 0, 0, 0.5, 0.5, 1, 0, 0, 5, 3},
        {"no points", 1, {}, {}, 0, 0, NoValue, NoValue, 1, 0, -2, 1, NoValue},
        {"exponential", -1, {0, 1, 2}, {1, e, e * e}, 0, 0, 0, 1, 1, 0, 1, 3, e * e * e},
        {"exponential below its origin", -1, {0, 1, 2}, {9, 10 - e, 10 - e * e}, 0, 10, 0, 1, 1, 0,
         1, 3, 10 - e * e * e},
        {"exponential skips y = y0", -1, {0, 1, 5, 2}, {1, e, 0, e * e}, 0, 0, 0, 1, 1, 0, 1, 3,
         e * e * e},
        {"logarithm from index 0", -2, {0, 1, e, e * e}, {5, 1, 2, 3}, 0, 0, 1, 1, 1, 0, 1, e * e * e,
         4},
        {"logarithm left of its origin", -2, {-1, -e}, {0, 1}, 0, 0, 0, 1, 1, 0, 0, 5, NoValue},
        {"logarithm right of its origin", -2, {3, 2 + e}, {0, 1}, 2, 0, 0, 1, 1, 0, 0, 2 + e * e, 2},
        {"logarithm, one x", -2, {1 + e, 1 + e}, {0, 1}, 1, 0, 1 + e, NoValue, 1, 0, 0, 3, NoValue},
        {"constrained through (0, 0)", 0, {1, 2}, {2, 4}, 0, 0, 0, 2, 1, 0, 1, 3, 6},
        {"constrained through (1, 1)", 0, {2, 3}, {3, 5}, 1, 1, -1, 2, 1, 0, 1, 4, 7},
        {"constrained, no spread", 0, {1, 1}, {2, 4}, 1, 0, 1, NoValue, 1, NoValue, 1, 1, 0},
        {"order 3 on two points", 3, {1, 2}, {1, 3}, 0, 0, -1, 2, 1, 0, -2, 4, 7},
        {"order 2 on one x only", 2, {4, 4, 4}, {1, 2, 3}, 0, 0, NoValue, NoValue, 1, 0, 0, 4,
         NoValue},
        {"parabola", 2, {-1, 0, 1, 2}, {1, 0, 1, 4}, 0, 0, 0, 0, 1, 0, 1, 3, 9},
        {"order 3 on two distinct x", 3, {1, 1, 3, 3}, {0, 2, 4, 6}, 0, 0, -1, 2, 0.894427190999916,
         0, 0, 2, 3},
        {"points without a number are skipped", 1, {1, NAN, 2, INFINITY, 3, NoValue},
         {2, 1, 4, 1, 6, 1}, 0, 0, 0, 2, 1, 0, 1, 4, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = fitted(c.type, c.xs, c.ys, c.x0, c.y0);
        // The tolerance is absolute near 0 and relative for large values. NoValue needs its own
        // branch, since 1e-12 of so large a number would let wrong results pass.
        auto near = [](double got, double want) {
            if (want == NoValue) return got == NoValue;
            return std::fabs(got - want) <= 1e-12 * (1 + std::fabs(want));
        };
        EXPECT_PRED2(near, r->getCoefficient(0), c.c0);
        EXPECT_PRED2(near, r->getCoefficient(1), c.c1);
        EXPECT_PRED2(near, r->getCorrelation(), c.correlation);
        // Residuals that cancel leave rounding noise in the standard error.
        if (c.stdError == NoValue)
            EXPECT_EQ(r->getStdError(), NoValue);
        else
            EXPECT_NEAR(r->getStdError(), c.stdError, 1e-6);
        EXPECT_EQ(r->getDegreesOfFreedom(), c.dof);
        EXPECT_PRED2(near, r->getValue(c.x), c.value);
    }
}

TEST(Regression, PolynomialPadsItsCoefficientsAndHasNoBandOnTwoPoints) {
    // Two distinct x support only a line, so coefficients 2 and 3 read as 0. Index 4 lies above
    // the requested order and -1 below the first, and both give NoValue.
    auto r = fitted(3, {1, 2}, {1, 3});
    EXPECT_EQ(r->getCoefficient(2), 0);
    EXPECT_EQ(r->getCoefficient(3), 0);
    EXPECT_EQ(r->getCoefficient(4), NoValue);
    EXPECT_EQ(r->getCoefficient(-1), NoValue);
    EXPECT_EQ(r->getConfidenceWidth(1.5), 0);
    EXPECT_EQ(r->getPredictionWidth(1.5), 0);
    // Not fitted: no value, no band, no coefficient.
    auto none = fitted(2, {4}, {1});
    EXPECT_EQ(none->getValue(4), NoValue);
    EXPECT_EQ(none->getCoefficient(0), NoValue);
    EXPECT_EQ(none->getConfidenceWidth(4), 0);
    EXPECT_EQ(none->getStdError(), 0);
}

TEST(Regression, AddingAPointRefitsAndResetsTheCaches) {
    for (int type : {1, 2, 0}) {
        SCOPED_TRACE(type);
        auto r = fitted(type, {0, 1, 2}, {0, 1, 2});
        // These queries come before the new point, so a result kept from them would show up as a
        // stale value below.
        EXPECT_NEAR(r->getValue(3), 3, 1e-12);
        EXPECT_NEAR(r->getStdError(), 0, 1e-12);
        r->addPoint(3, 9);
        // The value at 3 moves from 3 to 7.2 for the line, 8.7 for the parabola and about 6.86 for
        // the line through the origin.
        EXPECT_GT(r->getValue(3), 4);
        EXPECT_GT(r->getStdError(), 0.1);
    }
}

TEST(Regression, SlopeBeforeAnyPointIsNoValue) {
    ulm::LinearRegression r;
    EXPECT_EQ(r.getCoefficient(1), NoValue);
    EXPECT_EQ(r.getConfidenceWidth(0), NoValue);
    r.addPoint(3, 4);
    EXPECT_EQ(r.getCoefficient(1), NoValue);
    // A single point counts as a vertical line, so coefficient 0 is its x, 3, and not its y, 4.
    EXPECT_EQ(r.getCoefficient(0), 3);
}

// A prediction width adds the scatter of single observations to the uncertainty of the curve, so
// it must be strictly larger wherever the residuals are not 0. The noise ensures that they are
// not.
TEST(Regression, PredictionBandIsWiderThanConfidenceBand) {
    std::mt19937 rng(4);
    std::normal_distribution<double> noise(0, 2);
    std::vector<double> xs, ys;
    for (int i = 0; i < 30; ++i) {
        xs.push_back(i);
        ys.push_back(0.3 * i * i - 2 * i + noise(rng));
    }
    for (int type : {1, 0, 2, 3, -2}) {
        SCOPED_TRACE(type);
        // With its origin at -1 the logarithm is defined at x = 0, where ln(0 + 1) = 0. With
        // origin 0 both the first point and the first query would have none.
        auto r = fitted(type, xs, ys, type == -2 ? -1 : 0, 0);
        for (double x = 0; x < 30; x += 0.5) {
            const double c = r->getConfidenceWidth(x), p = r->getPredictionWidth(x);
            EXPECT_GT(p, c) << x;
            // Equality is allowed because a line forced through (0, 0) has no uncertainty at x =
            // 0.
            EXPECT_GE(c, 0) << x;
        }
    }
}

// The script picks its model by kind, the C++ side by type. Only the polynomial branch of the
// script uses order.
struct Reference {
    const char* kind;
    int type, order;
    double x0, y0;
    std::vector<double> xs, ys, queries;
};

// Every model against scipy.stats.linregress, numpy.polyfit and statsmodels
// OLS (mean and observation standard errors of get_prediction).
TEST(Regression, MatchesScipyNumpyAndStatsmodels) {
    // One generator feeds all the data sets, so adding or moving a case changes the data of those
    // after it.
    std::mt19937 rng(12);
    std::normal_distribution<double> noise(0, 1);
    // The lower limit of 0.5 keeps x positive, as the logarithm with origin 0 needs.
    std::uniform_real_distribution<double> spread(0.5, 40);
    std::vector<Reference> cases;
    auto data = [&](int n, double (*f)(double), double noiseScale) {
        std::vector<double> xs, ys;
        for (int i = 0; i < n; ++i) {
            const double x = spread(rng);
            xs.push_back(x);
            ys.push_back(f(x) + noiseScale * noise(rng));
        }
        return std::pair{xs, ys};
    };
    // 0.25 and 55 lie outside the sampled range, so extrapolation is compared too.
    const std::vector<double> queries = {0.25, 3, 17.5, 39, 55};
    for (int n : {5, 12, 40}) {
        auto [lx, ly] = data(n, [](double x) { return 3 - 0.7 * x; }, 4);
        cases.push_back({"linear", 1, 1, 0, 0, lx, ly, queries});
        cases.push_back({"constrained", 0, 1, 2, 1, lx, ly, queries});
        // Three extra points leave order 4, with its five coefficients, 3 degrees of freedom even
        // at n = 5.
        auto [px, py] = data(n + 3, [](double x) { return 1 + 0.5 * x - 0.02 * x * x; }, 1.5);
        for (int order : {2, 3, 4}) cases.push_back({"polynomial", order, order, 0, 0, px, py, queries});
        auto [gx, gy] = data(n, [](double x) { return 2 + 3 * std::log(x); }, 0.5);
        cases.push_back({"log", -2, 1, 0, 0, gx, gy, queries});
        auto [ex, ey] = data(n, [](double x) { return 5 + std::exp(0.1 * x); }, 0.05);
        // The data stay near 6 or higher, well above y0 = 4. The script takes the sign of the
        // curve from the first y alone, so all of them must lie on one side.
        cases.push_back({"exp", -1, 1, 0, 4, ex, ey, queries});
    }

    std::ostringstream in;
    // 17 significant digits bring a double back unchanged; fewer would make the script fit
    // slightly different data.
    in.precision(17);
    // Each case takes four lines: the header, xs, ys and queries. The script steps through its
    // input by four and relies on this.
    for (const Reference& c : cases) {
        in << c.kind << ' ' << c.order << ' ' << c.x0 << ' ' << c.y0 << '\n';
        for (const auto* list : {&c.xs, &c.ys, &c.queries}) {
            for (double v : *list) in << v << ' ';
            in << '\n';
        }
    }
    ASSERT_TRUE(testsupport::havePython()) << "python3 is installed by scripts/setup.sh";
    bool ok = false;
    // Prints the two coefficients, correlation and standard error of a case, then value,
    // confidence and prediction width per query. The widths are single standard errors without a t
    // factor, and for the exponential they are measured in ln|y - y0|.
    const std::string out = testsupport::runPython(
        "import sys\n"
        "import numpy as np\n"
        "from scipy.stats import linregress\n"
        "import statsmodels.api as sm\n"
        "lines = open(sys.argv[1]).read().split('\\n')\n"
        "def show(*values): print(' '.join(repr(float(v)) for v in values))\n"
        "def bands(res, design):\n"
        "    se = res.get_prediction(design).summary_frame()['mean_se'].to_numpy()\n"
        "    return se, np.sqrt(se**2 + res.scale)\n"
        "for i in range(0, len(lines) - 1, 4):\n"
        "    kind, order, x0, y0 = lines[i].split()\n"
        "    order, x0, y0 = int(order), float(x0), float(y0)\n"
        "    x, y, q = (np.array(lines[i + k].split(), dtype=float) for k in (1, 2, 3))\n"
        "    if kind == 'polynomial':\n"
        "        c = np.polyfit(x, y, order)[::-1]\n"
        "        res = sm.OLS(y, np.vander(x, order + 1, increasing=True)).fit()\n"
        "        conf, pred = bands(res, np.vander(q, order + 1, increasing=True))\n"
        "        values = np.polyval(c[::-1], q)\n"
        "        show(*c[:2], np.sqrt(res.rsquared), np.sqrt(res.ssr / res.df_resid))\n"
        "    elif kind == 'constrained':\n"
        "        u, v = x - x0, y - y0\n"
        "        res = sm.OLS(v, u[:, None]).fit()\n"
        "        b = res.params[0]\n"
        "        conf, pred = bands(res, (q - x0)[:, None])\n"
        "        values = y0 + b * (q - x0)\n"
        "        sst = np.sum((v - v.mean())**2)\n"
        "        show(y0 - b * x0, b, np.sqrt(1 - res.ssr / sst), np.sqrt(res.scale))\n"
        "    else:\n"
        "        u = np.log(np.abs(x - x0)) if kind == 'log' else x\n"
        "        w = np.log(np.abs(y - y0)) if kind == 'exp' else y\n"
        "        fit = linregress(u, w)\n"
        "        res = sm.OLS(w, sm.add_constant(u)).fit()\n"
        "        qu = np.log(np.abs(q - x0)) if kind == 'log' else q\n"
        "        conf, pred = bands(res, sm.add_constant(qu, has_constant='add'))\n"
        "        values = fit.intercept + fit.slope * qu\n"
        "        if kind == 'exp': values = y0 + np.sign(y[0] - y0) * np.exp(values)\n"
        "        resid = w - (fit.intercept + fit.slope * u)\n"
        "        show(fit.intercept, fit.slope, fit.rvalue, np.sqrt(np.sum(resid**2) / (len(u) - 2)))\n"
        "    for k in range(len(q)): show(values[k], conf[k], pred[k])\n",
        in.str(), &ok);
    ASSERT_TRUE(ok) << out;

    std::istringstream expected(out);
    // Reading a word first lets strtod accept "nan" and "inf", which Python can print and which
    // extraction into a double may reject, leaving the stream failed for all later reads.
    auto next = [&]() {
        std::string word;
        expected >> word;
        return std::strtod(word.c_str(), nullptr);
    };
    // Looser than in the small fits, because two independent algorithms round differently.
    auto close = [](double got, double want) {
        return std::fabs(got - want) <= 1e-8 * (1 + std::fabs(want));
    };
    for (const Reference& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.order << " on " << c.xs.size());
        auto r = fitted(c.type, c.xs, c.ys, c.x0, c.y0);
        // Each next() consumes one number, so these checks must keep the order of the script's
        // show() calls.
        EXPECT_PRED2(close, r->getCoefficient(0), next());
        EXPECT_PRED2(close, r->getCoefficient(1), next());
        EXPECT_PRED2(close, r->getCorrelation(), next());
        EXPECT_PRED2(close, r->getStdError(), next());
        for (double q : c.queries) {
            SCOPED_TRACE(q);
            EXPECT_PRED2(close, r->getValue(q), next());
            EXPECT_PRED2(close, r->getConfidenceWidth(q), next());
            EXPECT_PRED2(close, r->getPredictionWidth(q), next());
        }
    }
}

}  // namespace
