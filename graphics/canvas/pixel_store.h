// PixelStore: the canvas's pixel words, its clip rectangle and its antialias
// cells, behind a span interface. Primitives clip once against the store's
// clip and hand it runs; the store keeps the cell bookkeeping to itself.
// Colours reaching the store are evaluated: dynamic colours are the canvas's
// business, passed in as a per-pixel function where a run needs one.
//
// Words are 0xAARRGGBB with the top byte transparency; words at or above
// kCellWord refer to antialias cells (antialias_cells.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "graphics/canvas/color_blend.h"

namespace ulm {

class PixelStore {
public:
    static constexpr uint32_t kCellWord = 0xff800000u;
    static constexpr uint32_t kSampleCellBit = 0x400000u;
    static constexpr uint32_t kCellIndexMask = 0x3fffffu;
    static constexpr int32_t kMaxCells = 0x400000;  // 22-bit index per kind
    static constexpr uint32_t kTransparent = 0xff000000u;

    static bool isCellWord(uint32_t w) { return w >= kCellWord; }

    // cellLimit caps each kind of cell store; past it, cells are resolved
    // instead of growing the store.
    explicit PixelStore(int32_t cellLimit = kMaxCells) : cellLimit_(cellLimit) {}

    int width() const { return width_; }
    int height() const { return height_; }
    uint32_t* row(int y) { return pixels_.data() + size_t(y) * size_t(width_); }
    const uint32_t* row(int y) const { return pixels_.data() + size_t(y) * size_t(width_); }
    const uint32_t* words() const { return pixels_.data(); }
    size_t wordCount() const { return pixels_.size(); }

    // ---- Clip: set once, trusted by every run below ----
    int clipLeft() const { return clipLeft_; }
    int clipTop() const { return clipTop_; }
    int clipRight() const { return clipRight_; }
    int clipBottom() const { return clipBottom_; }
    // Limited to the store; an empty rectangle (right < left) clips all.
    void setClip(int left, int top, int right, int bottom);
    void clipWhole() { setClip(0, 0, width_ - 1, height_ - 1); }
    bool insideClip(int x, int y) const {
        return x >= clipLeft_ && x <= clipRight_ && y >= clipTop_ && y <= clipBottom_;
    }

    // ---- Size and whole pictures ----
    // Keeps the overlapping words, frees the cells of the cut-off part and
    // sets new words to fill (a storable word); the clip becomes the whole
    // store. False, with the store unchanged, when the memory cannot be had.
    bool resize(int w, int h, uint32_t fill = 0);
    // Exchanges the words with a picture of w x h (picture.size() == w * h);
    // clip and cells are left to the caller.
    void swapPicture(std::vector<uint32_t>& picture, int w, int h);

    // ---- Runs (x1 <= x2 and y inside the clip) ----
    // Lays an evaluated colour over the run: opaque replaces, translucent
    // blends; a cell under the run is dropped and counts as transparent.
    void blendRun(int x1, int x2, int y, uint32_t color);
    // The same with a colour evaluated at each pixel by colorAt(x, y).
    template <class ColorAt>
    void blendRunWith(int x1, int x2, int y, ColorAt colorAt) {
        uint32_t* p = row(y) + x1;
        for (int x = x1; x <= x2; ++x, ++p) *p = blendColor(dropCell(*p), colorAt(x, y));
    }
    // blendRun down column x from y1 to y2; inline: a whole-pixel polyline
    // paints a short column per segment.
    void blendColumn(int y1, int y2, int x, uint32_t color) {
        uint32_t* p = row(y1) + x;
        const size_t stride = size_t(width_);
        if (color < 0x01000000u) {
            // Without cells the words are only written, never read.
            if (cellsInUse() == 0) {
                for (int y = y1; y <= y2; ++y, p += stride) *p = color;
                return;
            }
            for (int y = y1; y <= y2; ++y, p += stride) {
                if (isCellWord(*p)) freeCell(*p);
                *p = color;
            }
            return;
        }
        for (int y = y1; y <= y2; ++y, p += stride) *p = blendColor(dropCell(*p), color);
    }
    template <class ColorAt>
    void blendColumnWith(int y1, int y2, int x, ColorAt colorAt) {
        for (int y = y1; y <= y2; ++y) {
            uint32_t& p = row(y)[x];
            p = blendColor(dropCell(p), colorAt(x, y));
        }
    }
    // Replaces the run's words with one storable word (no cell word).
    void copyRun(int x1, int x2, int y, uint32_t word);
    // Replaces the run's words with wordAt(x, y), storable words.
    template <class WordAt>
    void copyRunWith(int x1, int x2, int y, WordAt wordAt) {
        uint32_t* p = row(y);
        for (int x = x1; x <= x2; ++x) {
            if (isCellWord(p[x])) freeCell(p[x]);
            p[x] = wordAt(x, y);
        }
    }
    // One pixel inside the clip: the colour, evaluated, laid over the word;
    // over a cell it covers every sample, and an opaque one replaces it.
    // Inline: symbols and clones write through here pixel by pixel.
    void blendPixel(int x, int y, uint32_t color) {
        uint32_t& p = row(y)[x];
        if (!isCellWord(p)) {
            p = blendColor(p, color);
            return;
        }
        blendIntoCell(p, color);
    }

