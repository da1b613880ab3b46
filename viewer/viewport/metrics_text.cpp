#include "viewer/viewport/metrics_text.h"

#include <algorithm>
#include <climits>

namespace ulm {

int32_t metricValue(std::string_view text) {
    text = text.substr(0, 1023);
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // Accumulated in 64 bits and held at one past the int range, so long
    // digit runs saturate instead of overflowing.
    int64_t magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        magnitude = std::min<int64_t>(magnitude * 10 + (text[i] - '0'), int64_t(INT_MAX) + 1);
    const int64_t value = negative ? -magnitude : magnitude;
    return int32_t(std::max<int64_t>(INT_MIN, std::min<int64_t>(value, INT_MAX)));
}

}  // namespace ulm
