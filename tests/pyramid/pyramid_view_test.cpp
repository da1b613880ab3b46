// The view a pyramid chart works out before building its model: segment
// counts, the flat front view, the funnel's upside-down angle and the
// gradient profile.
#include <gtest/gtest.h>

#include <climits>

#include "pyramid/scene/pyramid_view.h"

namespace {

using ulm::PyramidShape;
using ulm::PyramidView;

// Four sides give a face angle of 360 / 4 = 90 degrees. A stored rotation of -90 is a multiple of
// it, so the view is flat with 2 segments and the turn is reported as 0. A rotation of -45 is not,
// so all 4 segments and the turn remain.
TEST(PyramidView, SegmentsFlatViewAndTurn) {
    struct Case {
        const char* name;
        int sides;
        double elevation, rotation;  // rotation as stored (sign turned)
        int shading;
        int segments;
        bool flat;
        double turn;
    };
    // Sides of 0, 1 and -1 all mean a cone of 120 segments, reduced to 2 only when it is flat with
    // gradient shading. The INT_MIN row matters because its negation does not fit an int, so the
    // cap of 1024 has to be reached without negating first.
    const Case cases[] = {
        {"default pyramid is flat", 4, 0, 0, 0, 2, true, 0},
        {"tilted pyramid", 4, 15, 0, 0, 4, false, 0},
        {"turned by a whole face angle stays flat, unturned", 4, 0, -90, 0, 2, true, 0},
        {"turned half a face", 4, 0, -45, 0, 4, false, -45},
        {"upside down is flat too", 4, 180, 0, 0, 2, true, 0},
        {"pentagon tilted", 5, 20, 0, 0, 5, false, 0},
        {"cone keeps its segments in a flat view", 0, 0, 0, 0, 120, true, 0},
        {"cone with gradient shading in a flat view", 1, 0, 0, 1, 2, true, 0},
        {"cone ignores its turn", -1, 15, -30, 0, 120, false, 0},
        {"negative sides: a cone of that many segments", -8, 15, 0, 0, 8, false, 0},
        {"sides capped", 100000, 15, 0, 0, 1024, false, 0},
        {"negative sides capped alike", -100000, 15, 0, 0, 1024, false, 0},
        {"INT_MIN sides capped without overflow", INT_MIN, 15, 0, 0, 1024, false, 0},
        // Past 360 sides the face angle in whole degrees is 0: flat only
        // without a turn, never a modulus by zero.
        {"many sides, no turn", 1000, 0, 0, 0, 2, true, 0},
        {"many sides, turned", 1000, 0, -1, 0, 1000, false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PyramidShape s;
        s.sides = c.sides;
        s.elevation = c.elevation;
        s.rotation = c.rotation;
        s.shadingMode = c.shading;
        const PyramidView v = ulm::pyramidView(s);
        EXPECT_EQ(v.segments, c.segments);
        EXPECT_EQ(v.flat, c.flat);
        // The comparison is exact but accepts -0.0 for 0.
        EXPECT_EQ(v.rotation, c.turn);
        EXPECT_EQ(v.elevation, c.elevation);
    }
}

// The first round has a tube radius of 0.2 and a height of about 0.1, the second a radius of 0 and
// a height of 0.3. The height alone is therefore enough to make a funnel, whose elevation becomes
// 15 + 180 = 195.
TEST(PyramidView, FunnelStandsOnItsNarrowEnd) {
    for (double tube : {0.2, 0.0}) {
        PyramidShape s;
        s.sides = 0;
        s.elevation = 15;
        s.tubeRadius = tube;
        s.tubeHeight = 0.3 - tube;
        EXPECT_EQ(ulm::pyramidView(s).elevation, 195) << tube;
    }
}

TEST(PyramidView, GradientProfile) {
    struct Case {
        const char* name;
        int sides, shading;
        double elevation, start, end;
        bool gradient;
        int startBrightness, endBrightness;
    };
    // Brightness is stored in units of 1/1024, so 2.0 becomes 2048 and 0.75 becomes 768. The
    // profile is filled in even where no gradient applies.
    const Case cases[] = {
        {"pyramid by default", 4, 0, 15, 2.0, 0.75, true, 2048, 768},
        {"pyramid with lighting has none", 4, 2, 15, 2.0, 0.75, false, 2048, 768},
        {"3D cone has none", 0, 1, 15, 2.0, 0.75, false, 2048, 768},
        {"flat cone with gradient shading", 0, 1, 0, 1.5, 0.5, true, 1536, 512},
        {"brightness beyond int saturates", 4, 1, 15, 1e300, 3e9, true, INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PyramidShape s;
        s.sides = c.sides;
        s.shadingMode = c.shading;
        s.elevation = c.elevation;
        s.gradientStart = c.start;
        s.gradientEnd = c.end;
        const PyramidView v = ulm::pyramidView(s);
        EXPECT_EQ(v.gradient, c.gradient);
        // The profile holds position and brightness pairs, with positions running from 0 to 256.
        EXPECT_EQ(v.profile[0], 0);
        EXPECT_EQ(v.profile[1], c.startBrightness);
        EXPECT_EQ(v.profile[2], 256);
        EXPECT_EQ(v.profile[3], c.endBrightness);
    }
}

}  // namespace
