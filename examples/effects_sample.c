/* Picture files and whole-canvas effects: draws a small chart tile, writes it
 * as GIF, reads it back and shows it turned, bent, waved, sheared and
 * scaled on one sheet; writes effects_sample.png, and the tile as
 * effects_tile.gif, effects_tile.bmp and effects_tile.wbmp, into the current
 * folder.
 * Chart types: canvas effects */
#include <stdio.h>

#include "plotwr.h"

enum { kTileW = 150, kTileH = 100 };

/* A bar chart in miniature: the picture every effect starts from. */
static DrawArea* drawTile(void) {
    DrawArea* t = CDrawArea_create();
    CDrawArea_setSize(t, kTileW, kTileH, 0xf4f8fc);
    CDrawArea_setAntiAlias(t, true, 0);
    CDrawArea_rect(t, 0, 0, kTileW - 1, kTileH - 1, 0x6688aa, 0xf4f8fc, 0);
    const int heights[] = {40, 65, 30, 80, 55};
    const int colors[] = {0x4f81bd, 0xc0504d, 0x9bbb59, 0x8064a2, 0xf79646};
    for (int i = 0; i < 5; ++i) {
        int x = 14 + i * 26;
        CDrawArea_rect(t, x, 92 - heights[i], x + 18, 92, 0x333333, colors[i], 0);
    }
    for (int y = 12; y <= 92; y += 20) CDrawArea_line(t, 8, y, kTileW - 8, y, 0xc0c8d0, 1);
    CDrawArea_text(t, "Sales", "arialbd.ttf", 10, 8, 2, 0x223344);
    return t;
}

typedef void (*Effect)(DrawArea* d);
static void none(DrawArea* d) { (void)d; }
static void turn(DrawArea* d) { CDrawArea_rotate(d, 25, 0xffffff, -1, -1, 1, 1); }

/* Rotation keeps the canvas size: give the tile a margin to turn in. */
static DrawArea* withMargin(DrawArea* picture, int width, int height) {
    DrawArea* padded = CDrawArea_create();
    CDrawArea_setSize(padded, width, height, 0xffffff);
    CDrawArea_clone(picture, padded, width / 2, height / 2, 5, -1, -1, 1, 1);
    CDrawArea_destroy(picture);
    return padded;
}
static void sphere(DrawArea* d) { CDrawArea_sphereTransform(d, kTileW, kTileH, 0xffffff, 1, 1); }
static void wave(DrawArea* d) { CDrawArea_waveTransform(d, 60, 6, 0, 0, false, 0xffffff, 1, 1); }
static void shear(DrawArea* d) { CDrawArea_shearTransform(d, 0.3, 0, 0xffffff, 1, 1); }
static void cylinder(DrawArea* d) { CDrawArea_vCylinderTransform(d, kTileW, 0xffffff, 1, 1); }
static void triangle(DrawArea* d) { CDrawArea_vTriangleTransform(d, kTileH / 2, 0xffffff, 1, 1); }
static void shrink(DrawArea* d) { CDrawArea_resize(d, kTileW / 2, kTileH / 2, 5, 1); }

int main(void) {
    DrawArea* tile = drawTile();
    int ok = CDrawArea_outGIF(tile, "effects_tile.gif") && CDrawArea_outBMP(tile, "effects_tile.bmp") &&
             CDrawArea_outWMP(tile, "effects_tile.wbmp");
    CDrawArea_destroy(tile);

    DrawArea* sheet = CDrawArea_create();
    CDrawArea_setSize(sheet, 4 * 170 + 10, 2 * 150 + 4, 0xffffff);
    const Effect effects[] = {none, turn, sphere, wave, shear, cylinder, triangle, shrink};
    const char* names[] = {"GIF read back", "rotate 25", "sphere", "wave",
                           "shear", "vertical cylinder", "vertical triangle", "resize to half"};
    for (int i = 0; i < 8; ++i) {
        DrawArea* picture = CDrawArea_create();
        ok = ok && CDrawArea_load(picture, "effects_tile.gif");
        if (effects[i] == turn) picture = withMargin(picture, 166, 124);
        effects[i](picture);
        int x = 10 + (i % 4) * 170, y = 10 + (i / 4) * 150;
        CDrawArea_merge(sheet, picture, x + kTileW / 2, y + 62, 5, 0);
        CDrawArea_text(sheet, names[i], "arial.ttf", 9, x, y + 128, 0x333333);
        CDrawArea_destroy(picture);
    }
    ok = ok && CDrawArea_outPNG(sheet, "effects_sample.png");
    printf(ok ? "wrote effects_sample.png and effects_tile.gif/.bmp/.wbmp\n" : "effects_sample: output failed\n");
    CDrawArea_destroy(sheet);
    return ok ? 0 : 1;
}
