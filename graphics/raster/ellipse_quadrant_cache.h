// The last few quadrant tables a shape used, so that edges alternating
// between radii (a ring's outer and inner ellipse, a box's four corners, a
// cylinder's two ends) build each table once: a table costs a step per
// pixel of radius.
#pragma once

#include "graphics/raster/ellipse_quadrant.h"

namespace ulm {

class EllipseQuadrantCache {
public:
    // The table of these radii; null when EllipseQuadrant refuses them.
    const EllipseQuadrant* get(int rx, int ry) {
        if (rx < 0 || ry < 0) return nullptr;
        for (const EllipseQuadrant& t : tables_)
            if (t.rx() == rx && t.ry() == ry) return &t;
        EllipseQuadrant& slot = tables_[next_];
        if (!slot.prepare(rx, ry)) return nullptr;
        next_ = (next_ + 1) % kTables;
        return &slot;
    }

private:
    static constexpr int kTables = 4;
    EllipseQuadrant tables_[kTables];
    int next_ = 0;  // replaced round robin
};

}  // namespace ulm
