/*
 * Cuts an elliptic arc at the top and bottom of the ellipse, so that each piece lies wholly in its
 * right or left half. Angles are in degrees, 0 at the top and 180 at the bottom, the right half
 * between them; pieces come out in drawing order.
 */
#include "graphics/polygon_fill.h"

namespace ulm::shape_detail {

int splitArc(double rx, double ry, double s, double e, double dx1, double dy1, double dx2,
             double dy2, ArcPiece out[3]) {
    (void)rx;
    const double topX = 0, topY = ry, bottomX = 0, bottomY = -ry;
    int n = 0;
    auto piece = [&](double ax, double ay, double bx, double by, Half half) {
        out[n++] = ArcPiece{ax, ay, bx, by, half};
    };
    if (s <= e) {
        if (e <= 180 || s >= 180) {
            piece(dx1, dy1, dx2, dy2, e <= 180 ? Half::Right : Half::Left);
        } else {
            piece(dx1, dy1, bottomX, bottomY, Half::Right);
            piece(bottomX, bottomY, dx2, dy2, Half::Left);
        }
    } else if (s < 180) {
        // Here s > e, so the arc passes through 0: from 100 to 50 it crosses both bottom and top,
        // giving three pieces.
        piece(dx1, dy1, bottomX, bottomY, Half::Right);
        piece(bottomX, bottomY, topX, topY, Half::Left);
        piece(topX, topY, dx2, dy2, Half::Right);
    } else if (e > 180) {
        piece(dx1, dy1, topX, topY, Half::Left);
        piece(topX, topY, bottomX, bottomY, Half::Right);
        piece(bottomX, bottomY, dx2, dy2, Half::Left);
    } else if (e > 0) {
        piece(dx1, dy1, topX, topY, Half::Left);
        piece(topX, topY, dx2, dy2, Half::Right);
    } else {
        // An end at 0 is the top itself, so no right piece follows.
        piece(dx1, dy1, topX, topY, Half::Left);
    }
    return n;
}

}  // namespace ulm::shape_detail
