/* A framed multi-chart with rounded corners and a drop shadow, holding
 * nested multi-charts and lines at several z-orders, with titles on all four
 * edges, rotated, boxed and rounded free texts, and a column and a flowing
 * legend with box, line and icon keys. Writes chart_sample.png,
 * chart_sample.svg and chart_sample.html (the picture with its image map)
 * into the current folder.
 * Chart types: multi-chart, legend */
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
    CMultiChart_addChart(rightMulti, 20, 30, top);
    CMultiChart_addChart(rightMulti, 20, 180, bottom);
    CMultiChart_addChart(outerMulti, 20, 60, left);
    CMultiChart_addChart(outerMulti, 330, 60, right);
    CMultiChart_setMainChart(outerMulti, left);

    /* A band under the panels (z 100) and a sash over them (z 0xffff). */
    DrawObj* under = Line2DrawObj(CBaseChart_addLine(outer, 0, 225, 639, 225, 0xffcc00, 40));
    CDrawObj_setZOrder(under, 100);
    CBaseChart_addLine(outer, 10, 400, 630, 40, 0xcc0066, 6);

    /* Titles on the four edges; the top one follows the rounded frame. */
    TextBox* titles[4];
    titles[0] = CBaseChart_addTitle(outer, "Chart framework", "", 14, 0xffffff, 0x4060a0, -1);
    titles[1] = CBaseChart_addTitle2(outer, 2, "bottom title", "", 10, 0x333333, 0xdde4f0, -1);
    titles[2] = CBaseChart_addTitle2(outer, 4, "left", "", 10, 0x333333, 0xdde4f0, -1);
    titles[3] = CBaseChart_addTitle2(outer, 6, "right", "", 10, 0x333333, 0xdde4f0, -1);

    /* Free texts: rotated, boxed with a raised border, rounded. */
    TextBox* turned = CBaseChart_addText(outer, 160, 230, "?", "", 12, 0x993300, 5, 30, false);
    CTextBox_setText(turned, "turned 30 degrees");
    TextBox* boxed = CBaseChart_addText(outer, 60, 330, "boxed <*color=cc0000*>and raised", "", 10, 0x000000, 7, 0, false);
    CBox_setBackground(TextBox2Box(boxed), 0xffffcc, 0x808080, 2);
    TextBox* rounded = CBaseChart_addText(outer, 165, 110, "rounded\ntwo lines", "bold", 11, 0xffffff, 5, 0, false);
    CBox_setBackground(TextBox2Box(rounded), 0x339966, -1, 0);
    CBox_setRoundedCorners(TextBox2Box(rounded), 8, -1, -1, -1);
    CTextBox_setMargin(rounded, 6);

    /* A key icon: a small drawn canvas, copied by the legend. */
    DrawArea* icon = CDrawArea_create();
    CDrawArea_setSize(icon, 12, 12, PLOTWR_TRANSPARENT);
    CDrawArea_circle(icon, 6, 6, 5, 5, 0x663399, 0xcc99ff);

    /* A column legend in a box over the left panel. */
    LegendBox* columns = CBaseChart_addLegend(outer, 190, 262, true, "", 9);
    CBox_setBackground(TextBox2Box(LegendBox2TextBox(columns)), 0xffffff, 0x888888, 0);
    CLegendBox_addKey(columns, "blue lines", 0x3366cc, 0, NULL);
    CLegendBox_addKey(columns, "sash", 0xcc0066, 3, NULL);
    CLegendBox_addKey(columns, "band", 0xffcc00, 0, NULL);
    CLegendBox_addKey(columns, "icon key", 0x663399, 0, icon);

    /* A flowing legend along the top of the nested chart. */
    LegendBox* flowing = CBaseChart_addLegend2(right, 10, 6, 0, "", 8);
    CTextBox_setMargin(LegendBox2TextBox(flowing), 3);
    CLegendBox_addKey(flowing, "red", 0xcc3333, 0, NULL);
    CLegendBox_addKey(flowing, "green", 0x339933, 0, NULL);
    CLegendBox_addKey(flowing, "marked", 0x663399, 2, icon);
    CDrawArea_destroy(icon);

    /* A table in the lower panel: a spanning header, a styled first
     * column and a shaded total row. */
    PWMLTable* table = CBaseChart_addTable(bottom, 125, 127, 2, 3, 4);
    CTextBox_setFontSize(CPWMLTable_getStyle(table), 7, 0);
    CBox_setBackground(TextBox2Box(CPWMLTable_getStyle(table)), 0xffffff, 0x339933, 0);
    CPWMLTable_setCell(table, 0, 0, 3, 1, "<*font=bold*>Quarterly sales<*/font*>");
    CBox_setBackground(TextBox2Box(CPWMLTable_getRowStyle(table, 0)), 0x339933, -1, 0);
    CTextBox_setFontColor(CPWMLTable_getRowStyle(table, 0), 0xffffff);
    CTextBox_setAlignment(CPWMLTable_getColStyle(table, 0), 4);
    CTextBox_setWidth(CPWMLTable_getColStyle(table, 0), 70);
    CBox_setBackground(TextBox2Box(CPWMLTable_getRowStyle(table, 3)), 0xddeedd, 0x339933, 0);
    const char* cells[3][3] = {{"North", "120", "<*color=cc0000*>-4%"},
                               {"South", "95", "<*color=008800*>+7%"},
                               {"<*font=bold*>Total", "<*font=bold*>215", "+1%"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) CPWMLTable_setText(table, c, r + 1, cells[r][c]);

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
            "<map name=\"chartmap\">\n%s", map ? map : "");
    /* The picture grew by the shadow: blur 12 minus offset 6 on each side. */
    const char* names[4] = {"top", "bottom", "left", "right"};
    for (int i = 0; i < 4; ++i)
        fprintf(html, "<area %s href=\"#%s\" title=\"%s title\">\n",
                CBox_getImageCoor(TextBox2Box(titles[i]), 6, 6), names[i], names[i]);
    fprintf(html, "<area %s href=\"#turned\" title=\"turned text\">\n",
            CBox_getImageCoor(TextBox2Box(turned), 6, 6));
    const char* keys = CLegendBox_getHTMLImageMap(columns, "legend.html", "", "title='{label}'", 6, 6);
    const char* nested = CLegendBox_getHTMLImageMap(flowing, "legend.html", "", "title='{label}'", 336, 66);
    fprintf(html, "%s%s</map>\n<p>%s</p>\n</body></html>\n", keys ? keys : "", nested ? nested : "",
            CBaseChart_getChartMetrics(outer));
    fclose(html);

    CBaseChart_destroy(outer);
    CBaseChart_destroy(right);
    CBaseChart_destroy(top);
    CBaseChart_destroy(bottom);
    CBaseChart_destroy(left);
    puts("chart_sample.png, chart_sample.svg, chart_sample.html");
    return 0;
}
