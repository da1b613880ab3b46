// Antialias cells: pixels on shape edges keep their sub-pixel coverage until
// they are resolved, so that shapes sharing an edge complete each other
// instead of blending twice. A two-colour cell (three words) covers one edge
// between two colours; a pixel is promoted to 16 samples only when a third
// colour meets it.
#include <algorithm>
#include <new>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "graphics/canvas/pixel_store.h"

namespace {

// Bit count of a 16-bit coverage mask; inline, as the portable build has no
// popcount instruction and the library call costs more than the mix.
constexpr int popcount16(uint32_t m) {
    m &= 0xffffu;
    m = m - ((m >> 1) & 0x5555u);
    m = (m & 0x3333u) + ((m >> 2) & 0x3333u);
    m = (m + (m >> 4)) & 0x0f0fu;
    return int((m + (m >> 8)) & 0x1fu);
}
static_assert(popcount16(0xffff) == 16 && popcount16(0x8001) == 2 && popcount16(0) == 0);

// Grows a cell store (by doubling, from a first size proportional to the
// canvas) and appends the new indices to its free list. False when it is at
// its limit or the memory cannot be had.
bool growStore(std::vector<uint32_t>& cells, std::vector<int32_t>& freeList, int wordsPerCell,
               int64_t firstSize, int32_t limit) {
    const int64_t have = int64_t(freeList.size());
    int64_t want = have == 0 ? std::max<int64_t>(100, firstSize) : have * 2;
    want = std::min<int64_t>(want, limit);
    if (want <= have) return false;
    try {
        cells.resize(size_t(want) * wordsPerCell);
        freeList.reserve(size_t(want));
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (int64_t i = have; i < want; ++i) freeList.push_back(int32_t(i));
    return true;
}

// Whether any of the 16 words from p refers to a cell. A cell word has its
// top nine bits set, so (w >> 23) + 1 carries into bit 9 for it alone.
bool anyCellWord16(const uint32_t* p) {
#if defined(__SSE2__)
    const __m128i one = _mm_set1_epi32(1);
    __m128i carry = _mm_setzero_si128();
    for (int k = 0; k < 16; k += 4) {
        const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + k));
        carry = _mm_or_si128(carry, _mm_add_epi32(_mm_srli_epi32(w, 23), one));
    }
    // Bit 9 of each lane to its sign bit, then the lanes' top bytes.
    return (_mm_movemask_epi8(_mm_slli_epi32(carry, 22)) & 0x8888) != 0;
#else
    uint32_t carry = 0;
    for (int k = 0; k < 16; ++k) carry |= (p[k] >> 23) + 1;
    return (carry & 0x200u) != 0;
#endif
}

bool within10(uint32_t a, uint32_t b) {
    for (int shift = 0; shift < 32; shift += 8) {
        const int d = int((a >> shift) & 0xff) - int((b >> shift) & 0xff);
        if (d > 10 || d < -10) return false;
    }
    return true;
}

uint32_t coverColor(uint32_t b, uint32_t under) {
    return b < 0x01000000u ? b : ulm::overColor(b, under);
}

}  // namespace

