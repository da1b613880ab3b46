// Canvases for the shape tests: made, read back (cells resolved to their
// colours) and, when PLOTWR_DUMP names a folder, written as a binary PPM so
// that a test's picture can be looked at.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "graphics/canvas/draw_area_impl.h"

inline std::unique_ptr<DrawAreaImpl> makeShapeCanvas(int w, int h, bool antiAlias = true,
                                                     uint32_t bg = 0xffffff) {
    auto c = std::make_unique<DrawAreaImpl>();
    c->setSize(w, h, int(bg));
    c->setAntiAlias(antiAlias, 2);
    return c;
}

inline uint32_t colorAt(DrawAreaImpl& c, int x, int y) {
    const uint32_t p = uint32_t(c.getPixel(x, y));
    return DrawAreaImpl::isCellWord(p) ? c.store().cellColor(p) : p;
}

inline void dumpCanvas(DrawAreaImpl& c, const char* name) {
    const char* dir = std::getenv("PLOTWR_DUMP");
    if (!dir) return;
    const std::string path = std::string(dir) + "/" + name + ".ppm";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return;
    std::fprintf(f, "P6\n%d %d\n255\n", c.getWidth(), c.getHeight());
    for (int y = 0; y < c.getHeight(); ++y) {
        for (int x = 0; x < c.getWidth(); ++x) {
            const uint32_t p = colorAt(c, x, y);
            const unsigned char rgb[3] = {static_cast<unsigned char>(p >> 16),
                                          static_cast<unsigned char>(p >> 8),
                                          static_cast<unsigned char>(p)};
            std::fwrite(rgb, 1, 3, f);
        }
    }
    std::fclose(f);
}
