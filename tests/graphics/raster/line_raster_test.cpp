#include "graphics/raster/line_raster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "graphics/raster/raster_test_target.h"

namespace {

using raster_test::Target;

constexpr uint32_t kBlack = 0x000000;

TEST(LineRaster, CoverageTableAndSoftening) {
    EXPECT_EQ(ulm::coverageLevel(0.0), 0);
    EXPECT_EQ(ulm::coverageLevel(0.25), 4);
    EXPECT_EQ(ulm::coverageLevel(-0.75), 12);
    EXPECT_EQ(ulm::coverageLevel(0.96), 15);
    EXPECT_EQ(ulm::coverageLevel(1.25), 16);
    EXPECT_EQ(ulm::coverageLevel(1e300), 16);
    // A colour of transparency t at coverage level k of 16 is written with
    // transparency 255 - (255 - t)(1 - k/16), rounded down.
    struct Covered {
        int t, k, want;
    };
    const Covered covered[] = {{0, 0, 0}, {0, 8, 127}, {0, 15, 239}, {100, 4, 138}, {200, 12, 241}, {255, 3, 255}};
    for (const Covered& c : covered) {
        SCOPED_TRACE(testing::Message() << c.t << " " << c.k);
        EXPECT_EQ(ulm::coveredTransparency(c.t, c.k), c.want);
    }
    // Softening: 16 * sqrt(t), rounded down.
    EXPECT_EQ(ulm::softenedTransparency(0), 0);
    EXPECT_EQ(ulm::softenedTransparency(1), 16);
    EXPECT_EQ(ulm::softenedTransparency(128), 181);
    EXPECT_EQ(ulm::softenedTransparency(255), 255);
}

TEST(LineRaster, WideLineExtraRowLiesLeftOfTravel) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        std::set<std::pair<int, int>> extra;  // pixels beside the centre line
    };
    const Case cases[] = {
        {"rightwards: row above", 2, 5, 4, 5, {{2, 4}, {3, 4}, {4, 4}}},
        {"leftwards: row below", 4, 5, 2, 5, {{2, 6}, {3, 6}, {4, 6}}},
        {"downwards: column right", 5, 2, 5, 4, {{6, 2}, {6, 3}, {6, 4}}},
        {"upwards: column left", 5, 4, 5, 2, {{4, 2}, {4, 3}, {4, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool aa : {false, true}) {
            Target t(10, 10);
            ulm::rasterLine(t, c.x1, c.y1, c.x2, c.y2, kBlack, 2, aa);
            std::set<std::pair<int, int>> want = c.extra;
            for (int x = std::min(c.x1, c.x2); x <= std::max(c.x1, c.x2); ++x)
                for (int y = std::min(c.y1, c.y2); y <= std::max(c.y1, c.y2); ++y) want.insert({x, y});
            std::set<std::pair<int, int>> got;
            for (auto p : t.painted())
                if (t.alphaAt(p.first, p.second) > 0) got.insert(p);
            EXPECT_EQ(got, want) << (aa ? "antialiased\n" : "whole pixel\n") << t.picture();
        }
    }
}

// Every traced pixel lies within half a pixel of the ideal line along the
// minor axis: an independent check of the decision term and the clipping.
TEST(LineRaster, SolidLineFollowsTheIdealLineAndItsReverse) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> coord(-40, 80);
    for (int n = 0; n < 2000; ++n) {
        int x1 = coord(rng), y1 = coord(rng), x2 = coord(rng), y2 = coord(rng);
        // Odd widths: an even width puts its extra row on the left of
        // travel, so its reverse is the mirror image.
        int width = 1 + 2 * (n % 3);
        Target fwd(40, 40), rev(40, 40);
        ulm::solidLine(fwd, x1, y1, x2, y2, kBlack, width);
        ulm::solidLine(rev, x2, y2, x1, y1, kBlack, width);
        auto set = fwd.painted();
        ASSERT_EQ(set, rev.painted()) << x1 << "," << y1 << " " << x2 << "," << y2 << " w" << width;
        if (width != 1) continue;
        bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
        for (auto [x, y] : set) {
            double major = steep ? y : x, minor = steep ? x : y;
            double Ma = steep ? y1 : x1, ma = steep ? x1 : y1, Mb = steep ? y2 : x2, mb = steep ? x2 : y2;
            ASSERT_GE(major, std::min(Ma, Mb));
            ASSERT_LE(major, std::max(Ma, Mb));
            double ideal = Ma == Mb ? ma : ma + (mb - ma) * (major - Ma) / (Mb - Ma);
            ASSERT_LE(std::fabs(minor - ideal), 0.5 + 1e-9)
                << x1 << "," << y1 << " " << x2 << "," << y2 << " at " << x << "," << y;
        }
    }
}

