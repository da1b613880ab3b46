// The glyph blitter: rendered glyphs of a laid-out text run into canvas
// pixels, grey coverage through the ordinary pixel write and ClearType
// coverage through the gamma tables.
#include <algorithm>
#include <cmath>
#include <vector>

#include "graphics/text/char_record.h"
#include "graphics/canvas/draw_area_impl.h"
#include "graphics/text/gamma_tables.h"
#include "graphics/text/glyph_blend.h"
#include "graphics/text/text_antialias.h"

namespace {

// Pen positions far off any canvas are skipped rather than cast.
bool toPixel(double v, int& out) {
    double r = std::floor(v + 0.5);
    if (!(r > -1e9 && r < 1e9)) return false;
    out = int(r);
    return true;
}

}  // namespace

void DrawAreaImpl::updateGammaTables() {
    gamma.update(textAntiAlias == ulm::kTextAutoAntiAlias ? ulm::getDefaultTextAntiAlias() : textAntiAlias);
}

void DrawAreaImpl::drawGlyphs(const ulm::CharRecord* records, int start, int end, int originX, int originY,
                              int color) {
    if (svgSink) svgSink->drawGlyphs(records, start, end, originX, originY, color);
    if (!records) return;
    bool gammaReady = false;
    std::vector<uint8_t> window;  // the visible part of a windowed glyph
    for (int i = start < 0 ? 0 : start; i < end; ++i) {
        const ulm::CharRecord& r = records[i];
        const uint32_t c = r.color == 0xffffffffu ? uint32_t(color) : r.color;
        if (c == kTransparent || !r.glyph) continue;
        const ulm::FontGlyph& g = *r.glyph;
        int px, py;
        if (!toPixel(r.xOffset + r.x, px) || !toPixel(r.yOffset + double(r.y), py)) continue;
        const int64_t top = int64_t(originY) - py - g.top;
        const int64_t left = int64_t(originX) + px + g.left;
        const bool colour = g.kind == ulm::kRenderClearTypeColor;
        const bool clearType = colour || g.kind == ulm::kRenderClearTypeMono;
        const int step = colour ? 3 : 1;
        const int columns = g.rowBytes / step;
        // Only the part inside the clip rectangle: pixel() would drop the rest.
        const int y0 = int(std::max<int64_t>(top, store_.clipTop()));
        const int y1 = int(std::min<int64_t>(top + g.rows - 1, store_.clipBottom()));
        const int x0 = int(std::max<int64_t>(left, store_.clipLeft()));
        const int x1 = int(std::min<int64_t>(left + columns - 1, store_.clipRight()));
        if (y0 > y1 || x0 > x1) continue;
        // A huge glyph renders only the window inside the clip rectangle.
        const bool windowed = g.windowed;
        if (windowed && (clearType || !g.renderWindow(int32_t(x0 - left), int32_t(y0 - top), x1 - x0 + 1,
                                                      y1 - y0 + 1, window)))
            continue;
        if (clearType && !gammaReady) {
            updateGammaTables();
            gammaReady = true;
        }
        // A plain colour resolves once; a dynamic one per pixel.
        const uint32_t resolved = uint32_t(getARGBColor(int(c)));
        const bool perPixel = isDynamicWord(resolved);
        // Coverage that draws the colour itself (three bytes: never for a
        // translucent one).
        const uint32_t full = colour && (c >> 24) != 0 ? 0x1000000u : (colour ? 0xffffffu : 255u);
        if (!perPixel && resolved < kCellWord) {
            if (resolved == kTransparent) continue;
            // Plain colours, nearly all text: a row at a time through tables.
            const int n = x1 - x0 + 1;
            // Ask for every row's words first: the misses then overlap
            // instead of stalling row after row.
            for (int y = y0; y <= y1; ++y) {
                __builtin_prefetch(store_.row(y) + x0, 1);
                __builtin_prefetch(store_.row(y) + x1, 1);
            }
            const ulm::ClearTypeGlyphBlend* clearTypeTables =
                clearType ? &ulm::clearTypeTablesFor(gamma, resolved) : nullptr;
            const ulm::GreyGlyphBlend* greyTables = clearType ? nullptr : &ulm::greyTablesFor(resolved);
            for (int y = y0; y <= y1; ++y) {
                const uint8_t* in = windowed ? window.data() + size_t(y - y0) * size_t(n)
                                             : g.row(int32_t(y - top)) + size_t(x0 - left) * step;
                if (clearTypeTables)
                    clearTypeTables->blendRow(store_, x0, y, in, n, step, full);
                else
                    greyTables->blendRow(store_, x0, y, in, n);
            }
            continue;
        }
        for (int y = y0; y <= y1; ++y) {
            // From the first visible column.
            const uint8_t* in = windowed ? window.data() + size_t(y - y0) * size_t(x1 - x0 + 1)
                                         : g.row(int32_t(y - top)) + size_t(x0 - left) * step;
            for (int x = x0; x <= x1; ++x) {
                const uint8_t* p = in + size_t(x - x0) * step;
                const uint32_t v = colour ? uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2] : p[0];
                if (v == 0) continue;
                if (v == full) {
                    pixel(x, y, int(c));
                    continue;
                }
                const uint32_t e = perPixel ? uint32_t(getARGBColor2(int(c), x, y)) : resolved;
                if (!clearType) {
                    // Coverage in 8 steps: 31 draws at 31, 30 draws nothing.
                    const int32_t q = std::max<int32_t>(int32_t((v + 1) / 32 * 32) - 1, 0);
                    const uint32_t t = (65025 - (255 - (e >> 24)) * uint32_t(q)) / 255;
                    if (t < 255) pixel(x, y, int(t << 24 | (e & 0xffffffu)));
                    continue;
                }
                if (e == kTransparent) continue;
                uint32_t& word = store_.row(y)[x];
                if (isCellWord(word)) word = store_.resolveCell(word);
                word = ulm::clearTypeBlend(gamma, word, e, colour ? v : v * 0x010101u);
                // A fully transparent result must not read as a cell reference.
                if (isCellWord(word)) word = kTransparent;
            }
        }
    }
}
