#include "graphics/raster/fixed_point.h"
#include "graphics/paint/raster_brushes.h"

namespace ulm {

XYZoneBrush::XYZoneBrush(SplitLine* line, uint32_t colour1, uint32_t colour2)
    : line_(line), colourB_(colour2), colourA_(colour1) {}

XYZoneBrush::~XYZoneBrush() {
    if (line_) line_->destroy();
}

int32_t XYZoneBrush::getColor(int x, int y) {
    if (!ready_) {
        // Read once: the split is fixed by the time the zone is painted.
        if (line_) {
            vertical_ = line_->isVertical();
            position_ = floorToInt(line_->getPosition());
            if (!line_->isFirstColorHigh()) std::swap(colourA_, colourB_);
        }
        ready_ = true;
    }
    int p = vertical_ ? y : x;
    return int32_t(p > position_ ? colourA_ : colourB_);
}

}  // namespace ulm
