// Writes a canvas as a binary PPM when PLOTWR_DUMP names a folder, so that a
// test's picture can be looked at (convert it to PNG to view it).
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "graphics/draw_area_impl.h"

inline void dumpCanvas(DrawAreaImpl& c, const char* name) {
    const char* dir = std::getenv("PLOTWR_DUMP");
    if (!dir) return;
    const std::string path = std::string(dir) + "/" + name + ".ppm";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fprintf(f, "P6\n%d %d\n255\n", c.getWidth(), c.getHeight());
    for (int y = 0; y < c.getHeight(); ++y) {
        for (int x = 0; x < c.getWidth(); ++x) {
            uint32_t p = uint32_t(c.getPixel(x, y));
            if (DrawAreaImpl::isCellWord(p)) p = c.cellColor(p);
            const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                          static_cast<unsigned char>(p >> 8),
                                          static_cast<unsigned char>(p)};
            std::fwrite(rgb, 1, 3, f);
        }
    }
    std::fclose(f);
}
