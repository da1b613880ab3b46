// The canvas store: construction, size and clip, background, pixel access,
// runs, move by whole pixels, pixel blocks, the search path and the settings
// the encoders read.
#include "graphics/canvas/draw_area_impl.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "core/io/regular_file.h"
#include "graphics/raster/aa_shape_buffers.h"
#include "graphics/transform/resample_filters.h"
#include "graphics/canvas/plain_picture.h"
#include "graphics/canvas/sub_draw_area.h"
#include "graphics/text_layout.h"

namespace {

constexpr uint32_t kWhite = 0x00ffffffu;

}  // namespace

DrawArea* createDrawArea() { return new DrawAreaImpl(); }

bool DrawAreaImpl::fitSize(int& w, int& h) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    return w <= kMaxSide && h <= kMaxSide && int64_t(w) * h <= kMaxPixels;
}

DrawAreaImpl::DrawAreaImpl() { sizeStep(1, 1, kWhite); }

DrawAreaImpl::~DrawAreaImpl() {
    for (TTFBlocks* text : madeTexts) text->detachCanvas();
    // The sink may keep pointers to our brushes (colour-axis and surface
    // colours), so it goes before them; brushes go newest first.
    svgSink.reset();
    while (!brushes.empty()) brushes.pop_back();
    namedObjects.clear();
    shapes.clear();
}

void DrawAreaImpl::destroy() { delete this; }

void DrawAreaImpl::enableVectorOutput() {
    if (svgSink) return;
    svgSink.reset(createDrawSVG(this));
    if (!svgSink) return;
    // A canvas sized before recording began: the document takes its size and
    // background as if they had been set afterwards.
    svgSink->setSize(store_.width(), store_.height(), lastBgColor);
    // Recording begun after painting: the record starts from the picture
    // painted so far, or its SVG would show only the background.
    if (!isOneColour()) recordPaintedPicture();
}

bool DrawAreaImpl::isOneColour() const {
    const uint32_t* p = store_.words();
    if (store_.wordCount() == 0) return true;
    return std::all_of(p, p + store_.wordCount(), [first = p[0]](uint32_t w) { return w == first; });
}

void DrawAreaImpl::putPaintedPicture(DrawSVG& record) const {
    const ulm::PlainPicture picture(*this, false);
    const int w = store_.width(), h = store_.height();
    record.putPixels(IntArray(reinterpret_cast<const int32_t*>(picture.words()), int32_t(size_t(w) * size_t(h))), w,
                     0, 0);
}

void DrawAreaImpl::recordPaintedPicture() {
    try {
        putPaintedPicture(*svgSink);
    } catch (const std::bad_alloc&) {
        // No memory for the copy: no record, so outputs write the raster
        // picture, which holds everything.
        svgSink.reset();
    }
}

bool DrawAreaImpl::hasVectorOutput() { return svgSink != nullptr; }

bool DrawAreaImpl::sizeStep(int w, int h, uint32_t color, bool tellSink) {
    const int oldW = store_.width(), oldH = store_.height();
    // A new canvas in a plain colour (charts name theirs through the
    // palette) is filled as its words are made, in one pass instead of two;
    // only the kept corner is painted after.
    const bool fresh = oldW == 1 && oldH == 1;
    uint32_t fill = kCellWord;
    if (fresh) {
        if (color < kCellWord) fill = color;
        else if ((color >> 16) == 0xffffu) fill = uint32_t(getARGBColor(int(color)));  // a lookup, nothing made
    }
    const bool plainFill = fill <= kTransparent;
    if (!store_.resize(w, h, plainFill ? fill : 0u)) return false;
    // The sink hears of the size only once the pixels for it exist.
    if (tellSink) {
        lastBgColor = int32_t(color);
        if (svgSink) svgSink->setSize(w, h, int(color));
    }
    if (plainFill) {
        // What setBgColor does, the words outside the corner already set.
        lastBgColor = int32_t(color);
        if (svgSink) svgSink->setBgColor(int(color));
        hasTransparency = fill > 0x00ffffffu;
        store_.copyRun(0, 0, 0, fill);
        return true;
    }
    if (fresh) {
        setBgColor(int(color));
        return true;
    }
    for (int y = 0; y < std::min(oldH, h); ++y) {
        uint32_t* p = store_.row(y);
        for (int x = oldW; x < w; ++x) p[x] = storableWord(color, x, y);
    }
    for (int y = oldH; y < h; ++y) {
        uint32_t* p = store_.row(y);
        for (int x = 0; x < w; ++x) p[x] = storableWord(color, x, y);
    }
    return true;
}

void DrawAreaImpl::setSize(int w, int h, int bgColor) {
    if (!fitSize(w, h)) return;  // too large: the canvas keeps its size
    sizeStep(w, h, uint32_t(bgColor), true);
}

