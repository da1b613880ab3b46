/*
 * Draws sectors, rings, ring sectors, arcs and cylinders on small white canvases and checks them
 * by geometry, not against stored pictures. Some tests probe single pixels well away from a
 * boundary, where the colour is certain. Others sum the darkness of the canvas and compare it with
 * the exact area, or compare the plain drawing with the antialiased one. Canvases with antialias
 * cells are flattened before shades are read from them. Angles are in degrees, clockwise from
 * twelve o'clock.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>

#include "graphics/shape_canvas.h"
#include "graphics/canvas/draw_area_impl.h"
#include "tests/graphics/canvas_words.h"

namespace {

// Darkness summed over the canvas: the painted area in pixels for black on white.
double paintedArea(DrawAreaImpl& c) {
    c.flattenAntiAlias();
    double sum = 0;
    for (uint32_t p : wordsOf(c)) sum += (255 - (p & 0xff)) / 255.0;
    return sum;
}

TEST(Sector, AnglesRunClockwiseFromTwelve) {
    struct Case {
        const char* name;
        double start, end;
        bool upperLeft, upperRight, lowerRight, lowerLeft;
    };
    // Angles are taken modulo 360, and an end not beyond the start goes on through 360. So 270 to
    // 90 sweeps 180 degrees, and 90 to 0 sweeps 270, leaving out the upper right quadrant.
    const Case cases[] = {
        {"upper right quadrant", 0, 90, false, true, false, false},
        {"270 to 90 is the upper half", 270, 90, true, true, false, false},
        {"-90 is 270", -90, 90, true, true, false, false},
        {"450 is 90", 0, 450, false, true, false, false},
        {"90 to 270 is the lower half", 90, 270, false, false, true, true},
        {"three quarters", 90, 0, true, false, true, true},
    };
    for (bool aa : {true, false}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message() << k.name << (aa ? " antialiased" : " plain"));
            auto c = makeShapeCanvas(200, 200, aa);
            c->sector(100, 100, 50, 50, k.start, k.end, 0x000000, 0x000000);
            // The four probes lie 25 pixels from the centre in x and in y, about 35 away, so they
            // are inside the radius of 50 and clear of the straight sides.
            EXPECT_EQ(colorAt(*c, 75, 75) == 0, k.upperLeft);
            EXPECT_EQ(colorAt(*c, 125, 75) == 0, k.upperRight);
            EXPECT_EQ(colorAt(*c, 125, 125) == 0, k.lowerRight);
            EXPECT_EQ(colorAt(*c, 75, 125) == 0, k.lowerLeft);
            // 60 pixels above the centre is outside the radius for all the angles.
            EXPECT_EQ(colorAt(*c, 100, 40), 0xffffffu);
        }
    }
}

// Fill only: an outline adds half a pixel along the boundary.
constexpr uint32_t kNoEdge = 0xff000000;

TEST(Sector, AreasMatchTheGeometry) {
    struct Case {
        const char* name;
        double start, end, fraction;
    };
    const Case cases[] = {
        {"quarter", 0, 90, 0.25}, {"half", 270, 90, 0.5}, {"sliver", 10, 40, 30.0 / 360},
        {"most", 45, 0, 315.0 / 360},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = makeShapeCanvas(200, 200);
        c->sector(100, 100, 60, 40, k.start, k.end, int(kNoEdge), 0x000000);
        const double want = M_PI * 60 * 40 * k.fraction;
        // The allowance is 2 percent plus 60 pixels. The fixed part helps the small shapes: the
        // sliver has an area of about 628, where 2 percent alone would allow under 13 pixels.
        EXPECT_NEAR(paintedArea(*c), want, 0.02 * want + 60);
    }
    auto c = makeShapeCanvas(200, 200);
    c->circle(100, 100, 60, 40, int(kNoEdge), 0x000000);
    EXPECT_NEAR(paintedArea(*c), M_PI * 60 * 40, 0.02 * M_PI * 60 * 40);
    auto ring = makeShapeCanvas(200, 200);
    ring->ring(100, 100, 60, 60, 30, 30, int(kNoEdge), 0x000000);
    EXPECT_NEAR(paintedArea(*ring), M_PI * (3600 - 900), 0.02 * M_PI * 3600);
    dumpCanvas(*ring, "ring");
}

TEST(Ring, WideEdgesAndAllEdgeRings) {
    const uint32_t edge = 0xff0000, fill = 0x0000ff;
    struct Case {
        const char* name;
        int rx2, width;
        bool fillVisible;
    };
    // Bands grow inwards from radius 30 and outwards from the inner radius. With 20 and width 5
    // both reach 25 and leave no fill; with 10 and width 3 the fill shows from 13 to 27. With
    // inner radius 0, a width of 30 reaches the centre.
    const Case cases[] = {
        {"two bands meet: all edge", 20, 5, false},
        {"ellipse all edge", 0, 30, false},
        {"bands with fill between", 10, 3, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = makeShapeCanvas(100, 100);
        c->ringWithEdges(50, 50, 30, 30, k.rx2, k.rx2, int(edge), int(edge), k.width, int(fill),
                         false);
        bool sawFill = false;
        for (uint32_t p : wordsOf(*c)) sawFill |= p == fill;
        EXPECT_EQ(sawFill, k.fillVisible);
        // Radius 28 is inside the outer band even for the narrowest width, 3, which covers 27 to
        // 30.
        EXPECT_EQ(colorAt(*c, 50 + 28, 50), edge);
        dumpCanvas(*c, "ring_wide");
    }
}

TEST(RingSector, TranslucentBandLiesOverTheFill) {
    auto c = makeShapeCanvas(200, 200);
    // The top byte 0x80 makes the edge translucent, so its colour shows what lies beneath it.
    const uint32_t edge = 0x80ff0000, fill = 0x0000ff;
    c->ringSectorWithEdges(100, 100, 80, 80, 30, 30, 20, 160, int(edge), int(edge), int(edge),
                           int(edge), 6, int(fill));
    dumpCanvas(*c, "ring_sector_band");
    // Inside the outer band at 90 degrees: the edge over the fill, not over white.
    EXPECT_EQ(colorAt(*c, 100 + 77, 100), ulm::blendColor(fill, edge));
    // Radius 55 is between the bands, which end at 74 and 36, so the fill is untouched.
    EXPECT_EQ(colorAt(*c, 100 + 55, 100), fill);
}

TEST(RingSector, HardEdgesKeepTheOutline) {
    auto aa = makeShapeCanvas(200, 200, true), plain = makeShapeCanvas(200, 200, false);
    for (DrawAreaImpl* c : {aa.get(), plain.get()})
        c->ringSector(100, 100, 70, 50, 30, 20, 30, 250, 0x000000, 0x000000);
    aa->flattenAntiAlias();
    int differ = 0, painted = 0;
    for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 200; ++x) {
            const uint32_t p = colorAt(*plain, x, y);
            // Without antialiasing a pixel is either black or white; a grey would mean partial
            // coverage got in.
            ASSERT_TRUE(p == 0 || p == 0xffffff) << x << "," << y;
            painted += p == 0;
            // Counts a disagreement when one canvas is black and the other, cut at half darkness,
            // is not. Up to 2 percent is allowed for pixels whose coverage is close to one half.
            differ += (p == 0) != ((colorAt(*aa, x, y) & 0xff) < 128);
        }
    }
    EXPECT_GT(painted, 1000);
    EXPECT_LT(differ, painted / 50);
}

TEST(Arc, ZeroHeightAndOffCanvasDrawNothing) {
    auto c = makeShapeCanvas(50, 50);
    c->arc(25, 25, 20, 0, 0, 180, 0);
    c->arc(25, 25, -3, 10, 0, 180, 0);
    // The right end of this ellipse is at -40 + 20 = -20, left of the canvas.
    c->arc(-40, 25, 20, 10, 0, 360, 0);
    c->arc(25, 25, 20, 10, NAN, 90, 0);
    for (uint32_t p : wordsOf(*c)) ASSERT_EQ(p, 0xffffffu);
    // A proper arc on the same canvas shows that the blank result above was not due to a bad
    // probe: it starts at the top, (25, 15), and leaves the bottom alone.
    c->arc(25, 25, 20, 10, 0, 90, 0);
    EXPECT_NE(colorAt(*c, 25, 15), 0xffffffu);
    EXPECT_EQ(colorAt(*c, 25, 35), 0xffffffu);
}

TEST(Cylinder, SideIsDrawnWhenOnlyTheDepthReachesTheCanvas) {
    auto flat = makeShapeCanvas(100, 100);
    flat->cylinder(50, 30, 30, 0, 90, 270, 0, 40, 0x000000, 0x000000);
    EXPECT_EQ(colorAt(*flat, 50, 50), 0u);  // ry 0 still sweeps a band
    auto c = makeShapeCanvas(100, 100);
    // The upper ellipse ends at row -90, far above the canvas. The depth of 150 sweeps the side
    // down to rows 50 to 60, so row 20 is covered although the ellipse itself is out of sight.
    c->cylinder(50, -100, 30, 10, 90, 270, 0, 150, 0x000000, 0x000000);
    dumpCanvas(*c, "cylinder_off");
    EXPECT_EQ(colorAt(*c, 50, 20), 0u);
    // The side spans columns 20 to 80, so column 5 stays white.
    EXPECT_EQ(colorAt(*c, 5, 20), 0xffffffu);
}

}  // namespace
