// One laid-out character (or spacing) of a text run, as the text layout
// builds it and the glyph blitter reads it, and the style that neighbouring
// characters share.
#pragma once

#include <cstdint>

#include "graphics/text/font_face.h"

namespace ulm {

// What a stretch of characters has in common; the run keeps one each time
// it changes. The face also gives the line metrics (none when null).
struct RunStyle {
    FontFace* face = nullptr;  // counted, or null
    int32_t renderKind = 0;
    int32_t underline = 0;          // thickness
    uint32_t bgColor = 0xff000000;  // Transparent: no background
};

struct CharRecord {
    static constexpr uint16_t kSpacing = 0xFFFF;  // a spacing record, or a character a ligature removed

    // Fields ordered to leave no padding: a long text holds millions. The
    // advance and the line offset are sixty-fourths of a pixel or whole
    // pixels, which a float holds exactly; the pen position sums them along
    // a line of any length and stays a double.
    FontGlyph* glyph = nullptr;         // counted, or null
    const RunStyle* style = nullptr;    // the text's
    double x = 0;                       // pen position
    float advance = 0;                  // the pen moves this far
    float y = 0;                        // pen position across the line
    uint32_t color = 0xffffffff;        // -1: the drawing colour
    // A character's glyph is drawn shifted by these (the pen is not); a
    // spacing record keeps its advance and advanceTo here.
    int32_t xOffset = 0, yOffset = 0;
    uint16_t ch = kSpacing;
    // A character outside the basic plane keeps its high surrogate in ch and
    // its low one here, so the SVG text gets the whole character back.
    uint16_t low = 0;

    double xEnd() const { return x + double(advance); }  // pen after the character
};

static_assert(sizeof(CharRecord) <= 48, "a long text holds millions of records");

}  // namespace ulm
