// The transform engine: a new picture of the clip rectangle sampled from the
// old one through an inverse map, then stored in place of the old pixels.
#include "graphics/transform/transform_engine.h"

#include <new>
#include <vector>

#include "graphics/canvas/draw_area_impl.h"
#include "graphics/transform/resample_filters.h"

void DrawAreaImpl::applyTransform(ulm::XYTransform& map, int bgColor, int filter, double blur) {
    const ulm::ResampleFilter* f = ulm::resampleFilter(filter);
    if (!f || store_.clipLeft() > store_.clipRight() || store_.clipTop() > store_.clipBottom()) return;
    blur = ulm::usableBlur(blur, *f);
    const int w = store_.clipRight() - store_.clipLeft() + 1, h = store_.clipBottom() - store_.clipTop() + 1;
    std::vector<uint32_t> next;
    try {
        next.resize(size_t(w) * size_t(h));
    } catch (const std::bad_alloc&) {
        return;
    }
    // The new picture holds no cells, so the old ones go; pixels outside
    // the clip keep their colours.
    flattenAntiAlias();
    const double maxX = store_.width() - 1, maxY = store_.height() - 1;
    uint32_t* out = next.data();
    for (int y = store_.clipTop(); y <= store_.clipBottom(); ++y) {
        for (int x = store_.clipLeft(); x <= store_.clipRight(); ++x, ++out) {
            double sx = -1, sy = -1, kx = 1, ky = 1;
            map.map(x, y, sx, sy, kx, ky);
            if (sx >= 0 && sx <= maxX && sy >= 0 && sy <= maxY) {
                *out = filteredSample(*f, sx, sy, kx * blur, ky * blur);
            } else {
                *out = storableWord(uint32_t(bgColor), x, y);
            }
        }
    }
    if (w == store_.width() && h == store_.height()) {
        store_.swapPicture(next, w, h);
        return;
    }
    for (int y = 0; y < h; ++y) {
        std::copy(next.data() + size_t(y) * w, next.data() + size_t(y + 1) * w,
                  store_.row(store_.clipTop() + y) + store_.clipLeft());
    }
}
