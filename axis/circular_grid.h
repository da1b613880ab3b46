// The circles and bands of polar grids: grid circles and radial-axis marks
// (a circle at one radius), radial-axis zones and background bands (the area
// between two radii). With three or more spoke angles both follow the
// polygon through the spokes instead. Angles are degrees clockwise from
// straight up.
#pragma once

#include "core/arrays/arrays.h"

class DrawArea;

// A line of the given width centred on the radius.
void drawRadialCircle(DrawArea* d, int cx, int cy, int radius, DoubleArray angles, int color, int width);
void fillRadialBand(DrawArea* d, int cx, int cy, int radius1, int radius2, DoubleArray angles, int color);
