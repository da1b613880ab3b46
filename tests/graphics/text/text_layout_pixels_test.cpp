// Ordinary marked-up texts against checksums of their pixels and SVG,
// recorded from the layout before its records were made smaller: a change
// to how the layout stores characters must not move a pixel.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "graphics/draw_area.h"
#include "graphics/ttf_text.h"
#include "tests/graphics/svg/svg_check.h"
#include "tests/graphics/test_fonts.h"

namespace {

struct CanvasDeleter {
    void operator()(DrawArea* d) const { d->destroy(); }
};
using Canvas = std::unique_ptr<DrawArea, CanvasDeleter>;

uint64_t fnv1a(uint64_t h, const void* data, size_t n) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
    return h;
}

struct Render {
    uint64_t pixels, svg;
};

Render render(const char* text, double size, double angle, int maxWidth, int maxLines, int antiAlias,
              bool vertical) {
    Render out{0xcbf29ce484222325ull, 0xcbf29ce484222325ull};
    for (bool svg : {false, true}) {
        Canvas c(createDrawArea());
        c->setSize(320, 200, 0xffffff);
        if (svg) c->enableVectorOutput();
        c->setAntiAliasText(antiAlias);
        TTFText* t = c->createText(text, test_fonts::kSans.c_str(), 0, size, size, angle, vertical, maxWidth,
                                   maxLines);
        if (!t) continue;
        t->draw(12, 10, 0x203040, 7);
        c->close(t);
        if (svg) {
            // Element ids count across the process: left out.
            MemBlock m = c->outSVG2();
            const std::string svgText = svgcheck::withoutNumbers(std::string(m.data ? m.data : "", size_t(m.len)));
            out.svg = fnv1a(out.svg, svgText.data(), svgText.size());
        } else {
            for (int y = 0; y < 200; ++y)
                for (int x = 0; x < 320; ++x) {
                    const int p = c->getPixel(x, y);
                    out.pixels = fnv1a(out.pixels, &p, sizeof p);
                }
        }
    }
    return out;
}

TEST(TextLayoutPixels, OrdinaryTextsKeepTheirPixels) {
    REQUIRE_FONTS();
    struct Case {
        const char* text;
        double size, angle;
        int maxWidth, maxLines, antiAlias;
        bool vertical;
        uint64_t pixels, svg;
    };
    const Case cases[] = {
        {"Sales 2024: 1,234.5", 10, 0, 0, 100, 1, false, 0xe608f516312d61d5ull, 0xb85fcd7517e83cbfull},
        {"Two\nlines", 12, 0, 0, 100, 2, false, 0xd8d56ac3d051b5e3ull, 0x0ea72ad66d998854ull},
        {"<*color=FF0000*>red<*/*> and <*bgcolor=FFFF00*>marked<*/*> words", 11, 0, 0, 100, 1, false,
         0x3ec409738325a51full, 0x91b76f7692185c8eull},
        {"<*underline=2*>under<*/*>lined<*color=0000FF,underline=1*> blue<*/*>", 12, 0, 0, 100, 1, false,
         0xdcd56fd7de971530ull, 0xf5dd24e68a0826b9ull},
        {"H<*sub*>2<*/*>O and x<*super*>2<*/*>", 12, 0, 0, 100, 0, false,
         0x7e63a81fa7397f55ull, 0x076d9dd42e8389a8ull},
        {"<*font=" "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf" ",size=14*>Bold<*/font*> plain",
         10, 0, 0, 100, 1, false, 0xf20bcfce2e1fdfb3ull, 0x56f6b1e6eb62ca78ull},
        {"a<*advance=20*>b<*advanceto=80*>c", 10, 0, 0, 100, 1, false, 0x42be9358b3eb94feull, 0x7496bc7dc7efa12full},
        {"a long sentence that wraps over several short lines of text", 10, 0, 90, 100, 1, false,
         0x471cc24e65c52f0full, 0x8784d443500badb3ull},
        {"a long sentence cut with dots on its last allowed line", 10, 0, 90, 2, 1, false,
         0x5480a49a23ea4960ull, 0xf995253169453395ull},
        {"<*block,halign=center,bgcolor=DDEEFF,margin=3*>centred<*br*>block<*/*> after", 10, 0, 0, 100, 1, false,
         0x034e5110bb243893ull, 0x76ccf49e225b0855ull},
        {"Angled label", 12, 45, 0, 100, 1, false, 0x3f2f70a73a7e8d85ull, 0x31a51941fad7659full},
        {"Up", 12, 90, 0, 100, 1, false, 0xa34c28abcbec11deull, 0xb368dbd0aa40f7dbull},
        {"Vert", 12, 0, 0, 100, 1, true, 0x61079904b1b44bc6ull, 0x4add69b667c8d84bull},
        {"ClearType text", 10, 0, 0, 100, 4, false, 0xf68760ef375e4d47ull, 0xb439a620ec518efaull},
        {"\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d (world) 123", 12, 0, 0, 100, 1, false,
         0xec8e9623945b57ebull, 0x41d0fbea06a28b6full},
        {"\xd8\xa7\xd9\x84\xd8\xb3\xd9\x84\xd8\xa7\xd9\x85 abc", 12, 0, 0, 100, 1, false,
         0x508d98f81a2e5b46ull, 0x735d15b52b9d0e8full},
        {"<*color=80FF0000*>translucent<*/*> \xf0\x9d\x90\x80 <<* literal", 12, 0, 0, 100, 1, false,
         0x53710c484c8e2b21ull, 0x5e6c2eddfc3273b1ull},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.text);
        const Render r = render(k.text, k.size, k.angle, k.maxWidth, k.maxLines, k.antiAlias, k.vertical);
        EXPECT_EQ(r.pixels, k.pixels);
        EXPECT_EQ(r.svg, k.svg);
    }
}

}  // namespace
