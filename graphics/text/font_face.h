// The font driver's interfaces: sized faces and rendered glyphs, handed out
// as counted references, and the driver that makes them. The text layout
// holds these references for the life of a text; every call below runs
// under fontLock().
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ulm {

// Render kinds a face can be asked for. Any other value means automatic:
// grey or monochrome by the face's size and weight.
enum : int32_t {
    kRenderMono = 0,
    kRenderGrey = 1,
    kRenderAuto = 2,
    kRenderClearTypeMono = 4,
    kRenderClearTypeColor = 5,
};

// Synthetic style flags carried from a font name into a sized face.
enum : int32_t {
    kStyleType1 = 1,  // set by the driver for Type 1 outline files
    kStyleBold = 2,
    kStyleItalic = 4,
};

// A rendered glyph: a coverage bitmap and its metrics, shared by every text
// that draws the character at this size, style and render kind.
class FontGlyph {
public:
    virtual ~FontGlyph() = default;
    virtual void addRef() = 0;
    virtual void release() = 0;

    double advance = 0;     // pixels the pen moves
    double cellHeight = 0;  // the face's line height
    int32_t top = 0;        // bitmap rows above the baseline
    int32_t left = 0;       // columns from the pen to the first bitmap column
    int32_t rowBytes = 0;
    int32_t rows = 0;
    // 1: one byte per pixel (monochrome glyphs hold only 0 and 255);
    // 4: ClearType mono, one byte per pixel; 5: ClearType colour, three
    // subpixel bytes per pixel.
    int32_t kind = 1;
    std::vector<uint8_t> coverage;  // rowBytes * rows; empty for a windowed glyph
    // Too large to keep whole (huge sizes): the coverage is rendered per
    // drawing, only for the window that reaches the canvas.
    bool windowed = false;

    const uint8_t* row(int32_t y) const { return coverage.data() + size_t(y) * size_t(rowBytes); }

    // Fills out with rows [y0, y0 + rows) and columns [x0, x0 + columns) of
    // the glyph's bitmap, one byte per pixel. False when it cannot.
    virtual bool renderWindow(int32_t x0, int32_t y0, int32_t columns, int32_t rows,
                              std::vector<uint8_t>& out) const {
        return false;
    }
};

// One font file at one size and style (or a fallback chain of them).
class FontFace {
public:
    virtual ~FontFace() = default;
    // A counted reference, or null when the face has no such character.
    virtual FontGlyph* getGlyph(uint32_t charCode, int32_t renderKind) = 0;
    virtual void addRef() = 0;
    virtual void release() = 0;
    virtual bool isItalic() const = 0;
    virtual bool isBold() const = 0;
    virtual int32_t getPixelSize() const = 0;
    virtual const char* getFamilyName() const = 0;

    int32_t ascent = 0;      // pixels above the baseline
    int32_t descent = 0;     // pixels below the baseline, positive
    int32_t lineHeight = 0;  // pixels from one baseline to the next
};

class FontDriver {
public:
    virtual ~FontDriver() = default;
    // A sized face with one more reference, or null when not even the
    // built-in fallback font exists.
    virtual FontFace* getFontFace(const char* spec, int32_t faceIndex, double height, double width) = 0;
    // Tries to open the font, appending one line per file tried to the
    // report [reportStart, reportEnd); the report stays zero-terminated.
    virtual bool testFont(char* reportStart, char* reportEnd, const char* spec, int32_t faceIndex,
                          double height, double width, double angle) = 0;
};

}  // namespace ulm
