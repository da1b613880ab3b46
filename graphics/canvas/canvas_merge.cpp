// Laying pixels from elsewhere over the canvas: another canvas (merge) or a
// caller's block of pixel words (putPixels), optionally made more
// transparent by a common amount.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include "graphics/align_offset.h"
#include "graphics/canvas/draw_area_impl.h"
#include "graphics/raster/fixed_point.h"
#include "graphics/canvas/plain_picture.h"

namespace {

// Raises the transparency byte s to 255 - (255 - s)(255 - q) / 255.
uint32_t moreTransparent(uint32_t p, int q) {
    const uint32_t s = p >> 24;
    const uint32_t t = 255 - (255 - s) * uint32_t(255 - q) / 255;
    return t << 24 | (p & 0x00ffffffu);
}

// The part of a w x h block placed at (x0, y0) that lies inside the clip:
// block columns [u0, u1) and rows [v0, v1).
struct BlockRange {
    int64_t u0, u1, v0, v1;
    bool empty() const { return u0 >= u1 || v0 >= v1; }
};

}  // namespace

void DrawAreaImpl::merge(DrawArea* source, int x, int y, int alignment, int transparency) {
    if (!source || transparency > 254) return;
    const int sw = source->getWidth(), sh = source->getHeight();
    const int64_t x0 = int64_t(x) - ulm::alignOffsetX(sw, alignment);
    const int64_t y0 = int64_t(y) - ulm::alignOffsetY(sh, alignment);
    auto* src = dynamic_cast<DrawAreaImpl*>(source);
    if (svgSink) {
        std::unique_ptr<DrawSVG> spare;
        svgSink->merge(src ? src->placementRecord(spare) : nullptr, ulm::clampToInt(x0),
                       ulm::clampToInt(y0), sw, sh, transparency);
    }
    const BlockRange range{std::max<int64_t>(store_.clipLeft() - x0, 0),
                           std::min<int64_t>(int64_t(store_.clipRight()) - x0 + 1, sw),
                           std::max<int64_t>(store_.clipTop() - y0, 0),
                           std::min<int64_t>(int64_t(store_.clipBottom()) - y0 + 1, sh)};
    if (range.empty()) return;
    if (!src) source->flattenAntiAlias();
    // Another canvas is read in place, its cells as their colours; merging a
    // canvas into itself reads a copy.
    std::optional<ulm::PlainPicture> picture;
    if (src == this) picture.emplace(*src, true);
    const ulm::PixelStore* in = src && src != this ? &src->store() : nullptr;
    auto sourceWord = [&](int64_t u, int64_t v) {
        if (picture) return picture->at(u, v);
        if (!in) return uint32_t(source->getPixel(int(u), int(v)));
        const uint32_t w = in->row(int(v))[u];
        return isCellWord(w) ? in->cellColor(w) : w;
    };
    for (int64_t v = range.v0; v < range.v1; ++v) {
        const int py = int(y0 + v);
        uint32_t* out = store_.row(py);
        if (in && transparency == 0 && store_.cellsInUse() == 0) {
            // The usual page of charts: no cell under the row and nothing to
            // add. Opaque words are copied first, in a loop the compiler
            // vectorises; translucent words and cells, if any, after.
            uint32_t* to = out + (x0 + range.u0);
            const uint32_t* from = in->row(int(v)) + range.u0;
            const int64_t n = range.u1 - range.u0;
            bool more = false;
            for (int64_t i = 0; i < n; ++i) {
                const uint32_t p = from[i];
                to[i] = p < 0x01000000u ? p : to[i];
                more |= (p >= 0x01000000u && p < 0xff000000u) || p >= kCellWord;
            }
            if (!more) continue;
            for (int64_t i = 0; i < n; ++i) {
                uint32_t p = from[i];
                if (p < 0x01000000u || (p >= 0xff000000u && p < kCellWord)) continue;
                if (p >= kCellWord) p = in->cellColor(p);
                if (p < 0x01000000u) to[i] = p;
                else if (p < 0xff000000u) to[i] = ulm::blendColor(to[i], p);
            }
            continue;
        }
        for (int64_t u = range.u0; u < range.u1; ++u) {
            uint32_t p = sourceWord(u, v);
            if (transparency > 0) p = moreTransparent(p, transparency);
            if (p >> 24 == 0xff) continue;
            const int px = int(x0 + u);
            uint32_t& d = out[px];
            if (p < 0x01000000u) {
                if (isCellWord(d)) store_.freeCell(d);
                d = p;
                continue;
            }
            const uint32_t under = isCellWord(d) ? store_.resolveCell(d) : d;
            d = blendOver(under, p, px, py);
        }
    }
}

void DrawAreaImpl::putPixelsBody(IntArray block, int w, int x, int y, int transparency) {
    if (w < 1 || block.len < w || transparency > 254) return;
    const int64_t rows = block.len / w;
    const BlockRange range{std::max<int64_t>(int64_t(store_.clipLeft()) - x, 0),
                           std::min<int64_t>(int64_t(store_.clipRight()) - x + 1, w),
                           std::max<int64_t>(int64_t(store_.clipTop()) - y, 0),
                           std::min<int64_t>(int64_t(store_.clipBottom()) - y + 1, rows)};
    if (range.empty()) return;
    for (int64_t v = range.v0; v < range.v1; ++v) {
        uint32_t* out = store_.row(int(y + v));
        const int32_t* in = block.data + size_t(v) * size_t(w);
        for (int64_t u = range.u0; u < range.u1; ++u) {
            uint32_t p = uint32_t(in[u]);
            if (transparency > 0) p = moreTransparent(p, transparency);
            if (p >> 24 == 0xff) continue;  // Transparent and every special word
            uint32_t& d = out[x + u];
            if (p < 0x01000000u) {
                if (isCellWord(d)) store_.freeCell(d);
                d = p;
                continue;
            }
            const uint32_t under = isCellWord(d) ? store_.resolveCell(d) : d;
            d = under >> 24 == 0xff ? p : ulm::overColor(p, under);
        }
    }
}

void DrawAreaImpl::putPixels(IntArray block, int w, int x, int y) {
    if (w < 1 || block.len < w) return;
    putPixelsBody(block, w, x, y, 0);
    if (svgSink) svgSink->putPixels(block, w, x, y);
}
