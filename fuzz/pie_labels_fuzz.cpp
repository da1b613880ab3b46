// A pie chart's label formats, sector labels, extra fields and settings
// from the same bytes (label templates often come from a site's own users):
// laid out, painted and mapped.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "chart/legend_box.h"
#include "pie/pie_chart.h"
#include "pie/sector.h"

namespace {

// Always returns exactly 8 strings, so indexes 0 to 7 need no check: missing lines are empty, and
// text after the eighth line is dropped.
std::vector<std::string> splitLines(const std::string& s) {
    std::vector<std::string> out;
    size_t start = 0;
    // With <=, a trailing newline still yields a last empty line: "a\n" gives "a", then start is
    // 2, equal to the size, and "" follows.
    while (start <= s.size() && out.size() < 8) {
        size_t end = s.find('\n', start);
        if (end == std::string::npos) end = s.size();
        out.push_back(s.substr(start, end - start));
        start = end + 1;
    }
    while (out.size() < 8) out.emplace_back();
    return out;
}

// Copies the bytes because data + at may not be aligned for an int32_t. The caller must keep at +
// 4 within the input; the 48-byte minimum covers offsets 32, 36 and 40.
int32_t intAt(const uint8_t* data, size_t at) {
    int32_t v;
    std::memcpy(&v, data + at, sizeof v);
    return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kHeader = 48;
    if (size < kHeader) return 0;
    double values[3];
    std::memcpy(values, data, sizeof values);
    const std::vector<std::string> lines =
        splitLines(std::string(reinterpret_cast<const char*>(data + kHeader), size - kHeader));

    PieChart* chart = PieChart::create(240, 180, 0xffffff, -1, 0);
    const double v[] = {values[0], values[1], values[2], 1, NoValue};
    // lines is const and outlives the chart, so these pointers stay valid until destroy.
    const char* labels[] = {lines[0].c_str(), lines[1].c_str(), lines[2].c_str(), "", "x"};
    chart->setData(DoubleArray(v, 5), StringArray(labels, 5));
    const char* extra[] = {lines[6].c_str(), lines[7].c_str()};
    chart->addExtraField(StringArray(extra, 2));
    // Geometry small enough to paint quickly, but of any sign.
    chart->setDonutSize(int8_t(data[24]) + 120, int8_t(data[25]) + 90, data[26] % 90, data[27] % 60);
    chart->set3D(data[28] % 40 - 5, double(int8_t(data[29])) * 3, data[30] & 1);
    chart->setStartAngle(double(intAt(data, 32)), data[30] & 2);
    // On a little-endian machine the last argument comes from bytes 41 and 42: bytes 05 2C 01 00
    // read as 0x12C05, and the shift leaves 0x12C, or 300.
    chart->setLabelLayout(data[31] & 1, intAt(data, 36) % 300, int8_t(data[40]), int16_t(intAt(data, 40) >> 8) % 400);
    chart->setSectorStyle(data[44] % 10, data[45] & 1 ? 0x000000 : -1, data[46] % 4);
    // The % keeps the sign, so the first two arguments run from -6 to 6 and can fall outside the
    // five sectors on either side.
    chart->setExplodeGroup(int8_t(data[47]) % 7, int8_t(data[44]) % 7, data[45] % 30);
    chart->setLabelFormat(lines[3].c_str());
    chart->sector(1)->setLabelFormat(lines[4].c_str());
    chart->sector(2)->setLabelStyle("", data[46] & 1 ? 9 : -1, -1);
    chart->addLegend(10, 10, true, "", 8)->setText(lines[5].c_str());
    chart->makeChart3();
    chart->getHTMLImageMap("u?{label}", lines[5].c_str(), lines[4].c_str(), 0, 0);
    chart->destroy();
    return 0;
}
