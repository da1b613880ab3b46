#include "graphics/raster/bresenham_rows.h"

#include <algorithm>
#include <cstdint>

namespace ulm {

BresenhamRows::Quotient BresenhamRows::divide(I128 n, int64_t d) {
    if (n >= INT64_MIN && n <= INT64_MAX) {  // the common case, without a wide division
        int64_t q = int64_t(n) / d, r = int64_t(n) % d;
        if (r < 0) r += d, q -= 1;
        return Quotient{q, r};
    }
    I128 q = n / d, r = n % d;
    if (r < 0) r += d, q -= 1;
    return Quotient{static_cast<int64_t>(q), static_cast<int64_t>(r)};
}

BresenhamRows::BresenhamRows(int x1, int y1, int x2, int y2, int y) {
    dx_ = std::llabs(int64_t(x2) - x1);
    dy_ = std::llabs(int64_t(y2) - y1);
    if (dy_ == 0) {
        kind_ = Kind::Level;
        lo_ = std::min(x1, x2);
        hi_ = std::max(x1, x2);
        return;
    }
    // Products of two coordinates reach 2^63: the starting quotient is
    // taken wide, the steps stay small.
    step_ = divide(2 * I128(dx_), 2 * dy_);
    if (dx_ < dy_) {
        // Steep: one pixel per row, traced from the upper end.
        kind_ = Kind::Steep;
        xs_ = y1 <= y2 ? x1 : x2;
        int64_t xe = y1 <= y2 ? x2 : x1;
        sx_ = xe >= xs_ ? 1 : -1;
        k_ = int64_t(y) - std::min(y1, y2);
        v_ = divide(2 * I128(k_) * dx_ + dy_, 2 * dy_);
    } else {
        // Shallow: traced from the left end; row offset k holds the x
        // offsets from ceil((2k - 1) dx / 2dy) to ceil((2k + 1) dx / 2dy) - 1.
        kind_ = Kind::Shallow;
        xs_ = x1 <= x2 ? x1 : x2;
        int64_t ys = x1 <= x2 ? y1 : y2, ye = x1 <= x2 ? y2 : y1;
        sy_ = ye >= ys ? 1 : -1;
        k_ = (int64_t(y) - ys) * sy_;
        v_ = divide((2 * I128(k_) - 1) * dx_, 2 * dy_);
    }
    update();
}

}  // namespace ulm
