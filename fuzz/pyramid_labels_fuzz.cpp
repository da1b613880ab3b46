// A pyramid chart from the same bytes: values, shape, view and gaps from the
// first 64 bytes, then label templates, legend key format and image-map
// link, query and attributes (templates often come from a site's own
// users), painted and mapped.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "chart/legend_box.h"
#include "pyramid/pyramid_chart.h"
#include "pyramid/pyramid_layer.h"

namespace {

// Returns exactly count strings, padding with empty ones and dropping any surplus, so the caller
// can index lines[0] to lines[8] unchecked.
std::vector<std::string> splitLines(const std::string& s, size_t count) {
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= s.size() && out.size() < count) {
        size_t end = s.find('\n', start);
        if (end == std::string::npos) end = s.size();
        out.push_back(s.substr(start, end - start));
        start = end + 1;
    }
    while (out.size() < count) out.emplace_back();
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 64) return 0;
    double d[6];
    // Six doubles fill bytes 0 to 47 and four integers bytes 48 to 63. The raw bits may form NaN,
    // infinity or huge values. Bytes 0 to 7 are read again below as single choices, so changing
    // the shape or a flag also changes d[0].
    std::memcpy(d, data, sizeof d);
    int32_t n[4];
    std::memcpy(n, data + 48, sizeof n);
    const std::vector<std::string> lines = splitLines(std::string(reinterpret_cast<const char*>(data + 64), size - 64), 9);

    PyramidChart* chart = PyramidChart::create(160, 140, 0xffffff, -1, 0);
    // Six values meet five labels, so the last layer has none; it also holds NoValue.
    const double values[] = {d[0], 3, -2, d[1], 1, NoValue};
    const char* labels[] = {lines[0].c_str(), "b", lines[1].c_str(), "", "e"};
    chart->setData(DoubleArray(values, 6), StringArray(labels, 5));
    switch (data[0] % 3) {
        case 0: chart->setPyramidSize(80, 70, int8_t(data[1]) * 2, n[0] % 300); break;
        // Here n[0] goes in at full int32_t range, while the pyramid case keeps it within -299 to
        // 299.
        case 1: chart->setConeSize(80, 70, 60, n[0]); break;
        default: chart->setFunnelSize(80, 70, 60, 120, d[2], d[3]); break;
    }
    // Segment counts stay small enough for a fuzzer's pace.
    chart->setPyramidSides(int8_t(data[2]) % 40);
    chart->setViewAngle(d[4], d[5], int8_t(data[3]));
    chart->setLayerGap(d[2]);
    // Set after the chart-wide gap, so layer 1 gets a value of its own; the join line gaps below
    // follow the same pattern.
    chart->getLayer(1)->setLayerGap(d[3]);
    chart->setJoinLineGap(n[1], n[2], n[3]);
    chart->getLayer(2)->setJoinLineGap(n[3], n[1], int8_t(data[4]));
    if (data[5] & 1) chart->setGradientShading(d[4], d[5]);
    if (data[5] & 2) chart->setLighting(d[0], d[1], 1, 8);
    // & binds tighter than ?:, so layer 3 is picked when any of the low three bits is set,
    // otherwise layer 0: 9 gives 3, 8 gives 0. The OR forces bit 30 on in the colour.
    chart->getLayer(int8_t(data[6]) & 7 ? 3 : 0)->setColor(int32_t(uint32_t(n[2]) | 0x40000000u));
    chart->setCenterLabel(lines[2].c_str(), "", 8, -1);
    chart->setLeftLabel(lines[3].c_str(), nullptr, 7, -1);
    chart->setRightLabel(lines[4].c_str(), nullptr, -1, 0xffff0007);
    chart->getLayer(4)->setRightLabel(lines[5].c_str(), "{skip}", 9, -1);
    chart->addLegend(2, 2, true, "", 7)->setText(lines[6].c_str());
    chart->makeChart2(0);
    // lines[6], already the legend text, serves again here, so one template is run through both
    // painting and mapping.
    chart->getHTMLImageMap(lines[7].c_str(), lines[8].c_str(), lines[6].c_str(), int8_t(data[7]), 0);
    chart->destroy();
    return 0;
}
