/*
 * Checks the in-place thinning of a polyline, where kept points move to the front of the range and
 * the return value is the index just past the last of them. Small lines have results worked out by
 * hand, random ones are compared with a plain recursive search, and a growing zigzag is run on a
 * thread with little stack to show that the depth of subdivision does not matter.
 */
#include "core/arrays/polyline_simplify.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/arrays/arrays.h"

namespace {

struct Line {
    std::vector<double> x, y;
};

// Takes the line by value, so the caller's points stay intact for the reference. As the range
// starts at 0, the returned index is also the number of points kept.
Line simplified(Line line, double tolerance) {
    int32_t n = ulm::simplifyPolyline(line.x.data(), line.y.data(), 0, static_cast<int32_t>(line.x.size()) - 1,
                                      tolerance);
    line.x.resize(n);
    line.y.resize(n);
    return line;
}

// Plain recursive Douglas-Peucker with true distances to the segment, as a
// reference for the squared, division-free search.
void referenceKeep(const Line& l, int first, int last, double tolerance, std::vector<bool>& keep) {
    if (last < first + 2) return;
    double ax = l.x[first], ay = l.y[first], dx = l.x[last] - ax, dy = l.y[last] - ay;
    double length = std::hypot(dx, dy);
    // Starting below zero lets the first inner point win even at distance 0, so a split index is
    // found for finite points.
    double best = -1;
    int at = -1;
    for (int i = first + 1; i < last; ++i) {
        double vx = l.x[i] - ax, vy = l.y[i] - ay;
        // The place of the point's foot along the segment, 0 at its start and 1 at its end. Beyond
        // either end the distance is to that end: for (0, 0) to (5, 0) the point (-2, 0) has t =
        // -0.4 and distance 2. A closed line has length 0 and measures to its start.
        double t = length > 0 ? (vx * dx + vy * dy) / (length * length) : 0;
        double d = t <= 0 ? std::hypot(vx, vy)
                 : t > 1  ? std::hypot(vx - dx, vy - dy)
                          : std::fabs(vy * dx - vx * dy) / length;
        if (d > best) best = d, at = i;
    }
    // A farthest point exactly at the tolerance is dropped too, and with it everything between the
    // two ends.
    if (best <= tolerance) return;
    keep[at] = true;
    referenceKeep(l, first, at, tolerance, keep);
    referenceKeep(l, at, last, tolerance, keep);
}

Line reference(const Line& line, double tolerance) {
    std::vector<bool> keep(line.x.size(), false);
    // The ends are kept whatever the tolerance. The line must have at least one point for front()
    // and back() to exist.
    keep.front() = keep.back() = true;
    referenceKeep(line, 0, static_cast<int>(line.x.size()) - 1, tolerance, keep);
    Line out;
    for (size_t i = 0; i < keep.size(); ++i)
        if (keep[i]) out.x.push_back(line.x[i]), out.y.push_back(line.y[i]);
    return out;
}

// A zigzag whose swing grows: every split lands next to the far end, so
// nested subdivision would go as deep as the point count.
Line widening(int n) {
    Line line;
    for (int i = 0; i < n; ++i) {
        line.x.push_back(i);
        line.y.push_back((i % 2 ? -1.0 : 1.0) * i);
    }
    return line;
}

TEST(PolylineSimplify, SmallCases) {
    struct Case { const char* name; Line line; double tolerance; Line expected; };
    // In the five-point closed line, (3, 0) lies farthest from the shared end. Each half then has
    // a point 1 away from its chord, more than 0.5, so all five stay.
    const Case cases[] = {
        {"two points, tolerance 0", {{0, 1}, {0, 5}}, 0, {{0, 1}, {0, 5}}},
        {"three points, tolerance 0", {{0, 1, 2}, {0, 5, 0}}, 0, {{0, 1, 2}, {0, 5, 0}}},
        {"negative tolerance keeps all", {{0, 1, 2}, {0, 0, 0}}, -1, {{0, 1, 2}, {0, 0, 0}}},
        {"NaN tolerance keeps all", {{0, 1, 2}, {0, 0, 0}}, NAN, {{0, 1, 2}, {0, 0, 0}}},
        {"collinear", {{0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}}, 0.3, {{0, 4}, {0, 4}}},
        {"0.5 off the line survives 0.3", {{0, 1, 2}, {0, 0.5, 0}}, 0.3, {{0, 1, 2}, {0, 0.5, 0}}},
        {"0.5 off the line goes at 0.6", {{0, 1, 2}, {0, 0.5, 0}}, 0.6, {{0, 2}, {0, 0}}},
        {"behind the start counts to the start", {{0, -2, 5}, {0, 0, 0}}, 1, {{0, -2, 5}, {0, 0, 0}}},
        {"past the end counts to the end", {{0, 7, 5}, {0, 0.1, 0}}, 1, {{0, 7, 5}, {0, 0.1, 0}}},
        {"closed line splits at the farthest point",
         {{0, 1, 3, 1, 0}, {0, 1, 0, -1, 0}}, 0.5, {{0, 1, 3, 1, 0}, {0, 1, 0, -1, 0}}},
        {"closed line within tolerance", {{0, 0.1, 0.2, 0}, {0, 0.1, 0, 0}}, 0.5, {{0, 0}, {0, 0}}},
        {"gap inside is ignored and removed", {{0, 1, 2, 3}, {0, NoValue, 9, 0}}, 0.3, {{0, 2, 3}, {0, 9, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Line got = simplified(c.line, c.tolerance);
        EXPECT_EQ(got.x, c.expected.x);
        EXPECT_EQ(got.y, c.expected.y);
    }
}

TEST(PolylineSimplify, WorksOnASubrange) {
    std::vector<double> x = {9, 0, 1, 2, 3, 9}, y = {9, 0, 0, 0, 0, 9};
    EXPECT_EQ(ulm::simplifyPolyline(x.data(), y.data(), 1, 4, 0.3), 3);
    // The four points from index 1 to 4 lie on one line, so only x = 0 and x = 3 remain, at
    // indices 1 and 2. The slots from index 3 on keep their old contents.
    EXPECT_EQ(x, (std::vector<double>{9, 0, 3, 2, 3, 9}));
    EXPECT_EQ(y[5], 9);
    // An empty range keeps nothing and touches nothing.
    EXPECT_EQ(ulm::simplifyPolyline(x.data(), y.data(), 2, 1, 0.3), 2);
}

TEST(PolylineSimplify, AgreesWithRecursiveReference) {
    std::mt19937 rng(42);
    std::normal_distribution<double> step(0, 1);
    for (int trial = 0; trial < 60; ++trial) {
        Line line;
        int n = 2 + static_cast<int>(rng() % 3000);
        double y = 0;
        for (int i = 0; i < n; ++i) {
            y += step(rng);
            // Walks, noisy waves and loops that double back.
            double x = trial % 3 == 0 ? i : trial % 3 == 1 ? i * 0.2 : 40 * std::sin(i * 0.01) + step(rng);
            line.x.push_back(x);
            line.y.push_back(trial % 3 == 1 ? 30 * std::sin(i * 0.05) + step(rng) * 0.2 : y);
        }
        // Tolerances run from 0.3 to 1.5. Shapes repeat every 3 trials and tolerances every 5, so
        // the 60 trials meet each combination four times.
        double tolerance = (trial % 5 + 1) * 0.3;
        SCOPED_TRACE(testing::Message() << "trial " << trial << ", " << n << " points, tolerance " << tolerance);
        Line expected = reference(line, tolerance);
        Line got = simplified(line, tolerance);
        // Exact equality works because kept points are copied, not computed.
        ASSERT_EQ(got.x, expected.x);
        ASSERT_EQ(got.y, expected.y);
    }
}

TEST(PolylineSimplify, DeepSubdivisionOnASmallStack) {
    // 256 KB of stack: nesting once per split would need far more for
    // 20,000 levels.
    struct Job {
        Line line;
        int32_t kept = 0;
    } job{widening(20000)};
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    // Spread over 20,000 levels, this leaves about 13 bytes each, too little for a call frame.
    pthread_attr_setstacksize(&attr, 256 * 1024);
    pthread_t thread;
    auto run = [](void* arg) -> void* {
        auto* j = static_cast<Job*>(arg);
        j->kept = ulm::simplifyPolyline(j->line.x.data(), j->line.y.data(), 0,
                                        static_cast<int32_t>(j->line.x.size()) - 1, 0.3);
        return nullptr;
    };
    ASSERT_EQ(pthread_create(&thread, &attr, run, &job), 0);
    // The thread works on job, which lives in this function's frame, so it must have ended before
    // the count is read.
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attr);
    // Every corner of the zigzag is far off its neighbours' chord.
    EXPECT_EQ(job.kept, 20000);
}

}  // namespace
