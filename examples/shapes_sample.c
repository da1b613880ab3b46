/* Draws the canvas primitives a chart is made of (antialiased lines and
 * polygons, sectors, rings, a cylinder, raised and gradient boxes) and writes
 * them as shapes_sample.png and, from the same calls recorded as vectors,
 * shapes_sample.svg into the current folder.
 * Chart types: canvas shapes */
#include <math.h>
#include <stdio.h>

#include "plotwr.h"

int main(void) {
    DrawArea* d = CDrawArea_create();
    CDrawArea_enableVectorOutput(d);
    CDrawArea_setSize(d, 640, 360, 0xffffff);
    CDrawArea_setAntiAlias(d, true, 0);

    /* A wavy line series with a thicker twin, as a line chart draws them. */
    for (int i = 0; i < 60; ++i) {
        double x0 = 20 + i * 5, x1 = x0 + 5;
        CDrawArea_line(d, x0, 80 + 30 * sin(i * 0.2), x1, 80 + 30 * sin((i + 1) * 0.2), 0x3366cc, 1);
        CDrawArea_line(d, x0, 110 + 25 * cos(i * 0.15), x1, 110 + 25 * cos((i + 1) * 0.15), 0xcc3333, 3);
    }
    /* A star polygon. */
    double sx[10], sy[10];
    for (int i = 0; i < 10; ++i) {
        double r = i % 2 ? 22 : 55, a = i * 3.14159265358979 / 5;
        sx[i] = 420 + r * sin(a);
        sy[i] = 90 - r * cos(a);
    }
    CDrawArea_polygon(d, sx, 10, sy, 10, 0x806000, 0xffcc33);
    /* Pie sectors and a ring. */
    CDrawArea_sector(d, 560, 90, 60, 60, 0, 120, 0xffffff, 0x4f81bd);
    CDrawArea_sector(d, 560, 90, 60, 60, 120, 250, 0xffffff, 0xc0504d);
    CDrawArea_sector(d, 560, 90, 60, 60, 250, 360, 0xffffff, 0x9bbb59);
    CDrawArea_ring(d, 90, 270, 60, 60, 30, 30, 0x333333, 0x8064a2);
    /* A 3D pie slice: the cylinder piece of its side, then its top. */
    CDrawArea_cylinder(d, 250, 250, 70, 35, 30, 150, 0, 20, 0x444444, 0xf79646);
    CDrawArea_sector(d, 250, 250, 70, 35, 30, 150, 0x444444, 0xfabf8f);
    /* Bars: a raised one and a gradient one. */
    CDrawArea_rect(d, 360, 200, 400, 330, 0x000000, 0x4bacc6, 2);
    int gradient = CDrawArea_linearGradientColor(d, 420, 200, 420, 330, 0xffff00, 0xff0000, false);
    CDrawArea_rect(d, 420, 200, 460, 330, 0x000000, gradient, 0);
    int radial = CDrawArea_radialGradientColor(d, 560, 265, 60, 60, 0xffffff, 0x2060a0, false);
    CDrawArea_circle(d, 560, 265, 60, 60, 0x2060a0, radial);

    int ok = CDrawArea_outPNG(d, "shapes_sample.png");
    printf(ok ? "wrote shapes_sample.png\n" : "shapes_sample.png: PNG output not available\n");
    int svgOk = CDrawArea_outSVG(d, "shapes_sample.svg", "");
    printf(svgOk ? "wrote shapes_sample.svg\n" : "shapes_sample.svg: SVG output failed\n");
    ok = ok && svgOk;
    CDrawArea_destroy(d);
    return ok ? 0 : 1;
}
