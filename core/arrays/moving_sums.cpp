// Running sums for the moving average, standard deviation and correlation.
// The sums are kept about a shift K taken from the window, and rebuilt from
// the window every w positions: values near 1e9 with a spread of 1 keep their
// precision, and rounding cannot pile up over a long series. Non-finite values
// are counted apart, so an infinity or NaN stops mattering once it has left
// the window.
#include <cmath>

#include "core/arrays/arrays.h"
#include "core/arrays/moving_window.h"

namespace ulm {

namespace {

struct NonFiniteCount {
    long nan = 0, plusInf = 0, minusInf = 0;

    void count(double x, int step) {
        long& c = std::isnan(x) ? nan : (x > 0 ? plusInf : minusInf);
        c += step;
    }
    bool any() const { return nan + plusInf + minusInf > 0; }
    // What summing the window would give.
    double sum() const {
        if (nan || (plusInf && minusInf)) return NAN;
        return plusInf ? INFINITY : -INFINITY;
    }
};

// Sums of x - K and (x - K)^2 over the finite values of one series.
class ShiftedSums {
public:
    explicit ShiftedSums(const double* v) : v_(v) {}

    void add(size_t i) { step(i, 1); }
    void remove(size_t i) { step(i, -1); }
    // Recomputes the finite sums over [first, last], shifted by v[last] when
    // that is finite.
    void rebuild(size_t first, size_t last) {
        if (std::isfinite(v_[last])) shift_ = v_[last];
        s1_ = s2_ = 0;
        for (size_t i = first; i <= last; ++i) {
            if (!std::isfinite(v_[i])) continue;
            double d = v_[i] - shift_;
            s1_ += d;
            s2_ += d * d;
        }
    }

    double shift() const { return shift_; }
    double s1() const { return s1_; }
    double s2() const { return s2_; }
    const NonFiniteCount& nonFinite() const { return nonFinite_; }

private:
    void step(size_t i, int sign) {
        double x = v_[i];
        if (!std::isfinite(x)) {
            nonFinite_.count(x, sign);
            return;
        }
        double d = x - shift_;
        s1_ += sign * d;
        s2_ += sign * d * d;
    }

    const double* v_;
    double shift_ = 0;
    double s1_ = 0, s2_ = 0;
    NonFiniteCount nonFinite_;
};

// Calls add, remove and rebuild on sums as the window slides over m
// positions and writes emit(sums) once a window is full.
template <typename Sums, typename Emit>
void slide(size_t m, size_t w, Sums& sums, double* out, Emit emit) {
    for (size_t p = 0; p < m; ++p) {
        sums.add(p);
        if (p >= w) sums.remove(p - w);
        if ((p + 1) % w == 0) sums.rebuild(p + 1 - w, p);
        out[p] = p + 1 >= w ? emit(sums) : NoValue;
    }
}

// w * sum((x - mean)^2) from shifted sums; 0 or less counts as 0.
double scaledSpread(double w, double s1, double s2) {
    double r = w * s2 - s1 * s1;
    return r > 0 ? r : 0;
}

// Shifted sums of the pairs of a correlation; a pair enters the sums only
// when both its values are finite.
class PairSums {
public:
    PairSums(const double* a, const double* b) : a_(a), b_(b) {}

    void add(size_t i) { step(i, 1); }
    void remove(size_t i) { step(i, -1); }
    void rebuild(size_t first, size_t last) {
        if (finite(last)) {
            ka_ = a_[last];
            kb_ = b_[last];
        }
        sa_ = sb_ = saa_ = sbb_ = sab_ = 0;
        for (size_t i = first; i <= last; ++i)
            if (finite(i)) accumulate(a_[i] - ka_, b_[i] - kb_, 1);
    }

    bool anyNonFinite() const { return nonFinitePairs_ > 0; }
    double correlation(double n) const {
        double num = n * sab_ - sa_ * sb_;
        double radicand = (n * sbb_ - sb_ * sb_) * (n * saa_ - sa_ * sa_);
        return num / (radicand > 0 ? std::sqrt(radicand) : 0.0);
    }

private:
    bool finite(size_t i) const { return std::isfinite(a_[i]) && std::isfinite(b_[i]); }
    void step(size_t i, int sign) {
        if (finite(i))
            accumulate(a_[i] - ka_, b_[i] - kb_, sign);
        else
            nonFinitePairs_ += sign;
    }
    void accumulate(double da, double db, int sign) {
        sa_ += sign * da;
        sb_ += sign * db;
        saa_ += sign * da * da;
        sbb_ += sign * db * db;
        sab_ += sign * da * db;
    }

    const double* a_;
    const double* b_;
    double ka_ = 0, kb_ = 0;
    double sa_ = 0, sb_ = 0, saa_ = 0, sbb_ = 0, sab_ = 0;
    long nonFinitePairs_ = 0;
};

}  // namespace

void movingAverage(const double* v, size_t m, size_t w, double* out) {
    ShiftedSums sums(v);
    slide(m, w, sums, out, [w](const ShiftedSums& s) {
        if (s.nonFinite().any()) return s.nonFinite().sum();
        return s.shift() + s.s1() / double(w);
    });
}

void movingStdDev(const double* v, size_t m, size_t w, double* out) {
    ShiftedSums sums(v);
    slide(m, w, sums, out, [w](const ShiftedSums& s) {
        if (s.nonFinite().any()) return double(NAN);
        return std::sqrt(scaledSpread(double(w), s.s1(), s.s2())) / double(w);
    });
}

void movingCorrelation(const double* a, const double* b, size_t m, size_t w, double* out) {
    PairSums sums(a, b);
    slide(m, w, sums, out, [w](const PairSums& s) {
        return s.anyNonFinite() ? double(NAN) : s.correlation(double(w));
    });
}

}  // namespace ulm
