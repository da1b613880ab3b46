// The chart text mark-up: tags "<*...*>" inside texts that change font,
// size, colour and offsets, break lines, open nested blocks and place
// pictures and symbols inline. The scanner works on UTF-16 text in place;
// the text layout measures and draws what it finds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace ulm {

class FontFace;

// Limits on sizes read from mark-up, so that a text from outside can never
// ask for a huge glyph, canvas or coordinate. Font sizes are in points,
// the rest in pixels.
constexpr double kMarkupMaxFontPoints = 400;
constexpr int32_t kMarkupMaxPixels = 8192;
constexpr double kMarkupMaxLineSpacing = 100;
// Font names from mark-up are cut to this many UTF-16 units; image file
// names too.
constexpr int kMarkupMaxNameUnits = 511;

// Vertical and horizontal alignment words of blocks and lines.
enum : int32_t {
    kAlignBaseline = 0,
    kAlignTop = 1,
    kAlignBottom = 2,
    kAlignCenter = 3,
    kAlignAbsCenter = 4,
    kAlignLeft = 5,
    kAlignRight = 6,
};

// What ended a piece of block text.
enum : char16_t {
    kEndedBlock = u'>',   // end of the text or of the current block
    kEndedLine = u'\n',   // a line break
    kEndedNested = u'<',  // a nested block begins
    kEndedImage = u'i',   // an inline picture or symbol
};

// Attributes of a block (or of an image tag): filled afresh per tag.
struct BlockAttributes {
    int32_t valign = kAlignBaseline;
    int32_t halign = kAlignLeft;
    int32_t width = -1;
    int32_t height = -1;
    // Whether a width was written at all: a written negative one reads as -1
    // too, but asks for no symbol rather than the default size.
    bool widthGiven = false;
    int32_t maxWidth = -1;  // takes the width when not given
    int32_t truncate = -1;  // most lines; -1 no limit
    double angle = 0;
    uint32_t bgColor = 0xff000000u;
    uint32_t edgeColor = 0xffffffffu;  // -1: the background colour
    int32_t marginLeft = 0, marginRight = 0, marginTop = 0, marginBottom = 0;
    double lineSpacing = 1.0;
    std::u16string image;
    bool hasImage = false;
    int32_t direction = 0;  // 0 automatic, 1 left to right, 2 right to left
    char16_t ended = kEndedBlock;

    void reset(double startAngle = 0) { *this = BlockAttributes(); angle = startAngle; }
};

// The style in force while a run of text is built, with its font stack.
// The face is a counted reference; whoever drops it holds fontLock().
struct InlineStyle {
    InlineStyle() = default;
    // A copy without the font stack; the face gains a reference.
    InlineStyle(const InlineStyle& other);
    InlineStyle& operator=(const InlineStyle&) = delete;
    ~InlineStyle();

    void setFace(FontFace* newFace);  // takes the caller's reference
    void dropFace() { setFace(nullptr); }

    std::unique_ptr<InlineStyle> saved;  // the state "/font" restores
    const char16_t* position = nullptr;
    std::string fontName;  // a font name with its face and styles, resolved per canvas
    int32_t faceIndex = 0;
    double height = 0;  // points
    double width = 0;   // points; 0 = the height
    FontFace* face = nullptr;
    uint32_t color = 0xffffffffu;  // -1: the drawing colour
    uint32_t bgColor = 0xff000000u;
    int32_t underline = 0;
    int32_t renderKind = 0;
    int32_t advance = 0;
    int32_t advanceTo = 0;
    int32_t xOffset = 0;
    int32_t yOffset = 0;  // positive moves up
    bool hasRtl = false;
};

// Reads one inline tag at style.position (which points at "<*") and applies
// its attributes; the position moves past "*>" (or to the end of the text).
void parseInlineTag(InlineStyle& style);
// The font stack: a copy of the whole style on top, or the top restored
// (hasRtl kept; nothing on an empty stack).
void pushStyle(InlineStyle& style);
void popStyle(InlineStyle& style);