// A line with an end far outside is traced from its clipped end on the
// pixels the unclipped line has there: compare with the same line drawn on
// a canvas large enough to hold it whole.
TEST(LineRaster, ClippedLineKeepsTheUnclippedPixels) {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> far(-3000, 3000), near(-5, 35);
    for (int n = 0; n < 500; ++n) {
        int x1 = far(rng), y1 = far(rng), x2 = near(rng), y2 = near(rng);
        if (n % 2) std::swap(x1, x2), std::swap(y1, y2);
        // Width 1: the clip works on the centre line, so a wide line's span
        // is cut where its centre leaves the canvas.
        int width = 1;
        Target small(30, 30);
        ulm::solidLine(small, x1, y1, x2, y2, kBlack, width);
        // The same line on a 7000 x 7000 canvas where it lies whole, whose
        // writes land shifted on a second small canvas.
        Target window(30, 30);
        raster_test::Shifted whole{window, -3050, -3050, 7000, 7000};
        ulm::solidLine(whole, x1 + 3050, y1 + 3050, x2 + 3050, y2 + 3050, kBlack, width);
        ASSERT_EQ(small.painted(), window.painted())
            << x1 << "," << y1 << " " << x2 << "," << y2 << " w" << width << "\n"
            << small.picture() << "\n"
            << window.picture();
    }
}

TEST(LineRaster, AntialiasedHorizontalLineAtQuarterPixel) {
    Target t(20, 8);
    ulm::rasterLine(t, 1, 3.25, 15, 3.25, kBlack, 1, true);
    for (int x = 3; x <= 13; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(int(t.at(x, 3) >> 24), ulm::coveredTransparency(0, 4));
        EXPECT_EQ(int(t.at(x, 4) >> 24), ulm::coveredTransparency(0, 12));
        EXPECT_FALSE(t.touched(x, 2));
        EXPECT_FALSE(t.touched(x, 5));
    }
}

TEST(LineRaster, WholeDiagonalTakesTheSolidPath) {
    Target hard(12, 12), soft(12, 12);
    ulm::rasterLine(hard, 0, 0, 10, 10, kBlack, 1, true);
    ulm::rasterLine(soft, 0.5, 0, 10.5, 10, kBlack, 1, true);
    int partial = 0;
    for (auto [x, y] : hard.painted()) EXPECT_EQ(hard.at(x, y), kBlack);
    EXPECT_EQ(hard.painted().size(), 11u);
    for (auto [x, y] : soft.painted()) partial += soft.alphaAt(x, y) < 255;
    EXPECT_GT(partial, 5);
}

// The coverage across a wide antialiased line adds up to its width, whatever
// the slope and sub-pixel offset: the edge pixels and fringes share out the
// remainder between them.
TEST(LineRaster, AntialiasedCrossSectionCoversTheWidth) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> off(0, 1), slope(-0.9, 0.9);
    for (int n = 0; n < 300; ++n) {
        int width = 1 + n % 5;
        double y0 = 30 + off(rng), k = slope(rng);
        bool steep = n % 2;
        Target t(60, 60);
        double x1 = 2, x2 = 57, y1 = y0 - k * 27.5, y2 = y0 + k * 27.5;
        if (steep)
            ulm::rasterLine(t, y1, x1, y2, x2, kBlack, width, true);
        else
            ulm::rasterLine(t, x1, y1, x2, y2, kBlack, width, true);
        for (int major = 20; major <= 40; ++major) {
            int sum = 0;
            for (int minor = 0; minor < 60; ++minor)
                sum += steep ? t.alphaAt(minor, major) : t.alphaAt(major, minor);
            // Each pixel is off by at most half a level; on a tilted line
            // the fringes may add up to 1 - q each.
            double cover = sum / 255.0, q = 1 / std::sqrt(1 + k * k);
            ASSERT_GE(cover, width - 0.15) << "width " << width << " slope " << k << " y0 " << y0 << " at " << major << " steep " << steep;
            ASSERT_LE(cover, width + 2 * (1 - q) + 0.15)
                << "width " << width << " slope " << k << " y0 " << y0 << " at " << major;
        }
    }
}

