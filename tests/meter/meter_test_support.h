// Meters made for a test and released with it, and the label table read
// back through the public interface.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "meter/angular_meter.h"
#include "meter/base/base_meter_impl.h"
#include "meter/linear_meter.h"
#include "meter/meter_pointer.h"

namespace metertest {

struct ChartDeleter {
    void operator()(BaseChart* c) const { c->destroy(); }
};
using AngularPtr = std::unique_ptr<AngularMeter, ChartDeleter>;

inline AngularPtr newAngular(int width = 200, int height = 200) {
    return AngularPtr(AngularMeter::create(width, height, 0xffffff, -1, 0));
}

using LinearPtr = std::unique_ptr<LinearMeter, ChartDeleter>;

inline LinearPtr newLinear(int width = 260, int height = 260) {
    return LinearPtr(LinearMeter::create(width, height, 0xffffff, -1, 0));
}

inline BaseMeterImpl& impl(BaseMeter* m) { return *dynamic_cast<BaseMeterImpl*>(m); }

// (position, stored text) of every entry, ascending.
inline std::vector<std::pair<double, std::string>> entries(BaseMeter* m) {
    std::vector<std::pair<double, std::string>> out;
    const DoubleArray ticks = m->getTicks();
    for (int i = 0; i < ticks.len; ++i) {
        const char* text = m->getLabel(ticks[i]);
        out.emplace_back(ticks[i], text ? text : "<null>");
    }
    return out;
}

inline int countKind(BaseMeter* m, const std::string& text) {
    int n = 0;
    for (const auto& e : entries(m)) n += e.second == text;
    return n;
}

}  // namespace metertest
