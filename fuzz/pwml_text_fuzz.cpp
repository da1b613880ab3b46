// Marked-up chart text from outside: the block scanner, inline tags and
// inline image descriptions over arbitrary bytes.
#include <cstdint>
#include <string>
#include <vector>

#include "core/utf8.h"
#include "graphics/pwml_markup.h"

namespace {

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string bytes(reinterpret_cast<const char*>(data), size);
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
    return 0;
}
