// Spline line and spline area layers: segment samples against the cubic
// Hermite form of a cardinal spline written out here, the samples of a
// layer's loop and gaps, and the curves on the PNG.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "polar/polar_area_layer.h"
#include "polar/polar_spline_area_layer.h"
#include "polar/polar_spline_line_layer.h"
#include "polar/spline/cardinal_spline.h"
#include "polar/spline/spline_samples.h"
#include "polar_test_support.h"

using namespace polartest;

namespace {

constexpr uint32_t kBlue = 0x0000ff, kRed = 0xff0000;

// The cardinal spline between p1 and p2 in Hermite form: tangents
// s (p2 - p0) and s (p3 - p1), s = (1 - tension) / 2.
SplinePoint hermite(SplinePoint p0, SplinePoint p1, SplinePoint p2, SplinePoint p3, double tension, double t) {
    const double s = (1 - tension) / 2;
    const double h00 = 2 * t * t * t - 3 * t * t + 1, h10 = t * t * t - 2 * t * t + t;
    const double h01 = -2 * t * t * t + 3 * t * t, h11 = t * t * t - t * t;
    return {h00 * p1.x + h10 * s * (p2.x - p0.x) + h01 * p2.x + h11 * s * (p3.x - p1.x),
            h00 * p1.y + h10 * s * (p2.y - p0.y) + h01 * p2.y + h11 * s * (p3.y - p1.y)};
}

}  // namespace

TEST(CardinalSpline, SegmentSamplesFollowTheCurve) {
    const SplinePoint p0{0, 0}, p1{10, 40}, p2{60, 20}, p3{70, 90};
    for (double tension : {0.0, 0.5, 1.0, -1.0}) {
        SCOPED_TRACE(tension);
        std::vector<SplineSample> out;
        CardinalSpline(tension, 1000).appendSegment(out, p0, p1, p2, p3, true);
        // 50 pixels across: 25 steps, the start and 24 inner samples.
        ASSERT_EQ(out.size(), 25u);
        for (size_t i = 0; i < out.size(); ++i) {
            const SplinePoint e = hermite(p0, p1, p2, p3, tension, double(i) / 25);
            EXPECT_NEAR(out[i].x, e.x, 1e-9) << i;
            EXPECT_NEAR(out[i].y, e.y, 1e-9) << i;
            EXPECT_TRUE(out[i].gap);
        }
    }
}

TEST(CardinalSpline, TensionOneKeepsToTheChord) {
    std::vector<SplineSample> out;
    CardinalSpline(1, 1000).appendSegment(out, {100, -50}, {0, 0}, {30, 40}, {-80, 7}, false);
    ASSERT_EQ(out.size(), 20u);
    for (const SplineSample& s : out) EXPECT_NEAR(s.x * 40 - s.y * 30, 0, 1e-9) << s.x << "," << s.y;
}

TEST(CardinalSpline, SampleCounts) {
    struct Case {
        const char* name;
        SplinePoint to;
        int maxSteps;
        size_t samples;  // the start point and the inner samples
    };
    const Case cases[] = {
        {"10 pixels: 4 inner samples", {10, 3}, 1000, 5},
        {"2 pixels: none", {2, -2}, 1000, 1},
        {"3 pixels: one", {0, 3}, 1000, 2},
        {"NaN: none", {NAN, 5}, 1000, 1},
        {"1e300 is capped by the chart's size", {1e300, 0}, 700, 700},
        {"an infinite difference is capped too", {INFINITY, 0}, 700, 700},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<SplineSample> out;
        CardinalSpline(0, c.maxSteps).appendSegment(out, {0, 0}, {0, 0}, c.to, {0, 0}, false);
        EXPECT_EQ(out.size(), c.samples);
    }
}

