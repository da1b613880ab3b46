// Boxes with rounded corners, built from edge shapes: each side in its own
// colour, each corner arc blending its two sides' colours.
#include <memory>
#include <vector>

#include "graphics/raster/canvas_shapes.h"

void DrawAreaImpl::drawRoundedBox(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4,
                                  uint32_t left, uint32_t top, uint32_t right, uint32_t bottom,
                                  uint32_t fill) {
    std::vector<int> madeBrushes;
    // A corner between two colours gets a vertical gradient over its rows.
    auto cornerColor = [&](uint32_t rowColor, uint32_t sideColor, int fromY, int toY) {
        if (rowColor == sideColor) return rowColor;
        const int32_t before = brushCount();
        const int g = gradientColor(0, fromY, 0, toY, int(rowColor), int(sideColor));
        if (brushCount() > before) madeBrushes.push_back(g);
        return uint32_t(g);
    };
    std::unique_ptr<EdgeShape> shape(createShape(8));
    shape->addLine(x1, double(y2) - r4, x1, double(y1) + r1, left, true);
    if (r1 > 0)
        shape->addEllipseEdge(x1 + r1, y1 + r1, r1, r1, -r1, 0, 0, r1,
                              cornerColor(top, left, y1, y1 + r1));
    shape->addLine(double(x1) + r1, y1, double(x2) - r2, y1, top, true);
    if (r2 > 0)
        shape->addEllipseEdge(x2 - r2, y1 + r2, r2, r2, 0, r2, r2, 0,
                              cornerColor(top, right, y1, y1 + r2));
    shape->addLine(x2, double(y1) + r2, x2, double(y2) - r3, right, true);
    if (r3 > 0)
        shape->addEllipseEdge(x2 - r3, y2 - r3, r3, r3, r3, 0, 0, -r3,
                              cornerColor(bottom, right, y2, y2 - r3));
    shape->addLine(double(x2) - r3, y2, double(x1) + r4, y2, bottom, true);
    if (r4 > 0)
        shape->addEllipseEdge(x1 + r4, y2 - r4, r4, r4, 0, -r4, -r4, 0,
                              cornerColor(bottom, left, y2, y2 - r4));
    shape->fillShape(fill, true, false);
    shape.reset();
    // Released newest first: a canvas drops only its last brush.
    for (auto it = madeBrushes.rbegin(); it != madeBrushes.rend(); ++it) releaseBrush(*it);
}
