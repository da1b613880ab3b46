/*
 * Paints a box after filling its unset corner radii from the chart's layout metrics, for sides
 * where the box spans the canvas.
 */
#include "chart/draw_box_in_chart.h"

#include "chart/base_chart.h"
#include "chart/saturate.h"
#include "graphics/draw_area.h"

void drawBoxInChart(DrawArea* d, BaseChart* chart, int x0, int y0, int x1, int y1, int tl, int tr,
                    int br, int bl, int edgeColor, int bgColor, int raisedEffect) {
    if (chart != nullptr) {
        const int w = d->getWidth(), h = d->getHeight();
        const bool left = x0 == 0, top = y0 == 0;
        // Box corners are inclusive, so the far edge is the size minus 1.
        const bool right = int64_t(x1) == int64_t(w) - 1, bottom = int64_t(y1) == int64_t(h) - 1;
        auto adopt = [chart](int& r, int code) {
            if (r < 0) r = saturateToInt(chart->getLayoutMetric(code));
        };
        // Earlier sides win: a radius once filled is left alone.
        if (left && right && top) adopt(tl, 0x107), adopt(tr, 0x109);
        // On a 480 by 360 canvas, a box from 0,0 to 479,30 spans only the top and adopts just the
        // two top radii.
        if (left && top && bottom) adopt(tl, 0x107), adopt(bl, 0x101);
        if (right && top && bottom) adopt(tr, 0x109), adopt(br, 0x103);
        if (left && right && bottom) adopt(br, 0x103), adopt(bl, 0x101);
    }
    // Corners still unset are painted square.
    d->roundedRect(x0, y0, x1, y1, tl < 0 ? 0 : tl, tr < 0 ? 0 : tr, br < 0 ? 0 : br,
                   bl < 0 ? 0 : bl, edgeColor, bgColor, raisedEffect);
}
