/*
 * Answers layout questions about a box from its extents and projected corners. A corner index is
 * three bits, so xor with 1, 2 or 4 steps to a neighbour; labelSide and placeZAxis read those bits
 * from an index of the kind findBackCorner returns. No state is kept between calls.
 */
#include "threed/box/box_geometry.h"

#include <cmath>

namespace threed {

ulm::Point3D boxCorner(int i, int32_t xWidth, int32_t zHeight, int32_t yDepth) {
    return {(i & 4) ? double(xWidth) : 0.0, (i & 1) ? double(zHeight) : 0.0, (i & 2) ? double(yDepth) : 0.0};
}

double perspectiveDistance(double perspective, int32_t xWidth, int32_t yDepth) {
    // Without this return, d would be 1 and the division below would be by zero. A perspective of
    // 25 on a 30 by 40 floor gives d = 1.25 and 0.5 * 50 * 5 = 125.
    if (perspective == 0) return 0;
    const double d = perspective / 100 + 1;
    // Each square is below 2^62, so the sum fits unsigned 64 bits.
    const uint64_t x = uint64_t(std::abs(int64_t(xWidth))), y = uint64_t(std::abs(int64_t(yDepth)));
    const double diagonal = std::sqrt(double(x * x + y * y));
    return 0.5 * diagonal * d / (d - 1);
}

int findBackCorner(const ulm::Point3D projected[8]) {
    int back = 0;
    for (int i = 1; i < 8; ++i)
        if (projected[i].z < projected[back].z) back = i;
    return back;
}

bool labelSide(const ulm::Point3D projected[8], int back) {
    const double yBack = projected[back].y, yAcross = projected[back ^ 6].y;
    // back ^ 6 is the diagonally opposite corner at the same height. If both project to the same
    // y, the vertical neighbour decides.
    const bool s0 = yBack == yAcross ? yBack > projected[back ^ 1].y : yAcross > yBack;
    const bool parity = ((back ^ (back >> 1) ^ (back >> 2)) & 1) != 0;
    return s0 != parity;
}

ZAxisPlacement placeZAxis(const ulm::Scene3D& scene, int back, int zAxisPos, int32_t xWidth, int32_t yDepth) {
    const bool backX = (back & 4) != 0, backD = (back & 2) != 0;
    const int32_t x1 = backD ? xWidth : 0, d1 = backX ? 0 : yDepth;
    const int32_t x2 = int32_t(int64_t(xWidth) - x1), d2 = int32_t(int64_t(yDepth) - d1);
    ulm::Point3D p1{double(x1), 0, double(d1)}, p2{double(x2), 0, double(d2)};
    scene.rotate(&p1);
    scene.rotate(&p2);
    bool useSecond;
    if (zAxisPos == 4 || zAxisPos == 6)
        useSecond = (p2.x > p1.x) != (zAxisPos == 4);
    else
        useSecond = (p2.z > p1.z + 1e-6) != (zAxisPos == 2);
    ZAxisPlacement place;
    place.x = useSecond ? x2 : x1;
    place.d = useSecond ? d2 : d1;
    place.onZxWall = (backX != backD) != useSecond;
    const bool positive = useSecond ? !backX : !backD;
    place.alignment = (positive ? 1 : -1) * (place.onZxWall ? 3 : 2);
    return place;
}

bool thicknessVector(const ulm::Point3D& from, const ulm::Point3D& to, int32_t thickness, ulm::Point3D& out) {
    const double dx = to.x - from.x, dy = to.y - from.y, dz = to.z - from.z;
    const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Written as a negation so that a NaN length is refused too.
    if (thickness == 0 || !(length > 0)) return false;
    const double k = thickness / length;
    out = {dx * k, dy * k, dz * k};
    return true;
}

bool topRimsBeforeAxes(double elevation) {
    double a = std::fmod(elevation, 360.0);
    if (a < 0) a += 360;
    const int whole = int(a);
    return whole < 45 || whole > 315 || (elevation >= 135 && elevation <= 225);
}

}  // namespace threed
