/*
 * Gives a separate picture its parent's colours and shapes, then paints it into the parent turned
 * by an angle. Colour, brush and shape calls are forwarded, so a colour number means the same on
 * both canvases. Drawing goes to this canvas's own store, and the parent's pixels change only on
 * commit, which copies words for right angles and samples for others.
 */
#include "graphics/canvas/sub_draw_area.h"

#include <algorithm>
#include <cmath>

SubDrawArea::SubDrawArea(DrawArea* parent, int w, int h) : parent_(parent) {
    if (!fitSize(w, h)) w = h = 1;  // too large: a valid, empty picture
    if (parent_->hasVectorOutput()) {
        enableVectorOutput();
        if (vectorSink()) vectorSink()->setSize(w, h, int(kTransparent));
    }
    // If this size is refused, the picture falls back to a single transparent pixel.
    if (!sizeStep(w, h, kTransparent)) sizeStep(1, 1, kTransparent);
    setSearchPath(parent_->getSearchPath());
}

int SubDrawArea::getARGBColor2(int color, int x, int y) { return parent_->getARGBColor2(color, x, y); }
int SubDrawArea::getARGBColor(int color) { return parent_->getARGBColor(color); }
int SubDrawArea::adjustBrightness(int color, double factor) {
    return parent_->adjustBrightness(color, factor);
}
int SubDrawArea::addBrush(ulm::ColorBrush* brush) { return parent_->addBrush(brush); }
int SubDrawArea::releaseBrush(int color) { return parent_->releaseBrush(color); }
ulm::Shape* SubDrawArea::getShape(int index) { return parent_->getShape(index); }

// Nested sub-canvases pass the question up parent by parent. Dynamic layers count and trim brushes
// on the canvas returned here.
DrawAreaImpl* SubDrawArea::colorOwner() {
    auto* impl = dynamic_cast<DrawAreaImpl*>(parent_);
    return impl ? impl->colorOwner() : this;
}

void SubDrawArea::commitToParent(int x, int y, double angle) {
    if (!std::isfinite(angle)) return;
    // The remainder keeps the sign of the angle, so -90 becomes 270 and takes the right-angle
    // path.
    double a = std::fmod(angle, 360.0);
    if (a < 0) a += 360.0;
    // Cells are this canvas's own; the parent gets their colours.
    flattenAntiAlias();
    const int64_t w = store().width(), h = store().height();
    const int64_t pw = parent_->getWidth(), ph = parent_->getHeight();
    // Where pixel (c, r) lands for the right angles; also the point the SVG
    // record's origin goes to.
    int kind;
    double ox = x, oy = y;
    // Angles within 0.1 degree of a right one are copied pixel by pixel, without bilinear
    // sampling.
    if (a < 0.1 || a > 359.9) {
        kind = 0;
    } else if (std::fabs(a - 180) < 0.1) {
        kind = 2;
        ox = double(x) + w;
        oy = double(y) + h;
    } else if (std::fabs(a - 90) < 0.1) {
        kind = 1;
        oy = double(y) + w;
    } else if (std::fabs(a - 270) < 0.1) {
        kind = 3;
        ox = double(x) + h;
    } else {
        kind = -1;
        const double s = std::sin(a * M_PI / 180), k = std::cos(a * M_PI / 180);
        // Shifts the origin so that the turned box keeps its top-left at (x, y). With w = 100 and
        // a = 30, the origin drops by 0.5 * 100 = 50 and the top edge climbs back to y.
        if (a <= 90) {
            oy = y + s * w;
        } else if (a <= 180) {
            ox = x - k * w;
            oy = y + s * w - k * h;
        } else if (a <= 270) {
            ox = x - k * w - s * h;
            oy = y - k * h;
        } else {
            ox = x - s * h;
        }
    }
    if (kind < 0) {
        commitAtAngle(x, y, a, ox, oy);
    } else {
        for (int64_t r = 0; r < h; ++r) {
            const uint32_t* src = store().row(int(r));
            for (int64_t c = 0; c < w; ++c) {
                int64_t tx, ty;
                switch (kind) {
                    case 0: tx = x + c; ty = y + r; break;
                    case 1: tx = x + r; ty = y + w - c; break;
                    case 2: tx = x + w - c; ty = y + h - r; break;
                    default: tx = x + h - r; ty = y + c; break;
                }
                // Tested in 64 bits, before the casts to int.
                if (tx < 0 || ty < 0 || tx >= pw || ty >= ph) continue;
                parent_->pixel(int(tx), int(ty), int(src[c]));
            }
        }
    }
    auto* parentImpl = dynamic_cast<DrawAreaImpl*>(parent_);
    if (parentImpl && parentImpl->vectorSink() && vectorSink()) {
        parentImpl->vectorSink()->commitSubArea(vectorSink(), ox, oy, a);
    }
}
