// Boxes with rounded corners, built from edge shapes.
#include "graphics/draw_area_impl.h"

// Rounded boxes wait for the edge shapes.
void DrawAreaImpl::drawRoundedBox(int, int, int, int, int, int, int, int, uint32_t, uint32_t,
                                  uint32_t, uint32_t, uint32_t) {}
