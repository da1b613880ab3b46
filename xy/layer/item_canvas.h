// Drawing one item of a box layer in the axis frame (x along the x axis),
// keeping the bounding box of what was drawn in canvas coordinates so the
// item's label can be placed against it.
#pragma once

#include <climits>

class DrawArea;

class ItemCanvas {
public:
    ItemCanvas(DrawArea* d, bool swapXY) : d_(d), swapXY_(swapXY) {}

    void line(int x0, int y0, int x1, int y1, int color, int width);
    void box(int x0, int y0, int x1, int y1, int edgeColor, int fillColor, int raisedEffect);
    bool isEmpty() const { return minX > maxX || minY > maxY; }

    int minX = INT_MAX, maxX = -INT_MAX, minY = INT_MAX, maxY = -INT_MAX;

private:
    // Canvas coordinates of an axis-frame point, added to the bounding box.
    void place(int& x, int& y);

    DrawArea* d_;  // borrowed
    bool swapXY_;
};
