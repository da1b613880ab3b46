// The pixel store's size, clip and runs; its cells are in antialias_cells.cpp.
#include "graphics/canvas/pixel_store.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace ulm {

void PixelStore::setClip(int left, int top, int right, int bottom) {
    clipLeft_ = std::max(left, 0);
    clipTop_ = std::max(top, 0);
    clipRight_ = std::min(right, width_ - 1);
    clipBottom_ = std::min(bottom, height_ - 1);
}

bool PixelStore::resize(int w, int h, uint32_t fill) {
    const int oldW = width_, oldH = height_;
    if (w != oldW || h != oldH) {
        std::vector<uint32_t> next;
        try {
            next.assign(size_t(w) * size_t(h), fill);
        } catch (const std::bad_alloc&) {
            return false;
        }
        const int keepW = std::min(w, oldW), keepH = std::min(h, oldH);
        for (int y = 0; y < keepH; ++y) {
            std::memcpy(next.data() + size_t(y) * w, row(y), size_t(keepW) * 4);
        }
        // Cells in the cut-off part are no longer referenced.
        if (cellsInUse() > 0) {
            for (int y = 0; y < oldH; ++y) {
                const uint32_t* p = row(y);
                for (int x = (y < keepH ? keepW : 0); x < oldW; ++x) {
                    if (isCellWord(p[x])) freeCell(p[x]);
                }
            }
        }
        pixels_.swap(next);
    }
    width_ = w;
    height_ = h;
    clipWhole();
    return true;
}

void PixelStore::swapPicture(std::vector<uint32_t>& picture, int w, int h) {
    pixels_.swap(picture);
    width_ = w;
    height_ = h;
}

void PixelStore::blendRun(int x1, int x2, int y, uint32_t color) {
    uint32_t* p = row(y) + x1;
    int len = x2 - x1 + 1;
    // Chart fills are mostly opaque: replace the words.
    if (color < 0x01000000u) {
        if (cellsInUse() > 0) {
            for (int i = 0; i < len; ++i) {
                if (isCellWord(p[i])) freeCell(p[i]);
            }
        }
        std::fill(p, p + len, color);
        return;
    }
    blendTranslucent(p, len, color);
}

void PixelStore::blendTranslucent(uint32_t* p, int len, uint32_t color) {
    // A translucent run mostly crosses one colour (a background, a band):
    // the last blend is reused while the colour under it stays the same.
    // kCellWord never equals a word once its cell is dropped.
    uint32_t lastUnder = kCellWord, lastOut = 0;
    for (; len; --len, ++p) {
        const uint32_t under = dropCell(*p);
        if (under != lastUnder) {
            lastUnder = under;
            lastOut = blendColor(under, color);
        }
        *p = lastOut;
    }
}

void PixelStore::copyRun(int x1, int x2, int y, uint32_t word) {
    uint32_t* p = row(y);
    if (cellsInUse() > 0) {
        for (int x = x1; x <= x2; ++x) {
            if (isCellWord(p[x])) freeCell(p[x]);
        }
    }
    std::fill(p + x1, p + x2 + 1, word);
}

void PixelStore::blendIntoCell(uint32_t& p, uint32_t b) {
    if (b >= kTransparent) return;
    if (b < 0x01000000u) {
        freeCell(p);
        p = b;
        return;
    }
    const uint32_t index = p & kCellIndexMask;
    if (p & kSampleCellBit) {
        uint32_t* s = &sampleCells_[size_t(index) * 16];
        for (int i = 0; i < 16; ++i) s[i] = overColor(b, s[i]);
    } else {
        uint32_t* c = &twoColourCells_[size_t(index) * 3];
        c[0] = overColor(b, c[0]);
        c[1] = overColor(b, c[1]);
    }
}

}  // namespace ulm
