/*
 * Decides the signs of two determinants over int32 points without rounding errors. Orientation
 * fits in 128-bit integers. The in-circle test first tries doubles and returns when the result
 * clears the error bound; otherwise it recomputes the determinant from 128-bit factors, whose
 * products are formed by multiply and summed in Int256.
 */
#include "xy/contour/exact_predicates.h"

#include <cmath>
#include <initializer_list>

namespace ulm {

namespace {

using i128 = __int128;
using u128 = unsigned __int128;

// A 256-bit two's-complement integer: the in-circle determinant of int32
// points needs about 135 bits.
struct Int256 {
    u128 lo = 0, hi = 0;

    void add(const Int256& o) {
        const u128 sum = lo + o.lo;
        // An unsigned sum smaller than one of its operands has wrapped, which is the carry into
        // the upper half.
        hi += o.hi + (sum < lo ? 1 : 0);
        lo = sum;
    }
    void negate() {
        lo = ~lo;
        hi = ~hi;
        // Adding one through add carries across the halves: for 0 the inverted lo wraps back to 0
        // and the carry clears hi too.
        add(Int256{1, 0});
    }
    int sign() const {
        if (i128(hi) < 0) return -1;
        return (hi | lo) ? 1 : 0;
    }
};

Int256 multiply(i128 a, i128 b) {
    const bool negative = (a < 0) != (b < 0);
    const u128 ua = a < 0 ? u128(-a) : u128(a), ub = b < 0 ? u128(-b) : u128(b);
    const u128 mask = ~uint64_t(0);
    const u128 al = ua & mask, ah = ua >> 64, bl = ub & mask, bh = ub >> 64;
    Int256 r{al * bl, ah * bh};
    // Each cross product weighs 2^64, so it straddles the halves: its low 64 bits go to the top of
    // lo, the rest to hi.
    for (const u128 cross : {al * bh, ah * bl}) r.add(Int256{cross << 64, cross >> 64});
    if (negative) r.negate();
    return r;
}

}  // namespace

int orientation(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx, int32_t cy) {
    // A difference of two int32 values can need 33 bits, so the product may exceed int64; one
    // factor is widened before multiplying.
    const i128 det = i128(int64_t(bx) - ax) * (int64_t(cy) - ay) -
                     i128(int64_t(by) - ay) * (int64_t(cx) - ax);
    return det > 0 ? 1 : det < 0 ? -1 : 0;
}

bool inCircle(int32_t ax, int32_t ay, int32_t bx, int32_t by, int32_t cx, int32_t cy,
              int32_t dx, int32_t dy) {
    // Translated to d: the 3 × 3 determinant of rows (x, y, x² + y²).
    const int64_t adx = int64_t(ax) - dx, ady = int64_t(ay) - dy;
    const int64_t bdx = int64_t(bx) - dx, bdy = int64_t(by) - dy;
    const int64_t cdx = int64_t(cx) - dx, cdy = int64_t(cy) - dy;

    // The differences are exact in doubles, so the rounded determinant is
    // within a known bound of the true one; only when it is closer to 0
    // than that do the wide integers decide.
    {
        const double ax_ = double(adx), ay_ = double(ady), bx_ = double(bdx), by_ = double(bdy),
                     cx_ = double(cdx), cy_ = double(cdy);
        const double al = ax_ * ax_ + ay_ * ay_, bl = bx_ * bx_ + by_ * by_,
                     cl = cx_ * cx_ + cy_ * cy_;
        const double bxcy = bx_ * cy_, cxby = cx_ * by_, cxay = cx_ * ay_, axcy = ax_ * cy_,
                     axby = ax_ * by_, bxay = bx_ * ay_;
        const double det = al * (bxcy - cxby) + bl * (cxay - axcy) + cl * (axby - bxay);
        const double permanent = (std::fabs(bxcy) + std::fabs(cxby)) * al +
                                 (std::fabs(cxay) + std::fabs(axcy)) * bl +
                                 (std::fabs(axby) + std::fabs(bxay)) * cl;
        constexpr double kEpsilon = 1.1102230246251565e-16;  // 2^-53
        constexpr double kBound = (10 + 96 * kEpsilon) * kEpsilon;
        // Both tests are strict, so an exact tie falls through. For (0,0), (2,0), (2,2) and d =
        // (0,2), det is 16 - 32 + 16 = 0 with permanent 64, and the integers then answer false.
        if (det > kBound * permanent) return true;
        if (-det > kBound * permanent) return false;
    }

    const i128 alift = i128(adx) * adx + i128(ady) * ady;
    const i128 blift = i128(bdx) * bdx + i128(bdy) * bdy;
    const i128 clift = i128(cdx) * cdx + i128(cdy) * cdy;
    const i128 bc = i128(bdx) * cdy - i128(bdy) * cdx;
    const i128 ca = i128(cdx) * ady - i128(cdy) * adx;
    const i128 ab = i128(adx) * bdy - i128(ady) * bdx;
    Int256 det = multiply(alift, bc);
    det.add(multiply(blift, ca));
    det.add(multiply(clift, ab));
    return det.sign() > 0;
}

}  // namespace ulm
