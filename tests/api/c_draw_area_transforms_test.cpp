// Whole-canvas operations and image transforms as a C host reaches them.
#include <gtest/gtest.h>

#include "plotwr.h"

namespace {

// Neither the white of the canvas nor the red of the mark, so finding it proves that a transform
// exposed background there.
constexpr int kBg = 0x00123456;

// A single red pixel in the corner of a white 20 by 10 canvas makes flips and shifts traceable to
// one position. The caller destroys the canvas.
DrawArea* marked() {
    DrawArea* d = CDrawArea_create();
    CDrawArea_setSize(d, 20, 10, 0xffffff);
    CDrawArea_pixel(d, 0, 0, 0x00ff0000);
    return d;
}

TEST(CDrawAreaTransforms, EachFunctionReachesItsOperation) {
    struct Case {
        const char* name;
        void (*apply)(DrawArea*);
        int x, y;  // where the marked pixel (or the background) shows afterwards
        int want;
    };
    // The first rows follow the mark: a horizontal flip takes x 0 to 19, and a move by -2 shows it
    // at x 2. The two affine rows reach the same x 3 with opposite signs, because the r form maps
    // a target position back to its source: 3 - 3 = 0. The kBg rows probe a spot the transform
    // leaves uncovered.
    const Case cases[] = {
        {"hFlip", [](DrawArea* d) { CDrawArea_hFlip(d); }, 19, 0, 0x00ff0000},
        {"vFlip", [](DrawArea* d) { CDrawArea_vFlip(d); }, 0, 9, 0x00ff0000},
        {"rotate", [](DrawArea* d) { CDrawArea_rotate(d, 180, kBg, -1, -1, 1, 1); }, 19, 9, 0x00ff0000},
        {"move", [](DrawArea* d) { CDrawArea_move(d, -2, 1, kBg, 1, 1); }, 2, 1, 0x00ff0000},
        {"resize", [](DrawArea* d) { CDrawArea_resize(d, 40, 20, 0, 1); }, 0, 0, 0x00ff0000},
        {"rAffineTransform",
         [](DrawArea* d) { CDrawArea_rAffineTransform(d, 1, 0, -3, 0, 1, 0, kBg, 1, 1); }, 3, 0, 0x00ff0000},
        {"affineTransform",
         [](DrawArea* d) { CDrawArea_affineTransform(d, 1, 0, 3, 0, 1, 0, kBg, 1, 1); }, 3, 0, 0x00ff0000},
        {"shearTransform", [](DrawArea* d) { CDrawArea_shearTransform(d, 0, 0.5, kBg, 1, 1); }, 19, 0, kBg},
        {"sphereTransform", [](DrawArea* d) { CDrawArea_sphereTransform(d, 20, 10, kBg, 1, 1); }, 0, 0, kBg},
        {"hCylinderTransform", [](DrawArea* d) { CDrawArea_hCylinderTransform(d, 4, kBg, 1, 1); }, 5, 0, kBg},
        {"vCylinderTransform", [](DrawArea* d) { CDrawArea_vCylinderTransform(d, 4, kBg, 1, 1); }, 0, 5, kBg},
        {"vTriangleTransform", [](DrawArea* d) { CDrawArea_vTriangleTransform(d, -1, kBg, 1, 1); }, 0, 5, kBg},
        {"hTriangleTransform", [](DrawArea* d) { CDrawArea_hTriangleTransform(d, -1, kBg, 1, 1); }, 19, 0, kBg},
        {"waveTransform",
         [](DrawArea* d) { CDrawArea_waveTransform(d, 4, 3, 90, 0, false, kBg, 1, 1); }, 0, 1, kBg},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Transforms change the canvas in place, so each case starts from a new one.
        DrawArea* d = marked();
        k.apply(d);
        EXPECT_EQ(CDrawArea_getPixel(d, k.x, k.y), k.want);
        CDrawArea_destroy(d);
    }
}

TEST(CDrawAreaTransforms, CanvasToCanvas) {
    DrawArea* source = marked();
    DrawArea* target = CDrawArea_create();
    CDrawArea_setSize(target, 50, 30, 0x000000);
    // The source comes first here, while merge and tile below take the target first.
    CDrawArea_clone(source, target, 5, 5, 7, -1, -1, 1, 1);
    EXPECT_EQ(CDrawArea_getPixel(target, 5, 5), 0x00ff0000);
    CDrawArea_merge(target, source, 30, 0, 7, 0);
    EXPECT_EQ(CDrawArea_getPixel(target, 30, 0), 0x00ff0000);
    CDrawArea_tile(target, source, 0);
    // Tiles of 20 by 10 repeat the mark at multiples of those sizes, so (40, 20) is the corner of
    // the third tile across and down. Its right neighbour is the tile's white.
    EXPECT_EQ(CDrawArea_getPixel(target, 40, 20), 0x00ff0000);
    EXPECT_EQ(CDrawArea_getPixel(target, 41, 20), 0x00ffffff);
    CDrawArea_destroy(source);
    CDrawArea_destroy(target);
}

}  // namespace
