// The value -> colour table of a colour axis: level values ascending and
// one colour more than levels. colours[0] is the colour below the first
// level, colours[k] the colour from levels[k-1] up to levels[k], the last
// the colour above the last level.
#pragma once

#include <cstdint>
#include <vector>

#include "core/arrays/arrays.h"

struct ColorScale {
    std::vector<int32_t> colours;
    std::vector<double> levels;
    std::vector<double> boundaries;  // the axis ticks the levels were cut from

    // Runs per contour cell and per bar pixel: a binary search, no
    // allocation. colours[k], k the number of levels <= value.
    int32_t colorOf(double value) const { return colours[levelCount(value)]; }
    // The same for values that come in runs of near neighbours (a row of
    // pixels): the last value's interval is tried first, but only while such
    // tries pay, so values in no order cost no more than a search.
    struct Hint {
        size_t level = 0;
        bool trusted = false;
    };
    int32_t colorNear(double value, Hint& hint) const;
    // The number of levels <= value.
    size_t levelCount(double value) const;
    // The plain search the fast one must agree with.
    int32_t colorOfReference(double value) const;
};

// The colour at position p of a gradient (0 = first entry, size - 1 = last),
// mixing the two neighbours byte by byte. A neighbour that is fully
// transparent (0xff000000) takes the other's colour made transparent, so a
// colour fades out instead of passing through black.
int32_t gradientColorAt(const std::vector<int32_t>& gradient, double p);

// The scale over the boundaries (ascending tick values). Continuous cuts
// each interval into equal steps (about 1024 levels in all); the last level
// is raised a little so the top value keeps the top colour. below / above of
// -1 take the first / last gradient colour. An empty gradient takes the
// default one.
ColorScale buildColorScale(std::vector<double> boundaries, bool continuous, const std::vector<int32_t>& gradient,
                           int32_t belowColor, int32_t aboveColor);

// The 16 colours from deep blue through cyan and yellow to red.
const std::vector<int32_t>& defaultColorGradient();
