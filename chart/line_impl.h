// The line decoration: two end points, a colour and a width.
#pragma once

#include "chart/line.h"

class LineImpl : public Line {
public:
    // Null when memory runs out.
    static LineImpl* create();

    void setPos(int x1, int y1, int x2, int y2) override;
    void setColor(int color) override { color_ = color; }
    void setWidth(int width) override { width_ = width; }
    void paint(DrawArea* d) override;

private:
    LineImpl() = default;

    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    int color_ = int(0xffff0001u);  // palette entry 1: the default line colour
    int width_ = 1;
};
