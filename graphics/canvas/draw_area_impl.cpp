// The canvas store: construction, size and clip, background, pixel access,
// runs, move by whole pixels, pixel blocks, the search path and the settings
// the encoders read.
#include "graphics/canvas/draw_area_impl.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "graphics/transform/resample_filters.h"
#include "graphics/canvas/sub_draw_area.h"

namespace {

constexpr uint32_t kWhite = 0x00ffffffu;

}  // namespace

DrawArea* createDrawArea() { return new DrawAreaImpl(); }

bool DrawAreaImpl::fitSize(int& w, int& h) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    return w <= kMaxSide && h <= kMaxSide && int64_t(w) * h <= kMaxPixels;
}

DrawAreaImpl::DrawAreaImpl() {
    pixels.assign(1, kWhite);
    sizeStep(1, 1, kWhite);
}

DrawAreaImpl::~DrawAreaImpl() {
    // The sink may keep pointers to our brushes (colour-axis and surface
    // colours), so it goes before them; brushes go newest first.
    svgSink.reset();
    while (!brushes.empty()) brushes.pop_back();
    namedObjects.clear();
    shapes.clear();
}

void DrawAreaImpl::destroy() { delete this; }

void DrawAreaImpl::enableVectorOutput() {
    if (!svgSink) svgSink.reset(createDrawSVG(this));
}

bool DrawAreaImpl::hasVectorOutput() { return svgSink != nullptr; }