TEST(LineRaster, EndCrossSectionsAreSoftened) {
    Target t(20, 5);
    uint32_t color = 0x80000000;
    ulm::rasterLine(t, 2, 2, 12, 2, color, 1, true);
    EXPECT_EQ(int(t.at(2, 2) >> 24), ulm::softenedTransparency(128));
    EXPECT_EQ(int(t.at(12, 2) >> 24), ulm::softenedTransparency(128));
    EXPECT_EQ(int(t.at(7, 2) >> 24), 128);
}

TEST(LineRaster, BadCoordinatesAndWidthsDrawSafely) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
        int width;
        bool paints;
    };
    const Case cases[] = {
        {"nan", nan, 1, 5, 5, 1, false},
        {"infinite", 0, 0, inf, 5, 3, false},
        {"minus infinite", -inf, 2, 3, 2, 1, false},
        {"huge both sides", -1e12, 5, 1e12, 5, 1, true},
        {"extreme values", -1.7e308, -1.7e308, 1.7e308, 1.7e308, 2, true},
        {"huge steep", 3, -2e9, 4, 2e9, 3, true},
        {"width beyond canvas", 1, 1, 8, 3, 1 << 30, true},
        {"point", 4, 4, 4, 4, 1, true},
        {"outside on one side", -5, 1, -1, 9, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool aa : {false, true}) {
            Target t(10, 10);
            ulm::rasterLine(t, c.x1, c.y1, c.x2, c.y2, kBlack, c.width, aa);
            EXPECT_EQ(!t.painted().empty(), c.paints) << (aa ? "aa" : "solid");
        }
    }
    Target t(10, 10);
    ulm::rasterLine(t, -1e12, 5, 1e12, 5, kBlack, 1, false);
    for (int x = 0; x < 10; ++x) EXPECT_TRUE(t.touched(x, 5)) << x;
}

TEST(LineRaster, JoinFillsTheOuterCornerOfATurn) {
    struct Case {
        const char* name;
        double sx, sy, px, py, ex, ey;
        int width, painted;
    };
    const Case cases[] = {
        {"straight on", 0, 10, 10, 10, 20, 10, 4, 0},
        // Turning clockwise on screen (right, then down): legs of w/2.
        {"right then down", 0, 10, 10, 10, 10, 20, 4, 6},
        // Counter-clockwise: legs of (w-1)/2.
        {"right then up", 0, 10, 10, 10, 10, 0, 4, 3},
        {"width 1", 0, 10, 10, 10, 10, 20, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Target t(30, 30);
        ulm::lineJoin(t, c.sx, c.sy, c.px, c.py, c.ex, c.ey, kBlack, c.width);
        EXPECT_EQ(int(t.painted().size()), c.painted) << t.picture();
    }
}

}  // namespace

