// Scattered chart data (often from a site's own users) through the
// triangulation, its grid filling, the contour tracer and the resamplers:
// any points must end, without a crash or a write outside the grid.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/arrays/arrays.h"
#include "xy/contour/contour_tracer.h"
#include "xy/contour/grid_resample.h"
#include "xy/contour/triangulation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    const uint8_t flags = data[0];
    const bool smooth = flags & 1;
    // Small coordinates put many points on one line or circle.
    const int shift = (flags >> 1) & 0x1f;
    std::vector<int32_t> xs, ys;
    std::vector<double> zs;
    for (size_t at = 1; at + 9 <= size && xs.size() < 4000; at += 9) {
        int32_t x, y;
        std::memcpy(&x, data + at, 4);
        std::memcpy(&y, data + at + 4, 4);
        xs.push_back(shift < 31 ? x >> shift : x);
        ys.push_back(shift < 31 ? y >> shift : y);
        zs.push_back(data[at + 8] == 255 ? NoValue : double(data[at + 8]));
    }
    const int32_t n = int32_t(xs.size());

    constexpr int kColumns = 40, kRows = 30;
    std::vector<double> grid(kColumns * kRows, NoValue);
    ulm::Triangulation* t =
        ulm::Triangulation::create(IntArray(xs.data(), n), IntArray(ys.data(), n), DoubleArray(zs.data(), n));
    t->fillGrid(DoubleArray(grid.data(), int32_t(grid.size())), kColumns, 1 + (flags >> 6), smooth);
    t->destroy();

    ulm::ContourTracer tracer(DoubleArray(grid.data(), int32_t(grid.size())), kColumns);
    for (int mode = -1; mode <= 1; ++mode) tracer.trace(double(flags), 0, mode);

    // The same numbers as a data grid of up to 8 columns.
    const int32_t columns = n < 8 ? n : 8, rows = columns ? n / columns : 0;
    if (rows > 0) {
        std::vector<double> out(kColumns * kRows, NoValue);
        const auto resample = smooth ? ulm::resampleGridSmooth : ulm::resampleGridLinear;
        resample(IntArray(xs.data(), columns), IntArray(ys.data(), rows),
                 DoubleArray(zs.data(), columns * rows), DoubleArray(out.data(), int32_t(out.size())),
                 kColumns, 1 + (flags >> 6));
    }
    return 0;
}
