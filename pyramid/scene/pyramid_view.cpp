#include "pyramid/scene/pyramid_view.h"

#include <algorithm>
#include <cmath>

#include "chart/saturate.h"

namespace ulm {

namespace {

int segmentCount(int sides) {
    if (sides > 1) return std::min(sides, kMaxPyramidSegments);
    if (sides >= -1) return kConeSegments;
    // In 64 bits: the count of INT_MIN sides has no int.
    return int(std::min<int64_t>(-int64_t(sides), kMaxPyramidSegments));
}

// Seen from the front: no tilt, and a cone, or a pyramid turned by a whole
// number of face angles.
bool isFlatView(const PyramidShape& s) {
    if (std::fmod(s.elevation, 180.0) != 0) return false;
    if (s.sides <= 1) return true;
    const int faceAngle = 360 / std::min(s.sides, kMaxPyramidSegments);
    // Past 360 sides the whole-degree face angle is 0: only no turn is flat.
    if (faceAngle == 0) return s.rotation == 0;
    return std::fmod(s.rotation, double(faceAngle)) == 0;
}

}  // namespace

PyramidView pyramidView(const PyramidShape& s) {
    PyramidView v;
    v.elevation = s.isFunnel() ? s.elevation + 180 : s.elevation;
    v.flat = isFlatView(s);
    v.segments = segmentCount(s.sides);
    if (v.flat && (!s.isCone() || s.shadingMode == 1)) v.segments = 2;
    // A flat view turned by whole face angles looks as it does unturned; the
    // two-point model of the flat view must face the viewer.
    v.rotation = s.sides > 1 && !v.flat ? s.rotation : 0;
    v.gradient = (!s.isCone() && s.shadingMode != 2) || (s.isCone() && v.segments == 2);
    v.profile[1] = saturateToInt(s.gradientStart * 1024);
    v.profile[3] = saturateToInt(s.gradientEnd * 1024);
    return v;
}

}  // namespace ulm
