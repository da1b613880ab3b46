// The pixels of a whole-pixel line edge, one run per row from top to
// bottom: the same pixels as the incremental Bresenham trace (whose ties
// step), found in closed form at the first row wanted and then stepped, so
// that a shape keeps a few words per edge instead of a run per row.
#pragma once

#include <cstdint>
#include <cstdlib>

namespace ulm {

class BresenhamRows {
public:
    // The line between two pixels; the walk starts at row y, which lies in
    // [min(y1, y2), max(y1, y2)].
    BresenhamRows(int x1, int y1, int x2, int y2, int y);

    int lo() const { return lo_; }
    int hi() const { return hi_; }
    // Moves to the next row down.
    void next();
    // Calls f(lo, hi) for this row and the count - 1 below it, and stays
    // on the last: the state stays in registers along a long edge.
    template <typename F>
    void walk(int count, F f);

private:
    using I128 = __int128;

    // floor(n / d) and n mod d, for d > 0.
    struct Quotient {
        int64_t q, r;
    };
    static Quotient divide(I128 n, int64_t d);
    void stepBy(Quotient& v, int dir) const;
    void update();

    enum class Kind : uint8_t { Level, Steep, Shallow };
    Kind kind_;
    int lo_ = 0, hi_ = 0;
    int64_t xs_ = 0;      // steep: upper end; shallow: left end
    int sx_ = 1, sy_ = 1;  // steep: x direction; shallow: y direction from the left end
    int64_t dx_ = 0, dy_ = 0, k_ = 0;
    // Steep: n = floor((2 j dx + dy) / 2dy) at row offset j. Shallow: the
    // quotient of (2k - 1) dx by 2dy at row offset k from the left end.
    Quotient v_{0, 0};
    Quotient step_{0, 0};  // of 2dx by 2dy
};

inline void BresenhamRows::stepBy(Quotient& v, int dir) const {
    const int64_t d = 2 * dy_;
    if (dir > 0) {
        v.q += step_.q;
        v.r += step_.r;
        if (v.r >= d) v.r -= d, v.q += 1;
    } else {
        v.q -= step_.q;
        v.r -= step_.r;
        if (v.r < 0) v.r += d, v.q -= 1;
    }
}

inline void BresenhamRows::update() {
    if (kind_ == Kind::Steep) {
        lo_ = hi_ = static_cast<int>(xs_ + sx_ * v_.q);
        return;
    }
    Quotient upper = v_;
    stepBy(upper, 1);
    int64_t first = k_ == 0 ? 0 : v_.q + (v_.r != 0);
    int64_t last = k_ == dy_ ? dx_ : upper.q + (upper.r != 0) - 1;
    lo_ = static_cast<int>(xs_ + first);
    hi_ = static_cast<int>(xs_ + last);
}

inline void BresenhamRows::next() {
    switch (kind_) {
    case Kind::Level:
        return;
    case Kind::Steep:
        ++k_;
        stepBy(v_, 1);
        break;
    case Kind::Shallow:
        k_ += sy_;
        stepBy(v_, sy_);
        break;
    }
    update();
}

template <typename F>
inline void BresenhamRows::walk(int count, F f) {
    if (kind_ == Kind::Level) {
        for (int i = 0; i < count; ++i) f(lo_, hi_);
        return;
    }
    const int64_t d = 2 * dy_;
    int64_t q = v_.q, r = v_.r, k = k_;
    if (kind_ == Kind::Steep) {
        const int64_t xs = xs_, sx = sx_, stepR = step_.r;  // 2dx < 2dy: no whole step
        for (int i = 0;; ++i) {
            const int x = static_cast<int>(xs + sx * q);
            f(x, x);
            if (i + 1 == count) break;
            r += stepR;
            if (r >= d) r -= d, q += 1;
            ++k;
        }
    } else {
        for (int i = 0;; ++i) {
            f(lo_, hi_);
            if (i + 1 == count) break;
            next();
        }
        return;
    }
    v_ = Quotient{q, r};
    k_ = k;
    lo_ = hi_ = static_cast<int>(xs_ + sx_ * q);
}

}  // namespace ulm
