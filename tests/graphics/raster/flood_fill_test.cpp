#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

#include "graphics/canvas/draw_area_impl.h"
#include "tests/graphics/canvas_words.h"

namespace {

uint32_t at(DrawAreaImpl& c, int x, int y) { return uint32_t(c.getPixel(x, y)); }

int countWord(DrawAreaImpl& c, uint32_t w) {
    int n = 0;
    for (uint32_t p : wordsOf(c)) n += p == w;
    return n;
}

// A brush that answers one colour word and counts its evaluations.
class CountingBrush : public ulm::ColorBrush {
public:
    CountingBrush(int32_t color, int* calls) : color_(color), calls_(calls) {}
    int32_t getColor(int, int) override {
        ++*calls_;
        return color_;
    }

private:
    int32_t color_;
    int* calls_;
};

TEST(FloodFill, FillStopsAtDiagonalAndClip) {
    DrawAreaImpl c;
    c.setSize(20, 20, 0xffffff);
    for (int i = 0; i < 20; ++i) c.pixel(i, i, 0);  // one-pixel steps
    c.fill(15, 2, 0x00ff0000);
    EXPECT_EQ(at(c, 15, 2), 0xff0000u);
    EXPECT_EQ(at(c, 2, 15), 0xffffffu);  // 4-connectivity does not leak
    EXPECT_EQ(countWord(c, 0xff0000), 190);
    // The same colour again changes nothing; a clip rectangle bounds the fill.
    c.fill(15, 2, 0x00ff0000);
    c.setClipRect(0, 10, 19, 19);
    c.fill(2, 15, 0x0000ff00);
    EXPECT_EQ(countWord(c, 0x00ff00), 145);
    c.fill(2, 5, 0x0000ff00);  // seed outside the clip
    EXPECT_EQ(countWord(c, 0x00ff00), 145);
}

TEST(FloodFill, WholeCanvasNeedsNoRecursion) {
    DrawAreaImpl c;
    c.setSize(1500, 1000, 0xffffff);
    // A comb of walls makes a long winding region.
    for (int x = 1; x < 1500; x += 2) {
        const int y0 = (x / 2) % 2 ? 0 : 1, y1 = (x / 2) % 2 ? 998 : 999;
        for (int y = y0; y <= y1; ++y) c.store().row(y)[x] = 0;
    }
    c.fill(0, 0, 0x00336699);
    EXPECT_EQ(at(c, 1498, 500), 0x336699u);
    EXPECT_EQ(countWord(c, 0xffffff), 0);
}

TEST(FloodFill, DynamicColourIsEvaluatedOncePerPixelAndNeverStored) {
    DrawAreaImpl c;
    c.setSize(10, 10, 0xffffff);
    int calls = 0;
    // The brush answers the seed's own colour: the fill must still end.
    const int brush = c.addBrush(new CountingBrush(0x00ffffff, &calls));
    c.fill(5, 5, brush);
    EXPECT_EQ(calls, 100);
    EXPECT_EQ(countWord(c, 0xffffff), 100);
}

TEST(FloodFill, Fill2PaintsInsideBorderOnce) {
    DrawAreaImpl c;
    c.setSize(12, 12, 0xffffff);
    for (int i = 1; i <= 10; ++i) {
        c.store().row(1)[i] = c.store().row(10)[i] = 0;
        c.store().row(i)[1] = c.store().row(i)[10] = 0;
    }
    c.fill2(3, 3, int(0x80ff0000u), 0);
    const uint32_t once = ulm::overColor(0x80ff0000, 0xffffff);
    EXPECT_EQ(at(c, 3, 3), once);
    EXPECT_EQ(countWord(c, once), 64);
    EXPECT_EQ(at(c, 0, 0), 0xffffffu);
    // The composite equals nothing seen before, and painting it again would
    // darken it: pixels are painted once even so.
    c.fill2(3, 3, int(0x80ff0000u), 0);  // seed now differs from fill and border
    EXPECT_EQ(at(c, 3, 3), ulm::overColor(0x80ff0000, once));
    // Seed on the border does nothing.
    c.fill2(1, 1, 0x0000ff00, 0);
    EXPECT_EQ(at(c, 1, 1), 0u);
    DrawAreaImpl d;
    d.setSize(5, 5, 0x00ffffff);
    for (int y = 0; y < 5; ++y) d.store().row(y)[2] = 0x00123456;
    d.fill2(0, 0, 0x00123456, 0);  // pixels with the fill colour stop the fill
    EXPECT_EQ(countWord(d, 0x123456), 15);
    EXPECT_EQ(countWord(d, 0xffffff), 10);
}

}  // namespace
