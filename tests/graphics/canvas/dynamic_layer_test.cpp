/*
 * Checks how a canvas keeps its picture while a dynamic layer is drawn over it, and how it holds
 * objects registered with it. Removing the layer either restores the saved picture or exchanges it
 * with the drawn one, so each layer test reads the words just after opening and compares later
 * pictures with them. The remaining checks cover lookup of named objects and shapes, including
 * through a sub-canvas.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "graphics/canvas/draw_area_impl.h"
#include "tests/graphics/canvas_words.h"

namespace {

class SolidBrush : public ulm::ColorBrush {
public:
    explicit SolidBrush(int32_t color) : color_(color) {}
    int32_t getColor(int, int) override { return color_; }

private:
    int32_t color_;
};

TEST(DynamicLayer, RemoveRestoresPictureAndDropsColoursMadeMeanwhile) {
    DrawAreaImpl c;
    c.setSize(8, 6, 0xffffff);
    c.pixel(1, 1, 0x00102030);
    c.store().row(2)[2] = c.store().makeTwoColorCell(0, 0xffffff, 0xff);
    const int before = c.addBrush(new SolidBrush(0x00445566));
    c.setClipRect(1, 1, 2, 2);
    c.initDynamicLayer();
    // Read after opening, because the two-colour cell set above must not survive as a cell: the
    // count at the end is 0.
    const std::vector<uint32_t> base = wordsOf(c);
    EXPECT_EQ(c.getClipRect().right, 7);  // the layer opens on the whole canvas
    const int during = c.addBrush(new SolidBrush(0x00aabbcc));
    c.setBgColor(during);
    c.store().row(3)[3] = c.store().makeTwoColorCell(0, 0xffffff, 0xff);
    // Resizing inside the layer must be undone too, or the old 8 x 6 words would not fit the
    // canvas.
    c.setSize(10, 10, 0);
    c.removeDynamicLayer(true);
    EXPECT_EQ(wordsOf(c), base);
    EXPECT_EQ(c.getWidth(), 8);
    EXPECT_EQ(c.getHeight(), 6);
    EXPECT_EQ(c.store().cellsInUse(), 0);
    // A brush number made inside the layer now reads as fully transparent, while the earlier one
    // still resolves.
    EXPECT_EQ(uint32_t(c.getARGBColor2(during, 0, 0)), 0xff000000u);
    EXPECT_EQ(uint32_t(c.getARGBColor2(before, 0, 0)), 0x00445566u);
    c.removeDynamicLayer(true);  // no layer open: nothing
    EXPECT_EQ(wordsOf(c), base);
}

TEST(DynamicLayer, SecondInitKeepsFirstPictureAsBase) {
    DrawAreaImpl c;
    c.setSize(4, 4, 0xffffff);
    c.initDynamicLayer();
    const std::vector<uint32_t> base = wordsOf(c);
    c.setBgColor(0x000000);
    c.initDynamicLayer();
    // The black drawn since the first init is gone: opening again starts over from the saved
    // picture.
    EXPECT_EQ(wordsOf(c), base);
    c.setBgColor(0x0000ff);
    c.removeDynamicLayer(false);  // exchange: the saved copy now holds the layer
    EXPECT_EQ(wordsOf(c), base);
    EXPECT_EQ(c.dynamicLayerPicture(), std::vector<uint32_t>(16, 0x0000ff));
}

TEST(NamedObjectsAndShapes, StoresOwnTheirObjects) {
    DrawAreaImpl c;
    DrawArea* first = c.createSubArea(2, 2);
    DrawArea* second = c.createSubArea(3, 3);
    c.setNamedObject("img.png:2,2", first);
    c.setNamedObject("img.png:2,2", second);
    c.setNamedObject("img.png:2,2", first);  // already held: not twice
    c.setNamedObject(nullptr, nullptr);
    EXPECT_EQ(c.getNamedObject("img.png:2,2"), first);
    EXPECT_EQ(c.getNamedObject("img.png"), nullptr);
    EXPECT_EQ(c.getNamedObject(nullptr), nullptr);
    // Two objects may share a name, so both count; the repeated one and the null pair add nothing.
    EXPECT_EQ(c.namedObjectCount(), 2u);

    struct Box : ulm::Shape {
        int32_t getWidth() override { return 4; }
        int32_t getHeight() override { return 2; }
        void draw(DrawArea*, int32_t, int32_t) override {}
    };
    auto* box = new Box;
    EXPECT_EQ(c.addShape(box), 0);
    // Adding the same shape again returns its old number instead of a second entry.
    EXPECT_EQ(c.addShape(box), 0);
    EXPECT_EQ(c.getShape(0), box);
    EXPECT_EQ(c.getShape(-1), nullptr);
    EXPECT_EQ(c.getShape(1), nullptr);
    DrawArea* sub = c.createSubArea(1, 1);
    EXPECT_EQ(sub->getShape(0), box);  // a sub-canvas uses its parent's table
    sub->destroy();
}

}  // namespace
