/* Draws the built-in data symbols (shapes, crosses, polygons, stars and
 * shaded spheres) at three sizes as inline mark-up symbols with their names,
 * and writes symbols_sample.png into the current folder.
 * Chart types: data symbols */
#include <stdio.h>

#include "plotwr.h"

int main(void) {
    const char* font = "arial.ttf";
    static const char* const names[] = {
        "square",   "diamond",  "triangle",    "righttriangle", "lefttriangle", "invertedtriangle",
        "circle",   "cross",    "cross2(0.2)", "polygon(5)",    "polygon2(6)",  "star(5)",
        "star(7)",  "star(12)", "glasssphere", "glasssphere2",  "solidsphere",  "cross(0.5)"};
    static const char* const colors[] = {"4f81bd", "c0504d", "9bbb59", "8064a2", "f79646", "4bacc6"};
    static const int sizes[] = {9, 15, 23};
    const int count = (int)(sizeof names / sizeof names[0]);
    DrawArea* d = CDrawArea_create();
    CDrawArea_setSize(d, 660, 330, 0xffffff);
    for (int i = 0; i < count; ++i) {
        int x = 10 + (i % 3) * 220, y = 10 + (i / 3) * 52;
        for (int s = 0; s < 3; ++s) {
            char symbol[128];
            snprintf(symbol, sizeof symbol, "<*img=@%s,width=%d,color=%s,edgecolor=333333*>", names[i],
                     sizes[s], colors[i % 6]);
            CDrawArea_text2(d, symbol, font, 0, 10, 10, 0, 0, x + 12 + s * 30, y + 20, 0x000000, 5);
        }
        CDrawArea_text(d, names[i], font, 9, x + 100, y + 13, 0x333333);
    }
    int ok = CDrawArea_outPNG(d, "symbols_sample.png");
    printf(ok ? "wrote symbols_sample.png\n" : "symbols_sample.png: PNG output not available\n");
    CDrawArea_destroy(d);
    return ok ? 0 : 1;
}
