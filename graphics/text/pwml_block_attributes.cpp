// Attributes of "block" and "img" tags, and the alignment words.
#include <algorithm>
#include <cmath>

#include "graphics/text/pwml_markup.h"

namespace ulm {

namespace {

// Pixel sizes: -1 (none) for anything negative, capped above.
int32_t sizeValue(int32_t v) { return v < 0 ? -1 : v > kMarkupMaxPixels ? kMarkupMaxPixels : v; }

int32_t roundedPixels(double v) {
    // Written as a negated comparison so that NaN lands here too and becomes 0. The range is
    // checked before the cast, as converting an infinity to an integer is undefined.
    if (!(v > -kMarkupMaxPixels)) return v != v ? 0 : -kMarkupMaxPixels;
    if (v > kMarkupMaxPixels) return kMarkupMaxPixels;
    // Halves round up: 2.5 gives 3 and -2.5 gives -2.
    return int32_t(std::floor(v + 0.5));
}

// The order is left, right, top, bottom, with white space between the numbers because a comma
// would end the attribute. "5" sets all four sides to 5; "5 6" sets left 5 and right 6 and leaves
// the others 0.
void parseMargins(BlockAttributes& a, const char16_t* value, const char16_t* end) {
    int32_t m[4] = {0, 0, 0, 0};
    int count = 0;
    for (const char16_t* p = value; count < 4;) {
        const char16_t* stop;
        double v = markupDecimal(p, end, &stop);
        // No number was read: the value is used up or something else stands there. Without this
        // exit the loop would not advance.
        if (stop == p) break;
        m[count++] = roundedPixels(v);
        p = stop;
    }
    if (count == 1) m[1] = m[2] = m[3] = m[0];
    a.marginLeft = m[0];
    a.marginRight = m[1];
    a.marginTop = m[2];
    a.marginBottom = m[3];
}

}  // namespace

int32_t parseAlignment(const char16_t* text, const char16_t* end) {
    // Blanks after "=" are the writer's layout, not part of the word.
    while (text < end && isMarkupBlank(*text)) ++text;
    struct Word {
        const char* word;
        int32_t code;
    };
    static constexpr Word words[] = {
        {"top", kAlignTop},         {"bottom", kAlignBottom},       {"center", kAlignCenter},
        {"middle", kAlignCenter},   {"abscenter", kAlignAbsCenter}, {"absmiddle", kAlignAbsCenter},
        {"baseline", kAlignBaseline}, {"left", kAlignLeft},         {"right", kAlignRight},
    };
    // Only the start of the value is compared, so "centered" counts as "center".
    for (const Word& w : words)
        if (startsWithWord(text, end, w.word)) return w.code;
    return kAlignBaseline;
}

void parseBlockAttributes(BlockAttributes& attributes, const char16_t* text, const char16_t* end) {
    attributes.reset();
    BlockAttributes& a = attributes;
    // Attributes apply in written order and later ones win: "size=10,width=20" gives 20 by 10.
    // Unknown names are passed over, among them the tag's own word "block".
    forEachAttribute(text, end, [&a](const char16_t* name, const char16_t* nameEnd, const char16_t* value,
                                     const char16_t* valueEnd, bool hasValue) {
        auto is = [&](const char* keyword) { return isKeyword(name, nameEnd, keyword); };
        auto integer = [&] { return markupInt(value, valueEnd, 10); };
        if (is("halign")) {
            a.halign = parseAlignment(value, valueEnd);
        } else if (is("valign")) {
            a.valign = parseAlignment(value, valueEnd);
        } else if (is("angle")) {
            double angle = markupDecimal(value, valueEnd);
            // A number too large for a double arrives as an infinity, which is no usable angle.
            a.angle = std::isfinite(angle) ? angle : 0;
        } else if (is("linespacing")) {
            double spacing = markupDecimal(value, valueEnd);
            a.lineSpacing = std::clamp(spacing, -kMarkupMaxLineSpacing, kMarkupMaxLineSpacing);
        } else if (is("img")) {
            a.image.assign(value, valueEnd);
            // Set even when the value is empty, so "img=" differs from no image at all.
            a.hasImage = true;
        } else if (is("width")) {
            a.width = sizeValue(integer());
            // The size alone cannot tell "width=-5" from no width, since both read as -1;
            // parseInlineImage needs the difference.
            a.widthGiven = true;
        } else if (is("height")) {
            a.height = sizeValue(integer());
        } else if (is("size")) {
            a.width = a.height = sizeValue(integer());
            a.widthGiven = true;
        } else if (is("maxwidth")) {
            a.maxWidth = sizeValue(integer());
        } else if (is("truncate")) {
            int32_t lines = integer();
            a.truncate = lines < 0 ? -1 : lines;
        } else if (is("bgcolor") || is("color")) {
            a.bgColor = markupColor(value, valueEnd);
        } else if (is("edgecolor")) {
            a.edgeColor = markupColor(value, valueEnd);
        } else if (is("margin")) {
            parseMargins(a, value, valueEnd);
        } else if (is("rtl")) {
            int32_t rtl = integer();
            // "rtl=0" forces left to right, a positive number right to left, and a negative one
            // leaves the choice automatic. A bare "rtl" reads as 0.
            a.direction = rtl == 0 ? 1 : rtl > 0 ? 2 : 0;
        }
    });
    // Done after the walk so that it does not matter whether width or maxwidth is written first. A
    // negative maxwidth reads as -1 and takes the width too.
    if (a.maxWidth == -1) a.maxWidth = a.width;
}

}  // namespace ulm
