/*
 * Keeps every point and solves the least-squares polynomial only when a query needs it. Each query
 * goes through fit(), which decomposes the matrix of powers of x, and addPoint marks that result
 * as stale. The error sum and the inverse of R are derived later still, on first use, and fit()
 * discards both when it runs again.
 */
#include "xy/trend/polynomial_regression.h"

#include <algorithm>
#include <cmath>

#include "core/arrays/arrays.h"

namespace ulm {

void PolynomialRegression::addPoint(double x, double y) {
    if (!isUsableCoordinate(x) || !isUsableCoordinate(y)) return;
    xs_.push_back(x);
    ys_.push_back(y);
    sy_ += y;
    syy_ += y * y;
    fitted_ = false;
}

bool PolynomialRegression::fit() {
    if (fitted_) return !coefficients_.empty();
    // Set before any early return, so a failed fit is remembered as well; empty coefficients_ then
    // tell the failure.
    fitted_ = true;
    coefficients_.clear();
    rInverse_.clear();
    sseKnown_ = false;

    // A degree beyond the distinct x values leaves R singular.
    std::vector<double> sorted = xs_;
    std::sort(sorted.begin(), sorted.end());
    const int64_t distinct = std::unique(sorted.begin(), sorted.end()) - sorted.begin();
    const int64_t n = int64_t(xs_.size());
    // Order 3 with x values 1, 1, 2, 5 has n - 1 = 3 and distinct - 1 = 2, so a parabola is
    // fitted.
    const int64_t d = std::min({n - 1, int64_t(order_), distinct - 1});
    if (d <= 0) return false;

    rows_ = int32_t(n);
    columns_ = int32_t(d + 1);
    const size_t m = size_t(n);
    work_.assign(m * size_t(columns_), 0);
    for (size_t i = 0; i < m; ++i) {
        double power = 1;
        for (int32_t j = 0; j < columns_; ++j, power *= xs_[i]) work_[size_t(j) * m + i] = power;
    }
    // A copy, because the reflections overwrite it and sse() still needs the original values.
    std::vector<double> y = ys_;
    rDiagonal_.assign(size_t(columns_), 0);

    for (int32_t j = 0; j < columns_; ++j) {
        double* a = work_.data() + size_t(j) * m;
        // The column's norm, scaled by its largest entry against overflow.
        double scale = 0;
        for (size_t i = size_t(j); i < m; ++i) scale = std::max(scale, std::fabs(a[i]));
        // Nothing is left to reflect: the column depends on the earlier ones, and R would get a 0
        // on its diagonal.
        if (scale == 0) return false;
        double sum = 0;
        for (size_t i = size_t(j); i < m; ++i) sum += (a[i] / scale) * (a[i] / scale);
        double norm = scale * std::sqrt(sum);
        // The sign opposite to a[j] makes the subtraction below add magnitudes, so no digits
        // cancel. Column (3, 4) gets norm -5 and v = (8, 4); vv is 80, dot 40, f 1, and the
        // reflected column is (-5, 0).
        if (a[j] > 0) norm = -norm;
        // Reflect the column onto (norm, 0, …): v = a − norm·e_j.
        a[j] -= norm;
        double vv = 0;
        for (size_t i = size_t(j); i < m; ++i) vv += a[i] * a[i];
        auto reflect = [&](double* b) {
            double dot = 0;
            for (size_t i = size_t(j); i < m; ++i) dot += a[i] * b[i];
            const double f = 2 * dot / vv;
            for (size_t i = size_t(j); i < m; ++i) b[i] -= f * a[i];
        };
        // Only later columns are reflected. Column j keeps v from its diagonal down, which is why
        // the diagonal of R is stored apart.
        for (int32_t c = j + 1; c < columns_; ++c) reflect(work_.data() + size_t(c) * m);
        reflect(y.data());
        rDiagonal_[size_t(j)] = norm;
    }

    // Back substitution through R (diagonal apart, above the diagonal of work_).
    std::vector<double> c(size_t(columns_), 0);
    // The last unknown stands alone in its row; each row above subtracts the ones already solved.
    for (int32_t j = columns_ - 1; j >= 0; --j) {
        double v = y[size_t(j)];
        for (int32_t k = j + 1; k < columns_; ++k) v -= work_[size_t(k) * m + size_t(j)] * c[size_t(k)];
        c[size_t(j)] = v / rDiagonal_[size_t(j)];
        if (!std::isfinite(c[size_t(j)])) return false;
    }
    // Terms dropped by a lowered degree read as 0, not as NoValue.
    c.resize(size_t(std::max(order_, 0)) + 1, 0);
    coefficients_ = std::move(c);
    return true;
}

double PolynomialRegression::getValue(double x) {
    if (!fit()) return NoValue;
    double v = 0;
    // Horner's scheme, from the highest power down.
    for (auto c = coefficients_.rbegin(); c != coefficients_.rend(); ++c) v = v * x + *c;
    return v;
}

double PolynomialRegression::getCoefficient(int i) {
    if (!fit() || i < 0 || size_t(i) >= coefficients_.size()) return NoValue;
    return coefficients_[size_t(i)];
}

double PolynomialRegression::sse() {
    if (!fit()) return 0;
    if (!sseKnown_) {
        sse_ = 0;
        for (size_t i = 0; i < xs_.size(); ++i) {
            const double r = getValue(xs_[i]) - ys_[i];
            sse_ += r * r;
        }
        sseKnown_ = true;
    }
    return sse_;
}

double PolynomialRegression::getCorrelation() {
    if (xs_.empty()) return 1;
    const double sst = syy_ - sy_ * sy_ / double(xs_.size());
    if (sst == 0) return 1;
    const double r2 = (sst - sse()) / sst;
    return r2 > 0 ? std::sqrt(r2) : 0;
}

double PolynomialRegression::getStdError() {
    const int dof = getDegreesOfFreedom();
    // The count uses the order asked for, not the degree fit() may have lowered it to.
    if (dof <= 0) return 0;
    const double s2 = sse() / dof;
    return s2 > 0 ? std::sqrt(s2) : 0;
}

// Needs a successful fit() first, since it reads the decomposition and its dimensions.
double PolynomialRegression::leverage(double x) {
    const size_t p = size_t(columns_), m = size_t(rows_);
    if (rInverse_.empty()) {
        rInverse_.assign(p * p, 0);
        auto r = [&](size_t row, size_t col) {
            return row == col ? rDiagonal_[row] : work_[col * m + row];
        };
        for (size_t i = 0; i < p; ++i) {
            rInverse_[i * p + i] = 1 / r(i, i);
            // Column i of the inverse is solved upwards from its diagonal, so that row j of R
            // times the column gives 0.
            for (size_t j = i; j-- > 0;) {
                double s = 0;
                for (size_t k = j + 1; k <= i; ++k) s += r(j, k) * rInverse_[i * p + k];
                rInverse_[i * p + j] = -s / r(j, j);
            }
        }
    }
    double h = 0;
    for (size_t i = 0; i < p; ++i) {
        double s = 0, power = 1;
        // The inverse is upper triangular, so column i has no entries below row i.
        for (size_t j = 0; j <= i; ++j, power *= x) s += rInverse_[i * p + j] * power;
        h += s * s;
    }
    return h;
}

double PolynomialRegression::getConfidenceWidth(double x) {
    if (!fit()) return 0;
    return getStdError() * std::sqrt(leverage(x));
}

double PolynomialRegression::getPredictionWidth(double x) {
    if (!fit()) return 0;
    // The added 1 is the scatter of a new point around the curve.
    return getStdError() * std::sqrt(leverage(x) + 1);
}

}  // namespace ulm
