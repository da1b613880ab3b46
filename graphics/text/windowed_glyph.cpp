// Glyphs too large to keep as whole bitmaps (text at hundreds of points, or
// once the cache is full): the glyph keeps its outline and renders, per
// drawing, only the window of its bitmap that reaches the canvas.
#include <ft2build.h>
#include FT_BITMAP_H
#include FT_OUTLINE_H

#include <algorithm>
#include <atomic>
#include <cstring>

#include "graphics/text/lib_ttf_font_driver.h"

namespace ulm {

namespace {

std::atomic<int64_t> wholeBytes{0};
constexpr int32_t kMargin = 2;

// The whole-pixel box FreeType gives an antialiased rendering of an outline.
FT_BBox pixelBox(const FT_Outline& outline) {
    FT_BBox c;
    FT_Outline_Get_CBox(&outline, &c);
    return FT_BBox{c.xMin >> 6, c.yMin >> 6, (c.xMax + 63) >> 6, (c.yMax + 63) >> 6};
}

}  // namespace

int64_t wholeGlyphBytes() { return wholeBytes.load(); }

LibTTFFontGlyph::~LibTTFFontGlyph() {
    wholeBytes -= countedBytes_;
    if (hasOutline) FT_Outline_Done(library, &outline);
}

void LibTTFFontGlyph::countWholeBytes() {
    wholeBytes -= countedBytes_;
    countedBytes_ = int64_t(coverage.size());
    wholeBytes += countedBytes_;
}

bool LibTTFFontGlyph::renderWindow(int32_t x0, int32_t y0, int32_t columns, int32_t rowCount,
                                   std::vector<uint8_t>& out) const {
    if (!windowed || columns <= 0 || rowCount <= 0) return false;
    out.assign(size_t(columns) * size_t(rowCount), 0);
    if (box) {
        // The missing-glyph frame, one pixel wide.
        for (int32_t y = 0; y < rowCount; ++y) {
            const int32_t gy = y0 + y;
            uint8_t* o = out.data() + size_t(y) * size_t(columns);
            for (int32_t x = 0; x < columns; ++x) {
                const int32_t gx = x0 + x;
                if (gy == 0 || gy == rows - 1 || gx == 0 || gx == rowBytes - 1) o[x] = 255;
            }
        }
        return true;
    }
    if (!hasOutline) return false;
    // Synthetic bold adds each pixel's left neighbour: one more source
    // column. A margin round the window keeps the rasteriser's clipping
    // away from the pixels kept.
    const int32_t sourceX0 = (bold ? x0 - 1 : x0) - kMargin;
    const int32_t sourceColumns = (bold ? columns + 1 : columns) + 2 * kMargin;
    const int32_t sourceRows = rowCount + 2 * kMargin;
    std::vector<uint8_t> source(size_t(sourceColumns) * size_t(sourceRows), 0);
    FT_Bitmap target;
    FT_Bitmap_Init(&target);
    target.width = unsigned(sourceColumns);
    target.rows = unsigned(sourceRows);
    target.pitch = sourceColumns;
    target.buffer = source.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    // Whole-pixel moves keep the rasterised coverage exactly as in a
    // rendering of the whole glyph; the target bitmap clips the rest.
    const FT_Pos dx = -FT_Pos(sourceX0) * 64, dy = (FT_Pos(sourceRows) + y0 - kMargin) * 64;
    FT_Outline_Translate(&outline, dx, dy);
    const FT_Error error = FT_Outline_Get_Bitmap(library, &outline, &target);
    FT_Outline_Translate(&outline, -dx, -dy);
    if (error != 0) return false;
    for (int32_t y = 0; y < rowCount; ++y) {
        const uint8_t* in = source.data() + size_t(y + kMargin) * size_t(sourceColumns) + kMargin;
        uint8_t* o = out.data() + size_t(y) * size_t(columns);
        for (int32_t x = 0; x < columns; ++x) {
            int v = bold ? std::min(255, in[x] + in[x + 1]) : in[x];
            if (mono) v = v >= 128 ? 255 : 0;
            o[x] = uint8_t(v);
        }
    }
    return true;
}

std::unique_ptr<LibTTFFontGlyph> LibTTFSizedFontFace::windowedGlyph(FT_GlyphSlot slot, uint32_t glyphIndex,
                                                                    int32_t kind) {
    auto glyph = std::make_unique<LibTTFFontGlyph>();
    glyph->windowed = true;
    glyph->kind = kRenderGrey;  // ClearType at such sizes is drawn grey
    glyph->mono = kind == kRenderMono;
    glyph->bold = (styleFlags & kStyleBold) != 0;
    glyph->library = slot->library;
    if (FT_Outline_New(slot->library, FT_UInt(slot->outline.n_points), FT_Int(slot->outline.n_contours),
                       &glyph->outline) != 0)
        return nullptr;
    glyph->hasOutline = true;
    FT_Outline_Copy(&slot->outline, &glyph->outline);
    if (styleFlags & kStyleItalic) {
        FT_Matrix shear{0x10000, 0x4000, 0, 0x10000};  // x += y / 4
        FT_Outline_Transform(&glyph->outline, &shear);
    }
    const FT_BBox b = pixelBox(glyph->outline);
    FT_Outline_Translate(&glyph->outline, -b.xMin * 64, -b.yMax * 64);
    glyph->left = int32_t(b.xMin);
    glyph->top = int32_t(b.yMax);
    glyph->rows = int32_t(b.yMax - b.yMin);
    glyph->rowBytes = int32_t(b.xMax - b.xMin) + (glyph->bold ? 1 : 0);
    if (glyphIndex == 0) {
        glyph->box = true;
        glyph->bold = false;
        glyph->rowBytes = int32_t(b.xMax - b.xMin);
    }
    glyph->advance = double(slot->advance.x) / 64;
    glyph->cellHeight = lineHeight;
    return glyph;
}

// Whether an outline's whole bitmap is small enough to render and keep.
bool fitsWhole(const FT_Outline& outline, int32_t kind, bool italic) {
    const FT_BBox b = pixelBox(outline);
    int64_t width = int64_t(b.xMax) - b.xMin + 2, rows = int64_t(b.yMax) - b.yMin;
    if (italic) width += rows / 4 + 1;
    if (kind == kRenderClearTypeMono || kind == kRenderClearTypeColor) width = width * 3 + 6;
    const int64_t bytes = width * rows;
    return bytes <= maxWholeGlyphBytes && wholeBytes.load() + bytes <= kGlyphCacheBudgetBytes;
}

}  // namespace ulm
