/*
 * Resolves its colour through the canvas at the pixel asked for and then scales the brightness, so
 * a dynamic colour varies underneath.
 */
#include "graphics/paint/brightness.h"
#include "graphics/paint/raster_brushes.h"

namespace ulm {

BrightnessAdjustmentBrush::BrightnessAdjustmentBrush(const BrushCanvas& canvas, uint32_t colour, int32_t factor)
    : canvas_(canvas), colour_(colour), factor_(factor) {}

int32_t BrightnessAdjustmentBrush::getColor(int x, int y) {
    return int32_t(scaleBrightness(canvas_.colorAt(colour_, x, y), factor_));
}

}  // namespace ulm
