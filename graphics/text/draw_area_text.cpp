// The canvas's text operations: laying marked-up text out as a TTFText, and
// drawing a text once.
#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>
#include <vector>

#include "core/runtime/core.h"
#include "graphics/canvas/draw_area_impl.h"
#include "graphics/text/text_antialias.h"
#include "graphics/text_layout.h"

namespace {

// Sizes above 4096 points are taken as a mistake for 100; NaN gives none.
double fontSizeArgument(double points) {
    if (std::isnan(points)) return 0;
    return points > 4096 ? 100 : points;
}

// Ownership passes to the caller as a plain pointer, and the layout ends through destroy(), as
// close() and text2() do. Both createText forms meet here, so argument clean-up belongs in this
// function rather than in either of them.
TTFText* layOut(DrawAreaImpl* canvas, std::u16string text, const char* font, int fontIndex, double fontHeight,
                double fontWidth, double angle, bool vertical, int maxWidth, int maxLines) {
    // The process default antialias mode is read under bootLogLock, never
    // while fontLock is held: ask for it before the layout takes fontLock.
    int32_t kind = ulm::renderKindForMode(canvas->textAntiAliasMode());
    // NaN and infinite angles become 0, so such a text is laid out unrotated.
    if (!std::isfinite(angle)) angle = 0;
    auto* blocks = new TTFBlocks(canvas, std::move(text), font, fontIndex, fontSizeArgument(fontHeight),
                                 fontSizeArgument(fontWidth), angle, vertical, kind);
    // A maxWidth below 1 means no width limit: 0 and -5 both turn into INT_MAX. maxLines goes
    // through unchanged.
    blocks->wrap(0, maxWidth < 1 ? INT_MAX : maxWidth, maxLines);
    // Registration waits until wrapping is done. The canvas's set entry and the text's maker are
    // two ends of one link and are set together.
    canvas->addMadeText(blocks);
    blocks->setMaker(canvas);
    return blocks;
}

}  // namespace

// The set is keyed by the bare pointer, so an entry has to leave through forgetMadeText before its
// text is freed, or the canvas would keep a dangling pointer.
void DrawAreaImpl::addMadeText(TTFBlocks* text) { madeTexts.insert(text); }

void DrawAreaImpl::forgetMadeText(TTFBlocks* text) { madeTexts.erase(text); }

TTFText* DrawAreaImpl::createText(const char* text, const char* font, int fontIndex, double fontHeight,
                                  double fontWidth, double angle, bool vertical, int maxWidth, int maxLines) {
    if (!text) text = "";
    // One unit per byte plus the terminator, so "abc" gets 4. That is enough because no UTF-8
    // sequence needs more UTF-16 units than it has bytes.
    std::vector<uint16_t> units(std::char_traits<char>::length(text) + 1);
    ulm::toUtf16(units.data(), text);
    std::u16string wide;
    wide.reserve(units.size());
    for (uint16_t u : units) {
        if (!u) break;
        wide += char16_t(u);
    }
    return layOut(this, std::move(wide), font, fontIndex, fontHeight, fontWidth, angle, vertical, maxWidth,
                  maxLines);
}

TTFText* DrawAreaImpl::createTextW(const char16_t* text, const char* font, int fontIndex, double fontHeight,
                                   double fontWidth, double angle, bool vertical, int maxWidth, int maxLines) {
    // A null text becomes an empty one here, since a std::u16string must not be built from a null
    // pointer.
    return layOut(this, text ? std::u16string(text) : std::u16string(), font, fontIndex, fontHeight, fontWidth,
                  angle, vertical, maxWidth, maxLines);
}

void DrawAreaImpl::close(TTFText* text) {
    if (text) text->destroy();
}

void DrawAreaImpl::text2(const char* text, const char* font, int fontIndex, double fontHeight, double fontWidth,
                         double angle, bool vertical, int x, int y, int color, int alignment) {
    int resolved = getARGBColor(color);
    // A transparent colour returns before any layout is made. Otherwise the layout lives only for
    // this call: made, drawn once with the resolved colour, destroyed.
    if (uint32_t(resolved) == kTransparent) return;
    TTFText* t = text4(text, font, fontIndex, fontHeight, fontWidth, angle, vertical);
    t->draw(x, y, resolved, alignment);
    t->destroy();
}

void DrawAreaImpl::text2w(const char16_t* text, const char* font, int fontIndex, double fontHeight,
                          double fontWidth, double angle, bool vertical, int x, int y, int color, int alignment) {
    int resolved = getARGBColor(color);
    if (uint32_t(resolved) == kTransparent) return;
    TTFText* t = text4w(text, font, fontIndex, fontHeight, fontWidth, angle, vertical);
    t->draw(x, y, resolved, alignment);
    t->destroy();
}
