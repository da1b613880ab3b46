// Seed fills on the stored pixel words, 4-connected, inside the clip
// rectangle. The area is traversed run by run with an explicit stack, and a
// visited record of its own decides membership: a painted value may equal
// the seed's word (a dynamic colour, a translucent composite), so the
// pixels themselves cannot tell what was painted.
#include <cstdint>
#include <new>
#include <vector>

#include "graphics/canvas/draw_area_impl.h"

namespace {

class VisitedRecord {
public:
    VisitedRecord(int left, int top, int w, int h)
        : left_(left), top_(top), w_(w), bits_((size_t(w) * size_t(h) + 63) / 64, 0) {}
    bool test(int x, int y) const {
        const size_t i = index(x, y);
        return (bits_[i >> 6] >> (i & 63)) & 1;
    }
    void set(int x, int y) {
        const size_t i = index(x, y);
        bits_[i >> 6] |= uint64_t(1) << (i & 63);
    }

private:
    size_t index(int x, int y) const { return size_t(y - top_) * size_t(w_) + size_t(x - left_); }
    int left_, top_, w_;
    std::vector<uint64_t> bits_;
};

// Visits every pixel of the area connected to (x, y) whose stored word
// matches, once; paint(x, y, word) gives the pixel its new word.
template <typename Match, typename Paint>
void scanFill(DrawAreaImpl& canvas, int seedX, int seedY, Match match, Paint paint) {
    const int left = canvas.store().clipLeft(), right = canvas.store().clipRight();
    const int top = canvas.store().clipTop(), bottom = canvas.store().clipBottom();
    VisitedRecord visited(left, top, right - left + 1, bottom - top + 1);
    struct Seed {
        int x, y;
    };
    std::vector<Seed> stack{{seedX, seedY}};
    auto inArea = [&](int x, int y) {
        return !visited.test(x, y) && match(canvas.store().row(y)[x]);
    };
    while (!stack.empty()) {
        const Seed s = stack.back();
        stack.pop_back();
        if (!inArea(s.x, s.y)) continue;
        int x0 = s.x, x1 = s.x;
        while (x0 > left && inArea(x0 - 1, s.y)) --x0;
        while (x1 < right && inArea(x1 + 1, s.y)) ++x1;
        uint32_t* p = canvas.store().row(s.y);
        for (int x = x0; x <= x1; ++x) {
            visited.set(x, s.y);
            p[x] = paint(x, s.y, p[x]);
        }
        // One seed per run of matching pixels in the rows above and below.
        for (int ny : {s.y - 1, s.y + 1}) {
            if (ny < top || ny > bottom) continue;
            bool inRun = false;
            for (int x = x0; x <= x1; ++x) {
                const bool m = inArea(x, ny);
                if (m && !inRun) stack.push_back({x, ny});
                inRun = m;
            }
        }
    }
}

}  // namespace

void DrawAreaImpl::fill(int x, int y, int color) {
    const uint32_t c = uint32_t(getARGBColor(color));
    if (!store_.insideClip(x, y) || c == kTransparent) return;
    const uint32_t old = store_.row(y)[x];
    if (old == c) return;
    try {
        scanFill(
            *this, x, y, [old](uint32_t w) { return w == old; },
            [this, c](int px, int py, uint32_t w) {
                if (isCellWord(w)) store_.freeCell(w);
                return storableWord(c, px, py);
            });
    } catch (const std::bad_alloc&) {
        // Not enough memory for the visited record: nothing is painted.
    }
}

void DrawAreaImpl::fill2(int x, int y, int color, int borderColor) {
    const uint32_t f = uint32_t(getARGBColor(color));
    const uint32_t border = uint32_t(getARGBColor(borderColor));
    if (!store_.insideClip(x, y) || f == kTransparent) return;
    const uint32_t seed = store_.row(y)[x];
    if (seed == f || seed == border) return;
    try {
        scanFill(
            *this, x, y, [f, border](uint32_t w) { return w != f && w != border; },
            [this, f](int px, int py, uint32_t w) {
                if (isCellWord(w)) {
                    store_.freeCell(w);
                    w = kTransparent;  // a cell counts as a fully transparent pixel
                }
                const uint32_t e = storableWord(f, px, py);
                if ((w >> 24) != 255 && (e >> 24) != 0) return ulm::overColor(e, w);
                return e;
            });
    } catch (const std::bad_alloc&) {
    }
}
