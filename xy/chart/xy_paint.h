// The painting of an XY plot area in its bands: backgrounds and zones,
// grid lines, 3D walls, marks, the border. The chart's paintChart runs them
// in order between its layers and axes.
#pragma once

#include <vector>

class Axis;
class PlotAreaImpl;

namespace xypaint {

// Plain or banded background, the background image, the axes' zones.
void paintBackgrounds(PlotAreaImpl& p);
// Lines along the y axes' ticks, then along the x axes' ticks.
void paintGrid(PlotAreaImpl& p);
// The outline of the walls of a plot area with 3D depth.
void paintWallOutline(PlotAreaImpl& p);
// The axes' marks below the data (onTop false) or above it.
void paintMarks(PlotAreaImpl& p, bool onTop);
void paintBorder(PlotAreaImpl& p);
// The border colour: the edge colour, or by default a frame only while
// the axes stay on the edges.
int borderColor(const PlotAreaImpl& p);
// Zones and marks go axis by axis: the extra axes from the last, then the
// right, left, top and bottom axes.
std::vector<Axis*> decorationOrder(const PlotAreaImpl& p);

}  // namespace xypaint
