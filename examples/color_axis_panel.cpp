// Colour bars as contour layers and 3D charts show them: a vertical banded
// bar with the default gradient, a horizontal continuous bar with its own
// colours and a title, and a boxed bar with rounded corners, a fading
// gradient and own colours below and above the scale. Written as
// axis_color_sample.png, axis_color_sample.svg and axis_color_sample.html
// with the image map of the bars' labels.
#include "color_axis_panel.h"

#include <cstdio>
#include <string>

#include "axis/color_axis.h"
#include "chart/base_chart.h"
#include "plotwr.h"

bool paintColorAxes() {
    XYChart* chart = CXYChart_create(640, 420, 0xffffff, -1, 0);
    BaseChart* base = XYChart2BaseChart(chart);
    CBaseChart_enableVectorOutput(base);
    DrawArea* d = CBaseChart_getDrawArea(base);
    if (d == nullptr) return false;
    CDrawArea_text2(d, "Colour axes", "bold", 0, 12, 12, 0, false, 20, 12, 0x203080, 7);
    ulm::ValueFormatter* formatter = base->getValueFormatter();

    // Vertical, banded, default gradient, labels on the right.
    ColorAxis* banded = createColorAxis(base, d, formatter);
    banded->setAlignment(6);
    banded->setLength(320);
    banded->setLabelStyle("", 8, 0x000000, 0);
    banded->setTitle("Height (m)", "", 9, 0x203080);
    banded->setAxisBorder(0x404040, 0);
    banded->setDataRange(-12, 87);
    banded->setAxisPos(30, 50, 7);

    // Horizontal, continuous, three colours, labels below.
    ColorAxis* smooth = createColorAxis(base, d, formatter);
    const int heat[] = {0x2030a0, 0xf0f0f0, 0xc02020};
    smooth->setColorGradient(true, IntArray(heat, 3), -1, -1);
    smooth->setAlignment(2);
    smooth->setLength(360);
    smooth->setWidth(20);
    smooth->setLabelStyle("", 8, 0x000000, 0);
    smooth->setTitle("Anomaly (K)", "", 9, 0x203080);
    smooth->setLinearScale(-4, 4, 1, 0.5);
    smooth->setDataRange(-4, 4);
    smooth->setAxisPos(160, 300, 7);

    // Boxed, rounded, a gradient fading in from transparent, own colours
    // outside the scale, labels on the left.
    ColorAxis* boxed = createColorAxis(base, d, formatter);
    const int fade[] = {int(0xff000000u), 0x10a040, 0x106020};
    boxed->setColorGradient(false, IntArray(fade, 3), 0xd0d0d0, 0x000000);
    boxed->setLevels(10);
    boxed->setAlignment(4);
    boxed->setLength(220);
    boxed->setLabelStyle("", 8, 0x000000, 0);
    boxed->setLabelFormat("{value}%");
    boxed->setBoundingBox(0xf4f4e8, 0x808080, 0);
    boxed->setRoundedCorners(10);
    boxed->setBoxMargin2(0xff000001, 0xff000001, 12, 12);
    boxed->setDataRange(0, 100);
    boxed->setAxisPos(600, 50, 9);

    ColorAxis* bars[] = {banded, smooth, boxed};
    for (ColorAxis* a : bars) a->paint(d);

    std::string map;
    for (ColorAxis* a : bars) map += a->getHTMLImageMap("colour.html", "", "title='{label}'", 0, 0);
    bool ok = CDrawArea_outPNG(d, "axis_color_sample.png") && CDrawArea_outSVG(d, "axis_color_sample.svg", nullptr);
    if (FILE* f = std::fopen("axis_color_sample.html", "w")) {
        std::fprintf(f,
                     "<html><body>\n<img src=\"axis_color_sample.png\" usemap=\"#colours\" border=\"0\">\n"
                     "<map name=\"colours\">\n%s</map>\n</body></html>\n",
                     map.c_str());
        ok = std::fclose(f) == 0 && ok;
    } else {
        ok = false;
    }
    for (ColorAxis* a : bars) a->destroy();
    CBaseChart_destroy(base);
    std::printf("colour axes: %s\n", ok ? "axis_color_sample.png, axis_color_sample.svg, axis_color_sample.html"
                                        : "FAILED");
    return ok;
}
