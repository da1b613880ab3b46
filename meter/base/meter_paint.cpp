// The meter's place in the render sequence: decorations up to 8191, the
// axis line, the ticks and labels of the label table, then the decorations
// up to 0xfffe. Pointers (0xffff) follow with the framework's last band.
#include <string>
#include <vector>

#include "meter/base/base_meter_impl.h"

namespace {
constexpr int kBehindScaleZ = 0x1fff;
constexpr int kBeforePointersZ = 0xfffe;
}  // namespace

void BaseMeterImpl::paintChart() {
    DrawArea* d = getRawDrawArea();
    paintDrawObjs(kBehindScaleZ);
    paintMeterAxis(d, axisColor_, axisWidth_);
    paintMeterScale(d);
    paintDrawObjs(kBeforePointersZ);
}

void BaseMeterImpl::paintMeterScale(DrawArea* d) {
    const DoubleArray view = getTicks();
    const std::vector<double> keys(view.data, view.data + view.len);
    for (double key : keys) {
        const char* stored = getLabel(key);
        if (stored == nullptr || *stored == 0) continue;
        std::string text = stored;
        switch (text[0]) {
            case '-':
                paintMeterTick(d, key, tickLength_[kMinor], tickWidth_[kMinor], tickColor_[kMinor]);
                text.erase(0, 1);
                break;
            case ':':
                paintMeterTick(d, key, tickLength_[kMicro], tickWidth_[kMicro], tickColor_[kMicro]);
                text.erase(0, 1);
                break;
            case '~':
                text.erase(0, 1);
                break;
            default:
                paintMeterTick(d, key, tickLength_[kMajor], tickWidth_[kMajor], tickColor_[kMajor]);
                if (text[0] == '\\' && text.size() > 1 && (text[1] == '-' || text[1] == ':' || text[1] == '~'))
                    text.erase(0, 1);
                break;
        }
        // A copy per label: painting lays the box out and moves it, and the
        // style must stay as the caller set it.
        TextBoxImpl label(labelStyle_);
        label.setText(formatMeterLabel(text, key).c_str());
        paintMeterLabel(d, &label, key);
    }
}
