/*
 * Draws a chart marker, either a picture or a shape, centred on a point of a canvas. The set
 * methods first wipe what was there; createImage() then makes a sub-canvas, and renderImage()
 * fills in default colours and draws the shape into it, so it has to come second. paint() copies
 * that picture when it fits exactly and otherwise draws straight onto the target. Both routes go
 * through drawShape(), which leaves the target's palette entry 7 as it found it.
 */
#include "graphics/data_symbol.h"

#include <algorithm>

#include "core/arrays/shape_polygon.h"
#include "graphics/draw_area.h"
#include "graphics/canvas/draw_area_impl.h"

namespace ulm {

namespace {

constexpr uint32_t kTransparent = 0xff000000u;
constexpr int kPaletteSeven = int(0xffff0007u);
constexpr int64_t kCoordinateLimit = 1073741823;

// Takes 64-bit sums so that adding an offset or a half size cannot overflow before the clamp. The
// sum of two results still fits an int.
int clampCoordinate(int64_t v) { return int(std::clamp(v, -kCoordinateLimit, kCoordinateLimit)); }

// Compared as unsigned, plain ARGB words and full transparency itself stay below the line. An
// unset colour of -1 is 0xffffffff and so counts as special.
bool isSpecialWord(int color) { return uint32_t(color) > kTransparent; }

// Palette entry 7 of a canvas, saved before a symbol draws and written back
// after it. The write-back must not lengthen a palette shorter than eight
// entries: the words below 7 would then stop wrapping around it.
class PaletteSevenGuard {
public:
    explicit PaletteSevenGuard(DrawArea* target)
        : target_(target),
          impl_(dynamic_cast<DrawAreaImpl*>(target)),
          saved_(target->getARGBColor(kPaletteSeven)),
          size_(impl_ ? impl_->paletteWords().size() : 0) {}
    ~PaletteSevenGuard() {
        target_->setColorTable(&saved_, 1, kPaletteSeven);
        // Entry 7 exists only from a size of 8 on, so at 7 or less the write-back above is what
        // has to be cut off again, in this order.
        if (impl_ && size_ <= 7) impl_->trimPalette(size_);
    }
    PaletteSevenGuard(const PaletteSevenGuard&) = delete;
    PaletteSevenGuard& operator=(const PaletteSevenGuard&) = delete;

private:
    DrawArea* target_;
    DrawAreaImpl* impl_;
    int saved_;
    size_t size_;
};

// Brushes a sphere makes while it draws. Its pixels hold the evaluated
// colours, so on a raster-only canvas the brushes are given back at once: a
// chart that draws thousands of spheres directly (bubbles of many sizes)
// would otherwise use up the canvas's brush slots.
class SphereBrushes {
public:
    explicit SphereBrushes(DrawArea* target) : target_(target), keep_(target->hasVectorOutput()) {}
    ~SphereBrushes() {
        if (keep_) return;
        // Last made, first released: a later brush may be built on an earlier one, as c2 is on c1
        // in drawSphere().
        for (size_t i = count_; i-- > 0;) target_->releaseBrush(words_[i]);
    }
    SphereBrushes(const SphereBrushes&) = delete;
    SphereBrushes& operator=(const SphereBrushes&) = delete;
    int add(int word) {
        // Three slots are the most a sphere needs: body, light and, on the glassy types, the
        // highlight. A fourth word would be returned but not released.
        if (count_ < 3) words_[count_++] = word;
        return word;
    }

private:
    DrawArea* target_;
    bool keep_;
    int words_[3] = {0, 0, 0};
    size_t count_ = 0;
};

// n counts integers, not pairs: kBody has three pairs and is passed as 6.
IntArray profile(const int32_t* pairs, int32_t n) { return IntArray(pairs, n); }

}  // namespace

DataSymbol::~DataSymbol() { clear(); }

// Only image_ is destroyed by the symbol; customImage_ stays the caller's, and clear() merely
// forgets it.
void DataSymbol::releaseImage() {
    if (image_) image_->destroy();
    image_ = nullptr;
}

// Size, colours and line width keep their old values here; only the content and the type are
// reset.
void DataSymbol::clear() {
    polygon_.clear();
    releaseImage();
    customImage_ = nullptr;
    imageFile_.clear();
    type_ = kPicture;
}

void DataSymbol::setImageFile(const char* fileName) {
    clear();
    imageFile_ = fileName ? fileName : "";
}

void DataSymbol::setImage(DrawArea* picture) {
    clear();
    customImage_ = picture;
}

void DataSymbol::setShape(int type, int width, int height, int fillColor, int edgeColor,
                          int lineWidth) {
    // Must precede the assignments, because it sets type_ back to kPicture.
    clear();
    type_ = type;
    width_ = width;
    height_ = height;
    fillColor_ = fillColor;
    edgeColor_ = edgeColor;
    lineWidth_ = lineWidth > 0 ? lineWidth : 0;
}

void DataSymbol::setSymbol(int type, int size, int fillColor, int edgeColor, int lineWidth) {
    setShape(type, size, size, fillColor, edgeColor, lineWidth);
}

void DataSymbol::setPolygon(IntArray polygon, int size, int fillColor, int edgeColor) {
    setSymbol(kCustomPolygon, size, fillColor, edgeColor, 1);
    // Copied after setSymbol(), whose clear() would empty it. With no points given, drawShape()
    // asks getShapePolygon() for the type instead.
    if (polygon.len > 0) polygon_.assign(polygon.data, polygon.data + polygon.len);
}

void DataSymbol::createImage(DrawArea* canvas) {
    if (customImage_ || !canvas) return;
    // A second preparation replaces the first picture.
    releaseImage();
    if (type_ == kPicture) {
        if (imageFile_.empty()) return;
        image_ = canvas->createSubArea(1, 1);
        // A file that cannot be read leaves the 1 x 1 picture as it is.
        if (image_) image_->load(imageFile_.c_str());
        return;
    }
    // Round shapes and the line cross need a centre pixel.
    if (type_ == 7 || type_ == 8 || type_ == kGlassSphere || type_ == kRimmedGlassSphere ||
        type_ == kSolidSphere) {
        // An odd size has equal sides around its centre: 10 becomes 11, with five pixels on either
        // side of pixel 5. The stored size changes, so paint() then compares against 11.
        if (width_ % 2 == 0 && width_ < INT32_MAX) ++width_;
        if (height_ % 2 == 0 && height_ < INT32_MAX) ++height_;
    }
    image_ = canvas->createSubArea(width_, height_);
}

void DataSymbol::renderImage(DrawArea* canvas, int defaultFill, int defaultEdge) {
    if (canvas) {
        // A colour of -1 is replaced in the field itself, so later calls with other defaults do
        // not change it. This happens even without an image, since paint() may draw from the same
        // fields.
        if (fillColor_ == -1) fillColor_ = canvas->getARGBColor(defaultFill);
        if (edgeColor_ == -1) edgeColor_ = canvas->getARGBColor(defaultEdge);
    }
    if (!customImage_ && type_ != kPicture && image_) drawShape(image_, 0, 0, width_, height_);
}

void DataSymbol::paint(DrawArea* target, int x, int y, int width, int height) {
    if (!target || width < 1 || height < 1) return;
    if (customImage_ || type_ == kPicture) {
        if (DrawArea* picture = getImage()) picture->clone(target, x, y, 5, width, height, 1, 1.0);
        return;
    }
    // Stamp the prepared picture when it is exactly what would be drawn;
    // special colours are evaluated at each point instead.
    if (image_ && width == width_ && height == height_ && !isSpecialWord(fillColor_) &&
        (edgeColor_ == kPaletteSeven || !isSpecialWord(edgeColor_))) {
        image_->clone(target, x, y, 5, -1, -1, 1, 1.0);
        return;
    }
    // (x, y) is the centre: a width of 11 at x = 100 covers 95 to 105.
    drawShape(target, clampCoordinate(int64_t(x) - width / 2),
              clampCoordinate(int64_t(y) - height / 2), width, height);
}

void DataSymbol::drawShape(DrawArea* target, int left, int top, int w, int h) {
    if (!target || w < 1 || h < 1) return;
    // Covers each return below, including those inside the switch. drawSphere() overwrites entry
    // 7, and any brushes it gives back are gone before this restores the entry.
    PaletteSevenGuard paletteSeven(target);
    const int64_t w2 = w / 2, h2 = h / 2;
    const int64_t cx = int64_t(left) + w2, cy = int64_t(top) + h2;
    const int fill = fillColor_, edge = edgeColor_, lw = lineWidth_;

    switch (type_) {
        case 8:  // plain cross of lines
            // Ending at 2 * h2 keeps both arms equal: for h = 11 the line runs from top to top +
            // 10 around top + 5.
            target->line(double(cx), double(top), double(cx), double(top + 2 * h2), fill, lw);
            target->line(double(left), double(cy), double(left + 2 * w2), double(cy), fill, lw);
            return;
        case 9:  // plain diagonal cross of lines
            target->line(double(left), double(top), double(int64_t(left) + w - 1),
                         double(int64_t(top) + h - 1), fill, lw);
            target->line(double(left), double(int64_t(top) + h - 1), double(int64_t(left) + w - 1),
                         double(top), fill, lw);
            return;
        case kGlassSphere:
        case kRimmedGlassSphere:
        case kSolidSphere:
            drawSphere(target, left, top, w2, h2);
            return;
        default:
            break;
    }

    // A polygon once found is kept until clear(); a type without one is looked up again on each
    // draw.
    if (polygon_.empty()) {
        IntArray built = getShapePolygon(type_);
        if (built.len > 0) polygon_.assign(built.data, built.data + built.len);
        freeIntArray(built);
    }
    // Six integers are three points, the least that encloses an area. The anchor is the middle of
    // the bottom row, and 1000 shape units span w - 1 pixels: at w = 11 the scale is 0.01.
    if (polygon_.size() >= 6) {
        target->transformedPolygon(IntArray(polygon_.data(), int32_t(polygon_.size())),
                                   double(left) + (w - 1) * 0.5, double(int64_t(top) + h - 1), 0,
                                   (w - 1) / 1000.0, (h - 1) / 1000.0, edge, fill);
    } else {
        // Lines (codes 7 and 10) and codes without a polygon: an ellipse.
        target->circle(clampCoordinate(cx), clampCoordinate(cy), int(w2), int(h2), edge, fill);
    }
}

void DataSymbol::drawSphere(DrawArea* target, int64_t left, int64_t top, int64_t w2, int64_t h2) {
    static constexpr int32_t kBody[] = {0, 1024, 208, 1024, 256, 640};
    static constexpr int32_t kTopLight[] = {0, 4096, 256, 512};
    static constexpr int32_t kGlassLight[] = {0, 1024, 256, 512};
    static constexpr int32_t kRimBody[] = {0, 1024, 180, 1024, 200, 980, 220, 930, 240, 800, 256, 384};
    static constexpr int32_t kRimLight[] = {0, 384, 176, 1000, 256, 1280};
    SphereBrushes brushes(target);
    const int cx = clampCoordinate(left + w2), cy = clampCoordinate(top + h2);
    const int rx = int(w2), ry = int(h2);
    const int t = clampCoordinate(top);
    int c2;
    if (type_ == kSolidSphere) {
        // The colours are layered: c1 shades the fill and c2 takes c1 as its base, so both brushes
        // must last until the circle is painted.
        const int c1 = brushes.add(target->radialLightingColor(profile(kBody, 6), IntArray(),
                                                               fillColor_, cx, cy, rx, ry));
        c2 = brushes.add(target->radialLightingColor(profile(kTopLight, 4), IntArray(), c1, cx,
                                                     clampCoordinate(top + h2 / 2), rx, ry));
    } else if (type_ == kGlassSphere) {
        const int c1 = brushes.add(target->radialLightingColor(profile(kBody, 6), IntArray(),
                                                               fillColor_, cx, cy, rx, ry));
        c2 = brushes.add(target->radialLightingColor(profile(kGlassLight, 4), IntArray(), c1, cx,
                                                     clampCoordinate(top + h2 + h2 / 2),
                                                     int((4 * w2) / 5), int((3 * h2) / 4)));
    } else {
        const int c1 = brushes.add(target->radialLightingColor(profile(kRimBody, 12), IntArray(),
                                                               fillColor_, cx, cy, rx, ry));
        c2 = brushes.add(target->linearLightingColor(profile(kRimLight, 6), IntArray(), c1, 0, t,
                                                     0, clampCoordinate(top + 2 * h2)));
    }
    target->setColorTable(&c2, 1, kPaletteSeven);
    target->circle(cx, cy, rx, ry, c2, c2);
    if (type_ == kSolidSphere) return;

    // The glassy highlight in the upper half.
    const int64_t hrx = (13 * w2) / 20, hry = (5 * h2) / 10;
    // The centre lies at 6/10 of h2 and the radius is 5/10, which keeps the highlight below the
    // sphere's top edge: h2 = 10 gives centre top + 6, radius 5 and first row top + 1. At h2 = 4
    // both round down to 2 and would touch the edge, hence the extra pixel.
    int64_t hy = top + (6 * h2) / 10;
    if ((6 * h2) / 10 == (5 * h2) / 10) ++hy;
    int alpha;
    if (isSpecialWord(fillColor_)) {
        alpha = 64;
    } else {
        const int a = int(uint32_t(fillColor_) >> 24);
        // The high byte is transparency, 0 being opaque. An opaque fill gives 255 - 191 = 64, the
        // same as for special words; 128 gives 255 - 95 = 160, and 255 stays 255, so the highlight
        // fades with the body.
        alpha = 255 - (255 - a) * 191 / 255;
    }
    const int white = int(uint32_t(alpha) << 24 | 0xffffffu);
    const int g = brushes.add(target->linearGradientColor(0, clampCoordinate(hy - hry), 0,
                                                          clampCoordinate(hy + hry / 2), white,
                                                          int(kTransparent), false));
    target->ringWithEdges(cx, clampCoordinate(hy), int(hrx), int(hry), 0, 0, g, g, 1, g, true);
}

}  // namespace ulm
