// The visible pieces of a sector: its top face, its two radial walls and
// pieces of its curved walls. All pieces of all sectors are sorted by how
// far they face away from the viewer and painted far to near, which gives
// the right overlap without a depth buffer.
#pragma once

#include <vector>

class DrawArea;

namespace pie {

// Colour words that stand for "this sector's colour" (palette entry 7,
// refilled before each piece is drawn) and for nothing.
constexpr int kSectorColor = int(0xffff0007u);
constexpr int kTransparent = int(0xff000000u);

// At equal depth, walls are painted before tops.
enum SurfacePriority { kSideWall = 0, kCurvedWall = 1, kTopFace = 2 };

// The colours a piece takes from its sector.
struct SurfaceStyle {
    int color;
    int edgeColor;  // kSectorColor when the sector's edges take its fill
    int edgeWidth;
    int shading;
};

class SectorSurface {
public:
    SectorSurface(SurfacePriority priority, double depth, const SurfaceStyle& style)
        : priority(priority), depth(depth), style(style) {}
    virtual ~SectorSurface() = default;

    // Sets palette entry 7 to the sector's colour, then paints.
    void draw(DrawArea* d) const;

    SurfacePriority priority;
    double depth;  // [0, pi]: the angle between the piece and the viewer
    SurfaceStyle style;

protected:
    virtual void paint(DrawArea* d) const = 0;
};

// The flat face of a sector or of a whole ring, top side up.
class TopSectorSurface : public SectorSurface {
public:
    // Which radial edge a face split in two leaves out, so the split
    // does not show.
    enum HiddenEdge { kNoHiddenEdge = 0, kHiddenStart = 1, kHiddenEnd = 2 };

    using SectorSurface::SectorSurface;

    int centerX = 0, centerY = 0, radiusX = 0, radiusY = 0, innerRadiusX = 0, innerRadiusY = 0;
    double startAngle = 0, endAngle = 0;  // radians; a full ring is [0, 2 pi]
    bool fullRing = false;
    HiddenEdge hiddenEdge = kNoHiddenEdge;

protected:
    void paint(DrawArea* d) const override;
};

// The radial wall at one edge of a sector: from the inner point (on the
// hole's rim or the centre) to the outer point, extruded by the depth.
class SideSectorSurface : public SectorSurface {
public:
    using SectorSurface::SectorSurface;

    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int offsetX = 0, offsetY = 0;

protected:
    void paint(DrawArea* d) const override;
};

// A piece of the outer or inner curved wall.
class CylinderSectorSurface : public SectorSurface {
public:
    using SectorSurface::SectorSurface;

    int centerX = 0, centerY = 0, radiusX = 0, radiusY = 0;
    double startAngle = 0, endAngle = 0;  // radians
    int offsetX = 0, offsetY = 0;

protected:
    void paint(DrawArea* d) const override;
};

// The brightness profile across a lit curved wall: 65 (position,
// brightness) pairs, darker at the silhouettes.
const std::vector<int>& cylinderWallProfile();

}  // namespace pie