bool DrawAreaImpl::sizeStep(int w, int h, uint32_t color) {
    const int oldW = width, oldH = height;
    if (w != oldW || h != oldH) {
        std::vector<uint32_t> next;
        try {
            next.assign(size_t(w) * size_t(h), 0u);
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
        pixels.swap(next);
    }
    clipLeft = 0;
    clipTop = 0;
    clipRight = w - 1;
    clipBottom = h - 1;
    width = w;
    height = h;
    if (oldW == 1 && oldH == 1) {
        setBgColor(int(color));
        return true;
    }
    for (int y = 0; y < std::min(oldH, h); ++y) {
        uint32_t* p = row(y);
        for (int x = oldW; x < w; ++x) p[x] = storableWord(color, x, y);
    }
    for (int y = oldH; y < h; ++y) {
        uint32_t* p = row(y);
        for (int x = 0; x < w; ++x) p[x] = storableWord(color, x, y);
    }
    return true;
}

void DrawAreaImpl::setSize(int w, int h, int bgColor) {
    if (!fitSize(w, h)) return;  // too large: the canvas keeps its size
    if (svgSink) svgSink->setSize(w, h, bgColor);
    sizeStep(w, h, uint32_t(bgColor));
}

int DrawAreaImpl::getWidth() { return width; }
int DrawAreaImpl::getHeight() { return height; }

void DrawAreaImpl::setClipRect(int left, int top, int right, int bottom) {
    clipLeft = std::max(left, 0);
    clipTop = std::max(top, 0);
    clipRight = std::min(right, width - 1);
    clipBottom = std::min(bottom, height - 1);
    if (svgSink) svgSink->setClipRect(clipLeft, clipTop, clipRight, clipBottom);
}

DrawArea::ClipRect DrawAreaImpl::getClipRect() { return {clipLeft, clipTop, clipRight, clipBottom}; }

void DrawAreaImpl::setBgColor(int color) {
    if (svgSink) svgSink->setBgColor(color);
    paintBackground(uint32_t(getARGBColor(color)));
}

void DrawAreaImpl::paintBackground(uint32_t d) {
    const bool special = d > kTransparent;
    hasTransparency = !special && d > 0x00ffffffu;
    if (!special && cellsInUse() == 0) {
        for (int y = clipTop; y <= clipBottom; ++y) {
            std::fill(row(y) + clipLeft, row(y) + clipRight + 1, d);
        }
        return;
    }
    for (int y = clipTop; y <= clipBottom; ++y) {
        uint32_t* p = row(y);
        for (int x = clipLeft; x <= clipRight; ++x) {
            if (isCellWord(p[x])) freeCell(p[x]);
            p[x] = special ? storableWord(d, x, y) : d;
        }
    }
}

uint32_t DrawAreaImpl::storableWord(uint32_t color, int x, int y) {
    if (color < kCellWord) return color;
    const uint32_t c = uint32_t(getARGBColor2(int(color), x, y));
    return c < kCellWord ? c : kTransparent;
}

uint32_t DrawAreaImpl::blendOver(uint32_t old, uint32_t color, int x, int y) {
    return ulm::blendColor(old, uint32_t(getARGBColor2(int(color), x, y)));
}

void DrawAreaImpl::pixel(int x, int y, int color) {
    if (!insideClip(x, y)) return;
    // Plain colours resolve to themselves: skip the resolution calls.
    uint32_t b = uint32_t(color) < kCellWord ? uint32_t(color) : uint32_t(getARGBColor(color));
    if (b == kTransparent) return;
    uint32_t& p = row(y)[x];
    if (!isCellWord(p)) {
        p = b < kTransparent ? ulm::blendColor(p, b) : blendOver(p, b, x, y);
        return;
    }
    // A dynamic colour is evaluated here so that it can reach the cell.
    if (b > kTransparent) {
        b = uint32_t(getARGBColor2(int(b), x, y));
        if (b >= kTransparent) return;
    }
    if (b < 0x01000000u) {
        freeCell(p);
        p = b;
        return;
    }
    const uint32_t index = p & kCellIndexMask;
    if (p & kSampleCellBit) {
        uint32_t* s = &sampleCells[size_t(index) * 16];
        for (int i = 0; i < 16; ++i) s[i] = ulm::overColor(b, s[i]);
    } else {
        uint32_t* c = &twoColourCells[size_t(index) * 3];
        c[0] = ulm::overColor(b, c[0]);
        c[1] = ulm::overColor(b, c[1]);
    }
}

void DrawAreaImpl::pixel(int x, int y, int color, double coverage) {
    if (!insideClip(x, y)) return;
    if (!(coverage > 0)) return;  // also NaN
    coverage = std::min(coverage, 1.0);
    if (!antiAlias) {
        if (coverage >= 0.5) pixel(x, y, color);
        return;
    }
    const uint32_t e = uint32_t(getARGBColor2(color, x, y));
    if (e >= kCellWord) return;
    const int level = int(std::floor(coverage * 16 + 0.5));
    const uint32_t f = uint32_t(level) * (255 - (e >> 24)) / 16;
    if (f > 0) pixel(x, y, int((e & 0x00ffffffu) | (255 - f) << 24));
}

int DrawAreaImpl::getPixel(int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return int(0xffffffffu);
    return int(row(y)[x]);
}

void DrawAreaImpl::fillRun(int x1, int x2, int y, uint32_t color) {
    uint32_t* p = row(y) + x1;
    int len = x2 - x1 + 1;
    if (color < 0x01000000u) {
        if (cellsInUse() > 0) {
            for (int i = 0; i < len; ++i) {
                if (isCellWord(p[i])) freeCell(p[i]);
            }
        }
        std::fill(p, p + len, color);
        return;
    }
    const bool dynamic = color > kTransparent;
    for (int x = x1; len; --len, ++p, ++x) {
        uint32_t old = *p;
        if (isCellWord(old)) {
            freeCell(old);
            old = kTransparent;
        }
        const uint32_t n = dynamic ? uint32_t(getARGBColor2(int(color), x, y)) : color;
        *p = ulm::blendColor(old, n);
    }
}

void DrawAreaImpl::paintVerticalRun(int y0, int y1, int x, uint32_t color) {
    for (int y = y0; y <= y1; ++y) {
        uint32_t& p = row(y)[x];
        uint32_t old = p;
        if (isCellWord(old)) {
            freeCell(old);
            old = kTransparent;
        }
        p = blendOver(old, color, x, y);
    }
}

void DrawAreaImpl::move(double dx, double dy, int bgColor, int filter, double blur) {
    const ulm::ResampleFilter* f = ulm::resampleFilter(filter);
    if (!f) return;
    const bool whole = std::isfinite(dx) && std::isfinite(dy) && dx == std::floor(dx) &&
                       dy == std::floor(dy);
    // A blur that widens the kernel past one pixel filters even whole shifts.
    if (!whole || ulm::usableBlur(blur, *f) * f->support > 1.001) {
        rAffineTransform(1, 0, dx, 0, 1, -dy, bgColor, filter, blur);
        return;
    }
    if (dx == 0 && dy == 0) return;
    flattenAntiAlias();
    // Shifts past the canvas uncover everything; clamp before converting.
    const int sx = int(std::clamp(dx, -double(width), double(width)));
    const int sy = int(std::clamp(-dy, -double(height), double(height)));
    // Afterwards (x, y) holds the old (x + sx, y + sy).
    std::vector<uint32_t> moved(pixels.size());
    for (int y = 0; y < height; ++y) {
        uint32_t* out = moved.data() + size_t(y) * width;
        const int from = y + sy;
        for (int x = 0; x < width; ++x) {
            const int fx = x + sx;
            out[x] = (from >= 0 && from < height && fx >= 0 && fx < width)
                         ? row(from)[fx]
                         : storableWord(uint32_t(bgColor), x, y);
        }
    }
    pixels.swap(moved);
}

void DrawAreaImpl::loadPixels(IntArray block, int w) {
    if (w < 1) return;
    int h = block.len / w;
    if (h < 1) return;
    if (!fitSize(w, h)) return;
    std::vector<uint32_t> next;
    try {
        next.resize(size_t(w) * size_t(h));
    } catch (const std::bad_alloc&) {
        return;
    }
    const bool wasOnePixel = width == 1 && height == 1;
    pixels.swap(next);
    width = w;
    height = h;
    clipLeft = clipTop = 0;
    clipRight = w - 1;
    clipBottom = h - 1;
    if (wasOnePixel) hasTransparency = true;
    // Every pixel is replaced, so no cell is referenced any more.
    resetCellStore();
    for (int y = 0; y < h; ++y) {
        uint32_t* p = row(y);
        const int32_t* src = block.data + size_t(y) * w;
        for (int x = 0; x < w; ++x) p[x] = storableWord(uint32_t(src[x]), x, y);
    }
}

void DrawAreaImpl::setSearchPath(const char* path) { searchPath = path ? path : ""; }

const char* DrawAreaImpl::getSearchPath() {
    return searchPath.empty() ? nullptr : searchPath.c_str();
}

std::FILE* DrawAreaImpl::resolvePath(const char* fileName, const char* /*mode*/) {
    if (!fileName) return nullptr;
    while (*fileName == ' ' || *fileName == '\t') ++fileName;
    const std::string name = fileName;
    if (name.empty()) return nullptr;
    if (name[0] == '/' || name[0] == '\\' || name.find(':') != std::string::npos) {
        return std::fopen(name.c_str(), "rb");
    }
    size_t start = 0;
    while (start <= searchPath.size() && !searchPath.empty()) {
        size_t end = searchPath.find(';', start);
        if (end == std::string::npos) end = searchPath.size();
        std::string folder = searchPath.substr(start, end - start);
        if (!folder.empty()) {
            if (folder.back() != '/' && folder.back() != '\\') folder += '/';
            if (std::FILE* f = std::fopen((folder + name).c_str(), "rb")) return f;
        }
        start = end + 1;
    }
    return std::fopen(name.c_str(), "rb");
}

void DrawAreaImpl::setAntiAlias(bool shapes, int textMode) {
    antiAlias = shapes;
    textAntiAlias = textMode;
}
void DrawAreaImpl::setPaletteMode(int mode) { paletteMode = mode; }
void DrawAreaImpl::setDitherMethod(int method) { ditherMethod = method; }
void DrawAreaImpl::setAntiAliasText(int mode) { textAntiAlias = mode; }
void DrawAreaImpl::setInterlace(bool on) { interlace = on; }

DrawArea* DrawAreaImpl::createSubArea(int w, int h) {
    auto* sub = new SubDrawArea(this, w, h);
    sub->setAntiAlias(antiAlias, textAntiAlias);
    return sub;
}

// A stand-alone canvas has no parent to commit to.
void DrawAreaImpl::commitToParent(int, int, double) {}
