// The pieces of all sectors of a laid-out pie, in painting order.
#pragma once

#include <memory>
#include <vector>

#include "pie/layout/sector_geometry.h"
#include "pie/paint/sector_surface.h"

class DrawArea;

namespace pie {

using SurfaceList = std::vector<std::unique_ptr<SectorSurface>>;

// Every visible piece of every sector with a value; hidden back pieces
// only for colours that let them show through. The canvas answers which
// colours are opaque.
SurfaceList buildSurfaces(const SectorList& sectors, DrawArea* d);

// Far to near: by depth (depths closer than 1e-10 are equal), then walls
// before tops, then in the order made. The list is painted from its last
// piece to its first.
void sortSurfaces(SurfaceList& surfaces);

// Builds, sorts and paints all pieces.
void paintSectorSurfaces(const SectorList& sectors, DrawArea* d);

}  // namespace pie
