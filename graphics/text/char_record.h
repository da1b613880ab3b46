// One laid-out character (or spacing) of a text run, as the text layout
// builds it and the glyph blitter reads it.
#pragma once

#include <cstdint>

#include "graphics/text/font_face.h"

namespace ulm {

struct CharRecord {
    static constexpr uint16_t kSpacing = 0xFFFF;  // a spacing record, or a character a ligature removed

    // Fields ordered to leave no padding: a long text holds millions.
    FontFace* face = nullptr;   // counted; spacing records keep it for its metrics
    FontGlyph* glyph = nullptr; // counted, or null
    uint16_t ch = kSpacing;
    // A character outside the basic plane keeps its high surrogate in ch and
    // its low one here, so the SVG text gets the whole character back.
    uint16_t low = 0;
    int32_t renderKind = 0;
    int32_t ascent = 0, descent = 0, lineGap = 0;
    uint32_t color = 0xffffffff;    // -1: the drawing colour
    uint32_t bgColor = 0xff000000;  // Transparent: no background
    int32_t underline = 0;          // thickness
    double x = 0, y = 0;            // pen position
    double xEnd = 0, yEnd = 0;      // position after the character
    // A character's glyph is drawn shifted by these (the pen is not); a
    // spacing record keeps its advance and advanceTo here.
    int32_t xOffset = 0, yOffset = 0;
};

}  // namespace ulm
