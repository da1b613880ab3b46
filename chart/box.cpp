/*
 * Keeps the corner radii and chart link that boxes share, and paints box backgrounds with them.
 */
#include "chart/box.h"

#include "chart/draw_box_in_chart.h"

void Box::copyBoxSettings(const Box* other) {
    if (other == nullptr) return;
    chart_ = other->chart_;
    for (int i = 0; i < 4; ++i) radius_[i] = other->radius_[i];
}

// Radii 8, -1, 0, -1 become 8, 8, 0, 8. With r1 also -1, a repeated corner stays unset.
void Box::setRoundedCorners(int r1, int r2, int r3, int r4) {
    radius_[0] = r1;
    radius_[1] = r2 == -1 ? r1 : r2;
    radius_[2] = r3 == -1 ? r1 : r3;
    radius_[3] = r4 == -1 ? r1 : r4;
}

void Box::drawBox(DrawArea* d, int x0, int y0, int x1, int y1, int edgeColor, int bgColor,
                  int raisedEffect) const {
    drawBoxInChart(d, chart_, x0, y0, x1, y1, radius_[0], radius_[1], radius_[2], radius_[3],
                   edgeColor, bgColor, raisedEffect);
}
