#include <algorithm>
#include <iterator>

#include "graphics/draw_area.h"
#include "xy/vector/arrow_frame.h"
#include "xy/vector/arrow_style.h"

namespace ulm {

namespace {

// The built-in stem: a bar as wide as the line and as long as the stem.
constexpr int32_t kBarStem[] = {-5, 0, -5, 100, 5, 100, 5, 0};

}  // namespace

void drawArrow(const ArrowStyle& style, DrawArea* canvas, int x, int y, double direction,
               double length, int scaleU, int scaleV, int lineWidth, int color, int edgeColor,
               int stemColor, int stemEdgeColor) {
    ArrowFrame f;
    if (!canvas || !f.set(x, y, direction, length)) return;
    // A head scaled to nothing is left out, and the stem takes its place.
    const bool head = scaleU >= 1 && scaleV >= 1;
    double stem = f.length - (head ? double(style.headBox().maxV) * scaleV / 10.0 : 0.0);
    if (!(stem > 0)) stem = 0;
    const int hx = f.pixelX(0, stem), hy = f.pixelY(0, stem);
    if (stem > 0) {
        if (style.hasStemPolygon())
            canvas->transformedPolygon(style.stemShape(), x, y, f.direction, 0.1, stem * 0.01,
                                       stemEdgeColor, stemColor);
        else if (lineWidth == 1)
            canvas->line(x, y, hx, hy, stemColor, 1);
        else
            canvas->transformedPolygon(IntArray(kBarStem, int32_t(std::size(kBarStem))), x, y,
                                       f.direction, lineWidth * 0.1, stem * 0.01, stemEdgeColor,
                                       stemColor);
    }
    if (head)
        canvas->transformedPolygon(style.headShape(), hx, hy, f.direction, scaleU * 0.1,
                                   scaleV * 0.1, edgeColor, color);
}

}  // namespace ulm
