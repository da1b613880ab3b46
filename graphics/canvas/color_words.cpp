// Colour words: palette, metal and dynamic words resolved to colours, the
// brush registry, brightness variants and the small tests on colour words.
#include <cmath>

#include "graphics/canvas/draw_area_impl.h"
#include "graphics/paint/raster_brushes.h"

namespace {

// Deeper brush chains stop here (a brush may name another dynamic colour).
constexpr int kMaxBrushDepth = 20;

}  // namespace

int DrawAreaImpl::getARGBColor(int color) {
    const uint32_t a = uint32_t(color);
    if (a >= 0xff800000u && a <= 0xff8fffffu) {
        for (const DerivedColor& d : derivedColours) {
            if (d.key == int64_t(a)) return int(d.color);
        }
        const uint32_t made = decodeMetalColor(a);
        if (made != 0xffffffffu) derivedColours.push_back({int64_t(a), made});
        return int(made);
    }
    if (a < 0xffff0000u) return color;
    const uint32_t i = a & 0xffffu;
    if (i == 0xffffu) return int(kTransparent);
    if (i >= 0x8000u) return int(i);
    const size_t n = palette.size();
    if (i < n) return int(palette[i]);
    if (n == 0) return int(i);
    if (n > 8) return int(palette[(i - 8) % (n - 8) + 8]);
    return int(palette[i % n]);
}

int DrawAreaImpl::getARGBColor2(int color, int x, int y) {
    int depth = 0;
    // Filled shapes ask this for every pixel of a gradient; a brush word
    // answered by a plain colour, the usual case, resolves in one step.
    if (isDynamicWord(uint32_t(color))) {
        const size_t index = uint32_t(color) & 0xffffu;
        if (index >= brushes.size()) return int(kTransparent);
        color = brushes[index]->getColor(x, y);
        if (uint32_t(color) < 0xff800000u) return color;
        depth = 1;
    }
    for (; depth < kMaxBrushDepth; ++depth) {
        const uint32_t r = uint32_t(getARGBColor(color));
        if (!isDynamicWord(r)) return int(r);
        const size_t index = r & 0xffffu;
        if (index >= brushes.size()) return int(kTransparent);
        color = brushes[index]->getColor(x, y);
    }
    return color;
}

void DrawAreaImpl::setColorTable(IntArray colors, int offset) {
    const int32_t start = offset & 0xffff;
    if (colors.len <= 0 || start >= 0x8000) return;
    int32_t count = colors.len;
    if (start + count > 0x7fff) count = 0x8000 - start;
    if (palette.size() < size_t(start + count)) palette.resize(size_t(start + count), kTransparent);
    // In order: a palette word in the list sees entries set earlier in it.
    for (int32_t k = 0; k < count; ++k) palette[start + k] = uint32_t(getARGBColor(colors[k]));
}

void DrawAreaImpl::setColorTable(const int* colors, int count, int offset) {
    setColorTable(IntArray(colors, count), offset);
}

void DrawAreaImpl::setTransparentColor(int color) {
    transparentColor = color == -1 ? 0xffffffffu : uint32_t(getARGBColor(color));
}

bool DrawAreaImpl::isOpaque(int color) { return uint32_t(getARGBColor(color)) < 0x01000000u; }

bool DrawAreaImpl::isSpecialColor(int color) { return uint32_t(color) > kTransparent; }

int DrawAreaImpl::halfColor(int color) { return adjustBrightness(color, 0.5); }

int DrawAreaImpl::adjustBrightness(int color, double factor) {
    if (std::isnan(factor)) return color;
    factor = std::fmax(-1e6, std::fmin(factor, 1e6));
    const int32_t b = int32_t(std::floor(factor * 1024 + 0.5));
    if (b == 1024) return color;
    const uint32_t a = uint32_t(color);
    // Palette entries 4 to 7 are the slots charts refill while painting, so
    // their variants follow the entry instead of its colour today.
    if (a < 0xffff0004u || a > 0xffff0007u) {
        const uint32_t c = uint32_t(getARGBColor(color));
        if (!isDynamicWord(c)) return int(ulm::scaleBrightness(c, b));
        if ((c & 0xffffu) >= uint32_t(brushCount())) return int(kTransparent);
    }
    const int64_t key = int64_t(uint64_t(uint32_t(b) | 0x10000000u) << 32 | a);
    for (const DerivedColor& d : derivedColours) {
        if (d.key == key) return int(d.color);
    }
    ulm::ColorBrush* brush = newBrightnessBrush(color, b);
    if (!brush) return int(kTransparent);
    const int word = addBrush(brush);
    if (uint32_t(word) == kTransparent) return word;
    if (svgSink) svgSink->adjustBrightness(word, color, factor);
    derivedColours.push_back({key, uint32_t(word)});
    return word;
}

int DrawAreaImpl::addBrush(ulm::ColorBrush* brush) {
    if (!brush) return int(kTransparent);
    // A 65537th brush has no dynamic colour word left.
    if (brushes.size() >= size_t(kMaxBrushes)) {
        delete brush;
        return int(kTransparent);
    }
    brushes.emplace_back(brush);
    return int(0xfffe0000u | uint32_t(brushes.size() - 1));
}

int DrawAreaImpl::releaseBrush(int color) {
    const uint32_t c = uint32_t(color);
    if (!isDynamicWord(c) || brushes.empty() || (c & 0xffffu) != brushes.size() - 1) return 0;
    brushes.pop_back();
    // A memo entry must not hand the word out again for a later brush.
    std::erase_if(derivedColours, [c](const DerivedColor& d) { return d.color == c; });
    return 1;
}

void DrawAreaImpl::registerMetalColor(int dynamicColor, int metalColor) {
    if (!svgSink || metalColor == dynamicColor) return;
    static constexpr int kTextureStrength[4] = {0, 24, 36, 48};
    const uint32_t metal = uint32_t(metalColor);
    const uint32_t plain = metal & ~(3u << 18);
    const int color = int(decodeMetalColor(plain));
    svgSink->registerMetalColor(dynamicColor, color, kTextureStrength[(metal >> 18) & 3]);
}

ulm::BrushCanvas DrawAreaImpl::brushCanvas() {
    ulm::BrushCanvas c;
    c.canvas = this;
    c.resolve = [](void* self, int32_t colour, int x, int y) {
        return int32_t(static_cast<DrawAreaImpl*>(self)->getARGBColor2(colour, x, y));
    };
    c.width = [](void* self) { return static_cast<DrawAreaImpl*>(self)->store().width(); };
    c.height = [](void* self) { return static_cast<DrawAreaImpl*>(self)->store().height(); };
    return c;
}

ulm::ColorBrush* DrawAreaImpl::newBrightnessBrush(int color, int brightness) {
    return new ulm::BrightnessAdjustmentBrush(brushCanvas(), uint32_t(color), brightness);
}
