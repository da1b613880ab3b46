// The block scanner: splits a marked-up text into pieces of run text, line
// breaks, nested blocks and inline pictures. Inline tags stay inside the
// pieces; the run builder reads them.
#include "graphics/text/pwml_markup.h"

namespace ulm {

namespace {

char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c; }

// The characters that may follow "br", "block" or "img" in a tag.
bool endsTagWord(char16_t c) {
    // Zero counts as an end, so a tag word cut off by the end of the text is still recognised.
    return c == 0 || c == u' ' || c == u'\t' || c == u'*' || c == u',' || c == u'=';
}

// Needs zero-terminated text: the zero differs from every letter of the word, so the comparison
// cannot run past it.
bool isTagWord(const char16_t* body, const char* word) {
    size_t n = 0;
    for (; word[n]; ++n)
        if (lower(body[n]) != char16_t(word[n])) return false;
    return endsTagWord(body[n]);
}

}  // namespace

bool isMarkupBlank(char16_t c) { return c == u' ' || c == u'\t'; }

bool startsWithWord(const char16_t* text, const char16_t* end, const char* word) {
    for (; *word; ++word, ++text)
        if (text >= end || lower(*text) != char16_t(*word)) return false;
    return true;
}

bool isKeyword(const char16_t* name, const char16_t* nameEnd, const char* keyword) {
    // The length test turns the prefix match into a full one; "widths" is not "width".
    return startsWithWord(name, nameEnd, keyword) && size_t(nameEnd - name) == std::char_traits<char>::length(keyword);
}

std::string markupToUtf8(const char16_t* text, const char16_t* end, int maxUnits) {
    // The cut counts UTF-16 units and may split a surrogate pair; the half left over then becomes
    // U+FFFD below.
    if (end - text > maxUnits) end = text + maxUnits;
    std::string out;
    out.reserve(size_t(end - text));
    for (const char16_t* p = text; p < end; ++p) {
        uint32_t c = *p;
        if (c >= 0xD800 && c < 0xDC00 && p + 1 < end && p[1] >= 0xDC00 && p[1] < 0xE000) {
            // Each half carries 10 bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (p[1] - 0xDC00);
            ++p;
        } else if (c >= 0xD800 && c < 0xE000) {
            c = 0xFFFD;  // a lone surrogate
        }
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Each call cuts one piece off the buffer by writing a zero over the line break or the "<" that
// ended it, so the text must be writable and outlive the pieces.
char16_t* nextBlockPart(BlockParser& parser) {
    BlockAttributes& attributes = parser.attributes;
    char16_t* start = parser.position;
    if (!start) {
        attributes.ended = kEndedBlock;
        parser.emptyPiece[0] = 0;
        return parser.emptyPiece;
    }
    // start stays at the beginning of the piece while search moves on behind each inline tag.
    char16_t* search = start;
    for (;;) {
        char16_t* p = search;
        // "<<*" stands for the characters "<*": no tag.
        while (*p && *p != u'\n' && !(p[0] == u'<' && p[1] == u'*' && !(p > start && p[-1] == u'<'))) ++p;
        if (*p == u'\n') {
            *p = 0;
            parser.position = p + 1;
            attributes.ended = kEndedLine;
            return start;
        }
        if (!*p) {
            parser.position = nullptr;
            attributes.ended = kEndedBlock;
            return start;
        }
        char16_t* tag = p;
        char16_t* body = tag + 2;
        while (isMarkupBlank(*body)) ++body;
        // The search for "*>" does not stop at line breaks, so a tag may span several lines.
        char16_t* close = body;
        while (*close && !(close[0] == u'*' && close[1] == u'>')) ++close;
        // Null when the tag is never closed; a block, image or break tag then still takes effect,
        // but nothing follows it.
        char16_t* after = *close ? close + 2 : nullptr;

        char16_t ended = 0;
        // "/" alone or "/b..." closes a block. The second character is checked so that "/font"
        // stays an inline tag.
        if (body[0] == u'/' && (body[1] == u'b' || body[1] == u' ' || body[1] == u'\t' || body[1] == u'*')) {
            ended = kEndedBlock;
        } else if (isTagWord(body, "br")) {
            ended = kEndedLine;
        } else if (isTagWord(body, "block")) {
            // The tag's own word is passed along as the first attribute: harmless for "block",
            // while for "img" its value is the picture's description.
            parseBlockAttributes(attributes, body, close);
            ended = kEndedNested;
        } else if (isTagWord(body, "img")) {
            parseBlockAttributes(attributes, body, close);
            ended = kEndedImage;
        } else if (after) {
            search = after;  // an inline tag: part of the piece
            continue;
        } else {
            parser.position = nullptr;  // an unterminated inline tag takes the rest
            attributes.ended = kEndedBlock;
            return start;
        }
        *tag = 0;
        // Must come after parseBlockAttributes, whose reset puts ended back to kEndedBlock.
        attributes.ended = ended;
        parser.position = after;
        return start;
    }
}

}  // namespace ulm
