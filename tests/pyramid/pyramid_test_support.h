// Shared pieces of the pyramid tests: charts owned by the test, their PNG,
// and values in the shape the C++ interface takes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pyramid/chart/pyramid_chart_impl.h"
#include "pyramid/pyramid_chart.h"
#include "pyramid/pyramid_layer.h"

namespace pyramidtest {

struct ChartDeleter {
    void operator()(PyramidChart* c) const {
        if (c) c->destroy();
    }
};
using ChartPtr = std::unique_ptr<PyramidChart, ChartDeleter>;

inline ChartPtr newChart(int w = 300, int h = 300, int bg = 0xffffff) {
    return ChartPtr(PyramidChart::create(w, h, bg, -1, 0));
}

inline PyramidChartImpl* impl(const ChartPtr& c) { return dynamic_cast<PyramidChartImpl*>(c.get()); }

inline void setData(PyramidChart* c, const std::vector<double>& values, const std::vector<const char*>& labels = {}) {
    c->setData(DoubleArray(values.data(), int32_t(values.size())),
               StringArray(labels.data(), int32_t(labels.size())));
}

inline std::string png(PyramidChart* chart) {
    MemBlock block = chart->makeChart2(0);
    return std::string(block.data ? block.data : "", size_t(block.len));
}

}  // namespace pyramidtest
