// Sector labels and the lines that join them to their sectors, painted over
// the sectors.
#pragma once

#include <cstdint>
#include <vector>

#include "pie/layout/sector_geometry.h"

class DrawArea;

namespace pie {

// A line of the join path; the points are canvas pixels.
struct JoinSegment {
    int64_t x1, y1, x2, y2;
};

// The path from a sector's rim to its label: one straight line in the ring
// layout; in the column layout a short radial stub, a horizontal run, a
// 45-degree slope where there is room and a horizontal run into the label.
// Empty when the sector draws no join line.
std::vector<JoinSegment> joinPath(const SectorImpl& s);

// Every shown label with its join line, in data order.
void paintSectorLabels(const SectorList& sectors, DrawArea* d);

}  // namespace pie
