// The url, query format and attribute templates of an axis image map come
// from the page that asks for it: fill them for every label and segment of a
// painted axis. Input: url, query and attributes separated by NUL bytes; the
// first two bytes choose the segment count and the map width.
#include <cstdint>
#include <cstring>
#include <string>

#include "axis/axis.h"
#include "chart/base_chart.h"
#include "xy/xy_chart.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 4096) return 0;
    const int segments = int(data[0]) - 8, width = int(data[1]) - 8;
    std::string parts[3];
    int k = 0;
    for (size_t i = 2; i < size; ++i) {
        if (data[i] == 0 && k < 2) ++k;
        else parts[k] += char(data[i]);
    }
    static XYChart* chart = [] {
        XYChart* c = XYChart::create(400, 300, 0xffffff, -1, 0);
        Axis* a = c->xAxis();
        a->setAlignment(2);
        a->setPos(50, 250, 0);
        a->setLength(300);
        const char* texts[] = {"Mon", "Tue", "Wed & <Thu>", "\"Fri\""};
        a->setLabels(4, texts);
        a->paint(c->getDrawArea());
        return c;
    }();
    Axis* a = chart->xAxis();
    volatile size_t bytes = 0;
    bytes = bytes + std::strlen(a->getHTMLImageMap(parts[0].c_str(), parts[1].c_str(), parts[2].c_str(), 3, -4));
    bytes = bytes + std::strlen(a->getAxisImageMap(segments, width, parts[0].c_str(), parts[1].c_str(),
                                                   parts[2].c_str(), -7, 11));
    return 0;
}
