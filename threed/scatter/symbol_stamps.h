// Pictures of a group's symbol, one per point colour, for a group coloured
// by z. Its symbol keeps palette entry 7 as its fill, so each point would
// otherwise draw the whole shape anew; a colour scale has few colours, so
// most points stamp a picture made for an earlier point.
//
// A picture is drawn exactly as the point would draw it, only onto a small
// canvas of its own: entry 7 holds the point colour while it is made.
#pragma once

#include <cstdint>
#include <unordered_map>

class DrawArea;

namespace ulm {
class DataSymbol;
}

namespace threed {

class SymbolStamps {
public:
    SymbolStamps() = default;
    ~SymbolStamps();
    SymbolStamps(const SymbolStamps&) = delete;
    SymbolStamps& operator=(const SymbolStamps&) = delete;

    // Forgets every picture (before a paint, or when the canvas goes).
    void clear();
    // The picture of the symbol in this point colour, made on first use on
    // a sub-canvas of canvas; null when the symbol is too large to keep
    // pictures of or the store is full: the caller then draws the shape.
    // canvas's palette entry 7 must hold color.
    DrawArea* pictureFor(ulm::DataSymbol& symbol, DrawArea* canvas, int width, int height, uint32_t color);

    // Bounds on what is kept: symbols up to this many pixels, and at most
    // this many pixels of pictures in all (16 MB).
    static constexpr int64_t kMaxSymbolPixels = 96 * 96;
    static constexpr int64_t kMaxStoredPixels = int64_t(4) << 20;

private:
    std::unordered_map<uint32_t, DrawArea*> pictures_;  // owned
    int64_t storedPixels_ = 0;
};

}  // namespace threed
