// Marked-up chart text from outside: the block scanner, inline tags and
// image descriptions over arbitrary bytes, then the whole layout (with and
// without a width limit) and its drawing on a canvas.
#include <cstdint>
#include <string>
#include <vector>

#include "core/text/utf8.h"
#include "graphics/draw_area.h"
#include "graphics/text/pwml_markup.h"
#include "graphics/text_layout.h"

namespace {

// Found on the search path as the library finds it (a stand-in when absent).
const char* kFont = "arial.ttf";

// Builds runs the way the layout does: inline tags inside each piece, and
// "<<*" as the characters "<*".
void walkRun(ulm::InlineStyle& style, const char16_t* piece) {
    style.position = piece;
    while (*style.position) {
        const char16_t* p = style.position;
        if (p[0] == u'<' && p[1] == u'*') {
            ulm::parseInlineTag(style);
        } else {
            style.position += p[0] == u'<' && p[1] == u'<' && p[2] == u'*' ? 3 : 1;
        }
    }
}

void scan(const std::string& bytes) {
    std::vector<uint16_t> units(bytes.size() + 1);
    ulm::toUtf16(units.data(), bytes.c_str());
    std::u16string text;
    for (uint16_t u : units) {
        if (!u) break;
        text += char16_t(u);
    }
    ulm::BlockParser parser;
    parser.position = text.data();
    ulm::InlineStyle style;
    style.height = 10;
    int depth = 0;
    for (;;) {
        char16_t* piece = ulm::nextBlockPart(parser);
        walkRun(style, piece);
        char16_t ended = parser.attributes.ended;
        if (ended == ulm::kEndedImage) ulm::parseInlineImage(parser.attributes);
        if (ended == ulm::kEndedNested) ++depth;
        if (ended == ulm::kEndedBlock && (depth-- == 0 || !parser.position)) break;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks the limits: no width limit, or a narrow one.
    int maxWidth = data[0] & 1 ? (data[0] >> 1) : 0;
    int maxLines = data[0] & 2 ? 1 + (data[0] >> 5) : 1000;
    std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    scan(bytes);

    static DrawArea* canvas = [] {
        DrawArea* c = createDrawArea();
        c->setSize(200, 100, 0xffffff);
        c->setTextImageFiles(false);  // no reading of arbitrary paths
        return c;
    }();
    double angle = (data[0] & 4) ? 30 : 0;
    TTFText* t = canvas->createText(bytes.c_str(), kFont, 0, 10, 10, angle, false, maxWidth, maxLines);
    t->draw(10, 10, 0x000000, 7);
    t->wrap(0, 40, 2);
    t->draw(100, 50, 0x336699, 5);
    canvas->close(t);
    return 0;
}
