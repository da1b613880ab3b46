#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <vector>

#include "graphics/canvas/draw_area_impl.h"
#include "tests/graphics/canvas_words.h"

namespace {

TEST(DropShadow, GrowsByTheReachAndKeepsThePicture) {
    struct Case {
        int dx, dy, r;
        int left, top, right, bottom;
    };
    const Case cases[] = {
        {5, 5, 10, 5, 5, 15, 15}, {-4, 2, 3, 7, 1, 0, 5}, {0, 0, 0, 0, 0, 0, 0}, {20, -30, 5, 0, 35, 25, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.dx << "," << k.dy << " r " << k.r);
        DrawAreaImpl c;
        c.setSize(100, 100, 0x00ff0000);
        c.store().row(50)[40] = 0x0000ff00;
        c.dropShadow(0x00000000, k.dx, k.dy, k.r, 0xffffff);
        EXPECT_EQ(c.store().width(), 100 + k.left + k.right);
        EXPECT_EQ(c.store().height(), 100 + k.top + k.bottom);
        EXPECT_EQ(c.store().row(k.top)[k.left], 0x00ff0000u);
        EXPECT_EQ(c.store().row(50 + k.top)[40 + k.left], 0x0000ff00u);
        EXPECT_EQ(c.store().clipRight(), c.store().width() - 1);
        EXPECT_EQ(c.store().clipBottom(), c.store().height() - 1);
    }
}

TEST(DropShadow, RadiusZeroGivesAHardShiftedOutline) {
    DrawAreaImpl c;
    c.setSize(20, 20, 0x00ff0000);
    c.dropShadow(0x00000000, 4, 3, 0, 0xffffff);
    ASSERT_EQ(c.store().width(), 24);
    ASSERT_EQ(c.store().height(), 23);
    for (int y = 0; y < 23; ++y) {
        for (int x = 0; x < 24; ++x) {
            const bool picture = x < 20 && y < 20;
            const bool shadow = x >= 4 && y >= 3;
            const uint32_t want = picture ? 0x00ff0000u : shadow ? 0x000000u : 0xffffffu;
            ASSERT_EQ(c.store().row(y)[x], want) << x << "," << y;
        }
    }
}

TEST(DropShadow, SoftShadowFadesOutward) {
    DrawAreaImpl c;
    c.setSize(100, 100, 0x00ff0000);
    c.dropShadow(0x00000000, 5, 5, 10, 0xffffff);
    // Right of the picture, half way down: darkest next to it, white far off.
    const uint32_t* row = c.store().row(60);
    EXPECT_GE(row[119] & 0xff, 0xf8u);  // the kernel's tail reaches the edge
    int previous = -1;
    for (int x = 105; x < 120; ++x) {
        const int level = int(row[x] & 0xff);
        EXPECT_GE(level, previous) << x;
        previous = level;
    }
    EXPECT_LT(row[105] & 0xff, 0x40u);
    // The far corner is all but background.
    EXPECT_GE(c.store().row(0)[0] & 0xff, 0xfcu);
    EXPECT_EQ(c.store().row(0)[0] >> 24, 0u);
}

// The corner squares and edge profile of an opaque canvas give what
// blurring the whole mask gives.
TEST(DropShadow, CornerShortcutMatchesTheWholeBlur) {
    const int radii[][4] = {{0, 0, 0, 0}, {6, 6, 6, 6}, {6, 3, 8, 0}, {4, 9, 4, 9}};
    for (const auto& rc : radii) {
        SCOPED_TRACE(testing::Message() << rc[0] << " " << rc[1] << " " << rc[2] << " " << rc[3]);
        DrawAreaImpl quick, whole;
        for (DrawAreaImpl* c : {&quick, &whole}) {
            c->setSize(80, 60, 0x00ff0000);
            const int32_t pal[] = {0x00ffffff};
            c->setColorTable(pal, 1, 0);
            c->roundCorners(rc[0], rc[1], rc[2], rc[3], int(0xff000000u));
        }
        const int32_t transparent[] = {int(0xff000000u)};
        whole.setColorTable(transparent, 1, 0);  // background 0 transparent: the whole mask
        quick.dropShadow(0x00000000, 5, 4, 7, 0xffffff);
        whole.dropShadow(0x00000000, 5, 4, 7, 0xffffff);
        int differing = 0;
        for (size_t i = 0; i < wordSpan(quick).size(); ++i) differing += wordSpan(quick)[i] != wordSpan(whole)[i];
        EXPECT_EQ(differing, 0);
    }
}

// Without a palette the background word resolves to black, but a canvas
// with transparent edges must still be blurred whole.
TEST(DropShadow, TransparentEdgesAreBlurredWhole) {
    DrawAreaImpl plain, marked;
    for (DrawAreaImpl* c : {&plain, &marked}) {
        c->setSize(60, 50, int(0xff000000u));
        c->circle(30, 25, 15, 15, 0x008000, 0x80c080);
    }
    const int32_t transparent[] = {int(0xff000000u)};
    marked.setColorTable(transparent, 1, 0);
    plain.dropShadow(0x60000000, 6, 6, 8, int(0xff000000u));
    marked.dropShadow(0x60000000, 6, 6, 8, int(0xff000000u));
    EXPECT_EQ(wordsOf(plain), wordsOf(marked));
    EXPECT_EQ(plain.store().row(3)[30], 0xff000000u);  // no shadow band along the top
}

TEST(DropShadow, TransparentBackgroundAndColours) {
    DrawAreaImpl c;
    // A transparent picture that the canvas does not know to be transparent.
    c.setSize(30, 30, 0xffffff);
    const std::vector<int32_t> clear(30 * 30, int32_t(0xff000000u));
    c.loadPixels(IntArray(clear.data(), int32_t(clear.size())), 30);
    c.rect(5, 5, 24, 24, 0x0000ff, 0x0000ff, 0);
    c.store().row(5)[5] = c.store().makeTwoColorCell(0x0000ff, 0xff000000, 0x00ff);
    c.dropShadow(0x80000000, 8, 8, 2, int(0xff000000u));
    EXPECT_EQ(c.store().width(), 40);
    EXPECT_TRUE(c.imageSettings().hasTransparency);
    EXPECT_EQ(c.store().cellsInUse(), 0);
    for (uint32_t p : wordsOf(c)) ASSERT_LT(p, DrawAreaImpl::kCellWord);
    // Beside the square, where its shadow is full, the shadow is the colour
    // as given; the picture stays above it.
    EXPECT_EQ(c.store().row(15)[26], 0x80000000u);
    EXPECT_EQ(c.store().row(15)[15], 0x000000ffu);
    EXPECT_EQ(c.store().row(0)[0], 0xff000000u);
}

TEST(DropShadow, CallerSizesAreCapped) {
    DrawAreaImpl c;
    c.setSize(40, 30, 0x00ff0000);
    const std::vector<uint32_t> before = wordsOf(c);
    c.dropShadow(0, INT_MAX, 0, 5, 0xffffff);
    c.dropShadow(0, 0, INT_MIN, 5, 0xffffff);
    EXPECT_EQ(c.store().width(), 40);
    EXPECT_EQ(wordsOf(c), before);
    c.dropShadow(0, 2, 2, -9, 0xffffff);  // a negative radius is no blur
    EXPECT_EQ(c.store().width(), 42);
    c.dropShadow(0, 0, 0, INT_MAX, 0xffffff);  // capped radius, no endless blur
    EXPECT_EQ(c.store().width(), 42 + 200);
}

}  // namespace
