/*
 * Maps each pixel through the affine matrix and asks the canvas for the other colour at the
 * resulting position.
 */
#include "graphics/raster/fixed_point.h"
#include "graphics/paint/raster_brushes.h"

namespace ulm {

TransformedBrush::TransformedBrush(const BrushCanvas& canvas, uint32_t colour, int32_t m00, int32_t m01, int32_t m02,
                                   int32_t m10, int32_t m11, int32_t m12)
    : canvas_(canvas), colour_(colour), m00_(m00), m01_(m01), m02_(m02), m10_(m10), m11_(m11), m12_(m12) {}

int32_t TransformedBrush::getColor(int x, int y) {
    // The shift rounds down, also below zero: with m00 2048 alone, x = -1 reads -1, not 0.
    int64_t u = (int64_t(m00_) * x + int64_t(m01_) * y + m02_) >> 12;
    int64_t v = (int64_t(m10_) * x + int64_t(m11_) * y + m12_) >> 12;
    return int32_t(canvas_.colorAt(colour_, clampToInt(u), clampToInt(v)));
}

}  // namespace ulm
