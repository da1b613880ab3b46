// Shared pieces of the pie tests: a chart built from a few settings, laid
// out, with its sectors at hand, and the rectangles of image-map texts.
#pragma once

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/test_fonts.h"
#include "pie/pie_chart_impl.h"
#include "pie/sector_impl.h"

namespace pietest {

// A pie chart owned by the test, its labels in a font every test machine has.
struct Pie {
    PieChartImpl* chart;
    explicit Pie(int w = 480, int h = 360)
        : chart(static_cast<PieChartImpl*>(PieChart::create(w, h, 0xffffff, -1, 0))) {
        chart->setLabelStyle(test_fonts::kSans.c_str(), 8, int(0xffff0002u));
    }
    ~Pie() { chart->destroy(); }
    Pie(const Pie&) = delete;
    Pie& operator=(const Pie&) = delete;

    PieChartImpl* operator->() const { return chart; }
    void setData(const std::vector<double>& values, const std::vector<const char*>& labels = {}) {
        chart->setData(DoubleArray(values.data(), int(values.size())),
                       StringArray(labels.data(), int(labels.size())));
    }
    SectorImpl& sector(int i) const { return *chart->sectors()[size_t(i)]; }
    int count() const { return int(chart->sectors().size()); }
};

struct Rect {
    int x0 = -1, y0 = -1, x1 = -1, y1 = -1;
    bool valid() const { return x0 != -1 || y1 != -1; }
};

// The rectangle of a whole 'shape="rect" coords="x0,y0,x1,y1"' text.
inline Rect rectOf(const char* coor) {
    Rect r;
    int used = -1;
    if (coor && std::sscanf(coor, "shape=\"rect\" coords=\"%d,%d,%d,%d\"%n", &r.x0, &r.y0, &r.x1, &r.y1, &used) == 4 &&
        used == int(std::strlen(coor)))
        return r;
    return Rect();
}

}  // namespace pietest
