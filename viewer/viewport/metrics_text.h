// The chart metrics text ("w=600&h=400&vl=50&vt=30&vw=500&vh=320") as the
// view-port manager reads it.
#pragma once

#include <cstdint>
#include <string_view>

namespace ulm {

// The value of a metric: a base-10 integer after optional blanks and a sign,
// read from at most the first 1023 characters, up to the first other
// character (no digits give 0), saturated to the int range.
int32_t metricValue(std::string_view text);

// Calls visit(key, value) for each key=value pair separated by '&', in
// order; stops at the end or at a pair without '='.
template <class Visit>
void forEachMetric(std::string_view text, Visit&& visit) {
    for (;;) {
        const size_t end = text.find('&');
        const std::string_view pair = text.substr(0, end);
        const size_t equals = pair.find('=');
        if (equals == std::string_view::npos) return;
        visit(pair.substr(0, equals), metricValue(pair.substr(equals + 1)));
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

}  // namespace ulm
