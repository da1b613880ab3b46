// Font files from outside: size a face made from the bytes and render a few
// glyphs in every kind and synthetic style. The file search around it only
// handles names, so the bytes go to the face directly.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_LCD_FILTER_H

#include <cstdint>
#include <vector>

#include "graphics/text/lib_ttf_font_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        FT_Init_FreeType(&lib);
        FT_Library_SetLcdFilter(lib, FT_LCD_FILTER_NONE);
        return lib;
    }();
    if (!library || size < 4) return 0;
    // The first byte picks the size, the rest is the font.
    double points = 4 + data[0] % 40;
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library, data + 1, FT_Long(size - 1), 0, &face) != 0) return 0;
    ulm::FontFileEntry entry;  // closes the face
    entry.face = face;
    entry.path = "fuzz";
    for (int32_t style : {int32_t(0), int32_t(ulm::kStyleBold | ulm::kStyleItalic), int32_t(ulm::kStyleType1)}) {
        ulm::LibTTFSizedFontFace sized(entry, points, style ? 0 : points / 2, style);
        for (uint32_t ch : {0u, 0x41u, 0x67u, 0x20ACu, 0x1F600u})
            for (int32_t kind : {0, 1, 2, 4, 5})
                if (ulm::FontGlyph* g = sized.getGlyph(ch, kind)) {
                    // Every row the bitmap claims is there; a glyph too large
                    // to keep renders any window of it instead.
                    if (g->windowed) {
                        std::vector<uint8_t> window;
                        if (g->renderWindow(g->rowBytes / 2 - 8, g->rows / 2 - 8, 16, 16, window) &&
                            window.size() != 256)
                            __builtin_trap();
                    } else if (g->coverage.size() != size_t(g->rowBytes) * size_t(g->rows)) {
                        __builtin_trap();
                    }
                    g->release();
                }
    }
    return 0;
}
