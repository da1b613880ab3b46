// The separable resampler: draws a picture scaled into a rectangle of a
// target, filtering first down the columns and then along the row. Behind
// resize and clone.
#pragma once

#include <cstdint>

namespace ulm {

struct ResampleFilter;

// Where the finished pixels go: runs of words of one target row, already
// clipped to the target.
class ResampleSink {
public:
    virtual ~ResampleSink() = default;
    virtual void putRun(int x, int y, const uint32_t* words, int count) = 0;
};

struct ResampleSource {
    const uint32_t* pixels;  // plain colour words (no cell references)
    int width, height;
};

// Draws the source into the rectangle (x0, y0, w, h) of a target of
// targetWidth x targetHeight; w or h below 0 stand for the source's size.
// At the source's own size the words are handed over as they are;
// filtered words whose transparency rounds to 255 come out as Transparent
// (0xff000000). False when the memory for the weights cannot be had.
bool resample(const ResampleSource& source, int64_t x0, int64_t y0, int64_t w, int64_t h,
              int targetWidth, int targetHeight, const ResampleFilter& filter, double blur,
              ResampleSink& sink);

}  // namespace ulm
