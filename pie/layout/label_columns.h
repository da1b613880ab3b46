// The column layout of sector labels: the labels of the right half of the
// pie stand in a column right of it, those of the left half in one left of
// it, each column stacked top to bottom without overlap inside its bounds.
#pragma once

#include <cstdint>
#include <vector>

#include "pie/layout/sector_geometry.h"

namespace pie {

// One label of a column: its top, its height and how far the stacking has
// moved it so far (down positive).
struct ColumnLabel {
    int64_t y;
    int64_t h;
    int64_t slack;
};

// Moves the labels, given top to bottom, so that none overlaps the one
// above it: an overlap is shared between pushing the upper labels up (as
// far as the room above them allows) and moving the lower label down,
// keeping within [top, bottom] where the room allows.
void stackColumn(std::vector<ColumnLabel>& labels, int64_t top, int64_t bottom);

// Places the labels of column-layout sectors in their columns.
void layoutLabelColumns(const PieSettings& settings, SectorList& sectors, int chartHeight);

}  // namespace pie