namespace ulm {

uint32_t PixelStore::makeTwoColorCell(uint32_t colorA, uint32_t colorB, uint32_t mask) {
    if (colorB >= 0x01000000u) colorB = overColor(colorB, colorA);
    mask &= 0xffffu;
    if (size_t(twoColourInUse_) == twoColourFree_.size() &&
        !growStore(twoColourCells_, twoColourFree_, 3, int64_t(width_) * height_ / 20, cellLimit_)) {
        resolveCells();
        if (twoColourFree_.empty()) {
            const int k = popcount16(mask);
            return mixColors(colorB, k, colorA, 16 - k);
        }
    }
    const int32_t index = twoColourFree_[twoColourInUse_++];
    uint32_t* c = &twoColourCells_[size_t(index) * 3];
    c[0] = colorA;
    c[1] = colorB;
    c[2] = mask;
    return uint32_t(index) | kCellWord;
}

uint32_t PixelStore::makeSampleCell(uint32_t colorA, uint32_t colorB, uint32_t mask) {
    if (size_t(sampleInUse_) == sampleFree_.size() &&
        !growStore(sampleCells_, sampleFree_, 16, int64_t(width_) * height_ / 50, cellLimit_)) {
        resolveCells();
        if (sampleFree_.empty()) {
            const int k = popcount16(mask & 0xffffu);
            return mixColors(colorB, k, colorA, 16 - k);
        }
    }
    const int32_t index = sampleFree_[sampleInUse_++];
    uint32_t* s = &sampleCells_[size_t(index) * 16];
    for (int i = 0; i < 16; ++i) s[i] = (mask >> i) & 1 ? colorB : colorA;
    return uint32_t(index) | kCellWord | kSampleCellBit;
}

void PixelStore::freeCell(uint32_t word) {
    const int32_t index = int32_t(word & kCellIndexMask);
    if (word & kSampleCellBit) {
        if (sampleInUse_ > 0) sampleFree_[--sampleInUse_] = index;
    } else {
        if (twoColourInUse_ > 0) twoColourFree_[--twoColourInUse_] = index;
    }
}

uint32_t PixelStore::cellColor(uint32_t word) const {
    const size_t index = word & kCellIndexMask;
    if (word & kSampleCellBit) {
        const uint32_t* s = &sampleCells_[index * 16];
        uint32_t sum[4] = {0, 0, 0, 0};
        for (int i = 0; i < 16; ++i) {
            for (int k = 0; k < 4; ++k) sum[k] += (s[i] >> (8 * k)) & 0xff;
        }
        const uint32_t t = (sum[3] + 8) >> 4;
        if (t >= 255) return kTransparent;
        return t << 24 | ((sum[2] + 8) >> 4) << 16 | ((sum[1] + 8) >> 4) << 8 | ((sum[0] + 8) >> 4);
    }
    const uint32_t* c = &twoColourCells_[index * 3];
    const int k = popcount16(c[2] & 0xffffu);
    return mixColors(c[1], k, c[0], 16 - k);
}

uint32_t PixelStore::resolveCell(uint32_t word) {
    const uint32_t color = cellColor(word);
    freeCell(word);
    return color;
}

void PixelStore::resolveCells() {
    if (cellsInUse() == 0) return;
    // The free lists are rebuilt below, so cells need no freeing one by one.
    // Cells lie along edges, a few among many plain words: blocks of words
    // are passed over with one test that the compiler does in vectors.
    constexpr size_t kBlock = 16;  // anyCellWord16's
    uint32_t* p = pixels_.data();
    const size_t n = pixels_.size();
    size_t i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        if (!anyCellWord16(p + i)) continue;
        for (size_t k = 0; k < kBlock; ++k) {
            if (isCellWord(p[i + k])) p[i + k] = cellColor(p[i + k]);
        }
    }
    for (; i < n; ++i) {
        if (isCellWord(p[i])) p[i] = cellColor(p[i]);
    }
    // No pixel refers to a cell now; start the free lists afresh so that a
    // cell lost by an earlier overwrite is usable again.
    resetCells();
}

void PixelStore::resetCells() {
    twoColourInUse_ = sampleInUse_ = 0;
    for (size_t i = 0; i < twoColourFree_.size(); ++i) twoColourFree_[i] = int32_t(i);
    for (size_t i = 0; i < sampleFree_.size(); ++i) sampleFree_[i] = int32_t(i);
}

void PixelStore::applyMaskToCell(uint32_t& word, uint32_t c, uint32_t b) {
    const size_t index = word & kCellIndexMask;
    if (!(word & kSampleCellBit)) {
        uint32_t* cell = &twoColourCells_[index * 3];
        const uint32_t a = cell[0], bb = cell[1], m = cell[2];
        if (c == m) {
            cell[1] = coverColor(b, bb);
            return;
        }
        const uint32_t bp = coverColor(b, a);
        if (c == (~m & 0xffffu)) {
            if (!within10(bp, bb)) {
                cell[0] = bb;
                cell[1] = bp;
                cell[2] = c;
            } else {
                freeCell(word);
                const int k = popcount16(m);
                word = mixColors(bb, k, bp, 16 - k);
            }
            return;
        }
        if ((c & m) == 0) {
            if (bp == bb) {
                cell[2] = m | c;
                return;
            }
            if (within10(bp, bb)) {
                cell[1] = mixColors(bb, popcount16(m), bp, popcount16(c));
                cell[2] = m | c;
                return;
            }
        }
        // A third colour meets this pixel: promote to samples. The pixel
        // holds a plain colour meanwhile, in case making the cell flattens.
        freeCell(word);
        const int k = popcount16(m);
        word = mixColors(bb, k, a, 16 - k);
        const uint32_t promoted = makeSampleCell(a, bb, m);
        if (!isCellWord(promoted)) {
            const int n = popcount16(c);
            word = mixColors(coverColor(b, promoted), n, promoted, 16 - n);
            return;
        }
        word = promoted;
    }
    uint32_t* s = &sampleCells_[size_t(word & kCellIndexMask) * 16];
    for (int i = 0; i < 16; ++i) {
        if ((c >> i) & 1) s[i] = coverColor(b, s[i]);
    }
}

}  // namespace ulm
