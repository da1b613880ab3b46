/*
 * Checks what a sub-canvas takes from its parent and how it is committed back at right angles. A
 * new one starts transparent with the parent's settings copied, but looks palette colours up in
 * the parent. Committing skips transparent pixels, cuts the picture at the parent's edge and turns
 * two-colour cells into plain words first. Most tests paint a small sub-canvas, commit it and
 * count the changed words in the parent.
 */
#include "graphics/canvas/sub_draw_area.h"
#include "tests/graphics/canvas_words.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

uint32_t at(DrawArea& c, int x, int y) { return uint32_t(c.getPixel(x, y)); }

// Declare it before any sub-canvas made from it, so that the sub-canvas is destroyed first and its
// parent is still alive.
struct Fixture {
    DrawAreaImpl parent;
    Fixture() { parent.setSize(20, 10, 0xffffff); }
    std::unique_ptr<DrawArea> sub(int w, int h) {
        return std::unique_ptr<DrawArea>(parent.createSubArea(w, h));
    }
};

TEST(SubDrawArea, NewSubCanvasIsTransparentAndCopiesSettings) {
    Fixture f;
    f.parent.setAntiAlias(false, 3);
    f.parent.setSearchPath("/x;/y");
    auto s = f.sub(0, 0);
    EXPECT_EQ(s->getWidth(), 1);
    EXPECT_EQ(s->getHeight(), 1);
    EXPECT_EQ(at(*s, 0, 0), 0xff000000u);
    auto* impl = static_cast<DrawAreaImpl*>(s.get());
    EXPECT_FALSE(impl->shapesAntiAliased());
    EXPECT_EQ(impl->textAntiAliasMode(), 3);
    EXPECT_STREQ(s->getSearchPath(), "/x;/y");
    // A size this large falls back to 1, as the zero size above does.
    auto huge = f.sub(1 << 30, 1 << 30);
    EXPECT_EQ(huge->getWidth(), 1);
}

TEST(SubDrawArea, ColoursComeFromTheParent) {
    Fixture f;
    const int32_t pal[] = {0, 0, 0, 0x00804020};
    f.parent.setColorTable(pal, 4, 0);
    auto s = f.sub(3, 3);
    const int32_t own[] = {0, 0, 0, 0x00ffffff};
    s->setColorTable(own, 4, 0);
    // The sub-canvas's own white entry 3 is ignored: halving the parent's 0x804020 gives 0x402010.
    EXPECT_EQ(uint32_t(s->halfColor(int(0xffff0003u))), 0x00402010u);
    s->pixel(0, 0, int(0xffff0003u));
    EXPECT_EQ(at(*s, 0, 0), 0x00804020u);
}

TEST(SubDrawArea, CommitAtRightAngles) {
    struct Case {
        const char* name;
        double angle;
        int x, y;          // commit position
        int px, py;        // where sub pixel (0, 0) lands
    };
    // A 3 x 2 sub-canvas with a marked pixel at (0, 0).
    const Case cases[] = {
        {"zero", 0, 4, 3, 4, 3},
        {"full turn and a bit", 360.05, 4, 3, 4, 3},
        {"half turn", 180, 4, 3, 7, 5},
        {"quarter turn", 90, 4, 3, 4, 6},
        {"minus quarter is three quarters", -90, 4, 3, 6, 3},
    };
    // With the 3 x 2 size, the half turn is expected at (4 + 3, 3 + 2), the quarter turn at (4, 3
    // + 3) and the three-quarter turn at (4 + 2, 3). An angle of 360.05 counts as no turn, so
    // nothing is blended.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        auto s = f.sub(3, 2);
        s->pixel(0, 0, 0x00ff0000);
        s->commitToParent(c.x, c.y, c.angle);
        EXPECT_EQ(at(f.parent, c.px, c.py), 0xff0000u);
        int painted = 0;
        for (uint32_t p : wordsOf(f.parent)) painted += p != 0xffffff;
        EXPECT_EQ(painted, 1);  // transparent pixels leave the parent alone
    }
}

TEST(SubDrawArea, CommitIsCutAtTheParentEdgeAndClip) {
    Fixture f;
    auto s = f.sub(10, 3);
    s->setBgColor(0x00000000);
    s->commitToParent(15, -1, 0);
    int painted = 0;
    for (uint32_t p : wordsOf(f.parent)) painted += p == 0;
    // Columns 15 to 19 and rows 0 and 1 are what is left of 10 x 3 at (15, -1).
    EXPECT_EQ(painted, 5 * 2);
    f.parent.setClipRect(0, 0, 16, 9);
    s->commitToParent(-5, 5, 0);
    // Starting at column -5, the ten columns end at 4, so column 5 keeps its white.
    EXPECT_EQ(at(f.parent, 4, 5), 0u);
    EXPECT_EQ(at(f.parent, 5, 5), 0xffffffu);
    s->commitToParent(int(0x80000000u), 0x7fffffff, 0);  // far away: nothing, no overflow
}

TEST(SubDrawArea, CellsAreResolvedBeforeCommitting) {
    Fixture f;
    auto s = f.sub(2, 2);
    auto* impl = static_cast<DrawAreaImpl*>(s.get());
    impl->store().row(0)[0] = impl->store().makeTwoColorCell(0x000000, 0xffffff, 0x00ff);
    s->commitToParent(0, 0, 0);
    // Half black and half white: blue rounds up to 0x80, red and green truncate to 0x7f.
    EXPECT_EQ(at(f.parent, 0, 0), 0x7f7f80u);
    // A cell word refers to the store that made it, so the parent must receive a plain colour.
    EXPECT_EQ(f.parent.store().cellsInUse(), 0);
}

}  // namespace
