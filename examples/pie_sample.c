/* Pie and donut charts: flat, exploded, a donut, 3D pies tilted and
 * oblique, every sector shading, and labels in rings and in columns.
 * Writes pie_sample.png, pie_sample.svg and pie_sample.html (one image-map
 * area per sector and per shown label) into the current folder.
 * Chart types: pie, donut */
#include <stdio.h>

#include "plotwr.h"
#include "sample_page.h"

static const double kSales[5] = {35, 25, 18, 12, 10};
static const char* const kRegions[5] = {"North", "East", "South", "West", "Online"};

static PieChart* newPie(const char* title, int width, int height) {
    PieChart* c = CPieChart_create(width, height, 0xf8f9fc, 0xb8c0d0, 0);
    CBaseChart_addTitle(PieChart2BaseChart(c), title, "bold", 10, 0x203060, -1, -1);
    CPieChart_setData(c, kSales, 5, kRegions, 5);
    return c;
}

/* Labels around the rim, no join lines. */
static PieChart* flatPie(void) {
    PieChart* c = newPie("Flat, ring labels", 300, 240);
    CPieChart_setPieSize(c, 150, 130, 70);
    return c;
}

/* One sector moved out on its own, two more as a block, with join lines
 * to the ring labels. */
static PieChart* explodedPie(void) {
    PieChart* c = newPie("Exploded, shading 1", 300, 240);
    CPieChart_setPieSize(c, 150, 130, 64);
    CPieChart_setSectorStyle(c, 1, 0x404040, 1);
    CPieChart_setExplode(c, 0, -1);
    CPieChart_setExplodeGroup(c, 3, 4, 10);
    CPieChart_setLabelPos(c, 18, PLOTWR_LINE_COLOR);
    return c;
}

/* A donut with a radial light and the labels inside the ring. */
static PieChart* donut(void) {
    PieChart* c = newPie("Donut, shading 7", 300, 240);
    CPieChart_setDonutSize(c, 150, 130, 80, 40);
    CPieChart_setSectorStyle(c, 7, -1, -1);
    CPieChart_setLabelPos(c, -20, -1);
    CPieChart_setLabelFormat(c, "{percent|0}%");
    CPieChart_setLabelStyle(c, "bold", 8, 0xffffff);
    return c;
}

/* Tilted by 50 degrees, 20 pixels deep, lit from above. */
static PieChart* tiltedPie(void) {
    PieChart* c = newPie("3D tilted, shading 2", 300, 240);
    CPieChart_setPieSize(c, 150, 125, 80);
    CPieChart_set3D(c, 20, 50, false);
    CPieChart_setSectorStyle(c, 2, -1, -1);
    CPieChart_setStartAngle(c, 30, true);
    return c;
}

/* A round pie whose depth runs down and to the right, each sector raised
 * by its own amount, shaded over the whole pie. */
static PieChart* obliquePie(void) {
    static const double depths[5] = {12, 0, 6, 0, 18};
    PieChart* c = newPie("3D oblique, shading 3", 300, 240);
    CPieChart_setPieSize(c, 140, 135, 60);
    CPieChart_set3D(c, 15, 135, true);
    CPieChart_set3D2(c, depths, 5, 135, true);
    CPieChart_setSectorStyle(c, 3, -1, -1);
    return c;
}

/* Many small sectors: the labels stand in two columns beside the pie,
 * each joined to its sector; a legend lists the sectors. */
static PieChart* columnPie(void) {
    static const double values[10] = {30, 2, 3, 2, 1, 24, 2, 1, 3, 2};
    static const char* const names[10] = {"Rent", "Water", "Power", "Phone", "Post",
                                          "Staff", "Travel", "Books", "Tools", "Other"};
    PieChart* c = CPieChart_create(600, 240, 0xf8f9fc, 0xb8c0d0, 0);
    CBaseChart_addTitle(PieChart2BaseChart(c), "Column labels, shading 4, legend", "bold", 10, 0x203060,
                        -1, -1);
    CPieChart_setData(c, values, 10, names, 10);
    CPieChart_setPieSize(c, 250, 130, 70);
    CPieChart_setSectorStyle(c, 4, -1, -1);
    CPieChart_setLabelLayout(c, 0, 40, 30, 235);
    CPieChart_setLabelFormat(c, "{label} {percent|0}%");
    CBaseChart_addLegend(PieChart2BaseChart(c), 485, 30, true, "", 8);
    return c;
}

/* The radial shadings: a rim light, the rim light with a gloss, and the
 * ring light on a 3D donut. */
static PieChart* shadedPie(int shading, int inner, int depth) {
    char title[32];
    snprintf(title, sizeof title, "Shading %d", shading);
    PieChart* c = newPie(title, 300, 240);
    CPieChart_setDonutSize(c, 150, 125, 80, inner);
    if (depth > 0) CPieChart_set3D(c, depth, -1, false);
    CPieChart_setSectorStyle(c, shading, -1, -1);
    CPieChart_setLabelPos(c, -24, -1);
    CPieChart_setLabelFormat(c, "{percent|0}%");
    return c;
}

/* See-through colours show the walls at the back of a 3D donut. */
static PieChart* glassDonut(void) {
    static const int colors[5] = {0x603366cc, 0x60dc3912, 0x60ff9900, 0x60109618, 0x60990099};
    PieChart* c = newPie("3D donut, see-through", 300, 240);
    CPieChart_setDonutSize(c, 150, 120, 90, 45);
    CPieChart_set3D(c, 25, 55, false);
    CPieChart_setLabelFormat(c, " ");
    for (int i = 0; i < 5; ++i) CSector_setColor(CPieChart_sector(c, i), colors[i], 0x80000000, -1);
    return c;
}

/* Counter-clockwise from 3 o'clock, the edges drawn in the fill colour. */
static PieChart* counterClockwisePie(void) {
    PieChart* c = newPie("Counter-clockwise, no edges", 300, 240);
    CPieChart_setPieSize(c, 150, 130, 70);
    CPieChart_setStartAngle(c, 90, false);
    CPieChart_setSectorStyle(c, 0, -1, 0);
    CPieChart_setLabelLayout(c, 0, 30, -1, -1);
    CPieChart_setLabelFormat(c, "{label}");
    return c;
}

int main(void) {
    MultiChart* m = CMultiChart_create(930, 1010, 0xffffff, -1, 0);
    BaseChart* page = MultiChart2BaseChart(m);
    CBaseChart_enableVectorOutput(page);
    /* Three to a row; the column-label chart is two wide. */
    PieChart* charts[11] = {flatPie(),   explodedPie(), donut(),
                           tiltedPie(), obliquePie(),  shadedPie(8, 40, 14),
                           columnPie(), shadedPie(5, 0, 0), shadedPie(6, 0, 0),
                           glassDonut(), counterClockwisePie()};
    const int at[11][2] = {{10, 10},  {315, 10},  {620, 10},  {10, 255}, {315, 255},
                          {620, 255}, {10, 500}, {620, 500}, {10, 745},
                          {315, 745}, {620, 745}};
    for (int i = 0; i < 11; ++i) CMultiChart_addChart(m, at[i][0], at[i][1], PieChart2BaseChart(charts[i]));
    CMultiChart_setMainChart(m, PieChart2BaseChart(charts[0]));

    int ok = writeChartPage(page, "pie_sample", "Pie and donut charts", "pie charts",
                            "title='{label}: {value} ({percent|1}%)'");
    for (int i = 0; i < 11; ++i) CBaseChart_destroy(PieChart2BaseChart(charts[i]));
    CBaseChart_destroy(page);
    return ok ? 0 : 1;
}
