// Label texts, label formats and image-map templates of an angular axis
// come from the host: read them through the marker syntax, the label
// template and both image maps. Input: a label text, a setLabels2 format
// and an image-map query separated by NUL bytes; the first two bytes
// choose the segment count and the map width.
#include <cstdint>
#include <cstring>
#include <string>

#include "axis/angular_axis.h"
#include "core/text/value_formatter.h"

namespace {

struct Frame : PolarFrame {
    BaseChart* getPolarBaseChart() override { return nullptr; }
    Axis* getRadialAxis() override { return nullptr; }
    int getPolarCenterX() const override { return 100; }
    int getPolarCenterY() const override { return 100; }
    int getPolarRadius() const override { return 80; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2 || size > 4096) return 0;
    const int segments = int(data[0]) * 3 - 8, width = int(data[1]) - 8;
    std::string parts[3];
    int k = 0;
    for (size_t i = 2; i < size; ++i) {
        if (data[i] == 0 && k < 2) ++k;
        else parts[k] += char(data[i]);
    }
    static Frame frame;
    static ulm::ValueFormatter formatter;
    AngularAxis* a = createAngularAxis(&frame, nullptr, &formatter);
    const double values[] = {-2.5, 0, 1e300, NoValue};
    a->setLabels2(DoubleArray(values, 4), parts[1].c_str());
    a->addLabel(0.5, parts[0].c_str());
    a->addLabel(1.5, parts[2].c_str());
    volatile size_t bytes = 0;
    for (double v : {0.0, 0.5, 1.0, 1.5, 2.0}) bytes = bytes + std::strlen(a->getDisplayLabel(v));
    a->layoutLabels(100, 100, 80);
    bytes = bytes + size_t(a->getTicks(false, true).len);
    bytes = bytes + std::strlen(a->getAxisImageMap(segments, width, "u", parts[2].c_str(), parts[0].c_str(), 1, 2));
    bytes = bytes + std::strlen(a->getHTMLImageMap("u", parts[2].c_str(), parts[0].c_str(), 1, 2));
    a->destroy();
    return 0;
}