    // ---- Antialias cells (antialias_cells.cpp) ----
    // Returns the reference word of a new cell. When a store is full every
    // cell is resolved first, so callers must not hold a cell word in hand.
    uint32_t makeTwoColorCell(uint32_t colorA, uint32_t colorB, uint32_t mask);
    uint32_t makeSampleCell(uint32_t colorA, uint32_t colorB, uint32_t mask);
    void freeCell(uint32_t word);
    // The colour a cell stands for, without freeing it.
    uint32_t cellColor(uint32_t word) const;
    // Frees the cell and returns its colour.
    uint32_t resolveCell(uint32_t word);
    // Applies a 16-bit coverage mask of colour b to the pixel word in place
    // (a plain colour or a cell), keeping sub-pixel coverage in cells.
    // Inline up to the cell: most edge pixels start as plain colours.
    void applyCellMask(uint32_t& word, uint32_t mask, uint32_t b) {
        mask &= 0xffffu;
        if (mask == 0 || b >= kTransparent) return;
        if (!isCellWord(word)) {
            word = mask == 0xffffu ? blendColor(word, b) : makeTwoColorCell(word, b, mask);
            return;
        }
        applyMaskToCell(word, mask, b);
    }
    int32_t cellsInUse() const { return twoColourInUse_ + sampleInUse_; }
    // Every cell word becomes the colour it stands for.
    void resolveCells();
    // Marks every cell free; only when no word refers to one.
    void resetCells();

private:
    void blendIntoCell(uint32_t& cellWord, uint32_t color);
    // Lays a translucent, evaluated colour over len words from p.
    void blendTranslucent(uint32_t* p, int len, uint32_t color);
    // applyCellMask on a cell word; mask is neither 0 nor past 16 bits.
    void applyMaskToCell(uint32_t& cellWord, uint32_t mask, uint32_t b);
    // The word under a run, a cell dropped and read as transparent.
    uint32_t dropCell(uint32_t w) {
        if (!isCellWord(w)) return w;
        freeCell(w);
        return kTransparent;
    }

    std::vector<uint32_t> pixels_ = std::vector<uint32_t>(1, 0x00ffffffu);
    int32_t width_ = 1, height_ = 1;
    int32_t clipLeft_ = 0, clipTop_ = 0, clipRight_ = 0, clipBottom_ = 0;
    std::vector<uint32_t> twoColourCells_;  // colourA, colourB, mask per cell
    std::vector<int32_t> twoColourFree_;
    int32_t twoColourInUse_ = 0;
    std::vector<uint32_t> sampleCells_;  // 16 samples per cell
    std::vector<int32_t> sampleFree_;
    int32_t sampleInUse_ = 0;
    int32_t cellLimit_;
};

}  // namespace ulm
