/*
 * Loose line segments are fed to a PolylineJoiner, and the chains it builds and the lines it draws
 * from them are checked. Each end is rounded to a key in sixteenths of a unit, and segments whose
 * ends share a key become one chain. Which way a chain runs depends on the order of the input, so
 * comparisons accept either direction or turn the drawing to suit. Drawing is read back from the
 * calls a RecordingCanvas keeps.
 */
#include "graphics/polyline_joiner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "graphics/scene/recording_canvas.h"

namespace {

using ulm::PolylineJoiner;
using Point = std::pair<double, double>;
using Segment = std::array<double, 4>;

// Chains hold packed keys, so what comes back is the rounded position: 0.04 is 0.64 sixteenths,
// rounds to 1 and returns as 0.0625.
std::vector<Point> points(const ulm::PointDeque& chain) {
    std::vector<Point> out;
    for (int32_t i = 0; i < chain.size(); ++i)
        out.push_back({PolylineJoiner::unpackX(chain[i]), PolylineJoiner::unpackY(chain[i])});
    return out;
}

// The points are copied out of the joiner, so the result stays valid when the joiner is drawn,
// cleared or given more segments.
std::vector<std::vector<Point>> join(const std::vector<Segment>& segments, PolylineJoiner& j) {
    for (const Segment& s : segments) j.addSegment(s[0], s[1], s[2], s[3]);
    std::vector<std::vector<Point>> out;
    for (const ulm::PointDeque* c : j.chains()) out.push_back(points(*c));
    return out;
}

// got is taken by value because it is reversed in place.
bool sameOrReversed(std::vector<Point> got, const std::vector<Point>& want) {
    if (got == want) return true;
    std::reverse(got.begin(), got.end());
    return got == want;
}

// The chains themselves must come in the listed order; just the direction within each is free. In
// the bridged case the third segment joins two chains and its ends are not stored twice, so three
// segments give four points.
TEST(PolylineJoiner, JoinsSegmentsIntoChains) {
    struct Case {
        const char* name;
        std::vector<Segment> segments;
        std::vector<std::vector<Point>> chains;  // each may come reversed
    };
    const Case cases[] = {
        {"three segments in a row", {{0, 0, 1, 0}, {2, 0, 1, 0}, {2, 0, 2, 1}},
         {{{0, 0}, {1, 0}, {2, 0}, {2, 1}}}},
        {"two chains bridged", {{0, 0, 1, 0}, {3, 0, 2, 0}, {1, 0, 2, 0}},
         {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}}},
        {"the longer chain absorbs the shorter",
         {{5, 5, 6, 5}, {0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}, {3, 0, 5, 5}},
         {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {5, 5}, {6, 5}}}},
        {"ends 0.02 apart join", {{-1, 0, 0, 0}, {0.02, 0, 1, 0}}, {{{-1, 0}, {0, 0}, {1, 0}}}},
        {"ends 0.04 apart stay apart", {{-1, 0, 0, 0}, {0.04, 0, 1, 0}},
         {{{-1, 0}, {0, 0}}, {{0.0625, 0}, {1, 0}}}},
        {"a zero-length segment is a point a later segment extends", {{2, 2, 2, 2}, {2, 2, 3, 2}},
         {{{2, 2}, {3, 2}}}},
        {"two single points joined", {{2, 2, 2, 2}, {3, 2, 3, 2}, {2, 2, 3, 2}},
         {{{3, 2}, {2, 2}}}},
        {"negative coordinates keep their values", {{-3.5, -7.25, 1.5, -0.0625}},
         {{{-3.5, -7.25}, {1.5, -0.0625}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PolylineJoiner j;
        auto got = join(c.segments, j);
        ASSERT_EQ(got.size(), c.chains.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_TRUE(sameOrReversed(got[i], c.chains[i]));
    }
}

TEST(PolylineJoiner, SquareInAnyOrderClosesIntoFivePoints) {
    std::vector<Segment> sides = {{0, 0, 4, 0}, {4, 0, 4, 4}, {4, 4, 0, 4}, {0, 4, 0, 0}};
    std::vector<int> order = {0, 1, 2, 3};
    // The order starts sorted, which next_permutation needs to reach all 24 arrangements. With 16
    // flip patterns each, 384 squares are joined.
    do {
        for (int flips = 0; flips < 16; ++flips) {
            std::vector<Segment> segments;
            for (int k = 0; k < 4; ++k) {
                Segment s = sides[order[k]];
                // Bit k of flips turns round the segment added at position k.
                if (flips >> k & 1) s = {s[2], s[3], s[0], s[1]};
                segments.push_back(s);
            }
            PolylineJoiner j;
            auto got = join(segments, j);
            SCOPED_TRACE(testing::Message() << "order " << order[0] << order[1] << order[2]
                                            << order[3] << " flips " << flips);
            ASSERT_EQ(got.size(), 1u);
            ASSERT_EQ(got[0].size(), 5u);
            EXPECT_EQ(got[0].front(), got[0].back());
            // Closing the chain uses up its two ends, so no later segment may attach to it.
            EXPECT_EQ(j.openEnds(), 0u);
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST(PolylineJoiner, LongChainsGrowAtBothEnds) {
    PolylineJoiner j;
    // Outwards from the middle, so that both ends pass the initial storage.
    for (int i = 0; i < 500; ++i) {
        j.addSegment(i, 0, i + 1, 0);
        j.addSegment(-i, 0, -i - 1, 0);
    }
    auto chains = j.chains();
    ASSERT_EQ(chains.size(), 1u);
    auto p = points(*chains[0]);
    ASSERT_EQ(p.size(), 1001u);
    // Steps of exactly 1 show that growing the storage at either end kept the points in order,
    // without gaps or repeats.
    for (size_t i = 1; i < p.size(); ++i) EXPECT_EQ(std::abs(p[i].first - p[i - 1].first), 1.0);
}

TEST(PolylineJoiner, RefusesEndsItsKeysCannotHold) {
    // 2^27 is the first value whose sixteenths leave 32 bits.
    const double big = 134217728.0;
    struct Case {
        const char* name;
        Segment s;
        bool added;
    };
    // Keys are signed 32-bit sixteenths. -2^27 gives exactly -2^31 and fits, while 2^27 gives
    // 2^31, one too many. A single bad end refuses the whole segment.
    const Case cases[] = {
        {"largest key", {big - 1, 0, 0, 0}, true},
        {"smallest key", {-big, 0, 0, 0}, true},
        {"x past the top", {big, 0, 0, 0}, false},
        {"y past the bottom", {0, 0, 0, -big - 1}, false},
        {"huge", {1e300, 0, 0, 0}, false},
        {"not a number", {0, std::nan(""), 1, 1}, false},
        {"infinite", {0, 0, INFINITY, 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PolylineJoiner j;
        EXPECT_EQ(j.addSegment(c.s[0], c.s[1], c.s[2], c.s[3]), c.added);
        EXPECT_EQ(j.chains().size(), c.added ? 1u : 0u);
        if (c.added) {
            EXPECT_TRUE(sameOrReversed(points(*j.chains()[0]), {{c.s[0], c.s[1]}, {c.s[2], c.s[3]}}));
        }
    }
    // A refused end does not land on the key it would wrap to.
    PolylineJoiner j;
    j.addSegment(0, 0, 1, 0);
    // 2^28 in sixteenths is 2^32, so without the range check this x would wrap to the key of 1 and
    // extend the chain above.
    EXPECT_FALSE(j.addSegment(1 + 268435456.0, 0, 5, 5));
    EXPECT_EQ(j.chains().size(), 1u);
}

TEST(PolylineJoiner, DrawsClosedChainsWithTheirClosingCornerJoined) {
    PolylineJoiner j;
    join({{10, 10, 20, 10}, {20, 20, 10, 20}, {20, 10, 20, 20}, {10, 20, 10, 10}}, j);
    RecordingCanvas c;
    // The arguments after the canvas are the offsets 5 and 1, colour, width, tolerance, swap and
    // reverse. The offsets turn the corners into 15 and 25 across, 11 and 21 down.
    j.draw(&c, 5, 1, 0x000000, 3, 0, false, false);
    ASSERT_EQ(c.calls.size(), 5u);
    ASSERT_EQ(c.calls[0].name, "setLineJoin");
    // The closing segment (second-last point to the first) comes first.
    const auto& joinArgs = c.calls[0].args;
    const auto& first = c.calls[1].args;
    const auto& last = c.calls[4].args;
    // setLineJoin describes the segment that ends where the first line starts, which is also the
    // last line drawn. Without it the first line would not know its neighbour at the closing
    // corner.
    EXPECT_EQ(joinArgs[2], first[0]);
    EXPECT_EQ(joinArgs[3], first[1]);
    EXPECT_EQ(joinArgs[0], last[0]);
    EXPECT_EQ(joinArgs[1], last[1]);
    EXPECT_EQ(joinArgs[4], 3);
    for (int k = 1; k < 5; ++k) {
        EXPECT_EQ(c.calls[k].name, "joinedLine");
        for (int a = 0; a < 4; ++a) {
            const double v = c.calls[k].args[a];
            EXPECT_TRUE(a % 2 == 0 ? (v == 15 || v == 25) : (v == 11 || v == 21)) << v;
        }
    }
    // The square is there, 3 pixels wide, corners included.
    EXPECT_EQ(uint32_t(c.getPixel(15, 11)) & 0xffffff, 0u);
    EXPECT_EQ(uint32_t(c.getPixel(25, 21)) & 0xffffff, 0u);
    EXPECT_EQ(uint32_t(c.getPixel(20, 16)) & 0xffffff, 0xffffffu);
}

// Simplifying with 0.3 drops (11, 20), which lies on the line between its neighbours. Swapping
// exchanges x and y after the offset: (2, 3) becomes (12, 23) and is drawn at (23, 12).
TEST(PolylineJoiner, DrawOptions) {
    // A bent open chain with a collinear middle point.
    const std::vector<Segment> segments = {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 2, 3}};
    struct Case {
        const char* name;
        double tolerance;
        bool swap, reverse;
        std::vector<Point> drawn;  // start of each segment, then the end
    };
    const Case cases[] = {
        {"plain", 0, false, false, {{10, 20}, {11, 20}, {12, 20}, {12, 23}}},
        {"simplified", 0.3, false, false, {{10, 20}, {12, 20}, {12, 23}}},
        {"reversed", 0, false, true, {{12, 23}, {12, 20}, {11, 20}, {10, 20}}},
        {"swapped", 0, true, false, {{20, 10}, {20, 11}, {20, 12}, {23, 12}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PolylineJoiner j;
        auto chains = join(segments, j);
        // The chain may have grown either way; draw it from (0, 0) for the table.
        const bool backwards = chains[0].front() != Point{0, 0};
        RecordingCanvas canvas;
        // If the chain already runs backwards, the requested direction is inverted, so the drawing
        // follows the table either way.
        j.draw(&canvas, 10, 20, 0x0000ff, 1, c.tolerance, c.swap, c.reverse != backwards);
        auto lines = canvas.named("joinedLine");
        ASSERT_EQ(lines.size() + 1, c.drawn.size());
        EXPECT_EQ(canvas.calls[0].name, "clearLineJoin");
        for (size_t k = 0; k < lines.size(); ++k) {
            EXPECT_EQ(lines[k].args[0], c.drawn[k].first);
            EXPECT_EQ(lines[k].args[1], c.drawn[k].second);
            EXPECT_EQ(lines[k].args[2], c.drawn[k + 1].first);
            EXPECT_EQ(lines[k].args[3], c.drawn[k + 1].second);
        }
    }
}

TEST(PolylineJoiner, SinglePointsAreNotDrawn) {
    PolylineJoiner j;
    j.addSegment(3, 3, 3, 3);
    RecordingCanvas c;
    j.draw(&c, 0, 0, 0, 1, 0, false, false);
    EXPECT_TRUE(c.calls.empty());
}

// Chains beyond the limit of 3000000 in x count as the back side: they take the second colour and
// are moved left by 5000000, so 5000100 is drawn at 100. The back chain is recognised below by its
// y of 10.
TEST(PolylineJoiner, TwoSidedDrawingMovesBackChains) {
    PolylineJoiner j;
    j.addSegment(5000000 + 100, 10, 5000000 + 110, 10);
    j.addSegment(100, 30, 110, 30);
    RecordingCanvas c;
    j.drawTwoSided(&c, 0x00ff00, 0xff0000, 1, 3000000, 5000000);
    auto lines = c.named("joinedLine");
    ASSERT_EQ(lines.size(), 2u);
    for (const RecordedCall& l : lines) {
        const bool back = l.args[1] == 10;
        EXPECT_EQ(std::min(l.args[0], l.args[2]), 100);
        EXPECT_EQ(uint32_t(l.args[4]), back ? 0xff0000u : 0x00ff00u);
    }
}

TEST(PolylineJoiner, ClearForgetsEveryChain) {
    PolylineJoiner j;
    join({{0, 0, 1, 0}, {5, 5, 6, 6}}, j);
    j.clear();
    EXPECT_TRUE(j.chains().empty());
    EXPECT_EQ(j.openEnds(), 0u);
    // The old chain ended at (1, 0). If that end were still registered, the new segment would
    // extend it instead of starting a chain of two points.
    j.addSegment(1, 0, 2, 0);  // no stale end at (1, 0)
    ASSERT_EQ(j.chains().size(), 1u);
    EXPECT_EQ(j.chains()[0]->size(), 2);
}

}  // namespace
