// Drawing any LineObj column by column inside a plot box: the line itself,
// and the area between two lines. Boxes are in the axis frame; the lines
// answer relative to the box's left and top.
#pragma once

class LineObj;
class SwappedCanvas;

void drawLineObj(SwappedCanvas& canvas, LineObj* line, int color, int gapColor, int width, int left,
                 int top, int plotWidth, int plotHeight);

// One colour on both sides of a crossing; the gap colour where either line
// is in a gap.
void fillBetweenLines(SwappedCanvas& canvas, LineObj* line1, LineObj* line2, int color, int gapColor,
                      int left, int top, int plotWidth, int plotHeight);

// colorAbove where line1 lies on or above line2 on the screen.
void fillBetweenLines2(SwappedCanvas& canvas, LineObj* line1, LineObj* line2, int colorAbove,
                       int colorBelow, int gapColorAbove, int gapColorBelow, int left, int top,
                       int plotWidth, int plotHeight);