TEST(PolarSplineLineLayer, SamplesOfTheLoop) {
    struct Case {
        const char* name;
        std::vector<double> values;
        bool closeLoop;
        // The data index at each segment start in order, with its gap flag;
        // the final sample is the index after "last".
        std::vector<std::pair<int, bool>> segments;
        int last;
    };
    // Angular scale 0 to 4: index i at i quarter turns, 17.5 px per unit.
    const Case cases[] = {
        {"3 points closed", {1, 2, 3}, true, {{0, false}, {1, false}, {2, false}}, 0},
        {"3 points open", {1, 2, 3}, false, {{0, false}, {1, false}}, 2},
        {"a bridged gap", {1, kNoValue, 3, 4}, true, {{0, true}, {2, false}, {3, false}}, 0},
        {"the loop closes over a gap", {1, 2, 3, kNoValue}, true, {{0, false}, {1, false}, {2, true}}, 0},
        {"2 points: no curve", {1, 2}, true, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartPtr chart = newChart(4);
        chart->angularAxis()->setLinearScale(0, 4, 0, 0);
        PolarSplineLineLayer* layer = chart->addSplineLineLayer(arr(c.values), int(kBlue), "");
        layer->setCloseLoop(c.closeLoop);
        chart->layout();
        const std::vector<SplineSample> s = splineLineSamples(*impl(layer), 0, c.closeLoop, 1000);
        if (c.segments.empty()) {
            EXPECT_TRUE(s.empty());
            continue;
        }
        // Each point starts its segment at the next sample equal to it; the
        // samples up to the next point carry the segment's flag.
        auto pointOf = [&](int i) { return at(c.values[size_t(i)] * 17.5, i * 90.0); };
        std::vector<int> anchors;
        for (const auto& segment : c.segments) anchors.push_back(segment.first);
        anchors.push_back(c.last);
        std::vector<size_t> where;
        size_t j = 0;
        for (int index : anchors) {
            const Point p = pointOf(index);
            while (j < s.size() && !(std::fabs(s[j].x - p.x) < 1e-9 && std::fabs(s[j].y - p.y) < 1e-9)) ++j;
            ASSERT_LT(j, s.size()) << "no sample at point " << index;
            where.push_back(j++);
        }
        EXPECT_EQ(where.back(), s.size() - 1) << "the final sample ends the list";
        for (size_t k = 0; k < c.segments.size(); ++k) {
            EXPECT_GT(where[k + 1] - where[k], 1u) << "inner samples after point " << anchors[k];
            for (size_t m = where[k]; m < where[k + 1]; ++m)
                EXPECT_EQ(s[m].gap, c.segments[k].second) << "segment from " << anchors[k] << ", sample " << m;
        }
    }
}

TEST(PolarSplineAreaLayer, AreaSamplesCloseWithoutRepeatingTheStart) {
    ChartPtr chart = newChart(4);
    chart->angularAxis()->setLinearScale(0, 4, 0, 0);
    PolarSplineAreaLayer* layer = chart->addSplineAreaLayer(arr({4, 4, 4, 4}), int(kBlue), "");
    chart->layout();
    const std::vector<SplineSample> s = splineAreaSamples(*impl(layer), 0, 1000);
    // Four segments 70 pixels across in each coordinate: about 35 samples
    // each, starting at their points in order; the last point's segment
    // returns to the first without repeating it.
    size_t j = 0;
    std::vector<size_t> starts;
    for (int k = 0; k < 4; ++k) {
        const Point p = at(70, k * 90.0);
        while (j < s.size() && !(std::fabs(s[j].x - p.x) < 1e-6 && std::fabs(s[j].y - p.y) < 1e-6)) ++j;
        ASSERT_LT(j, s.size()) << k;
        starts.push_back(j++);
    }
    starts.push_back(s.size());
    EXPECT_EQ(starts[0], 0u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_GE(starts[size_t(k) + 1] - starts[size_t(k)], 35u) << k;
        EXPECT_LE(starts[size_t(k) + 1] - starts[size_t(k)], 36u) << k;
    }
}

TEST(PolarSplineLineLayer, CurveOnThePicture) {
    // Four points 70 pixels out at the quarter turns: the Catmull-Rom
    // curve between two of them bulges past the chord, through the point
    // (-p0 + 9 p1 + 9 p2 - p3) / 16 halfway along.
    const Point p[4] = {at(70, 0), at(70, 90), at(70, 180), at(70, 270)};
    const Point curveMid = {(-p[3].x + 9 * p[0].x + 9 * p[1].x - p[2].x) / 16,
                            (-p[3].y + 9 * p[0].y + 9 * p[1].y - p[2].y) / 16};
    const Point chordMid = midpoint(p[0], p[1]);
    struct Case {
        const char* name;
        double tension;
        uint32_t atCurve, atChord;
    };
    const Case cases[] = {
        {"tension 0 bends", 0, kBlue, kWhite},
        {"tension 1 keeps to the chords", 1, kWhite, kBlue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ChartPtr chart = newChart(4);
        silence(chart.get());
        chart->angularAxis()->setLinearScale(0, 4, 0, 0);
        PolarSplineLineLayer* layer = chart->addSplineLineLayer(arr({4, 4, 4, 4}), int(kBlue), "");
        impl(layer)->setLineWidth(3);
        layer->setTension(c.tension);
        const chartcheck::Picture pic = chartcheck::render(chart.get());
        EXPECT_EQ(colorAt(pic, curveMid), c.atCurve);
        EXPECT_EQ(colorAt(pic, chordMid), c.atChord);
    }
}

TEST(PolarSplineLineLayer, GapStyleAndOpenLoop) {
    // Index 1 is missing: the chord from index 0 (12 o'clock) to index 2
    // (6 o'clock) through the centre bridges it in the gap colour.
    const Point p0 = at(70, 0), p2 = at(70, 180), p3 = at(70, 270);
    for (bool closeLoop : {false, true}) {
        SCOPED_TRACE(closeLoop ? "closed" : "open");
        ChartPtr chart = newChart(4);
        silence(chart.get());
        chart->angularAxis()->setLinearScale(0, 4, 0, 0);
        PolarSplineLineLayer* layer = chart->addSplineLineLayer(arr({4, kNoValue, 4, 4}), int(kBlue), "");
        layer->setTension(1);
        layer->setGapColor(int(kRed), 3);
        layer->setCloseLoop(closeLoop);
        impl(layer)->setLineWidth(3);
        const chartcheck::Picture pic = chartcheck::render(chart.get());
        EXPECT_EQ(colorAt(pic, {kCx, kCy}), kRed);
        EXPECT_EQ(colorAt(pic, midpoint(p2, p3)), kBlue);
        EXPECT_EQ(colorAt(pic, midpoint(p3, p0)), closeLoop ? kBlue : kWhite);
    }
}

TEST(PolarSplineAreaLayer, TensionOneFillsThePlainPolygon) {
    auto picture = [](bool spline) {
        ChartPtr chart = newChart(4);
        silence(chart.get());
        chart->angularAxis()->setLinearScale(0, 5, 0, 0);
        const std::vector<double> values = {4, 2.5, 3.5, kNoValue, 1.5};
        PolarLayer* layer;
        if (spline) {
            PolarSplineAreaLayer* s = chart->addSplineAreaLayer(arr(values), int(kBlue), "");
            s->setTension(1);
            layer = s;
        } else {
            layer = chart->addAreaLayer(arr(values), int(kBlue), "");
        }
        layer->setBorderColor(int(kRed));
        return chartcheck::render(chart.get());
    };
    const chartcheck::Picture plain = picture(false), spline = picture(true);
    ASSERT_EQ(plain.image.width, spline.image.width);
    ASSERT_EQ(plain.image.height, spline.image.height);
    int differing = 0, inked = 0;
    for (int y = 0; y < plain.image.height; ++y)
        for (int x = 0; x < plain.image.width; ++x) {
            if (plain.rgb(x, y) != kWhite) ++inked;
            const uint32_t a = plain.rgb(x, y), b = spline.rgb(x, y);
            for (int shift : {0, 8, 16})
                if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > 96) {
                    ++differing;
                    break;
                }
        }
    // The chord samples add collinear vertices, where the antialiased
    // outline overlaps itself by a shade; the shapes are the same.
    EXPECT_GT(inked, 3000);
    EXPECT_LT(differing, inked / 40);
}

TEST(PolarSplineAreaLayer, NoAreaBelowThreePoints) {
    ChartPtr chart = newChart(4);
    silence(chart.get());
    chart->angularAxis()->setLinearScale(0, 4, 0, 0);
    PolarLayer* layer = chart->addSplineAreaLayer(arr({4, kNoValue, 4}), int(kBlue), "");
    layer->setDataSymbol(1, 9, int(kRed), int(kRed), 1);
    const chartcheck::Picture pic = chartcheck::render(chart.get());
    EXPECT_EQ(colorAt(pic, {kCx + 10, kCy}), kWhite) << "no fill";
    EXPECT_EQ(colorAt(pic, at(70, 0)), kRed) << "the symbols stay";
    EXPECT_EQ(colorAt(pic, at(70, 180)), kRed);
}
