// The description of an "img" tag: "@@3" (a canvas shape), "@star(7)" (a
// symbol), a file name, or nothing (a spacer).
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "graphics/text/pwml_markup.h"

namespace ulm {

namespace {

struct SymbolName {
    const char* name;
    int32_t code;
    // What the argument means: nothing, a whole number from 0 to 100 (5 if missing), or a fraction
    // from 0 to 1 (0.5 if missing).
    enum { kPlain, kCount, kFraction } argument;
};

constexpr SymbolName kSymbols[] = {
    {"square", 1, SymbolName::kPlain},
    {"diamond", 2, SymbolName::kPlain},
    {"triangle", 3, SymbolName::kPlain},
    {"righttriangle", 4, SymbolName::kPlain},
    {"lefttriangle", 5, SymbolName::kPlain},
    {"invertedtriangle", 6, SymbolName::kPlain},
    {"circle", 7, SymbolName::kPlain},
    {"glasssphere", 15, SymbolName::kPlain},
    {"glasssphere2", 16, SymbolName::kPlain},
    {"solidsphere", 17, SymbolName::kPlain},
    {"star", 13, SymbolName::kCount},
    {"polygon", 11, SymbolName::kCount},
    {"polygon2", 12, SymbolName::kCount},
    {"cross", 8, SymbolName::kFraction},
    {"cross2", 9, SymbolName::kFraction},
};

// The symbol code of "name[(arg)]" or "name arg"; false for an unknown name.
bool parseSymbol(const char16_t* p, const char16_t* end, int32_t& code) {
    while (p < end && isMarkupBlank(*p)) ++p;
    const char16_t* name = p;
    while (p < end && !isMarkupBlank(*p) && *p != u'(') ++p;
    const char16_t* nameEnd = p;
    for (const SymbolName& s : kSymbols) {
        if (!isKeyword(name, nameEnd, s.name)) continue;
        if (p < end) ++p;  // the "(" or blank before the argument
        const char16_t* stop;
        // At the end of the text or before a ")" no number is read and stop stays at p, which
        // selects the default.
        double arg = markupDecimal(p, end, &stop);
        bool given = stop != p;
        if (s.argument == SymbolName::kCount) {
            double n = given ? std::trunc(arg) : 5;
            // The low 12 bits hold the symbol and the bits above them the argument: "star(7)"
            // becomes 7 * 4096 + 13 = 28685. The clamp comes before the cast, so even an infinite
            // count converts.
            code = int32_t(std::clamp(n, 0.0, 100.0)) * 4096 + s.code;
        } else if (s.argument == SymbolName::kFraction) {
            double w = given ? arg : 0.5;
            // The fraction is stored in 4095 steps: 0.5 gives 2048. The largest value times 4096
            // still fits an int32.
            int32_t steps = w < 0 ? 0 : w > 1 ? 4095 : int32_t(std::floor(w * 4095 + 0.5));
            code = steps * 4096 + s.code;
        } else {
            code = s.code;
        }
        return true;
    }
    return false;
}

}  // namespace

InlineImageSpec parseInlineImage(const BlockAttributes& a) {
    InlineImageSpec spec;
    const char16_t* d = a.image.data();
    const char16_t* end = d + a.image.size();
    spec.fillColor = a.bgColor;
    // An edge colour of 0xffffffff means none was chosen, and the edge takes the fill colour.
    spec.edgeColor = a.edgeColor == 0xffffffffu ? a.bgColor : a.edgeColor;
    // A spacer counts sizes below 2 as 1.
    auto spacer = [&] {
        spec.kind = InlineImageSpec::kSpacer;
        spec.width = a.width < 2 ? 1 : a.width;
        spec.height = a.height < 2 ? 1 : a.height;
        return spec;
    };
    if (d == end) return spacer();

    if (end - d >= 2 && d[0] == u'@' && d[1] == u'@') {
        spec.kind = InlineImageSpec::kShape;
        spec.shape = markupInt(d + 2, end, 10);
        return spec;
    }
    // An unknown symbol name is no error: the text falls through and is taken as a file name, "@"
    // included.
    if (d[0] == u'@' && parseSymbol(d + 1, end, spec.symbolCode)) {
        // One missing size takes the other, so "height=20" alone gives a 20 by 20 symbol; with
        // neither it is 7 by 7.
        int32_t w = a.width == -1 ? a.height : a.width;
        int32_t h = a.height == -1 ? a.width : a.height;
        if (w == -1 && h == -1) w = h = 7;
        // The second test catches "width=-5,height=20", where w has already been filled from the
        // height but the written width asks for no symbol.
        if (w < 1 || (a.widthGiven && a.width < 1)) return spacer();
        spec.kind = InlineImageSpec::kSymbol;
        spec.width = w;
        spec.height = h < 1 ? 1 : h;
        return spec;
    }

    spec.kind = InlineImageSpec::kFile;
    spec.fileWidth = a.width;
    spec.fileHeight = a.height;
    std::string written = markupToUtf8(d, end, kMarkupMaxNameUnits);
    const char* name = written.c_str();
    // A leading "*" keeps the picture out of sharing and is not part of the file name.
    if (*name == '*') {
        spec.shared = false;
        ++name;
    } else if (name[0] == '\\' && name[1] == '@') {
        // The backslash lets a file name start with "@" without being read as a symbol or shape;
        // only the "@" stays.
        ++name;
    }
    spec.fileName = name;
    if (spec.shared) {
        char size[32];
        std::snprintf(size, sizeof size, ":%d,%d", a.width, a.height);
        // The size belongs to the key, so one file asked for at two sizes gets two keys:
        // "logo.png" with width 20 and no height is "logo.png:20,-1".
        spec.key = written + size;
    }
    return spec;
}

}  // namespace ulm
