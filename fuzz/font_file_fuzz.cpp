// Font files from outside: open the bytes as a font through the driver and
// render a few glyphs in every kind and synthetic style.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "graphics/lib_ttf_font_driver.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string path = "/tmp/plotwr_font_fuzz_" + std::to_string(getpid()) + ".ttf";
    FILE* f = fopen(path.c_str(), "wb");
    if (!f) return 0;
    fwrite(data, 1, size, f);
    fclose(f);

    // An empty search list, so the fallback font never answers for a bad file.
    ulm::LibTTFFontDriver driver({});
    for (const char* style : {"", " bold italic"}) {
        std::string spec = path + style;
        ulm::FontFace* face = driver.getFontFace(spec.c_str(), 0, 11, 0);
        if (!face) continue;
        for (uint32_t ch : {0u, 0x41u, 0x67u, 0x20ACu})
            for (int32_t kind : {0, 1, 2, 4, 5})
                if (ulm::FontGlyph* g = face->getGlyph(ch, kind)) g->release();
        face->release();
    }
    return 0;
}