// Resets the attributes and applies the comma-separated list [text, end)
// ("block,width=100" or "img=@star(5),color=ff0000").
void parseBlockAttributes(BlockAttributes& attributes, const char16_t* text, const char16_t* end);
// The alignment word a value starts with; anything else is the baseline.
int32_t parseAlignment(const char16_t* text, const char16_t* end);

// Walks the block structure of a text. The text is cut in place: each piece
// returned is zero-terminated inside the parser's buffer.
struct BlockParser {
    char16_t* position = nullptr;  // null at the end of the text
    BlockAttributes attributes;
    char16_t emptyPiece[1] = {0};
};
// The next piece of plain run text (possibly empty, never null);
// parser.attributes.ended tells what ended it, and for a nested block or an
// image the attributes hold the tag's.
char16_t* nextBlockPart(BlockParser& parser);

// What the description of an "img" tag asks for: a blank spacer, a shape
// the canvas holds, a built-in symbol, or a picture file.
struct InlineImageSpec {
    enum Kind { kSpacer, kShape, kSymbol, kFile };
    Kind kind = kSpacer;
    int32_t width = 1, height = 1;  // of a spacer or a symbol
    int32_t shape = 0;
    int32_t symbolCode = 0;
    uint32_t fillColor = 0xff000000u, edgeColor = 0xff000000u;
    // A picture file (UTF-8): requested size (-1 where not given), whether
    // the canvas shares it with other texts, and the key it is shared under.
    std::string fileName;
    int32_t fileWidth = -1, fileHeight = -1;
    bool shared = true;
    std::string key;
};
InlineImageSpec parseInlineImage(const BlockAttributes& attributes);

// Numbers as the mark-up reads them from [text, end), with 32-bit results:
// integers saturate at the int32 range; colours wrap a minus sign and
// saturate at 0xffffffff. Leading white space is skipped; stop (when given)
// is set past the characters read, or to text when there was no number.
int32_t markupInt(const char16_t* text, const char16_t* end, int base, const char16_t** stop = nullptr);
uint32_t markupColor(const char16_t* text, const char16_t* end);
// A decimal with '.' as the decimal point; 0 when there is none. Overflow
// gives an infinity, so callers clamp.
double markupDecimal(const char16_t* text, const char16_t* end, const char16_t** stop = nullptr);

// UTF-16 (at most maxUnits units of it) as UTF-8.
std::string markupToUtf8(const char16_t* text, const char16_t* end, int maxUnits);

// Blanks and tabs, which the mark-up ignores around names.
bool isMarkupBlank(char16_t c);
// Calls visit(name, nameEnd, value, valueEnd, hasValue) for each
// comma-separated attribute of [text, end); blanks and tabs around names are
// dropped and an attribute without "=" has an empty value.
template <class Visit>
void forEachAttribute(const char16_t* text, const char16_t* end, Visit visit) {
    while (text < end) {
        const char16_t* stop = text;
        while (stop < end && *stop != u',') ++stop;
        const char16_t* eq = text;
        while (eq < stop && *eq != u'=') ++eq;
        const char16_t* name = text;
        const char16_t* nameEnd = eq;
        while (name < nameEnd && isMarkupBlank(*name)) ++name;
        while (nameEnd > name && isMarkupBlank(nameEnd[-1])) --nameEnd;
        const char16_t* value = eq < stop ? eq + 1 : stop;
        visit(name, nameEnd, value, stop, eq < stop);
        text = stop + 1;
    }
}
// True when [name, nameEnd) is the ASCII keyword, ignoring letter case.
bool isKeyword(const char16_t* name, const char16_t* nameEnd, const char* keyword);
// True when [text, end) starts with the ASCII word, ignoring letter case.
bool startsWithWord(const char16_t* text, const char16_t* end, const char* word);

}  // namespace ulm
