// Label table texts and label formats of a meter come from the host: read
// them through the tick markers, the escapes, the main format and the label
// template while the meter paints. Input: label texts separated by NUL
// bytes; the first one is the main label format, the second the setScale3
// format, the rest go to setScale2; the first byte picks the arc.
#include <cstdint>
#include <string>
#include <vector>

#include "meter/angular_meter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > 4096) return 0;
    std::vector<std::string> parts(1);
    for (size_t i = 1; i < size && parts.size() <= 64; ++i) {
        if (data[i] == 0) parts.emplace_back();
        else parts.back() += char(data[i]);
    }
    while (parts.size() < 3) parts.emplace_back();
    std::vector<const char*> texts;
    for (size_t i = 2; i < parts.size(); ++i) texts.push_back(parts[i].c_str());

    AngularMeter* m = AngularMeter::create(120, 120, 0xffffff, -1, 0);
    m->setMeter(60, 60, 50, -135, data[0] & 1 ? 225 : 135);
    m->setLabelFormat(parts[0].c_str());
    const double values[] = {-3.5, -1.7e308, 0, -1.6e308, 1e300, NoValue};
    m->setScale3(-5, 5, DoubleArray(values, 6), parts[1].c_str());
    m->addLabel(0.5, parts[0].c_str());
    m->setScale2(0, 10, StringArray(texts.data(), int32_t(texts.size())));
    m->addLabel(2.5, parts[1].c_str());
    m->makeChart3();
    m->destroy();
    return 0;
}
