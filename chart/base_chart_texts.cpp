// BaseChartImpl: free texts, titles, the legend and tables.
#include "chart/base_chart_impl.h"

TextBox* BaseChartImpl::addText(int, int, const char*, const char*, double, int, int, double,
                                bool) {
    return nullptr;
}

TextBox* BaseChartImpl::addTitle2(int, const char*, const char*, double, int, int, int) {
    return nullptr;
}

LegendBox* BaseChartImpl::getLegend() { return legend_; }

LegendBox* BaseChartImpl::addLegend(int x, int y, bool vertical, const char* font,
                                    double fontSize) {
    return addLegend2(x, y, vertical ? 1 : 0, font, fontSize);
}

LegendBox* BaseChartImpl::addLegend2(int, int, int, const char*, double) { return nullptr; }

void BaseChartImpl::layoutLegendBox() {}

// Tables are not part of this chart framework yet.
PWMLTable* BaseChartImpl::addTable(int, int, int, int, int) { return nullptr; }
