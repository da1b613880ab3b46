// The path of a line-layer data set as other layers sample it: values
// between points, gap marks and the edges of the path.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "xy/line/multi_line.h"

namespace {

struct P {
    double x, y;
};

// Builds a finished path ready for sampling. Each point gets 0 as its last argument, because these
// tests look only at positions.
std::unique_ptr<MultiLine> makeLine(const std::vector<P>& points, int offsetX = 0, int offsetY = 0) {
    auto line = std::make_unique<MultiLine>();
    for (const P& p : points) line->addPoint(p.x, p.y, 0);
    line->finish(offsetX, offsetY, 100, 100);
    return line;
}

}  // namespace

TEST(MultiLine, GetYAtBetweenAndOnPoints) {
    const std::vector<P> rising = {{0, 10}, {10, 20}};
    const std::vector<P> falling = {{10, 20}, {0, 10}};
    const std::vector<P> zigzag = {{0, 0}, {10, 100}, {20, 0}, {30, 50}};
    struct Case {
        const char* name;
        std::vector<P> points;
        int offsetX, offsetY;
        double x, expected;
    };
    // Worked values: a quarter of the way from (0, 10) to (10, 20) gives 12.5. With offsets 100
    // and 50, x = -95 is looked up at -95 + 100 = 5, where the path is at 15, and the answer is 15
    // - 50 = -35. Both ends of the path count as on it, while anything beyond them answers
    // NoValue.
    const Case cases[] = {
        {"half-way", rising, 0, 0, 5, 15},
        {"on the last point", rising, 0, 0, 10, 20},
        {"on the first point", rising, 0, 0, 0, 10},
        {"a quarter in", rising, 0, 0, 2.5, 12.5},
        {"before the first", rising, 0, 0, -0.5, NoValue},
        {"past the last", rising, 0, 0, 10.5, NoValue},
        {"descending, half-way", falling, 0, 0, 5, 15},
        {"descending, on the end", falling, 0, 0, 10, 20},
        {"descending, past the end", falling, 0, 0, 11, NoValue},
        {"offsets: x moved right, y up", rising, 100, 50, -95, -35},
        {"zig-zag second segment", zigzag, 0, 0, 15, 50},
        {"zig-zag last segment", zigzag, 0, 0, 25, 25},
        {"a single point, on it", {{4, 7}}, 0, 0, 4, 7},
        {"a single point, beside it", {{4, 7}}, 0, 0, 5, NoValue},
        {"no points", {}, 0, 0, 0, NoValue},
        {"a vertical step answers the point it lands on", {{0, 0}, {10, 0}, {10, 40}, {20, 40}}, 0, 0, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new line is built for every case, so nothing remembered from an earlier query can
        // affect the result.
        EXPECT_DOUBLE_EQ(makeLine(c.points, c.offsetX, c.offsetY)->getYAt(c.x), c.expected);
    }
}

TEST(MultiLine, GapMarksFollowTheSegmentThatAnswers) {
    // (0, 10) gap (10, 20) - (20, 30): the first segment bridges a gap.
    MultiLine line;
    line.addPoint(0, 10, 0);
    // The y of 15 is ignored because x is missing. Three points remain, and the segment from (0,
    // 10) to (10, 20) carries the gap mark.
    line.addPoint(NoValue, 15, 1);
    line.addPoint(10, 20, 2);
    line.addPoint(20, 30, 3);
    line.finish(0, 0, 100, 100);
    struct Case {
        double x;
        double y;
        bool gap;
    };
    // x = 10 belongs to both segments and must report the later one, which has no gap, although y
    // is 20 either way. A query off the path, as at 30, must also clear the flag rather than leave
    // it as it was.
    const Case cases[] = {{5, 15, true}, {0, 10, true}, {10, 20, false}, {15, 25, false}, {30, NoValue, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        line.alternate = !c.gap;  // each call must set it
        EXPECT_DOUBLE_EQ(line.getYAt(c.x), c.y);
        EXPECT_EQ(line.alternate, c.gap);
    }
}

TEST(MultiLine, MissingValuesOnlyMarkGaps) {
    MultiLine line;
    line.addPoint(NoValue, 5, 0);  // before any point: nothing to mark
    // One missing coordinate is enough to drop a point, even when the other is valid.
    line.addPoint(3, NoValue, 1);
    EXPECT_TRUE(line.points().empty());
    line.addPoint(0, 10, 2);
    line.addPoint(10, 20, 3);
    // The mark goes on the last point stored, here the second, and the count stays at two.
    line.addPoint(std::nan(""), 4, 4);  // NaN counts as missing
    ASSERT_EQ(line.points().size(), 2u);
    EXPECT_FALSE(line.points()[0].gapAfter);
    EXPECT_TRUE(line.points()[1].gapAfter);
    // No segment follows the marked point, so a query between the two points interpolates as usual
    // and reports no gap.
    EXPECT_DOUBLE_EQ(line.getYAt(5), 15);
    EXPECT_FALSE(line.alternate);
}
