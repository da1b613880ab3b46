/*
 * Scales a picture in two passes per output row. The horizontal taps are worked out once for the
 * visible columns; each output row then gets its vertical taps, folds the source rows they name
 * into one row of channel sums, and weights that row sideways into finished words for the sink.
 * Equal neighbours bypass the sums, so flat areas keep their exact colour. The source needs at
 * least one pixel each way, because the scales divide by its size.
 */
#include "graphics/transform/resampler.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "graphics/transform/resample_filters.h"

namespace ulm {
namespace {

constexpr uint32_t kTransparent = 0xff000000u;

// The taps of one output column or row: source indices first .. first +
// count - 1 with weights already divided by their sum. A window without
// usable weights takes the nearest source index alone.
struct Taps {
    int64_t first = 0;
    int count = 0;
    // An offset rather than a pointer, because the store may move as later taps are appended.
    size_t weights = 0;  // offset into the weight store
};

// The triangle filter with centre 1.5 and widen 2 gives indices 0 to 3 with weights 0.25, 0.75,
// 0.75, 0.25, stored as 0.125, 0.375, 0.375, 0.125.
Taps makeTaps(const ResampleFilter& f, double centre, double widen, int64_t size,
              std::vector<double>& store) {
    Taps t;
    // Taps beyond the picture's edge are dropped, and the division by the sum makes up for them.
    const int64_t lo = std::max<int64_t>(int64_t(std::ceil(centre - f.support * widen)), 0);
    const int64_t hi =
        std::min<int64_t>(int64_t(std::floor(centre + f.support * widen)), size - 1);
    t.weights = store.size();
    double sum = 0;
    for (int64_t i = lo; i <= hi; ++i) {
        const double w = f.kernel((centre - double(i)) / widen);
        store.push_back(w);
        sum += w;
    }
    if (hi >= lo && sum > 0) {
        t.first = lo;
        t.count = int(hi - lo + 1);
        for (int i = 0; i < t.count; ++i) store[t.weights + size_t(i)] /= sum;
        return t;
    }
    // Never divide by a sum of zero or below.
    store.resize(t.weights);
    // With the box filter and 2 pixels enlarged to 8, column 7 is centred on 1.75; its window
    // starts at 2, past the end, so index 1 is taken.
    t.first = std::clamp<int64_t>(int64_t(std::floor(centre + 0.5)), 0, size - 1);
    t.count = 1;
    store.push_back(1.0);
    return t;
}

// Clamped before the conversion, since negative kernel weights can push an average outside 0 to
// 255.
uint32_t byteOf(double v) { return uint32_t(std::clamp(std::floor(v + 0.5), 0.0, 255.0)); }

// The horizontal and vertical widening for a scale: the blur, stretched
// by the shrink factor when shrinking so that every source pixel counts.
double widening(double scale, double blur) { return scale < 1 ? blur / scale : blur; }

}  // namespace

bool resample(const ResampleSource& src, int64_t x0, int64_t y0, int64_t w, int64_t h,
              int targetWidth, int targetHeight, const ResampleFilter& f, double blur,
              ResampleSink& sink) {
    if (w < 0) w = src.width;
    if (h < 0) h = src.height;
    const int64_t rowBegin = std::max<int64_t>(-y0, 0), rowEnd = std::min<int64_t>(h, targetHeight - y0);
    // Rows and columns count inside the rectangle: x0 = -5, w = 20 and targetWidth = 10 give
    // columns 5 to 14, drawn from target x 0.
    const int64_t colBegin = std::max<int64_t>(-x0, 0), colEnd = std::min<int64_t>(w, targetWidth - x0);
    if (rowBegin >= rowEnd || colBegin >= colEnd) return true;
    const int runLength = int(colEnd - colBegin);

    // Compares the unclipped size, so a partly visible copy still skips the filter, blur included.
    if (w == src.width && h == src.height) {
        for (int64_t r = rowBegin; r < rowEnd; ++r) {
            sink.putRun(int(x0 + colBegin), int(y0 + r),
                        src.pixels + size_t(r) * size_t(src.width) + size_t(colBegin), runLength);
        }
        return true;
    }

    blur = usableBlur(blur, f);
    const double scaleX = double(w) / src.width, scaleY = double(h) / src.height;
    const double bx = widening(scaleX, blur), by = widening(scaleY, blur);
    try {
        std::vector<double> columnWeights, rowWeights;
        std::vector<Taps> columns(static_cast<size_t>(runLength));
        int64_t needLo = src.width, needHi = -1;
        for (int64_t c = colBegin; c < colEnd; ++c) {
            Taps& t = columns[size_t(c - colBegin)];
            // Output column c is centred on c / scaleX without a half-pixel shift: doubling the
            // width puts column 3 at 1.5.
            t = makeTaps(f, double(c) / scaleX, bx, src.width, columnWeights);
            needLo = std::min(needLo, t.first);
            needHi = std::max(needHi, t.first + t.count - 1);
        }
        const size_t needed = size_t(needHi - needLo + 1);
        // The column-filtered row: four channels per source column.
        std::vector<double> ct(needed), cr(needed), cg(needed), cb(needed);
        std::vector<uint8_t> flat(needed);
        std::vector<uint32_t> out(static_cast<size_t>(runLength));
        for (int64_t r = rowBegin; r < rowEnd; ++r) {
            // Each row's weights start afresh at offset 0 and reuse the memory.
            rowWeights.clear();
            const Taps rt = makeTaps(f, double(r) / scaleY, by, src.height, rowWeights);
            const uint32_t* first = src.pixels + size_t(rt.first) * size_t(src.width);
            std::fill(ct.begin(), ct.end(), 0.0);
            std::fill(cr.begin(), cr.end(), 0.0);
            std::fill(cg.begin(), cg.end(), 0.0);
            std::fill(cb.begin(), cb.end(), 0.0);
            std::fill(flat.begin(), flat.end(), uint8_t(1));
            for (int i = 0; i < rt.count; ++i) {
                const double wgt = rowWeights[rt.weights + size_t(i)];
                const uint32_t* p = first + size_t(i) * size_t(src.width) + needLo;
                const uint32_t* top = first + needLo;
                for (size_t j = 0; j < needed; ++j) {
                    const uint32_t v = p[j];
                    flat[j] &= uint8_t(v == top[j]);
                    ct[j] += wgt * double(v >> 24);
                    cr[j] += wgt * double((v >> 16) & 0xff);
                    cg[j] += wgt * double((v >> 8) & 0xff);
                    cb[j] += wgt * double(v & 0xff);
                }
            }
            // A column of equal words keeps them exactly.
            for (size_t j = 0; j < needed; ++j) {
                // Weights that sum to 1 only up to rounding could leave tiny differences;
                // restoring the integers lets the exact comparison of neighbouring columns below
                // succeed.
                if (!flat[j]) continue;
                const uint32_t v = first[needLo + int64_t(j)];
                ct[j] = double(v >> 24);
                cr[j] = double((v >> 16) & 0xff);
                cg[j] = double((v >> 8) & 0xff);
                cb[j] = double(v & 0xff);
            }
            for (int c = 0; c < runLength; ++c) {
                const Taps& t = columns[size_t(c)];
                const size_t j0 = size_t(t.first - needLo);
                const double* wgt = columnWeights.data() + t.weights;
                // A single tap skips the loop and so counts as equal too.
                bool same = true;
                for (int i = 1; i < t.count && same; ++i) {
                    const size_t j = j0 + size_t(i);
                    same = ct[j] == ct[j0] && cr[j] == cr[j0] && cg[j] == cg[j0] && cb[j] == cb[j0];
                }
                double vt = ct[j0], vr = cr[j0], vg = cg[j0], vb = cb[j0];
                if (!same) {
                    vt = vr = vg = vb = 0;
                    for (int i = 0; i < t.count; ++i) {
                        const size_t j = j0 + size_t(i);
                        vt += wgt[i] * ct[j];
                        vr += wgt[i] * cr[j];
                        vg += wgt[i] * cg[j];
                        vb += wgt[i] * cb[j];
                    }
                }
                // The top byte is transparency, so 255 means clear and the colour is dropped.
                const uint32_t alpha = byteOf(vt);
                out[size_t(c)] = alpha == 255 ? kTransparent
                                              : alpha << 24 | byteOf(vr) << 16 | byteOf(vg) << 8 |
                                                    byteOf(vb);
            }
            sink.putRun(int(x0 + colBegin), int(y0 + r), out.data(), runLength);
        }
    } catch (const std::bad_alloc&) {
        // Row weights can still grow inside the loop, so earlier rows may already have reached the
        // sink.
        return false;
    }
    return true;
}

}  // namespace ulm
