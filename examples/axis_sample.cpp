// Axis scales and ticks, printed: fixed linear, logarithmic and date scales,
// automatic scaling from data ranges, and an axis synchronised to another.
// Then four painted axes around a frame (linear, logarithmic, date and
// category scales, titles, slanted labels, a label table), written as
// axis_sample.png, axis_sample.svg and axis_sample.html with their image map;
// then the polar and 3D axis panels (polar_axes_panel.cpp) and the colour
// bars (color_axis_panel.cpp).
// The axes come from an XY chart, which owns them; the automatic cases feed
// data ranges directly (C++ until layers can bring data from C programs).
// Chart types: axes
#include <cstdio>
#include <ctime>
#include <string>

#include "axis/axis.h"
#include "chart/pwml_table.h"
#include "chart/text_box.h"
#include "core/time/chart_time.h"
#include "plotwr.h"
#include "color_axis_panel.h"
#include "polar_axes_panel.h"

namespace {

void printTicks(const char* title, Axis* a, bool dates = false) {
    std::printf("%s\n  scale %g .. %g, type %d\n  ticks:", title, a->getMinValue(), a->getMaxValue(),
                a->getScaleType());
    double* values = nullptr;
    char* minor = nullptr;
    int n = a->getTickArrays(&values, &minor);
    for (int i = 0; i < n; ++i) {
        if (dates) {
            ulm::CalendarTime c;
            c.fromChartTime(ulm::chartTimeSeconds(values[i]));
            std::printf(" %s%04d-%02d-%02d", minor[i] ? "(" : "", c.getYear(), c.getMonth(), c.getDay());
            if (minor[i]) std::printf(")");
        } else {
            std::printf(minor[i] ? " (%g)" : " %g", values[i]);
        }
    }
    std::printf("\n  pixels:");
    IntArray px = a->getTickPixels(false);
    for (int i = 0; i < px.len; ++i) std::printf(" %d", px[i]);
    std::printf("\n");
}

XYChart* chart = nullptr;

// An extra axis of the chart, 300 pixels long.
Axis* newAxis(int alignment) {
    Axis* a = CXYChart_addAxis(chart, alignment, 0);
    a->setLength(300);
    a->setAlignment(alignment);
    return a;
}

// Puts an axis of the painted chart at its place; the chart's own layout
// places its axes beside the plot area, so this runs after it.
void place(Axis* a, int alignment, int x, int y, int length) {
    a->setAlignment(alignment);
    a->setPos(x, y, 0);
    a->setOffset(0, 0);
    a->setLength(length);
}

bool paintAxes() {
    chart = CXYChart_create(720, 520, 0xffffff, -1, 0);
    BaseChart* base = XYChart2BaseChart(chart);
    CBaseChart_enableVectorOutput(base);
    const int left = 110, top = 90, width = 480, height = 300;

    // Bottom: one label a week over a quarter, slanted.
    Axis* bottom = CXYChart_addAxis(chart, 2, 0);
    bottom->setDateScale(ulm::chartTime(2024, 1, 1, 0, 0, 0), ulm::chartTime(2024, 3, 31, 0, 0, 0), 7 * 86400.0,
                         86400.0);
    bottom->setLabelFormat("{value|mmm dd}");
    bottom->setLabelStyle("", 8, 0x000000, 45);
    bottom->setTitle("Week starting", "", 10, 0x203080);

    // Top: categories.
    Axis* topAxis = CXYChart_addAxis(chart, 8, 0);
    const char* quarters[] = {"North", "East", "South", "West", "Centre"};
    topAxis->setLabels(5, quarters);
    topAxis->setIndent(true);
    topAxis->setTitle("Region", "", 10, 0x203080);

    // Left: linear; right: logarithmic.
    Axis* leftAxis = CXYChart_addAxis(chart, 4, 0);
    leftAxis->setLinearScale(0, 250, 50, 10);
    leftAxis->setTitle("Revenue (k$)", "", 10, 0x203080);
    Axis* right = CXYChart_addAxis(chart, 6, 0);
    right->setLogScale(1, 10000, 0, 0);
    right->setTitle("Visitors", "", 10, 0x203080);

    // The axes are painted by hand here, so the chart is not rendered: its
    // own layout would also paint them where a plot area would put them.
    DrawArea* d = CBaseChart_getDrawArea(base);
    if (d == nullptr) return false;
    place(bottom, 2, left, top + height, width);
    place(topAxis, 8, left, top, width);
    // The categories as a label table: one cell per category, shaded.
    if (PWMLTable* table = topAxis->makeLabelTable()) table->getStyle()->setBackground(0xe8eef8, 0x808080, 0);
    place(leftAxis, 4, left, top + height, height);
    place(right, 6, left + width, top + height, height);
    // What the chart's layout will do from its layers' data: scale the
    // axes, which completes their labels.
    bottom->setDataRange(ulm::chartTime(2024, 1, 1, 0, 0, 0), ulm::chartTime(2024, 3, 31, 0, 0, 0));
    leftAxis->setDataRange(0, 250);
    right->setDataRange(3, 8000);
    Axis* axes[] = {bottom, topAxis, leftAxis, right};
    for (Axis* a : axes) a->paint(d);

    std::string map;
    for (Axis* a : axes) map += a->getHTMLImageMap("axis.html", "", "title='{label}'", 0, 0);
    map += topAxis->getAxisImageMap(5, 24, "region.html", "{default}&region={value}", "title='{label}'", 0, -14);
    bool ok = CDrawArea_outPNG(d, "axis_sample.png") && CDrawArea_outSVG(d, "axis_sample.svg", nullptr);
    if (FILE* f = std::fopen("axis_sample.html", "w")) {
        std::fprintf(f,
                     "<html><body>\n<img src=\"axis_sample.png\" usemap=\"#axes\" border=\"0\">\n"
                     "<map name=\"axes\">\n%s</map>\n</body></html>\n",
                     map.c_str());
        ok = std::fclose(f) == 0 && ok;
    } else {
        ok = false;
    }
    CBaseChart_destroy(base);
    std::printf("painted axes: %s\n", ok ? "axis_sample.png, axis_sample.svg, axis_sample.html" : "FAILED");
    return ok;
}

}  // namespace

