/*
 * Keeps one picture per colour and owns it until clear. The colour is the whole key, so the symbol
 * and its size must stay the same between two calls of clear.
 */
#include "threed/scatter/symbol_stamps.h"

#include "graphics/data_symbol.h"
#include "graphics/draw_area.h"

namespace threed {

SymbolStamps::~SymbolStamps() { clear(); }

void SymbolStamps::clear() {
    // The map holds raw pointers, so the pictures must be destroyed before the entries go.
    for (auto& entry : pictures_) entry.second->destroy();
    pictures_.clear();
    storedPixels_ = 0;
}

DrawArea* SymbolStamps::pictureFor(ulm::DataSymbol& symbol, DrawArea* canvas, int width, int height,
                                   uint32_t color) {
    const auto found = pictures_.find(color);
    if (found != pictures_.end()) return found->second;
    const int64_t pixels = int64_t(width) * height;
    // A 96 x 96 symbol has 9216 pixels and still passes; 455 such pictures fit in the store.
    if (!canvas || width < 1 || height < 1 || pixels > kMaxSymbolPixels ||
        storedPixels_ + pixels > kMaxStoredPixels)
        return nullptr;
    DrawArea* picture = canvas->createSubArea(width, height);
    if (!picture) return nullptr;
    // A sub-canvas of another size is not stored, so it is released here.
    if (picture->getWidth() != width || picture->getHeight() != height) {
        picture->destroy();
        return nullptr;
    }
    // The sub-canvas resolves palette words through canvas, whose entry 7
    // is the point colour now.
    symbol.drawShape(picture, 0, 0, width, height);
    pictures_.emplace(color, picture);
    // Counted only once the picture is stored, so failed attempts use up no room.
    storedPixels_ += pixels;
    return picture;
}

}  // namespace threed
