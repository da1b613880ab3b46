// A canvas's picture as plain colour words for operations that read one
// canvas while writing another (or the same one): the store itself when it
// holds no cell, else a copy with every cell resolved. A copy is also made
// when the reader writes into the same canvas.
#pragma once

#include <cstdint>
#include <vector>

#include "graphics/canvas/draw_area_impl.h"

namespace ulm {

class PlainPicture {
public:
    PlainPicture(const DrawAreaImpl& canvas, bool mustCopy) : width_(canvas.store().width()) {
        words_ = canvas.store().words();
        if (!mustCopy && canvas.store().cellsInUse() == 0) return;
        copy_.assign(canvas.store().words(), canvas.store().words() + canvas.store().wordCount());
        for (uint32_t& p : copy_) {
            if (DrawAreaImpl::isCellWord(p)) p = canvas.store().cellColor(p);
        }
        words_ = copy_.data();
    }
    const uint32_t* words() const { return words_; }
    uint32_t at(int64_t x, int64_t y) const { return words_[size_t(y) * size_t(width_) + size_t(x)]; }

private:
    std::vector<uint32_t> copy_;
    const uint32_t* words_;
    int width_;
};

}  // namespace ulm