int main() {
    chart = CXYChart_create(400, 400, 0xffffff, -1, 0);
    Axis* a = newAxis(2);
    a->setLinearScale(0, 100, 20, 5);
    printTicks("linear 0..100, step 20, minor 5", a);

    a = newAxis(2);
    a->setLogScale(1, 1000, 1.6e308, 0);
    printTicks("log 1..1000, ticks 1-2-5", a);

    a = newAxis(2);
    a->setDateScale(ulm::chartTime(2023, 1, 31, 0, 0, 0), ulm::chartTime(2023, 6, 30, 0, 0, 0), 2592000, 0);
    printTicks("date 2023-01-31..2023-06-30, monthly from the bound", a, true);

    const double ranges[][2] = {{60, 100}, {0.5, 9.7}, {-3, 7}, {7, 7}, {0, 0}};
    for (const auto& r : ranges) {
        a = newAxis(2);
        a->setDataRange(r[0], r[1]);
        char title[64];
        std::snprintf(title, sizeof title, "automatic, data %g..%g", r[0], r[1]);
        printTicks(title, a);
    }

    a = newAxis(4);
    a->setLogScale(true);
    a->setDataRange(1, 1000);
    printTicks("automatic log, data 1..1000 (vertical axis)", a);

    double start = ulm::chartTime(2023, 1, 1, 0, 0, 0);
    a = newAxis(2);
    a->setDataRange(start, start + 90 * 86400.0);
    printTicks("automatic date, 90 days from 2023-01-01", a, true);

    Axis* y = newAxis(4);
    Axis* y2 = newAxis(6);
    y->setLinearScale(0, 100, 20, 0);
    y2->syncAxis(y, 2, 10);
    y2->updateFromSyncedAxis();
    printTicks("synchronised: y2 = 2 * y + 10", y2);
    CBaseChart_destroy(XYChart2BaseChart(chart));
    const bool painted = paintAxes();
    const bool polar = paintPolarAndThreeDAxes();
    return painted && polar && paintColorAxes() ? 0 : 1;
}
