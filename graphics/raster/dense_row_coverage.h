// The antialiased coverage of a row crossed by far more edges than it has
// pixels (a hostile polygon of a million vertices): pairing the crossings
// in x order would cost a sort and a fringe per pair for pixels that are
// noise anyway. Each pixel is split into 16 sub-columns, each crossing flips
// the even-odd parity from the first sub-column centre right of it, and a
// pixel's coverage is the share of its sub-columns inside. A row costs its
// crossings plus its width.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "graphics/raster/line_raster.h"

namespace ulm {

class DenseRowCoverage {
public:
    static constexpr int kSubColumns = 16;

    // left..right: the clip columns, left <= right.
    // Nothing is allocated until a row needs it: most shapes have none.
    DenseRowCoverage(int left, int right) : left_(left), right_(right) {}

    // The row's flips by plain pointer, for a loop over many crossings: a
    // byte store through the vector would make every add reload it.
    class Flips {
    public:
        // Pixel i spans [i - 0.5, i + 0.5).
        void add(double x) const {
            const double s = (x - origin_) * kSubColumns + 0.5;
            size_t j = !(s > 0) ? 0 : s >= last_ ? lastIndex_ : size_t(s);
            bits_[j] ^= 1;
        }

    private:
        friend class DenseRowCoverage;
        Flips(uint8_t* bits, double origin, size_t lastIndex)
            : bits_(bits), origin_(origin), last_(double(lastIndex)), lastIndex_(lastIndex) {}
        uint8_t* bits_;
        double origin_, last_;
        size_t lastIndex_;
    };

    Flips flips() {
        if (flips_.empty()) flips_.resize(size_t(int64_t(right_) - left_ + 1) * kSubColumns + 1);
        return Flips(flips_.data(), left_ - 0.5, flips_.size() - 1);
    }

    void add(double x) { flips().add(x); }

    // Paints the row and empties it.
    template <typename Target>
    void paint(Target& t, int y, uint32_t color) {
        if (flips_.empty()) return;
        int parity = 0, runStart = 0;
        bool inRun = false;
        const int width = right_ - left_ + 1;
        for (int i = 0; i < width; ++i) {
            int inside = 0;
            for (int s = 0; s < kSubColumns; ++s) {
                parity ^= flips_[size_t(i) * kSubColumns + s];
                flips_[size_t(i) * kSubColumns + s] = 0;
                inside += parity;
            }
            const bool full = inside == kSubColumns;
            if (full && !inRun) runStart = i, inRun = true;
            if (!full && inRun) hlineRun(t, left_ + runStart, left_ + i - 1, y, color), inRun = false;
            if (!full && inside > 0) t.plotCoverage(left_ + i, y, color, double(inside) / kSubColumns);
        }
        if (inRun) hlineRun(t, left_ + runStart, right_, y, color);
        flips_.back() = 0;
    }

private:
    int left_, right_;
    std::vector<uint8_t> flips_;  // the last one lies right of the clip
};

}  // namespace ulm
