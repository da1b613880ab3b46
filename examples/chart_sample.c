/* A framed multi-chart with rounded corners and a drop shadow, holding
 * nested multi-charts and lines at several z-orders. Writes chart_sample.png,
 * chart_sample.svg and chart_sample.html (the picture with its image map)
 * into the current folder. */
#include <stdio.h>

#include "plotwr.h"

static BaseChart* panel(int w, int h, int bg, int lineColor) {
    MultiChart* m = CMultiChart_create(w, h, bg, 0x888888, 1);
    BaseChart* c = MultiChart2BaseChart(m);
    for (int i = 0; i < 6; ++i)
        CBaseChart_addLine(c, 10, 15 + i * (h - 30) / 5, w - 10, h - 15 - i * (h - 30) / 5, lineColor, 1 + i);
    return c;
}

static int writeFile(const char* name, const char* data, int len) {
    FILE* f = fopen(name, "wb");
    if (!f) return 0;
    fwrite(data, 1, (size_t)len, f);
    return fclose(f) == 0;
}

int main(void) {
    MultiChart* outerMulti = CMultiChart_create(640, 420, 0xf4f7fb, 0x4060a0, 0);
    BaseChart* outer = MultiChart2BaseChart(outerMulti);
    CBaseChart_enableVectorOutput(outer);
    CBaseChart_setRoundedFrame(outer, 0xffffff, 24, -1, -1, -1);
    CBaseChart_setDropShadow(outer, 0x80404040, 6, 6, 12);

    /* Two panels side by side, the right one holding a nested pair. */
    BaseChart* left = panel(290, 330, 0xffffff, 0x3366cc);
    MultiChart* rightMulti = CMultiChart_create(290, 330, 0xfff8e8, 0xc08040, 0);
    BaseChart* right = MultiChart2BaseChart(rightMulti);
    BaseChart* top = panel(250, 140, 0xffeedd, 0xcc3333);
    BaseChart* bottom = panel(250, 140, 0xe8ffe8, 0x339933);
    CMultiChart_addChart(rightMulti, 20, 20, top);
    CMultiChart_addChart(rightMulti, 20, 170, bottom);
    CMultiChart_addChart(outerMulti, 20, 60, left);
    CMultiChart_addChart(outerMulti, 330, 60, right);
    CMultiChart_setMainChart(outerMulti, left);

    /* A band under the panels (z 100) and a sash over them (z 0xffff). */
    DrawObj* under = Line2DrawObj(CBaseChart_addLine(outer, 0, 225, 639, 225, 0xffcc00, 40));
    CDrawObj_setZOrder(under, 100);
    CBaseChart_addLine(outer, 10, 400, 630, 40, 0xcc0066, 6);

    const char* data = NULL;
    int len = 0;
    if (!CBaseChart_makeChart(outer, "chart_sample.png")) return 1;
    if (!CBaseChart_makeChart2(outer, 5, &data, &len) || !writeFile("chart_sample.svg", data, len))
        return 1;

    const char* map = CBaseChart_getHTMLImageMap(outer, "", "", "", 0, 0);
    FILE* html = fopen("chart_sample.html", "w");
    if (!html) return 1;
    fprintf(html,
            "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Chart framework</title></head>\n"
            "<body>\n<img src=\"chart_sample.png\" usemap=\"#chartmap\" alt=\"chart\">\n"
            "<map name=\"chartmap\">\n%s</map>\n<p>%s</p>\n</body></html>\n",
            map ? map : "", CBaseChart_getChartMetrics(outer));
    fclose(html);

    CBaseChart_destroy(outer);
    CBaseChart_destroy(right);
    CBaseChart_destroy(top);
    CBaseChart_destroy(bottom);
    CBaseChart_destroy(left);
    puts("chart_sample.png, chart_sample.svg, chart_sample.html");
    return 0;
}
