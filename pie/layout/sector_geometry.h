// Sector geometry: the shares of the total, the angles, ellipse centres and
// radii, the 3D offsets and the explode shifts.
#pragma once

#include <memory>
#include <vector>

#include "pie/pie_chart_impl.h"

namespace pie {

using SectorList = std::vector<std::unique_ptr<SectorImpl>>;

// Each sector's share of the sum of the absolute values; equal shares when
// that sum is 0.
void computeFractions(SectorList& sectors);
// Everything geometric, from the fractions and the chart's settings.
void layoutSectorGeometry(const PieSettings& settings, SectorList& sectors);
// The explode groups alone, applied in the order they were added.
void applyExplodeGroups(const PieSettings& settings, SectorList& sectors);

}  // namespace pie
