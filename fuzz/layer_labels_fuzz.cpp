// Data-label formats, custom labels, names and extra fields of a layer from
// the same bytes (label templates often come from a site's own users),
// filled for every point, aggregate and group label and painted.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "xy/layer/layer_impl.h"
#include "xy/xy_chart.h"

namespace {

// paint() is empty because the labels are drawn by direct drawLabel calls below. destroy() deletes
// the object, so it must be created with new.
class LabelLayer : public LayerImpl {
public:
    void destroy() override { delete this; }
    void paint() override {}
};

std::vector<std::string> splitLines(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    // Stops at eight texts; shorter input is padded with empty ones, so lines[0] to lines[7] exist
    // for any input.
    while (start <= s.size() && out.size() < 8) {
        size_t end = s.find('\n', start);
        if (end == std::string::npos) end = s.size();
        out.push_back(s.substr(start, end - start));
        start = end + 1;
    }
    while (out.size() < 8) out.emplace_back();
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Sixteen bytes hold the two doubles; the selectors data[0] to data[8] reuse the same bytes.
    if (size < 16) return 0;
    double values[2];
    std::memcpy(values, data, sizeof values);
    const std::vector<std::string> lines =
        splitLines(std::string(reinterpret_cast<const char*>(data + 16), size - 16));

    XYChart* chart = XYChart::create(200, 150, 0xffffff, -1, 0);
    auto* layer = new LabelLayer();
    chart->addLayer(layer);
    layer->setDataCombineMethod(data[0] % 5);
    const double a[] = {values[0], 0, -values[1], 3};
    // NoValue puts a missing point into the second set, next to raw doubles that may be NaN or
    // infinite.
    const double b[] = {values[1], 0, values[0], NoValue};
    layer->addDataSet(DoubleArray(a, 4), -1, lines[4].c_str());
    layer->addDataGroup(lines[5].c_str());
    layer->addDataSet(DoubleArray(b, 4), -1, "");
    const char* texts[] = {lines[6].c_str(), lines[7].c_str()};
    layer->addExtraField(StringArray(texts, 2));
    layer->setDataLabelFormat(lines[0].c_str());
    layer->setAggregateLabelFormat(lines[1].c_str());
    // The signed bytes give indices from -128 to 127, mostly outside the two data sets of four
    // points.
    layer->addCustomDataLabel(int8_t(data[1]), int8_t(data[2]), lines[2].c_str(), "", 8, 0, 0);
    layer->addCustomGroupLabel(int8_t(data[3]), int8_t(data[4]), lines[3].c_str(), "", 8, 0, 0);
    chart->layout();
    // Both loops overshoot on purpose: sets 0 and 1 and points 0 to 3 exist, while -4 to 2 and -1
    // to 4 are asked for.
    for (int dataSet = -4; dataSet < 3; ++dataSet)
        for (int i = -1; i < 5; ++i) {
            TextBoxImpl* style = layer->getDataLabelBox(dataSet, i);
            layer->drawLabel(dataSet, i, layer->getValue(dataSet, i), style, 100, 75, data[5] % 10,
                             int8_t(data[6]), int8_t(data[7]));
            // The mask turns negative sets into valid indices: -4 picks lines[4], -1 picks
            // lines[7], and 0 to 2 pick their own line.
            layer->formatLabelField(lines[dataSet & 7].c_str(), dataSet, i, values[i & 1], data[8] & 15);
        }
    chart->destroy();
    return 0;
}
