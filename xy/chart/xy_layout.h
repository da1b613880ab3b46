// The XY layout over a plot area: layers and axes placed in the rectangle
// on every run, the axes scaled from the layers' data once, axes moved to
// the origin, and the plot area fitted inside bounds with room for its axes.
#pragma once

class Axis;
class PlotAreaImpl;

namespace xylayout {

void layoutXY(PlotAreaImpl& p);
// Scaling, run once per chart by layoutXY.
void scaleAxes(PlotAreaImpl& p);
void packPlotArea(PlotAreaImpl& p, int leftX, int topY, int rightX, int bottomY, int minWidth,
                  int minHeight);

}  // namespace xylayout
