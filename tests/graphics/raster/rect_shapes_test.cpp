/*
 * Draws boxes on small in-memory canvases and compares pixels with values worked out in each test,
 * or calls the static geometry helpers of DrawAreaImpl and checks the numbers they return. The
 * pixel tests rely on a new canvas being white, 0xffffff, so an untouched pixel can be told from a
 * drawn one. Helpers for corner radii, effect decoding and highlight placement are tested without
 * a canvas, while visibleBevelRings is checked against rings that are really drawn. Tests share no
 * state: each makes its own canvas, and table-driven ones name the failing row through
 * SCOPED_TRACE.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>

#include "graphics/shape_canvas.h"
#include "graphics/canvas/draw_area_impl.h"

namespace {

// Both corners are inclusive: the box from 10,10 to 20,15 has its border on columns 10 and 20 and
// rows 10 and 15, and the corners may come in either order.
TEST(Rect, BorderAndInsidePixels) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2;
        uint32_t edge, fill;
    };
    const Case cases[] = {
        {"ordered", 10, 10, 20, 15, 0xff0000, 0x0000ff},
        {"corners swapped", 20, 15, 10, 10, 0xff0000, 0x0000ff},
        {"transparent edge", 10, 10, 20, 15, 0xff000000, 0x0000ff},
        {"transparent fill", 10, 10, 20, 15, 0xff0000, 0xff000000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = makeShapeCanvas(30, 25);
        c->rect(k.x1, k.y1, k.x2, k.y2, int(k.edge), int(k.fill), 0);
        for (int y = 0; y < 25; ++y) {
            for (int x = 0; x < 30; ++x) {
                const bool inBox = x >= 10 && x <= 20 && y >= 10 && y <= 15;
                const bool border = inBox && (x == 10 || x == 20 || y == 10 || y == 15);
                uint32_t want = 0xffffff;
                // 0xff000000 means "draw nothing", not black, so such a border keeps the white of
                // the canvas, and the fill must not spread into it.
                if (border && k.edge != 0xff000000) want = k.edge;
                if (inBox && !border && k.fill != 0xff000000) want = k.fill;
                // ASSERT rather than EXPECT, so a wrong box reports one pixel instead of hundreds;
                // it also ends the test, so later cases don't run.
                ASSERT_EQ(colorAt(*c, x, y), want) << x << "," << y;
            }
        }
    }
}

TEST(Rect, ClippedAndHugeBoxesStayInside) {
    auto c = makeShapeCanvas(40, 30);
    c->setClipRect(5, 5, 30, 20);
    c->rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0xff0000, 0x00ff00, 0);
    // The border of this box, at -5 and 100, lies outside the clip, so only its fill shows.
    // INT_MIN as the effect decodes to a bevel of 0, which leaves that fill plain.
    c->rect(-5, -5, 100, 100, 0xff0000, 0x0000ff, INT_MIN);
    c->rect(50, 50, 60, 60, 0, 0, 3);  // outside the clip: nothing
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool inClip = x >= 5 && x <= 30 && y >= 5 && y <= 20;
            if (!inClip) {
                ASSERT_EQ(colorAt(*c, x, y), 0xffffffu) << x << "," << y;
            }
        }
    }
    // Shows that the second box was drawn over the first; without it, a rect that drew nothing
    // would pass the loop above.
    EXPECT_EQ(colorAt(*c, 10, 10), 0x0000ffu);
}

// Corners 0 and 1 share the width, 0 and 3 the height. A side is halved only when both its corners
// are rounded: with 40 x 20 and {100, 0, 0, 5}, corner 0 drops to 20 / 2 = 10 while the 5 stays.
// In the last case the two rounded corners are opposite and share no side, so each may take the
// full 10.
TEST(RoundedRect, RadiiAreLimitedByTheSidesTheyShare) {
    struct Case {
        const char* name;
        int64_t w, h;
        int in[4], want[4];
    };
    const Case cases[] = {
        {"alone takes the full height", 40, 20, {100, 0, 0, 0}, {20, 0, 0, 0}},
        {"shared side halves", 40, 20, {100, 0, 0, 5}, {10, 0, 0, 5}},
        {"all large", 40, 20, {100, 100, 100, 100}, {10, 10, 10, 10}},
        {"negative is square", 40, 20, {-4, 7, 0, 0}, {0, 7, 0, 0}},
        {"top pair", 40, 20, {100, 100, 0, 0}, {20, 20, 0, 0}},
        {"larger than the canvas", 10, 10, {INT_MAX, 0, INT_MAX, 0}, {10, 0, 10, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // limitCornerRadii changes the array in place, so it gets a copy of the constant case.
        int r[4] = {k.in[0], k.in[1], k.in[2], k.in[3]};
        DrawAreaImpl::limitCornerRadii(k.w, k.h, r);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(r[i], k.want[i]) << "corner " << i;
    }
}

// A negative effect swaps the light and dark sides. With 0x1000 set, a value up to 50 is a
// percentage of the shorter side, so 10 gives 40 * 10 / 100 = 4; above 50 the excess counts as
// pixels, so 60 gives 10.
TEST(RaisedEffect, DecodesBevelWidthAndSides) {
    struct Case {
        const char* name;
        int effect;
        int64_t w, h;
        int bevel;
        uint32_t left, top, right, bottom;
    };
    const uint32_t white = 0xffffff, black = 0, none = 0xff000000;
    const Case cases[] = {
        {"raised", 2, 100, 40, 2, white, white, black, black},
        {"sunken", -2, 100, 40, 2, black, black, white, white},
        {"percentage", 0x1000 | 10, 100, 40, 4, white, white, black, black},
        {"percentage over 50 is pixels", 0x1000 | 60, 100, 40, 10, white, white, black, black},
        {"no top, all flipped", 0xf00000 | 3, 10, 10, 3, black, none, white, white},
        {"most negative", INT_MIN, 10, 10, 0, black, black, white, white},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const auto e = DrawAreaImpl::decodeRaisedEffect(k.effect, k.w, k.h);
        EXPECT_EQ(e.bevel, k.bevel);
        EXPECT_EQ(e.left, k.left);
        EXPECT_EQ(e.top, k.top);
        EXPECT_EQ(e.right, k.right);
        EXPECT_EQ(e.bottom, k.bottom);
    }
    // Lighting is read from bit 16 up and the side from bit 18 up, so the two values must come
    // back separately.
    const auto lit = DrawAreaImpl::decodeRaisedEffect(0x3 << 16 | 0x2 << 18, 10, 10);
    EXPECT_EQ(lit.lighting, 3);
    EXPECT_EQ(lit.side, 2);
}

TEST(RaisedEffect, BevelRingsInsideTheBorder) {
    const uint32_t grey = 0x808080;
    struct Case {
        const char* name;
        int effect;
        uint32_t light, dark;
        // The value goes into the top byte of the colour, where a higher number lets more of the
        // grey through; the fading case grows fainter inwards, from 184 to 250.
        int fade[2];  // transparency of ring 1 and ring 2
    };
    const Case cases[] = {
        {"raised", 2, 0xffffff, 0, {96, 96}},
        {"sunken", -2, 0, 0xffffff, {96, 96}},
        {"fading", 0x2000 | 2, 0xffffff, 0, {184, 250}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto c = makeShapeCanvas(60, 50);
        c->rect(10, 10, 50, 40, 0x000000, int(grey), k.effect);
        dumpCanvas(*c, "bevel");
        for (int ring = 1; ring <= 2; ++ring) {
            // The cast comes before the shift because 250 << 24 doesn't fit a signed int.
            const uint32_t a = uint32_t(k.fade[ring - 1]) << 24;
            const uint32_t light = ulm::blendColor(grey, a | k.light);
            const uint32_t dark = ulm::blendColor(grey, a | k.dark);
            // Ring 1 lies directly inside the border, at 11 on the top and left, 49 on the right
            // and 39 at the bottom. The probes sit halfway along each side, away from the corners
            // where light and dark meet.
            const int lo = 10 + ring, hiX = 50 - ring, hiY = 40 - ring;
            EXPECT_EQ(colorAt(*c, 30, lo), light) << "top " << ring;
            EXPECT_EQ(colorAt(*c, lo, 25), light) << "left " << ring;
            EXPECT_EQ(colorAt(*c, hiX, 25), dark) << "right " << ring;
            EXPECT_EQ(colorAt(*c, 30, hiY), dark) << "bottom " << ring;
        }
        EXPECT_EQ(colorAt(*c, 30, 25), grey);
        // One pixel past ring 2, so a bevel that is too wide shows up here.
        EXPECT_EQ(colorAt(*c, 13, 13), grey);
        EXPECT_EQ(colorAt(*c, 10, 10), 0u);
    }
}

TEST(RaisedEffect, SkippedBevelRingsDrawNothing) {
    // Every ring a small canvas leaves out, drawn alone in an opaque colour,
    // must leave the canvas untouched; and most rings are left out.
    const int x1 = 20, y1 = 30, x2 = 1220, y2 = 930, radius = 400, bevel = 450;
    struct Window { const char* name; int left, top; };
    const Window windows[] = {
        {"outside the corner", 60, 80}, {"corner arcs", 220, 230}, {"left side", 25, 400},
        {"middle", 600, 450}, {"bottom right", 1100, 850},
    };
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        auto c = makeShapeCanvas(64, 48);
        // Moves the box instead of the canvas: for "left side", x1 becomes 20 - 25 = -5, so the
        // straight left side of ring k falls on column k - 5.
        const DrawAreaImpl::BevelBox box{x1 - w.left, y1 - w.top, x2 - w.left, y2 - w.top,
                                         {radius, radius, radius, radius}};
        const auto visible = c->visibleBevelRings(box, bevel);
        // Both ends of a range are inclusive.
        auto shown = [&](int64_t k) {
            for (const auto& [first, last] : visible)
                if (k >= first && k <= last) return true;
            return false;
        };
        int skipped = 0;
        for (int k = 1; k <= bevel; ++k) {
            if (shown(k)) continue;
            ++skipped;
            // From k = 400 on the radius is used up and the rings have square corners. At k = 450,
            // half the height, top and bottom meet on one row.
            const int r = std::max(radius - k, 0);
            c->drawBox(int(box.x1 + k), int(box.y1 + k), int(box.x2 - k), int(box.y2 - k), r, r, r, r, 0x000000,
                       0x000000, 0x000000, 0x000000, int(0xff000000u));
        }
        int touched = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) touched += colorAt(*c, x, y) != 0xffffffu;
        EXPECT_EQ(touched, 0);
        // Guards against an empty pass: if visibleBevelRings listed every ring, nothing would be
        // drawn and touched would be 0 anyway.
        EXPECT_GT(skipped, 100);
    }
}

TEST(RaisedEffect, BevelRingsOfAHugeBoxAreFewOnASmallCanvas) {
    // Half of a box two billion pixels wide: a billion rings, of which a
    // 64 x 48 canvas sees a few hundred.
    auto c = makeShapeCanvas(64, 48);
    // The right side of ring k is at 1000000000 - k, so it reaches columns 0 to 63 only for the
    // last 64 rings.
    const DrawAreaImpl::BevelBox box{-1000000000, -1000000000, 1000000000, 1000000000,
                                     {900000000, 900000000, 900000000, 900000000}};
    int64_t rings = 0;
    for (const auto& [first, last] : c->visibleBevelRings(box, 1000000000)) rings += last - first + 1;
    EXPECT_GT(rings, 0);
    EXPECT_LT(rings, 1000);
}

TEST(RaisedEffect, LitBoxesReleaseTheirBrushes) {
    auto c = makeShapeCanvas(200, 100);
    // Compared with the count after 3000 lit boxes, so even one brush left behind fails the test.
    const int32_t before = c->brushCount();
    for (int i = 0; i < 1000; ++i) {
        c->rect(i % 150, 10, i % 150 + 40, 60, 0x000000, 0x3366cc, 0x1 << 16 | (i % 4) << 18);
        c->rect(i % 150, 10, i % 150 + 40, 60, 0x000000, 0x3366cc, 0x3 << 16 | 3);
        c->rect(i % 150, 10, i % 150 + 40, 60, 0x000000, 0x3366cc, 0x40000000 | 0x1f);
    }
    EXPECT_EQ(c->brushCount(), before);
}

TEST(BoxHighlight, StaysInsideTheBoxOnEverySide) {
    for (int side = 0; side < 4; ++side) {
        for (int r : {0, 2, 6, 15}) {
            for (bool edge : {false, true}) {
                SCOPED_TRACE(testing::Message() << "side " << side << " radius " << r);
                const auto hb = DrawAreaImpl::highlightBox(10, 20, 110, 80, r, r, edge, 35, side);
                EXPECT_GE(hb.x1, 10);
                EXPECT_LE(hb.x2, 110);
                EXPECT_GE(hb.y1, 20);
                EXPECT_LE(hb.y2, 80);
                // Strictly less, so the highlight never collapses to nothing, even with the
                // largest radius.
                EXPECT_LT(hb.x1, hb.x2);
                EXPECT_LT(hb.y1, hb.y2);
                for (int q : hb.r) EXPECT_GE(q, 0);
            }
        }
    }
    // 100 x 60, top side, no radii: margin 60/20 + 2 = 5, middle of (5, 2, 2)
    // is 2; thickness 60 * 35 / 100 - 2 = 19.
    const auto top = DrawAreaImpl::highlightBox(10, 20, 110, 80, 0, 0, false, 35, 0);
    EXPECT_EQ(top.inset, 2);
    EXPECT_EQ(top.thickness, 19);
    // The inset moves the top edge to 20 + 2 = 22, and the thickness puts the lower one at 22 + 19
    // = 41.
    EXPECT_EQ(top.y1, 22);
    EXPECT_EQ(top.y2, 41);
}

}  // namespace
