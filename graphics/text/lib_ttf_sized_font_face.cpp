// A font file at one size and style, the file entry it sizes, and the
// rendering of its glyphs.
#include <ft2build.h>
#include FT_OUTLINE_H

#include <cmath>
#include <cstdlib>

#include "graphics/text/glyph_bitmap.h"
#include "graphics/text/lib_ttf_font_driver.h"

namespace ulm {

// Adding 36, half of 72, rounds positive sizes to the nearest pixel: 11 points give (1056 + 36) /
// 72 = 15, and 10 points give 996 / 72 = 13.
int32_t pointsToPixels(double points) {
    double scaled = std::trunc(points * 96 + 36);
    // Out of range sizes are refused before they get here; keep the cast defined.
    if (!(scaled > -2147483648.0 && scaled < 2147483647.0)) return kNoPixelSize;
    return int32_t(scaled) / 72;
}

FontFileEntry::FontFileEntry() = default;

FontFileEntry::~FontFileEntry() {
    // The sized faces refer back to this entry, so they go before its face is closed.
    sizes.clear();
    if (face) FT_Done_Face(face);
}

// A FreeType face has one active size, shared by all sized faces of the file, so each of them
// calls this before it relies on the face.
void FontFileEntry::setPixelSize(double widthPoints, double heightPoints) {
    int32_t w = pointsToPixels(widthPoints);
    int32_t h = pointsToPixels(heightPoints);
    if (w == pixelWidth && h == pixelHeight) return;
    // The requested size is recorded, even if FreeType refuses it or a fixed size replaces it.
    // Otherwise the test above would never match and the choice would be repeated for each glyph.
    pixelWidth = w;
    pixelHeight = h;
    if (!face) return;
    // FreeType takes a zero width or height as equal to the other one.
    if (FT_Set_Pixel_Sizes(face, FT_UInt(w), FT_UInt(h)) == 0 || face->num_fixed_sizes <= 0) return;
    int best = 0;
    // With fixed heights 10, 13 and 16 and a request for 12, 13 wins; on a tie the earlier size
    // stays.
    for (int i = 1; i < face->num_fixed_sizes; ++i) {
        if (std::abs(face->available_sizes[i].height - h) < std::abs(face->available_sizes[best].height - h))
            best = i;
    }
    FT_Set_Pixel_Sizes(face, FT_UInt(face->available_sizes[best].width),
                       FT_UInt(face->available_sizes[best].height));
}

LibTTFSizedFontFace::LibTTFSizedFontFace(FontFileEntry& e, double h, double w, int32_t flags)
    : entry(e), width(w), height(h), styleFlags(flags) {
    // Must come before the metrics are read, as they belong to the size active in the file's face.
    entry.setPixelSize(width, height);
    if (entry.face) {
        // FreeType gives these in 1/64 pixel, with the descender normally negative: -200 becomes
        // 200 >> 6 = 3 pixels below the baseline.
        const FT_Size_Metrics& m = entry.face->size->metrics;
        ascent = int32_t(m.ascender >> 6);
        descent = int32_t(std::labs(long(m.descender)) >> 6);
        lineHeight = int32_t(m.height >> 6);
    }
    // Either source of boldness lowers the antialiasing limit from 15 points to 8, so at 10 points
    // bold text is smoothed and regular text is not.
    bool fileBold = entry.face && (entry.face->style_flags & FT_STYLE_FLAG_BOLD);
    // Small text is sharper without antialiasing, except heavy strokes and
    // Type 1 outlines, which hint poorly in monochrome.
    antialias = (styleFlags & kStyleType1) ||
                ((fileBold || (styleFlags & kStyleBold)) && (width >= 8 || height >= 8)) || width >= 15 ||
                height >= 15;
}

bool LibTTFSizedFontFace::isItalic() const {
    return (entry.face && (entry.face->style_flags & FT_STYLE_FLAG_ITALIC)) || (styleFlags & kStyleItalic);
}

bool LibTTFSizedFontFace::isBold() const {
    return (entry.face && (entry.face->style_flags & FT_STYLE_FLAG_BOLD)) || (styleFlags & kStyleBold);
}

int32_t LibTTFSizedFontFace::getPixelSize() const {
    // The smaller dimension counts unless it is zero, which stands for "same as the other": width
    // 0 and height 12 give 12 points, or 16 pixels.
    double small = std::min(width, height);
    if (!(small > 0)) small = std::max(width, height);
    return pointsToPixels(small);
}

const char* LibTTFSizedFontFace::getFamilyName() const {
    // The name belongs to the FreeType face, so the pointer is good only while the file stays
    // open.
    return entry.face && entry.face->family_name ? entry.face->family_name : "";
}

int32_t LibTTFSizedFontFace::normaliseKind(int32_t kind) const {
    if (kind != kRenderMono && kind != kRenderGrey && kind != kRenderClearTypeMono &&
        kind != kRenderClearTypeColor)
        kind = antialias ? kRenderGrey : kRenderMono;
    // Tested after the default is filled in, so it sees the final kind. An explicit request for
    // mono is kept for Type 1 as well.
    if ((styleFlags & kStyleType1) && (kind == kRenderClearTypeMono || kind == kRenderClearTypeColor))
        kind = kRenderGrey;
    return kind;
}

FontGlyph* LibTTFSizedFontFace::getGlyph(uint32_t charCode, int32_t renderKind) {
    int32_t kind = normaliseKind(renderKind);
    // Built from the normalised kind, so requests that end up rendered alike share one glyph.
    uint64_t key = (uint64_t(uint32_t(kind)) << 32) | charCode;
    auto hit = glyphs.find(key);
    LibTTFFontGlyph* glyph = hit != glyphs.end() ? hit->second.get() : nullptr;
    if (!glyph) {
        if (!entry.face) return nullptr;
        FT_UInt glyphIndex = FT_Get_Char_Index(entry.face, charCode);
        // Index 0 is the font's missing-glyph shape. A character the font lacks gives null, and
        // only character 0 itself gets the box.
        if (glyphIndex == 0 && charCode != 0) return nullptr;
        std::unique_ptr<LibTTFFontGlyph> made = renderGlyph(glyphIndex, kind);
        if (!made) return nullptr;
        glyph = made.get();
        glyphs.emplace(key, std::move(made));
    }
    // The caller holds this reference until release(); sweep() leaves the glyph alone meanwhile.
    glyph->addRef();
    glyph->lastUse = now;
    return glyph;
}

std::unique_ptr<LibTTFFontGlyph> LibTTFSizedFontFace::renderGlyph(uint32_t glyphIndex, int32_t kind) {
    FT_Int32 loadFlags = FT_LOAD_IGNORE_GLOBAL_ADVANCE_WIDTH;
    if (kind != kRenderGrey) loadFlags |= FT_LOAD_TARGET_LCD;
    // Another size of the same file may have been used since, so the size is set again before
    // loading.
    entry.setPixelSize(width, height);
    FT_Face face = entry.face;
    if (FT_Load_Glyph(face, glyphIndex, loadFlags) != 0) return nullptr;
    FT_GlyphSlot slot = face->glyph;
    // Decided before rendering, so a huge bitmap is never made just to be thrown away. Glyphs that
    // are already bitmaps have no outline to measure and go on below.
    if (slot->format == FT_GLYPH_FORMAT_OUTLINE &&
        !fitsWhole(slot->outline, kind, (styleFlags & kStyleItalic) != 0))
        return windowedGlyph(slot, glyphIndex, kind);

    auto glyph = std::make_unique<LibTTFFontGlyph>();
    if (glyphIndex == 0) {
        // The missing-glyph box: rendered only to learn its size.
        if (FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0) return nullptr;
        buildBoxBitmap(int32_t(slot->bitmap.width), int32_t(slot->bitmap.rows), *glyph);
    } else {
        bool italic = (styleFlags & kStyleItalic) != 0;
        if (italic && kind != kRenderMono && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
            // 0x4000 is a quarter in 16.16 fixed point, so a point 8 pixels above the baseline
            // moves 2 to the right. Clearing italic then keeps buildGlyphBitmap() from being asked
            // for a second slant; mono and bitmap glyphs still pass it on.
            FT_Matrix shear{0x10000, 0x4000, 0, 0x10000};  // x += y / 4
            FT_Outline_Transform(&slot->outline, &shear);
            italic = false;
        }
        FT_Render_Mode mode = kind == kRenderMono ? FT_RENDER_MODE_MONO
                              : (kind == kRenderClearTypeMono || kind == kRenderClearTypeColor)
                                  ? FT_RENDER_MODE_LCD
                                  : FT_RENDER_MODE_NORMAL;
        if (FT_Render_Glyph(slot, mode) != 0) return nullptr;
        const FT_Bitmap& b = slot->bitmap;
        if (b.pixel_mode != FT_PIXEL_MODE_MONO && b.pixel_mode != FT_PIXEL_MODE_GRAY &&
            b.pixel_mode != FT_PIXEL_MODE_LCD)
            return nullptr;  // colour and packed grey bitmaps are not drawn
        // Only borrows the slot's buffer, which the next FT_Load_Glyph on this face replaces, so
        // the glyph must be built before then.
        RenderedBitmap source;
        source.buffer = b.buffer;
        source.pitch = b.pitch;
        source.width = int32_t(b.width);
        source.rows = int32_t(b.rows);
        source.mono = b.pixel_mode == FT_PIXEL_MODE_MONO;
        source.lcd = b.pixel_mode == FT_PIXEL_MODE_LCD;
        source.top = slot->bitmap_top;
        source.left = slot->bitmap_left;
        buildGlyphBitmap(source, (styleFlags & kStyleBold) != 0, italic, kind, *glyph);
    }
    // The box builder was given only a size, so the position comes from the slot.
    if (glyphIndex == 0) {
        glyph->top = slot->bitmap_top;
        glyph->left = slot->bitmap_left;
    }
    // Also in 1/64 pixel, but the fraction is kept: 416 becomes 6.5.
    glyph->advance = double(slot->advance.x) / 64;
    glyph->cellHeight = lineHeight;
    // Needs the finished bitmap; the total it feeds counts towards the cache budget.
    glyph->countWholeBytes();
    return glyph;
}

bool LibTTFSizedFontFace::sweep(int32_t time) {
    now = time;
    for (auto it = glyphs.begin(); it != glyphs.end();) {
        const LibTTFFontGlyph& g = *it->second;
        // Both conditions must hold: an unreferenced glyph last used at second 100 goes in a sweep
        // at 160, while one still referenced stays however old it is.
        if (g.refCount <= 0 && std::llabs(int64_t(now) - g.lastUse) >= kIdleEvictSeconds)
            it = glyphs.erase(it);
        else
            ++it;
    }
    // A remaining glyph keeps its face, and through it the open file.
    return refCount <= 0 && glyphs.empty() && std::llabs(int64_t(now) - lastUse) >= kIdleEvictSeconds;
}

}  // namespace ulm