int DrawAreaImpl::getWidth() { return store_.width(); }
int DrawAreaImpl::getHeight() { return store_.height(); }

void DrawAreaImpl::setClipRect(int left, int top, int right, int bottom) {
    store_.setClip(left, top, right, bottom);
    if (svgSink) svgSink->setClipRect(store_.clipLeft(), store_.clipTop(), store_.clipRight(), store_.clipBottom());
}

DrawArea::ClipRect DrawAreaImpl::getClipRect() { return {store_.clipLeft(), store_.clipTop(), store_.clipRight(), store_.clipBottom()}; }

void DrawAreaImpl::setBgColor(int color) {
    lastBgColor = color;
    if (svgSink) svgSink->setBgColor(color);
    paintBackground(uint32_t(getARGBColor(color)));
}

void DrawAreaImpl::paintBackground(uint32_t d) {
    const bool special = d > kTransparent;
    hasTransparency = !special && d > 0x00ffffffu;
    for (int y = store_.clipTop(); y <= store_.clipBottom(); ++y) {
        if (special) {
            store_.copyRunWith(store_.clipLeft(), store_.clipRight(), y,
                               [&](int x, int y) { return storableWord(d, x, y); });
        } else {
            store_.copyRun(store_.clipLeft(), store_.clipRight(), y, d);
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
    if (!store_.insideClip(x, y)) return;
    // Plain colours resolve to themselves: skip the resolution calls.
    uint32_t b = uint32_t(color) < kCellWord ? uint32_t(color) : uint32_t(getARGBColor(color));
    if (b == kTransparent) return;
    // A dynamic colour is evaluated here so that it can reach a cell.
    if (b > kTransparent) b = uint32_t(getARGBColor2(int(b), x, y));
    store_.blendPixel(x, y, b);
}

void DrawAreaImpl::pixel(int x, int y, int color, double coverage) {
    if (!store_.insideClip(x, y)) return;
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

void DrawAreaImpl::flattenAntiAlias() { store_.resolveCells(); }

int DrawAreaImpl::getPixel(int x, int y) {
    if (x < 0 || y < 0 || x >= store_.width() || y >= store_.height()) return int(0xffffffffu);
    return int(store_.row(y)[x]);
}

void DrawAreaImpl::fillRun(int x1, int x2, int y, uint32_t color) {
    if (color > kTransparent) {
        if (blendBrushRun(x1, x2, y, color)) return;
        store_.blendRunWith(x1, x2, y,
                            [&](int x, int y) { return uint32_t(getARGBColor2(int(color), x, y)); });
        return;
    }
    store_.blendRun(x1, x2, y, color);
}

void DrawAreaImpl::paintVerticalRun(int y0, int y1, int x, uint32_t color) {
    // A plain colour is one word for the whole run; only a dynamic one is
    // evaluated pixel by pixel.
    if (color < kTransparent) {
        store_.blendColumn(y0, y1, x, color);
        return;
    }
    store_.blendColumnWith(y0, y1, x,
                           [&](int x, int y) { return uint32_t(getARGBColor2(int(color), x, y)); });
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
    const int sx = int(std::clamp(dx, -double(store_.width()), double(store_.width())));
    const int sy = int(std::clamp(-dy, -double(store_.height()), double(store_.height())));
    // Afterwards (x, y) holds the old (x + sx, y + sy).
    std::vector<uint32_t> moved(store_.wordCount());
    for (int y = 0; y < store_.height(); ++y) {
        uint32_t* out = moved.data() + size_t(y) * store_.width();
        const int from = y + sy;
        for (int x = 0; x < store_.width(); ++x) {
            const int fx = x + sx;
            out[x] = (from >= 0 && from < store_.height() && fx >= 0 && fx < store_.width())
                         ? store_.row(from)[fx]
                         : storableWord(uint32_t(bgColor), x, y);
        }
    }
    store_.swapPicture(moved, store_.width(), store_.height());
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
    const bool wasOnePixel = store_.width() == 1 && store_.height() == 1;
    store_.swapPicture(next, w, h);
    store_.clipWhole();
    if (wasOnePixel) hasTransparency = true;
    // Every pixel is replaced, so no cell is referenced any more.
    store_.resetCells();
    for (int y = 0; y < h; ++y) {
        uint32_t* p = store_.row(y);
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
        return ulm::openRegularFile(name.c_str());
    }
    size_t start = 0;
    while (start <= searchPath.size() && !searchPath.empty()) {
        size_t end = searchPath.find(';', start);
        if (end == std::string::npos) end = searchPath.size();
        std::string folder = searchPath.substr(start, end - start);
        if (!folder.empty()) {
            if (folder.back() != '/' && folder.back() != '\\') folder += '/';
            if (std::FILE* f = ulm::openRegularFile((folder + name).c_str())) return f;
        }
        start = end + 1;
    }
    return ulm::openRegularFile(name.c_str());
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
