// The decisions a 3D chart takes from its box and view: the viewer distance,
// the corner farthest from the viewer, the side the x and y axis labels go,
// where the z axis stands and which way the wall slabs thicken. Pure
// functions of box coordinates and projected corners, so they can be
// checked on their own.
#pragma once

#include <cstdint>

#include "graphics/scene3d.h"

namespace threed {

// Corner i of a box of extents (xWidth, zHeight, yDepth) in box coordinates
// (X, H, D): bit 4 of i selects the far x end, bit 2 the far depth, bit 1
// the top.
ulm::Point3D boxCorner(int i, int32_t xWidth, int32_t zHeight, int32_t yDepth);

// 0 for no perspective; else half the floor diagonal scaled by d / (d - 1),
// d = perspective / 100 + 1. The squares are summed in 64 bits.
double perspectiveDistance(double perspective, int32_t xWidth, int32_t yDepth);

// The corner with the smallest projected depth; the lower index on a tie.
int findBackCorner(const ulm::Point3D projected[8]);

// True when the x axis labels go on the +1 side and the y axis labels on the
// -4 side of their axes.
bool labelSide(const ulm::Point3D projected[8], int back);

// Where the z axis stands: one of the two upright edges of the walls that
// meet at the back corner's neighbours, by the zAxisPos rule.
struct ZAxisPlacement {
    int32_t x = 0, d = 0;  // box position at height 0
    bool onZxWall = false;  // else on the yz wall
    int alignment = 2;
};
ZAxisPlacement placeZAxis(const ulm::Scene3D& scene, int back, int zAxisPos, int32_t xWidth, int32_t yDepth);

// thickness times the unit vector from `from` to `to`; null (returns false)
// for a thickness of 0 or a zero direction.
bool thicknessVector(const ulm::Point3D& from, const ulm::Point3D& to, int32_t thickness, ulm::Point3D& out);

// True when the top wall rims are drawn before the axes (a nearly level
// view), false when after them.
bool topRimsBeforeAxes(double elevation);

}  // namespace threed
