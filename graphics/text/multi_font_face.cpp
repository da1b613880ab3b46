/*
 * Opens the fonts of a list only as they are needed. Fetching cuts members off the front of rest_
 * and keeps the faces it gets in faces_, so a glyph search tries the open faces in list order
 * before it opens more.
 */
#include "graphics/text/multi_font_face.h"

namespace ulm {

MultiFontFace::MultiFontFace(FontDriver& driver, const char* nameList, int32_t faceIndex, double height,
                             double width)
    : driver_(driver), rest_(nameList && *nameList ? nameList : "Arial"), faceIndex_(faceIndex),
      height_(height), width_(width) {
    // The line metrics come from the first face alone; later ones do not change them.
    if (FontFace* first = fetchNextFace()) {
        ascent = first->ascent;
        descent = first->descent;
        lineHeight = first->lineHeight;
    }
}

MultiFontFace::~MultiFontFace() {
    for (FontFace* face : faces_) face->release();
}

void MultiFontFace::release() {
    // The count starts at 0, so a holder calls addRef before its matching release.
    if (--refCount_ == 0) delete this;
}

FontFace* MultiFontFace::fetchNextFace() {
    while (!rest_.empty()) {
        size_t semicolon = rest_.find(';');
        std::string member = rest_.substr(0, semicolon);
        // Cut off before the driver is asked, so a member that yields no face is not tried again.
        rest_.erase(0, semicolon == std::string::npos ? std::string::npos : semicolon + 1);
        if (FontFace* face = driver_.getFontFace(member.c_str(), faceIndex_, height_, width_)) {
            faces_.push_back(face);
            return face;
        }
    }
    return nullptr;
}

FontGlyph* MultiFontFace::getGlyph(uint32_t charCode, int32_t renderKind) {
    for (FontFace* face : faces_)
        if (FontGlyph* glyph = face->getGlyph(charCode, renderKind)) return glyph;
    while (FontFace* face = fetchNextFace())
        if (FontGlyph* glyph = face->getGlyph(charCode, renderKind)) return glyph;
    return nullptr;
}

}  // namespace ulm
