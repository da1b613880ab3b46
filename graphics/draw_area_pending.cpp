// Canvas operations whose area is not written yet. Each does nothing and
// returns its failure value. Whoever builds an area moves that group's
// definitions into the area's own file and deletes them here; a primitive
// that has a vector form reports to svgSink from the day it is written.
#include "graphics/draw_area_impl.h"
#include "graphics/sub_draw_area.h"


// ---- Text and fonts ----

// ---- Image output: GIF, WBMP, BMP and SVG ----
