// A single text run laid out with a font that has Hebrew and Arabic glyphs,
// for looking at the records the right-to-left passes leave.
#pragma once

#include <climits>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/runtime/core.h"
#include "core/text/utf8.h"
#include "graphics/draw_area.h"
#include "graphics/font_driver_store.h"
#include "graphics/text_layout.h"
#include "tests/graphics/test_fonts.h"

namespace bidi_test {

inline std::u16string utf16(const char* utf8) {
    // UTF-8 never needs more UTF-16 units than it has bytes, so the byte count plus a terminator
    // is enough. Two Hebrew letters take 4 bytes, giving room for 5 units of which 2 and the
    // terminator are used; the length call below drops the rest.
    std::vector<uint16_t> out(std::strlen(utf8) + 1);
    ulm::toUtf16(out.data(), utf8);
    return std::u16string(out.begin(), out.begin() + long(std::char_traits<char16_t>::length(
                                                              reinterpret_cast<const char16_t*>(out.data()))));
}

// Each unit is encoded by itself and surrogates are not paired, so this serves characters up to
// U+FFFF. For example U+05D0 becomes D7 90.
inline std::string utf8(const std::u16string& s) {
    std::string out;
    for (char16_t c : s) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Owns the canvas, the text and the style store that its run is built on. The style points into
// text_, so the string must stay unchanged while the run lives.
class TextRun {
public:
    TextRun(const char* text, int32_t direction, double size = 12)
        : canvas_(createDrawArea()), text_(utf16(text)) {
        ulm::ScopedLock hold(ulm::fontLock());
        ulm::InlineStyle style;
        style.position = text_.c_str();
        style.fontName = test_fonts::kDejaVuSans;
        style.height = style.width = size;
        style.renderKind = 1;
        run_.reset(new TTFTextImpl(canvas_, styles_, style, direction, false, false));
        style.dropFace();
    }
    ~TextRun() {
        {
            // The run goes before the styles it was given, both under the font lock. The inner
            // scope ends the lock before the canvas is destroyed.
            ulm::ScopedLock hold(ulm::fontLock());
            run_.reset();
            styles_.clear();
        }
        canvas_->destroy();
    }

    // Calling wrap on the run directly bypasses the locking in wrap() below, so the caller must
    // then hold the font lock.
    TTFTextImpl& run() { return *run_; }
    bool wrap(int maxWidth = INT_MAX, int maxLines = 1000) {
        ulm::ScopedLock hold(ulm::fontLock());
        return run_->wrap(0, maxWidth, maxLines);
    }
    // The characters of a part in the order of its records (removed ones
    // left out).
    static std::u16string chars(TTFTextImpl& part) {
        std::u16string s;
        for (int32_t i = part.start(); i < part.end(); ++i)
            if (part.records()[size_t(i)].ch != ulm::CharRecord::kSpacing) s += char16_t(part.records()[size_t(i)].ch);
        return s;
    }
    std::u16string chars() { return chars(*run_); }
    // Follows nextPart until it returns null, wrapping each new part before asking it for the
    // next. The first part is not wrapped here, so call wrap() beforehand.
    std::vector<TTFTextImpl*> parts() {
        ulm::ScopedLock hold(ulm::fontLock());
        std::vector<TTFTextImpl*> out{run_.get()};
        while (TTFText* next = out.back()->nextPart()) {
            out.push_back(static_cast<TTFTextImpl*>(next));
            out.back()->wrap(0, lastWidth_, 1000);
        }
        return out;
    }
    // Set this before parts(); wrap() does not record its own width here, and without a call later
    // parts are wrapped at INT_MAX.
    void setPartWidth(int w) { lastWidth_ = w; }

private:
    DrawArea* canvas_;
    std::u16string text_;
    ulm::RunStyleStore styles_;
    std::unique_ptr<TTFTextImpl> run_;
    int lastWidth_ = INT_MAX;
};

}  // namespace bidi_test
