// The drop shadow: the canvas grows by the shadow's reach and every pixel
// that is not opaque gets the background with the blurred, shifted outline
// of the picture laid over it.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "graphics/canvas/draw_area_impl.h"
#include "graphics/transform/shadow_mask.h"

namespace {

// Beyond this the blur alone would take seconds; chart shadows use a few
// pixels.
constexpr int kMaxShadowRadius = 100;

// The mask: transparency bytes of the picture with an r-pixel margin of 255.
class ShadowMask {
public:
    ShadowMask(int w, int h, int r) : width(w + 2 * r), height(h + 2 * r) {
        bytes.assign(size_t(width) * size_t(height), 255);
    }
    uint8_t* at(int x, int y) { return bytes.data() + size_t(y) * size_t(width) + size_t(x); }

    // Square corner pieces: blurred on their own or mirrored from one
    // already done (flip left-right and/or top-bottom).
    struct Square {
        int x, y, size;
    };
    void blurSquare(const Square& s, const std::vector<int32_t>& kernel) {
        ulm::blurRect(bytes.data(), width, s.x, s.y, s.size, s.size, kernel);
    }
    void mirror(const Square& from, const Square& to, bool leftRight, bool topBottom) {
        for (int j = 0; j < to.size; ++j) {
            for (int i = 0; i < to.size; ++i) {
                const int fi = leftRight ? from.size - 1 - i : i;
                const int fj = topBottom ? from.size - 1 - j : j;
                *at(to.x + i, to.y + j) = *at(from.x + fi, from.y + fj);
            }
        }
    }

    int width, height;
    std::vector<uint8_t> bytes;
};

// The shortcut below takes the picture to be opaque along its edges, apart
// from the rounded corners; a canvas without a background colour in its
// palette (or one that left its edges transparent) is not, and must be
// blurred whole.
bool opaqueEdges(DrawAreaImpl& c, int r, int tl, int tr, int br, int bl) {
    auto opaque = [&](int x0, int x1, int y0, int y1) {  // half-open, clamped
        x0 = std::max(x0, 0);
        y0 = std::max(y0, 0);
        x1 = std::min(x1, c.store().width());
        y1 = std::min(y1, c.store().height());
        for (int y = y0; y < y1; ++y) {
            const uint32_t* p = c.store().row(y);
            for (int x = x0; x < x1; ++x) {
                if (p[x] >= 0x01000000u) return false;
            }
        }
        return true;
    };
    const int depth = 2 * r, w = c.store().width(), h = c.store().height();
    return opaque(tl, w - tr, 0, depth) && opaque(bl, w - br, h - depth, h) &&
           opaque(0, depth, tl, h - bl) && opaque(w - depth, w, tr, h - br);
}

}  // namespace

