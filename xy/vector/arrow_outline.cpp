#include <algorithm>

#include "xy/vector/arrow_frame.h"
#include "xy/vector/arrow_style.h"

namespace ulm {

IntArray arrowOutline(const ArrowStyle& style, int32_t buffer[8], int x, int y, double length,
                      double direction, int lineWidth) {
    ArrowFrame f;
    if (!f.set(x, y, direction, length)) return IntArray();
    const ArrowStyle::Box& head = style.headBox();
    const ArrowStyle::Box& stemBox = style.stemBox();
    const bool hasHead = style.hasHead();
    const double w = hasHead ? style.headWidth() : 0, h = hasHead ? style.headHeight() : 0;
    const double fwd = head.maxV * h / 10;
    // The painter starts the head at the tail when the arrow is too short
    // for a stem; the outline follows it.
    const double stem = std::max(0.0, f.length - fwd);
    // Without a stem polygon the stem is a line, or a bar as wide as the
    // line. A tenth of a pixel more than half the line on each side keeps
    // the corners off rounding ties, which a turned frame would break
    // either way.
    const double halfLine = 5.0 * std::max(lineWidth, 1) + 1;
    const double stemLo = style.hasStemPolygon() ? stemBox.minU : -halfLine;
    const double stemHi = style.hasStemPolygon() ? stemBox.maxU : halfLine;
    const double lo = std::min(stemLo, head.minU * w) / 10;
    const double hi = std::max(stemHi, head.maxU * w) / 10;
    const double rear = std::min(head.minV * h / 10 + stem, stemBox.minV * stem / 100);
    const double front = std::max(fwd + stem, stemBox.maxV * stem / 100);
    const double corners[4][2] = {{lo, rear}, {lo, front}, {hi, front}, {hi, rear}};
    for (int i = 0; i < 4; ++i) {
        buffer[2 * i] = f.pixelX(corners[i][0], corners[i][1]);
        buffer[2 * i + 1] = f.pixelY(corners[i][0], corners[i][1]);
    }
    return IntArray(buffer, 8);
}

}  // namespace ulm
