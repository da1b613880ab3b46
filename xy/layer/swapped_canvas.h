// Drawing in the axis frame of an XY layer: x runs along the x axis, so a
// swapped chart exchanges x and y (and the two 3D depths) on the way to
// the canvas. A small value made where a layer paints.
#pragma once

#include "graphics/draw_area.h"

class LineObj;

class SwappedCanvas {
public:
    SwappedCanvas(DrawArea* d, bool swapXY, int xDepth, int yDepth)
        : d_(d), swapXY_(swapXY), xDepth_(xDepth), yDepth_(yDepth) {}

    void line(double x1, double y1, double x2, double y2, int color, int width);
    void joinedLine(double x1, double y1, double x2, double y2, int color, int width);
    void clearLineJoin() { d_->clearLineJoin(); }
    DrawArea* drawArea() const { return d_; }
    bool isSwapped() const { return swapXY_; }
    // The canvas size along the x axis of the axis frame.
    int extentAlongX() const { return swapXY_ ? d_->getHeight() : d_->getWidth(); }
    // The side face of a 3D segment: outline first, fill second.
    void surface(double x1, double y1, double x2, double y2, int edgeColor, int fillColor);
    // The side face shaded from brightness b1 at the first end to b2 at the
    // second.
    void ribbon(double x1, double y1, double b1, double x2, double y2, double b2, int color);
    // Narrows the clip to a rectangle (left, top, right, bottom) of the axis
    // frame and hands back the clip it replaced, for setClip.
    void clipTo(int rect[4]);
    void setClip(const int rect[4]) { d_->setClipRect(rect[0], rect[1], rect[2], rect[3]); }
    // The area between two lines; colours for line1 on or above line2 first.
    void fillBetween(LineObj* line1, LineObj* line2, int colorAbove, int colorBelow, int altColorAbove,
                     int altColorBelow, int stepOffset, int valueOffset, int count, int valueExtent);

private:
    // The canvas point of an axis-frame point.
    void toCanvas(double& x, double& y) const;
    int depthX() const { return swapXY_ ? yDepth_ : xDepth_; }
    int depthY() const { return swapXY_ ? xDepth_ : yDepth_; }

    DrawArea* d_;
    bool swapXY_;
    int xDepth_, yDepth_;
};