void DrawAreaImpl::dropShadow(int color, int offsetX, int offsetY, int blurRadius, int bgColor) {
    const int r = std::clamp(blurRadius, 0, kMaxShadowRadius);
    const int64_t dx = offsetX, dy = offsetY;
    const int64_t growLeft = std::max<int64_t>(r - dx, 0), growTop = std::max<int64_t>(r - dy, 0);
    const int64_t growRight = std::max<int64_t>(r + dx, 0), growBottom = std::max<int64_t>(r + dy, 0);
    const int64_t grownW64 = store_.width() + growLeft + growRight, grownH64 = store_.height() + growTop + growBottom;
    if (grownW64 > kMaxSide || grownH64 > kMaxSide) return;
    int grownW = int(grownW64), grownH = int(grownH64);
    if (!fitSize(grownW, grownH)) return;
    const int L = int(growLeft), T = int(growTop);
    std::vector<uint32_t> grown;
    try {
        grown.assign(size_t(grownW) * size_t(grownH), kTransparent);
    } catch (const std::bad_alloc&) {
        return;
    }
    std::unique_ptr<ShadowMask> mask;
    try {
        mask = std::make_unique<ShadowMask>(store_.width(), store_.height(), r);
    } catch (const std::bad_alloc&) {
        return;
    }
    if (svgSink) svgSink->dropShadow(color, offsetX, offsetY, r, bgColor);

    // Edges held in cells take part with their colours.
    flattenAntiAlias();
    for (int y = 0; y < store_.height(); ++y) {
        const uint32_t* p = store_.row(y);
        uint8_t* m = mask->at(r, y + r);
        for (int x = 0; x < store_.width(); ++x) m[x] = uint8_t(p[x] >> 24);
    }

    if (r > 0) {
        const std::vector<int32_t> kernel = ulm::shadowKernel(r);
        int tl = std::max(cornerRadii[0], 0), tr = std::max(cornerRadii[1], 0);
        int br = std::max(cornerRadii[2], 0), bl = std::max(cornerRadii[3], 0);
        const int64_t W = store_.width(), H = store_.height(), r2 = 2 * r;
        const bool wholeMask = uint32_t(getARGBColor(int(0xffff0000u))) == kTransparent ||
                               tl + tr + r2 > W || tr + br + r2 > H || br + bl + r2 > W ||
                               bl + tl + r2 > H || !opaqueEdges(*this, r, tl, tr, br, bl);
        if (wholeMask) {
            ulm::blurRect(mask->bytes.data(), mask->width, 0, 0, mask->width, mask->height, kernel);
        } else {
            // Opaque apart from the rounded corners: blur the four corner
            // squares and lay the straight edges' profile along the sides.
            using Square = ShadowMask::Square;
            const Square sTL{0, 0, 2 * r + tl}, sTR{store_.width() - tr, 0, 2 * r + tr};
            const Square sBR{store_.width() - br, store_.height() - br, 2 * r + br}, sBL{0, store_.height() - bl, 2 * r + bl};
            mask->blurSquare(sTL, kernel);
            if (tr == tl) {
                mask->mirror(sTL, sTR, true, false);
            } else {
                mask->blurSquare(sTR, kernel);
            }
            if (br == tl) {
                mask->mirror(sTL, sBR, true, true);
            } else if (br == tr) {
                mask->mirror(sTR, sBR, false, true);
            } else {
                mask->blurSquare(sBR, kernel);
            }
            if (bl == tl) {
                mask->mirror(sTL, sBL, false, true);
            } else if (bl == tr) {
                mask->mirror(sTR, sBL, true, true);
            } else if (bl == br) {
                mask->mirror(sBR, sBL, true, false);
            } else {
                mask->blurSquare(sBL, kernel);
            }
            std::vector<uint8_t> profile(size_t(2 * r));
            int64_t total = 0, running = 0;
            for (int32_t w : kernel) total += w;
            for (int k = 0; k < 2 * r; ++k) {
                running += kernel[size_t(k)];
                profile[size_t(k)] = uint8_t(running * 255 / total);
            }
            for (int k = 0; k < 2 * r; ++k) {
                const uint8_t v = profile[size_t(k)];
                for (int x = 2 * r + tl; x < store_.width() - tr; ++x) *mask->at(x, 2 * r - 1 - k) = v;
                for (int y = 2 * r + tr; y < store_.height() - br; ++y) *mask->at(store_.width() + k, y) = v;
                for (int x = 2 * r + bl; x < store_.width() - br; ++x) *mask->at(x, store_.height() + k) = v;
                for (int y = 2 * r + tl; y < store_.height() - bl; ++y) *mask->at(2 * r - 1 - k, y) = v;
            }
        }
    }

    // Grow: the picture moves to (L, T), new pixels Transparent.
    for (int y = 0; y < store_.height(); ++y) {
        std::copy(store_.row(y), store_.row(y) + store_.width(), grown.data() + size_t(y + T) * size_t(grownW) + size_t(L));
    }
    store_.swapPicture(grown, grownW, grownH);
    std::vector<uint32_t>().swap(grown);
    store_.clipWhole();
    store_.resetCells();

    if (uint32_t(getARGBColor(bgColor)) > 0x00ffffffu) hasTransparency = true;
    const uint32_t fixedShadow = uint32_t(getARGBColor2(color, -L, -T));
    const uint32_t fixedT = fixedShadow >> 24;
    for (int Y = 0; Y < store_.height(); ++Y) {
        uint32_t* p = store_.row(Y);
        const int64_t my = int64_t(Y) - T - dy + r;
        for (int X = 0; X < store_.width(); ++X) {
            if (p[X] <= 0x00ffffffu) continue;  // opaque: the picture covers the shadow
            const int bx = X - L, by = Y - T;
            uint32_t g = uint32_t(getARGBColor2(bgColor, bx, by));
            const int64_t mx = int64_t(X) - L - dx + r;
            if (mx >= 0 && my >= 0 && mx < mask->width && my < mask->height) {
                const uint32_t m = *mask->at(int(mx), int(my));
                if (m != 255) {
                    uint32_t k;
                    if (m == 0) {
                        k = uint32_t(color);
                    } else {
                        const uint32_t u = fixedT > 0 ? 255 - (255 - fixedT) * (255 - m) / 255 : m;
                        k = u >= 255 ? kTransparent : (fixedShadow & 0x00ffffffu) | u << 24;
                    }
                    g = blendOver(g, k, bx, by);
                }
            }
            uint32_t own = p[X];
            if (g >> 24 != 0xff && own >= 0x01000000u) {
                own = own >> 24 == 0xff ? g : ulm::overColor(own, g);
            }
            p[X] = own < kCellWord ? own : kTransparent;
        }
    }
}
