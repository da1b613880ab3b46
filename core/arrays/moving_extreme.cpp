// Moving maximum and minimum with a monotonic queue: each position enters and
// leaves the queue once, so the cost per position does not grow with w.
#include <cmath>
#include <vector>

#include "core/arrays/arrays.h"
#include "core/arrays/moving_window.h"

namespace ulm {

namespace {

// The queue holds positions whose values strictly decrease in the order
// "better" (for the maximum: larger first); the front is the window's best.
template <typename Better>
void movingExtreme(const double* v, size_t m, size_t w, double* out, Better better) {
    std::vector<size_t> queue(m);
    size_t head = 0, tail = 0;
    for (size_t p = 0; p < m; ++p) {
        if (!std::isnan(v[p])) {
            while (tail > head && !better(v[queue[tail - 1]], v[p])) --tail;
            queue[tail++] = p;
        }
        while (head < tail && queue[head] + w <= p) ++head;
        if (p + 1 < w)
            out[p] = NoValue;
        else
            out[p] = head < tail ? v[queue[head]] : NAN;
    }
}

}  // namespace

void movingMax(const double* v, size_t m, size_t w, double* out) {
    movingExtreme(v, m, w, out, [](double a, double b) { return a > b; });
}

void movingMin(const double* v, size_t m, size_t w, double* out) {
    movingExtreme(v, m, w, out, [](double a, double b) { return a < b; });
}

}  // namespace ulm
