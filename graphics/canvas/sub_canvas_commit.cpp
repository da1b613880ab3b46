// Committing a sub-canvas at an angle other than a right one: every parent
// pixel of the turned picture's bounding box samples the sub-canvas
// bilinearly and blends the sample through the parent's pixel.
#include <algorithm>
#include <cmath>

#include "graphics/canvas/sub_draw_area.h"

void SubDrawArea::commitAtAngle(int x, int y, double angle, double originX, double originY) {
    const double t = angle * M_PI / 180;
    const double s = std::sin(t), k = std::cos(t);
    const DrawArea::ClipRect clip = parent_->getClipRect();
    // The bounding box, limited to the parent's clip: the parent ignores
    // writes outside it anyway.
    const int64_t right = std::min<int64_t>(
        clip.right, x + int64_t(std::ceil(std::fabs(k * store().width()) + std::fabs(s * store().height()))));
    const int64_t bottom = std::min<int64_t>(
        clip.bottom, y + int64_t(std::ceil(std::fabs(s * store().width()) + std::fabs(k * store().height()))));
    const int64_t left = std::max<int64_t>(x, clip.left), top = std::max<int64_t>(y, clip.top);
    for (int64_t i = top; i <= bottom; ++i) {
        const double di = double(i) - originY;
        for (int64_t j = left; j <= right; ++j) {
            const double dj = double(j) - originX;
            const uint32_t sample = bilinearSample(k * dj - s * di, s * dj + k * di);
            if (sample != kTransparent) parent_->pixel(int(j), int(i), int(sample));
        }
    }
}
