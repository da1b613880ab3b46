// Scaling the picture: resize in place and clone onto another canvas, both
// through the separable resampler.
#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "graphics/align_offset.h"
#include "graphics/canvas/draw_area_impl.h"
#include "graphics/raster/fixed_point.h"
#include "graphics/canvas/plain_picture.h"
#include "graphics/transform/resample_filters.h"
#include "graphics/transform/resampler.h"

namespace {

// Finished words blended into a canvas through its pixel.
class CanvasSink : public ulm::ResampleSink {
public:
    // A word that is not Transparent is a plain colour, which pixel blends
    // straight into the store of a canvas (impl, when the target is one):
    // symbols stamped by the thousand take that path without a call per pixel.
    CanvasSink(DrawArea* target, DrawAreaImpl* impl) : target_(target), store_(impl ? &impl->store() : nullptr) {}
    void putRun(int x, int y, const uint32_t* words, int count) override {
        if (!store_) {
            for (int i = 0; i < count; ++i)
                if (words[i] >> 24 != 0xff) target_->pixel(x + i, y, int(words[i]));
            return;
        }
        // Clipped once per run; the rows a symbol covers next are fetched
        // ahead, as a scatter stamps its symbols all over the canvas.
        if (y < store_->clipTop() || y > store_->clipBottom()) return;
        const int from = std::max(x, store_->clipLeft()) - x;
        const int to = int(std::min<int64_t>(int64_t(x) + count - 1, store_->clipRight()) - x);
        if (from > to) return;
        if (y + kRowsAhead <= store_->clipBottom()) __builtin_prefetch(store_->row(y + kRowsAhead) + x + from, 1);
        for (int i = from; i <= to; ++i)
            if (words[i] >> 24 != 0xff) store_->blendPixel(x + i, y, words[i]);
    }

private:
    static constexpr int kRowsAhead = 4;
    DrawArea* target_;
    ulm::PixelStore* store_;
};

// Finished words stored into a new picture of Transparent pixels.
class BufferSink : public ulm::ResampleSink {
public:
    BufferSink(uint32_t* pixels, int width) : pixels_(pixels), width_(width) {}
    void putRun(int x, int y, const uint32_t* words, int count) override {
        std::copy(words, words + count, pixels_ + size_t(y) * size_t(width_) + size_t(x));
    }

private:
    uint32_t* pixels_;
    int width_;
};

}  // namespace

void DrawAreaImpl::resize(int w, int h, int filter, double blur) {
    const ulm::ResampleFilter* f = ulm::resampleFilter(filter);
    if (!f || !fitSize(w, h)) return;
    std::vector<uint32_t> next;
    try {
        if (w != store_.width() || h != store_.height()) next.assign(size_t(w) * size_t(h), kTransparent);
    } catch (const std::bad_alloc&) {
        return;
    }
    if (svgSink) svgSink->resize(w, h);
    if (w != store_.width() || h != store_.height()) {
        try {
            const ulm::PlainPicture picture(*this, false);
            BufferSink sink(next.data(), w);
            if (!ulm::resample({picture.words(), store_.width(), store_.height()}, 0, 0, w, h, w, h, *f, blur,
                               sink)) {
                return;
            }
        } catch (const std::bad_alloc&) {
            return;
        }
        store_.swapPicture(next, w, h);
        store_.resetCells();  // the new picture refers to no cell
    }
    store_.clipWhole();
}

void DrawAreaImpl::clone(DrawArea* target, int x, int y, int alignment, int newWidth,
                         int newHeight, int filter, double blur) {
    const ulm::ResampleFilter* f = ulm::resampleFilter(filter);
    if (!f || !target) return;
    if (newWidth < 0) newWidth = store_.width();
    if (newHeight < 0) newHeight = store_.height();
    const int64_t x0 = int64_t(x) - ulm::alignOffsetX(newWidth, alignment);
    const int64_t y0 = int64_t(y) - ulm::alignOffsetY(newHeight, alignment);
    auto* targetImpl = dynamic_cast<DrawAreaImpl*>(target);
    try {
        const ulm::PlainPicture picture(*this, target == this);
        CanvasSink sink(target, targetImpl);
        ulm::resample({picture.words(), store_.width(), store_.height()}, x0, y0, newWidth, newHeight,
                      target->getWidth(), target->getHeight(), *f, blur, sink);
    } catch (const std::bad_alloc&) {
        return;
    }
    if (targetImpl && targetImpl->svgSink) {
        std::unique_ptr<DrawSVG> spare;
        targetImpl->svgSink->merge(placementRecord(spare), ulm::clampToInt(x0), ulm::clampToInt(y0),
                                   newWidth, newHeight, 0);
    }
}
