// The 800x600 chart-like picture the codec benchmarks encode: what a bar
// chart with lines looks like after its cells are resolved.
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

namespace bench_picture {

constexpr int kWidth = 800, kHeight = 600;

inline uint32_t mix(uint32_t a, uint32_t b, int coverage16) {
    uint32_t out = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        uint32_t ca = (a >> shift) & 0xff, cb = (b >> shift) & 0xff;
        out |= ((cb * coverage16 + ca * (16 - coverage16)) / 16) << shift;
    }
    return out;
}

// White background, grey grid, flat bars and three antialiased lines, as a
// bar chart with lines looks after its cells are resolved.
inline std::vector<uint32_t> chartPicture() {
    std::vector<uint32_t> p(size_t(kWidth) * kHeight, 0xffffff);
    auto at = [&](int x, int y) -> uint32_t& { return p[size_t(y) * kWidth + x]; };
    for (int y = 50; y < 550; ++y)
        for (int x = 60; x < 760; ++x) at(x, y) = 0xf4f4f4;
    for (int y = 50; y < 550; y += 50)
        for (int x = 60; x < 760; ++x) at(x, y) = 0xcccccc;
    const uint32_t bars[] = {0x4472c4, 0xed7d31, 0xa5a5a5, 0xffc000, 0x5b9bd5};
    for (int b = 0; b < 10; ++b) {
        int top = 520 - (b * 37 % 400), left = 80 + b * 68;
        for (int y = top; y < 550; ++y)
            for (int x = left; x < left + 40; ++x) at(x, y) = bars[b % 5];
    }
    const uint32_t lines[] = {0xc00000, 0x00a050, 0x202080};
    for (int l = 0; l < 3; ++l)
        for (int x = 60; x < 760; ++x) {
            double yc = 300 + 150 * std::sin(x / (60.0 + 25 * l) + l);
            for (int y = int(yc) - 3; y <= int(yc) + 3; ++y) {
                double d = std::fabs(y - yc);
                int coverage = d < 1.0 ? 16 : d < 2.0 ? int((2.0 - d) * 4) * 4 : 0;  // 5 levels
                if (coverage > 0) at(x, y) = mix(at(x, y), lines[l], coverage);
            }
        }
    return p;
}

}  // namespace bench_picture