namespace {

// Opaque lines along rows and columns take the block fast path; the traces
// must paint the same pixels, each as often, whatever the width, direction,
// clip rectangle and ends off the canvas.
TEST(LineRaster, AxisLinesMatchTheTraces) {
    std::mt19937 random(55);
    std::uniform_int_distribution<int> coord(-12, 52), width(1, 6), clip(0, 39), coin(0, 1);
    std::uniform_real_distribution<double> jitter(-0.49, 0.49);
    for (int i = 0; i < 4000; ++i) {
        const bool aa = coin(random);
        const bool vertical = coin(random);
        double x1 = coord(random), y1 = coord(random), x2 = coord(random), y2 = coord(random);
        if (vertical) x2 = x1;
        else y2 = y1;
        if (i % 10 == 0) x2 = x1, y2 = y1;  // points
        // Whole-pixel lines round their ends: any axis line after rounding.
        if (!aa && i % 3 == 0) x1 += jitter(random), y1 += jitter(random), x2 += jitter(random), y2 += jitter(random);
        const int w = width(random);
        SCOPED_TRACE(testing::Message() << "aa " << aa << " (" << x1 << ", " << y1 << ")-(" << x2 << ", " << y2
                                        << ") width " << w);
        Target fast(40, 30), traced(40, 30);
        for (Target* t : {&fast, &traced}) t->antiAlias = aa;
        if (i % 4 == 0) {
            int l = clip(random), r = clip(random), top = clip(random) % 30, bottom = clip(random) % 30;
            for (Target* t : {&fast, &traced}) {
                t->cl = std::min(l, r), t->cr = std::max(l, r);
                t->ct = std::min(top, bottom), t->cb = std::max(top, bottom);
            }
        }
        ulm::rasterLine(fast, x1, y1, x2, y2, 0x336699, w, aa);
        if (!ulm::lineOffCanvas(x1, y1, x2, y2, 40, 30)) ulm::line_detail::tracedLine(traced, x1, y1, x2, y2, 0x336699, w, aa);
        ASSERT_EQ(fast.px, traced.px) << traced.picture();
        ASSERT_EQ(fast.writes, traced.writes);
    }
}

// Far ends of whole numbers are cut at the canvas as the traces cut them.
TEST(LineRaster, FarAxisLinesMatchTheTraces) {
    const double far = 1e15;
    struct Case { double x1, y1, x2, y2; };
    const Case cases[] = {{-far, 5, far, 5}, {far, 7, -far, 7}, {3, -far, 3, far}, {9, far, 9, 2}, {-far, 5, 20, 5}};
    for (bool aa : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "aa " << aa << " " << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2);
            Target fast(40, 30), traced(40, 30);
            ulm::rasterLine(fast, c.x1, c.y1, c.x2, c.y2, kBlack, 3, aa);
            ulm::line_detail::tracedLine(traced, c.x1, c.y1, c.x2, c.y2, kBlack, 3, aa);
            EXPECT_EQ(fast.px, traced.px) << traced.picture();
            EXPECT_EQ(fast.writes, traced.writes);
        }
    }
}

}  // namespace

namespace {

// Segments wholly inside the canvas skip the clip: their pixels must still
// be the closed form minor(i) = floor((2iF + E) / 2E) from the first end in
// major order, whichever end the caller gave first.
TEST(LineRaster, InsideSegmentsFollowTheClosedForm) {
    std::mt19937 random(21);
    std::uniform_int_distribution<int> x(0, 39), y(0, 29);
    for (int n = 0; n < 3000; ++n) {
        const int x1 = x(random), y1 = y(random), x2 = x(random), y2 = y(random);
        SCOPED_TRACE(testing::Message() << "(" << x1 << ", " << y1 << ")-(" << x2 << ", " << y2 << ")");
        Target t(40, 30);
        ulm::solidLine(t, x1, y1, x2, y2, kBlack, 1);
        const bool steep = std::abs(x2 - x1) < std::abs(y2 - y1);
        int M0 = steep ? y1 : x1, m0 = steep ? x1 : y1, M1 = steep ? y2 : x2, m1 = steep ? x2 : y2;
        if (M0 > M1) std::swap(M0, M1), std::swap(m0, m1);
        const int64_t E = M1 - M0, F = std::abs(m1 - m0), s = m1 >= m0 ? 1 : -1;
        std::set<std::pair<int, int>> expected;
        for (int64_t i = 0; i <= E; ++i) {
            const int64_t minor = m0 + s * (E == 0 ? 0 : (2 * i * F + E) / (2 * E));
            expected.insert(steep ? std::make_pair(int(minor), int(M0 + i)) : std::make_pair(int(M0 + i), int(minor)));
        }
        ASSERT_EQ(t.painted(), expected);
    }
}

TEST(LineRaster, FastFloorMatchesFloor) {
    const double values[] = {0.0, -0.0, 0.5, -0.5, 1.0, -1.0, 2.49999, -2.5, 1e9 + 0.5, -1e9 - 0.5, 4503599627370495.5,
                             -4503599627370495.5, 1e300, -1e300, 123456789.999, -7.0000001};
    for (double v : values) EXPECT_EQ(ulm::floorFast(v), std::floor(v)) << v;
    EXPECT_TRUE(std::isnan(ulm::floorFast(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
