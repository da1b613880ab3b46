// Rounded canvas corners: the area outside a quarter disc at each corner is
// painted with the outside colour through an antialiased mask.
#include <algorithm>
#include <memory>

#include "graphics/raster/canvas_shapes.h"

// Limits the four radii, keeps them in cornerRadii, where dropShadow reads them, and stamps the
// outside colour over the corners whose radius is above zero. A small square canvas starts as 0x80
// and gets a quarter disc of 0, so its low byte is the share of outside colour, out of 128. That
// mask is drawn for the top left; applyCornerMask mirrors it by corner code, which lets equal
// radii share one.
void DrawAreaImpl::roundCorners(int r1, int r2, int r3, int r4, int outsideColor) {
    const uint32_t c = uint32_t(getARGBColor(outsideColor));
    if (c >= 0x01000000u && !isDynamicWord(c)) hasTransparency = true;
    // Limited like a box's corners, so a mask never reaches past the canvas.
    int radii[4] = {r1, r2, r3, r4};
    limitCornerRadii(store_.width(), store_.height(), radii);
    std::copy(radii, radii + 4, cornerRadii);
    if (svgSink) svgSink->roundCorners(radii[0], radii[1], radii[2], radii[3], outsideColor);

    static constexpr int kCode[4] = {7, 9, 3, 1};
    std::unique_ptr<DrawAreaImpl> masks[4];
    for (int k = 0; k < 4; ++k) {
        const int f = radii[k];
        if (f <= 0) continue;
        DrawAreaImpl* mask = nullptr;
        for (int j = 0; j < k; ++j) {
            if (masks[j] && radii[j] == f) mask = masks[j].get();
        }
        if (!mask) {
            masks[k] = std::make_unique<DrawAreaImpl>();
            mask = masks[k].get();
            mask->setSize(f, f, 0x00000080);
            if (mask->getWidth() != f || mask->getHeight() != f) continue;
            mask->antiAlias = antiAlias;
            std::unique_ptr<EdgeShape> shape(mask->createShape(3));
            shape->addArc(f, f, f, f, 270, 0, -f, 0, 0, f, 0, 0);
            shape->addLine(f, 0, f, f, 0, true);
            shape->addLine(f, f, 0, f, 0, true);
            shape->fillShape(0, false, false);
            shape.reset();
            mask->flattenAntiAlias();
        }
        applyCornerMask(*mask, c, kCode[k]);
    }
}

void DrawAreaImpl::applyCornerMask(DrawAreaImpl& mask, uint32_t outsideColor, int corner) {
    const bool mirrorX = corner == 9 || corner == 3, mirrorY = corner == 1 || corner == 3;
    const int w = std::min(mask.store().width(), store_.width()), h = std::min(mask.store().height(), store_.height());
    for (int i = 0; i < h; ++i) {
        for (int k = 0; k < w; ++k) {
            uint32_t m = mask.store().row(i)[k];
            if (isCellWord(m)) m = mask.store().cellColor(m);
            // The cap at 128 keeps the unsigned 128 - v below from wrapping.
            const uint32_t v = std::min<uint32_t>(m & 0xff, 128);
            if (v == 0) continue;
            const int x = mirrorX ? store_.width() - 1 - k : k, y = mirrorY ? store_.height() - 1 - i : i;
            uint32_t& p = store_.row(y)[x];
            const uint32_t c = uint32_t(getARGBColor2(int(outsideColor), x, y));
            if (v >= 128) {
                // The cell must be freed before its word is overwritten, as the word is what names
                // it.
                if (isCellWord(p)) store_.freeCell(p);
                p = c;
                continue;
            }
            // A cell word holds no colour channels to blend, so it becomes a colour first.
            if (isCellWord(p)) p = store_.resolveCell(p);
            // A fully transparent outside colour fades only the transparency byte; blending its
            // colour bytes too would tint the edge.
            const bool keepColor = c > 0xfeffffffu;
            uint32_t out = 0;
            for (int shift = 0; shift < 32; shift += 8) {
                const uint32_t pb = (p >> shift) & 0xff, cb = (c >> shift) & 0xff;
                // With v = 32, pb = 0 and cb = 255 this gives 8160 >> 7 = 63, about a quarter.
                const uint32_t b = keepColor && shift < 24 ? pb : (pb * (128 - v) + cb * v) >> 7;
                out |= b << shift;
            }
            p = out;
        }
    }
}
