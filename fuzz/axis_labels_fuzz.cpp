// Axis label texts, formats, filters and conditions from the same bytes
// (label formats and texts often come from a site's own users), completed
// and queried.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "axis/axis_impl.h"
#include "core/text/label_template.h"
#include "core/text/value_formatter.h"

namespace {

// Splits the input at '\n' into texts; numbers come from the first bytes.
std::vector<std::string> splitLines(const std::string& s) {
    // At most 16 texts come back, and at least one: an empty input still passes start <= s.size()
    // once and gives one empty text, which lets the caller use lines[0] and lines.back()
    // unchecked. A trailing '\n' adds an empty last text.
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= s.size() && out.size() < 16) {
        size_t end = s.find('\n', start);
        if (end == std::string::npos) end = s.size();
        // Going through c_str() cuts the text at its first NUL.
        out.push_back(s.substr(start, end - start).c_str());
        start = end + 1;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The first 24 bytes fill the three doubles and also serve as selectors below. Every index
    // into data stays under 24, so this one check covers them.
    if (size < 24) return 0;
    double numbers[3];
    std::memcpy(numbers, data, sizeof numbers);
    std::vector<std::string> lines = splitLines(std::string(reinterpret_cast<const char*>(data + 24), size - 24));

    ulm::ValueFormatter formatter;
    Axis* axis = createAxis(nullptr, nullptr, &formatter);
    axis->setLength(400);
    axis->setAlignment(2);
    const double starts[] = {0, 63429523200.0, -5, 1e-300};
    // step is 86400 or between 0.25 and 7.25, never zero, so the upper end of the linear scale
    // lies above lower.
    double lower = starts[data[0] & 3], step = (data[1] & 0x80) ? 86400.0 : 0.25 + (data[1] & 7);
    if (data[2] & 1)
        axis->setLinearScale(lower, lower + step * (1 + (data[3] & 31)), step, step / 2);
    else
        axis->setDateScale(63429523200.0, 63429523200.0 + 86400.0 * (1 + (data[3] & 63)), 86400, 0);
    for (size_t i = 0; i < lines.size(); ++i) {
        const char* text = lines[i].c_str();
        // The bytes land in bits 24-31, 8-15 and 0-7, with 16-23 left zero: 0x12, 0x34 and 0x56
        // make 0x12003456. Shifting as unsigned keeps a high first byte from overflowing a signed
        // int.
        int32_t filter = int32_t(uint32_t(data[4 + i % 8]) << 24 | uint32_t(data[12 + i % 8]) << 8 | data[i]);
        switch (data[i % 24] % 6) {
            case 0:
                axis->setMultiFormat2(filter, text, data[i] % 4 - 1, data[i] & 1);
                break;
            case 1:
                axis->setFormatCondition(text, numbers[i % 3]);
                break;
            case 2:
                axis->addLabel(numbers[i % 3], text);
                break;
            case 3:
                axis->setLabelFormat(text);
                break;
            case 4: {
                const char* texts[] = {text, "-", "~~x"};
                axis->setLabels(StringArray(texts, 3));
                break;
            }
            default:
                axis->setLabels2(DoubleArray(numbers, 3), text);
        }
    }
    axis->setLabelStep(data[5] % 5, data[6] % 3, int8_t(data[7]), int8_t(data[8]));
    axis->setDataRange(lower, lower + 100);
    // These doubles are raw input bits, so NaN and infinities reach the label calls too.
    for (double v : numbers) {
        axis->getLabel(v);
        axis->getFormattedLabel(v, lines[0].c_str());
        ulm::LabelTemplate t(lines.back().c_str(), 4);
        axis->fillLabelFields(&t, v);
    }
    axis->getTicks();
    axis->destroy();
    return 0;
}
