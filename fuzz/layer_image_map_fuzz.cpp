// A layer's image-map templates (stored and given url, query and attribute
// texts, with "{default}", "{none}", "{disable}" and the layer's fields)
// filled from a chart whose data and names come from the same bytes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "xy/data_set.h"
#include "xy/layer/layer_impl.h"
#include "xy/xy_chart.h"

namespace {

class SpotLayer : public LayerImpl {
public:
    void destroy() override { delete this; }
    void paint() override {}
    std::vector<int32_t> getHotSpot(int dataSet, int i) override {
        if ((i + dataSet) % 3 == 0) return {i, dataSet, i + 5 * (i & 1), dataSet + 2, i, 9};
        return {i * 4, dataSet * 3, i * 4 + 3, dataSet * 3 + 3};
    }
};

// The next piece of text up to a NUL (the rest when none).
std::string take(const std::string& input, size_t& pos) {
    size_t end = input.find('\0', pos);
    if (end == std::string::npos) end = input.size();
    std::string piece = input.substr(pos, end - pos);
    pos = end < input.size() ? end + 1 : end;
    return piece;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 4096) return 0;
    const uint8_t mode = data[0];
    const std::string input(reinterpret_cast<const char*>(data + 1), size - 1);
    size_t pos = 0;
    std::string texts[7];
    for (std::string& t : texts) t = take(input, pos);

    XYChart* chart = XYChart::create(200, 100, 0xffffff, -1, 0);
    auto* layer = new SpotLayer();
    chart->addLayer(layer);
    layer->setDataCombineMethod(mode & 4 ? 4 : 1);
    std::vector<double> values;
    for (unsigned char c : texts[6]) values.push_back(double(int(c) - 100));
    layer->addDataSet(DoubleArray(values.data(), int(values.size())), -1, texts[0].c_str());
    layer->addDataSet(DoubleArray(values.data(), int(values.size() / 2)), -1, "");
    if (mode & 8) chart->layout();
    if (mode & 1) layer->setHTMLImageMap(texts[0].c_str(), texts[1].c_str(), texts[2].c_str());
    layer->getHTMLImageMap(texts[3].c_str(), mode & 2 ? nullptr : texts[4].c_str(), texts[5].c_str(), mode, -mode);
    layer->getImageCoor(int(mode % 3) - 1, int(mode % 7), 1, 2);
    chart->destroy();
    return 0;
}
