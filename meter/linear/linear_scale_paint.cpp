// The linear meter's axis line and rail, ticks and labels. Positions are
// worked in doubles: a body or rail offset near the int limits must not wrap.
#include <cstdint>

#include "chart/saturate.h"
#include "graphics/draw_area.h"
#include "meter/linear/linear_meter_impl.h"

void LinearMeterImpl::paintMeterAxis(DrawArea* d, int axisColor, int axisWidth) {
    const double x = x_, y = y_, w = w_, h = h_, o = railOffset_;
    switch (side()) {
        case 2:
            d->line(x, y + h, x + w, y + h, axisColor, axisWidth);
            d->line(x - 3, y - o, x + w + 3, y - o, railColor_, railWidth_);
            break;
        case 8:
            d->line(x, y, x + w, y, axisColor, axisWidth);
            d->line(x - 3, y + h + o, x + w + 3, y + h + o, railColor_, railWidth_);
            break;
        case 6:
            d->line(x + w, y, x + w, y + h, axisColor, axisWidth);
            d->line(x - o, y - 3, x - o, y + h + 3, railColor_, railWidth_);
            break;
        default:
            d->line(x, y, x, y + h, axisColor, axisWidth);
            d->line(x + w + o, y - 3, x + w + o, y + h + 3, railColor_, railWidth_);
            break;
    }
}

void LinearMeterImpl::paintMeterTick(DrawArea* d, double value, int length, int width, int color) {
    const double len = double(resolveTickLength(length));
    if (len == 0 || width <= 0 || color == kTransparent) return;
    const double p = valueToCoor(value);
    const double x = x_, y = y_, w = w_, h = h_;
    // A positive length points away from the body.
    switch (side()) {
        case 2: d->line(p, y + h, p, y + h + len, color, width); break;
        case 8: d->line(p, y, p, y - len, color, width); break;
        case 6: d->line(x + w, p, x + w + len, p, color, width); break;
        default: d->line(x, p, x - len, p, color, width); break;
    }
}

void LinearMeterImpl::paintMeterLabel(DrawArea* d, TextBoxImpl* label, double value) {
    const int64_t major = resolveTickLength(majorTickLength()), offset = labelOffset();
    // How far beyond the scale edge (away from the body) the label stands.
    int64_t b;
    if (labelsInside()) b = major < 0 ? major - offset : -offset;
    else b = major < 1 ? offset : major + offset;
    const int64_t c = getCoor(value), bx = label->getLeftX(), by = label->getTopY();
    const int64_t x = x_, y = y_, w = w_, h = h_;
    int64_t px, py;
    int inside, outside;  // the alignment towards the body and away from it
    switch (side()) {
        case 2: px = c + bx, py = y + h + b + by, inside = 2, outside = 8; break;
        case 8: px = c + bx, py = y - b + by, inside = 8, outside = 2; break;
        case 6: px = x + w + b + bx, py = c + by, inside = 6, outside = 4; break;
        default: px = x - b + bx, py = c + by, inside = 4, outside = 6; break;
    }
    if (label->getAlignment() == -1) label->setAlignment(labelsInside() ? inside : outside);
    label->setPos(saturateToInt(px), saturateToInt(py));
    label->paint(d);
}
