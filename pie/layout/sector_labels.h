// Sector labels: the chart's automatic settings, each sector's resolved
// styles, its formatted label text and the label's place beside the rim.
#pragma once

#include <cstdint>

#include "pie/layout/sector_geometry.h"

namespace pie {

// Label layouts: ring puts each label near its sector, column stacks them
// on both sides of the pie.
constexpr int kColumnLayout = 0;
constexpr int kRingLayout = 1;

// The chart's settings left at -1 (or an empty label format) take the
// values of its label layout.
void resolveAutomaticSettings(PieSettings& settings);
// Every sector with a value takes the chart's settings where it has none,
// formats its label and places it (ring placement; the column layout moves
// the labels afterwards).
void layoutSectorLabels(PieChartImpl* chart, const PieSettings& settings, SectorList& sectors);

// Where a sector's label and join line start from: its centre, or for a
// label outside the rim on the front half, the centre of its bottom face.
struct Point64 {
    int64_t x, y;
};
Point64 labelAnchor(const SectorImpl& s);

// The keypad alignment of a ring-layout label at a middle angle.
int ringLabelAlignment(double midAngle);

}  // namespace pie
