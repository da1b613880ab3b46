// Inline tags: the font, size, colour, underline and offset changes inside
// a run, and the font stack that "font" and "/font" push and pop.
#include <algorithm>
#include <cmath>

#include "graphics/text/font_face.h"
#include "graphics/text/pwml_markup.h"

namespace ulm {

namespace {

double fontPoints(double v) { return std::clamp(v, 0.0, kMarkupMaxFontPoints); }

int32_t pixels(int32_t v) { return std::clamp(v, -kMarkupMaxPixels, kMarkupMaxPixels); }

// Two thirds, to the nearest integer from 7 points up, else to the nearest half.
double shrink(double v) {
    double s = v * 2 / 3;
    return s >= 7 ? std::floor(s + 0.5) : std::floor(2 * s + 0.5) / 2;
}

// Sub- and superscript: a smaller font, shifted by 0.4 of its size.
void shrinkForScript(InlineStyle& style, int32_t sign) {
    style.height = shrink(style.height);
    style.width = shrink(style.width);
    style.dropFace();
    double size = style.height > 0 ? style.height : style.width;
    style.yOffset = sign * int32_t(std::floor(0.4 * size + 0.5));
}

// Copies every field that the font stack restores.
void copyStyleFields(InlineStyle& to, const InlineStyle& from) {
    to.fontName = from.fontName;
    to.faceIndex = from.faceIndex;
    to.height = from.height;
    to.width = from.width;
    to.color = from.color;
    to.bgColor = from.bgColor;
    to.underline = from.underline;
    to.renderKind = from.renderKind;
    to.advance = from.advance;
    to.advanceTo = from.advanceTo;
    to.xOffset = from.xOffset;
    to.yOffset = from.yOffset;
}

}  // namespace

InlineStyle::InlineStyle(const InlineStyle& other) : position(other.position), hasRtl(other.hasRtl) {
    copyStyleFields(*this, other);
    face = other.face;
    if (face) face->addRef();
}

InlineStyle::~InlineStyle() {
    dropFace();
    // Unlink the stack one level at a time: a text can push thousands.
    while (saved) {
        std::unique_ptr<InlineStyle> below = std::move(saved->saved);
        saved = std::move(below);
    }
}

void InlineStyle::setFace(FontFace* newFace) {
    if (face) face->release();
    face = newFace;
}

void pushStyle(InlineStyle& style) {
    auto top = std::make_unique<InlineStyle>(style);
    top->saved = std::move(style.saved);
    style.saved = std::move(top);
}

void popStyle(InlineStyle& style) {
    if (!style.saved) return;
    std::unique_ptr<InlineStyle> top = std::move(style.saved);
    copyStyleFields(style, *top);
    style.setFace(top->face);
    top->face = nullptr;  // its reference moved to style
    style.saved = std::move(top->saved);
}

void parseInlineTag(InlineStyle& style) {
    const char16_t* begin = style.position + 2;
    const char16_t* end = begin;
    while (*end && !(end[0] == u'*' && end[1] == u'>')) ++end;
    style.position = *end ? end + 2 : end;

    forEachAttribute(begin, end, [&style](const char16_t* name, const char16_t* nameEnd, const char16_t* value,
                                          const char16_t* valueEnd, bool hasValue) {
        auto is = [&](const char* keyword) { return isKeyword(name, nameEnd, keyword); };
        auto integer = [&] { return pixels(markupInt(value, valueEnd, 0)); };
        if (is("color")) {
            style.color = markupColor(value, valueEnd);
        } else if (is("bgcolor")) {
            style.bgColor = markupColor(value, valueEnd);
        } else if (is("size")) {
            style.height = fontPoints(markupDecimal(value, valueEnd));
            style.width = 0;
            style.dropFace();
        } else if (is("height")) {
            style.height = fontPoints(markupDecimal(value, valueEnd));
            style.dropFace();
        } else if (is("width")) {
            style.width = fontPoints(markupDecimal(value, valueEnd));
            style.dropFace();
        } else if (is("font")) {
            pushStyle(style);
            if (hasValue) {
                // Trim the font name, then cut it like every mark-up name.
                while (value < valueEnd && isMarkupBlank(*value)) ++value;
                while (valueEnd > value && isMarkupBlank(valueEnd[-1])) --valueEnd;
                style.fontName = markupToUtf8(value, valueEnd, kMarkupMaxNameUnits);
                style.dropFace();
            }
        } else if (is("/font")) {
            popStyle(style);
        } else if (is("underline")) {
            style.underline = std::max(0, integer());
        } else if (is("advance")) {
            style.advance = integer();
        } else if (is("advanceto")) {
            style.advanceTo = integer();
        } else if (is("xoffset")) {
            style.xOffset = integer();
        } else if (is("yoffset")) {
            style.yOffset = integer();
        } else if (is("sub")) {
            shrinkForScript(style, -1);
        } else if (is("super")) {
            shrinkForScript(style, 1);
        }
    });
}

}  // namespace ulm
