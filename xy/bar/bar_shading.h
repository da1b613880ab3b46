// Colours a bar paints with: the edge rule, the bar-lighting gradient and
// the cylinder shading profile's brush.
#pragma once

#include "core/arrays/arrays.h"

class DrawArea;

namespace ulm {

constexpr int kTransparentColor = int(0xff000000u);

// A bar-lighting code (made by barLighting) in a layer's border effect.
inline bool isBarLightingCode(int effect) { return (uint32_t(effect) >> 28) == 1; }

// The edge colour of a bar part: -1 none (the darker fill in 3D under bar
// lighting), -2 the fill at the given brightness, else the colour itself.
int barEdgeColor(DrawArea* d, int borderEffect, bool is3D, int edge, int fill, double brightness);

// The segment's colour lit by a bar-lighting code at the scale: the start
// brightness at (x1, y1), the end brightness at (x0, y0). A new brush the
// caller releases once drawn.
int barLightingColor(DrawArea* d, int code, double scale, int color, int x0, int y0, int x1, int y1);

}  // namespace ulm
