// A box with four corner radii painted in a chart: a box that covers a whole
// side of the canvas takes the chart's frame radius for the corners on that
// side that it leaves unset, so a full-width title follows a rounded frame.
#pragma once

class DrawArea;
class BaseChart;

// Radii in the order top-left, top-right, bottom-right, bottom-left;
// negative means not set. Without a chart no frame radius is adopted.
void drawBoxInChart(DrawArea* d, BaseChart* chart, int x0, int y0, int x1, int y1, int tl, int tr,
                    int br, int bl, int edgeColor, int bgColor, int raisedEffect);
