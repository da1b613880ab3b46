/*
 * Converts a rendered bitmap into the coverage bytes a glyph keeps. buildGlyphBitmap unpacks and
 * optionally emboldens each row, then shears, and for LCD sources filters and perhaps folds three
 * subpixels into one byte. Each stage builds a new buffer, swaps it into the glyph and updates
 * rowBytes, so a later stage must read the glyph's current sizes and not the source's.
 * buildBoxBitmap draws a plain frame without any of these stages.
 */
#include "graphics/text/glyph_bitmap.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace ulm {

namespace {

const uint8_t* sourceRow(const RenderedBitmap& s, int32_t y) {
    // With a negative pitch the top row is the last one in memory.
    if (s.pitch >= 0) return s.buffer + ptrdiff_t(y) * s.pitch;
    // With 3 rows and a pitch of -4, row 0 starts at buffer + 8 and row 2 at buffer itself.
    return s.buffer + ptrdiff_t(s.rows - 1 - y) * -ptrdiff_t(s.pitch);
}

// Rows above the baseline move right, rows below move left, a quarter
// pixel per row (h = 64/256 of a column, or 192/256 of a subpixel).
int32_t shearMove(int32_t r, int32_t h) { return r >= 0 ? (r * h + 128) >> 8 : -((128 - r * h) >> 8); }

void shearRows(FontGlyph& g, bool lcd) {
    // LCD rows hold three bytes per pixel, so a quarter pixel is three quarters of a byte: 192/256
    // against 64/256.
    const int32_t h = lcd ? 192 : 64;
    // The leftmost move, taken one row below the bitmap; subtracting it makes every offset
    // non-negative. Grey with top 8 and 10 rows: lowest is -1, the rows grow by 3 bytes, row 0
    // lands at 3 and row 9 at 1.
    int32_t lowest = shearMove(g.top - g.rows, h);
    int32_t newRowBytes = g.rowBytes + ((g.top * h + 128) >> 8) - lowest;
    std::vector<uint8_t> out(size_t(newRowBytes) * g.rows, 0);
    for (int32_t y = 0; y < g.rows; ++y) {
        // The clamp keeps the copied bytes inside the widened row whatever the rounding gives.
        int32_t at = std::clamp(shearMove(g.top - y, h) - lowest, 0, newRowBytes - g.rowBytes);
        memcpy(out.data() + size_t(y) * newRowBytes + at, g.row(y), size_t(g.rowBytes));
    }
    g.coverage.swap(out);
    g.rowBytes = newRowBytes;
    g.left += lowest;
}

uint8_t quantiseSubpixel(uint8_t v) { return v < 64 ? 0 : v < 192 ? 128 : 255; }

// Quantises each subpixel to three levels and spreads it with a 1-4-7-4-1
// filter, one pixel (three subpixels) each way.
void filterLcdRows(FontGlyph& g) {
    int32_t newRowBytes = g.rowBytes + 6;
    std::vector<uint8_t> out(size_t(newRowBytes) * g.rows, 0);
    // Six zero bytes on each side let the five-tap filter run past both ends without bounds
    // checks; the highest index read is rowBytes + 10.
    std::vector<uint8_t> s(size_t(g.rowBytes) + 12);
    for (int32_t y = 0; y < g.rows; ++y) {
        std::fill(s.begin(), s.end(), 0);
        const uint8_t* in = g.row(y);
        for (int32_t x = 0; x < g.rowBytes; ++x) s[size_t(x) + 6] = quantiseSubpixel(in[x]);
        uint8_t* o = out.data() + size_t(y) * newRowBytes;
        for (int32_t k = 0; k < newRowBytes; ++k) {
            // Output k is centred on input k - 3. A lone 255 spreads to 15, 63, 111, 63, 15. The
            // weights add up to 17 but the shift divides by 16, so solid areas reach 270 and need
            // the cap.
            int sum = s[k + 1] + 4 * s[k + 2] + 7 * s[k + 3] + 4 * s[k + 4] + s[k + 5];
            o[k] = uint8_t(std::min(255, sum >> 4));
        }
    }
    g.coverage.swap(out);
    g.rowBytes = newRowBytes;
    // The three bytes added on the left are one pixel, and left counts pixels.
    g.left -= 1;
}

void reduceToOneBytePerPixel(FontGlyph& g) {
    int32_t pixels = g.rowBytes / 3;
    std::vector<uint8_t> out(size_t(pixels) * g.rows);
    for (int32_t y = 0; y < g.rows; ++y) {
        const uint8_t* in = g.row(y);
        for (int32_t x = 0; x < pixels; ++x)
            out[size_t(y) * pixels + x] = uint8_t((in[3 * x] + 2 * in[3 * x + 1] + in[3 * x + 2]) >> 2);
    }
    g.coverage.swap(out);
    g.rowBytes = pixels;
}

}  // namespace

void buildGlyphBitmap(const RenderedBitmap& source, bool syntheticBold, bool shearItalic,
                      int32_t requestedKind, FontGlyph& g) {
    const int32_t step = source.lcd ? 3 : 1;
    const int32_t width = std::max(source.width, 0);
    g.top = source.top;
    g.left = source.left;
    g.rows = std::max(source.rows, 0);
    g.rowBytes = width + (syntheticBold ? step : 0);
    g.kind = source.lcd ? (requestedKind == kRenderClearTypeColor ? kRenderClearTypeColor : kRenderClearTypeMono)
                        : kRenderGrey;
    // The zero fill matters for bold, which adds to out[x] before anything has been stored in the
    // first pixel.
    g.coverage.assign(size_t(g.rowBytes) * g.rows, 0);

    for (int32_t y = 0; y < g.rows; ++y) {
        const uint8_t* in = sourceRow(source, y);
        uint8_t* out = g.coverage.data() + size_t(y) * g.rowBytes;
        for (int32_t x = 0; x < width; ++x) {
            // Mono pixels are unpacked to 0 or 255: x = 10 reads bit 5 of byte 1.
            uint8_t v = source.mono ? ((in[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0) : in[x];
            if (!syntheticBold) {
                out[x] = v;
            } else {
                // Each byte becomes the saturated sum of itself and its left
                // neighbour one pixel away: the stroke grows by a pixel.
                out[x] = uint8_t(std::min(255, out[x] + v));
                // Leaves v for the neighbour one pixel on to add to. A grey row of 100, 200
                // becomes 100, 255, 200, which is why rowBytes has one extra step.
                out[x + step] = v;
            }
        }
    }
    // Shearing comes first so that the filter smooths the moved rows. Folding to one byte comes
    // last because it reads filtered triples.
    if (shearItalic && g.rows > 0) shearRows(g, source.lcd);
    if (source.lcd) {
        filterLcdRows(g);
        if (g.kind == kRenderClearTypeMono) reduceToOneBytePerPixel(g);
    }
}

// Leaves top, left and the advance as they were. Negative sizes count as 0, and a 3 by 3 box has a
// single empty pixel in its middle.
void buildBoxBitmap(int32_t width, int32_t rows, FontGlyph& g) {
    width = std::max(width, 0);
    rows = std::max(rows, 0);
    g.rowBytes = width;
    g.rows = rows;
    g.kind = kRenderGrey;
    g.coverage.assign(size_t(width) * rows, 0);
    for (int32_t y = 0; y < rows; ++y) {
        uint8_t* out = g.coverage.data() + size_t(y) * width;
        if (y == 0 || y == rows - 1) {
            std::fill(out, out + width, 255);
        } else if (width > 0) {
            out[0] = 255;
            out[width - 1] = 255;
        }
    }
}

}  // namespace ulm
