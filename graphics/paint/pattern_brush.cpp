/*
 * Tiles the plane with its own copy of a pixel block, reducing each position modulo the tile size.
 */
#include "graphics/paint/raster_brushes.h"

namespace ulm {

PatternBrush::PatternBrush(const uint32_t* pixels, int32_t width, int32_t height, int32_t originX, int32_t originY)
    : originX_(originX), originY_(originY) {
    if (!pixels || width < 1 || width > 65535 || height < 1 || height > 65535) return;
    pixels_.assign(pixels, pixels + size_t(width) * size_t(height));
    width_ = width;
    height_ = height;
}

int32_t PatternBrush::getColor(int x, int y) {
    // A refused size leaves width_ and height_ at 0, so this return also keeps the remainders
    // below from dividing by zero.
    if (pixels_.empty()) return int32_t(0xff000000u);
    // The tile repeats in every direction, also left of and above the origin.
    int64_t col = (int64_t(x) - originX_) % width_;
    int64_t row = (int64_t(y) - originY_) % height_;
    if (col < 0) col += width_;
    if (row < 0) row += height_;
    return int32_t(pixels_[size_t(row) * size_t(width_) + size_t(col)]);
}

}  // namespace ulm
