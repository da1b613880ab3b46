/*
 * Paints a zone by turning its two values into pixel coordinates, sizing the text box to the span
 * between them and then painting it from the lower coordinate.
 */
#include "meter/linear/linear_zone.h"

#include <algorithm>
#include <cstdint>

#include "chart/saturate.h"
#include "meter/linear/linear_meter_impl.h"

LinearMeterZone::LinearMeterZone(const LinearMeterImpl* meter, DrawArea* canvas, double startValue,
                                 double endValue, int color, const char* label)
    : TextBoxImpl2(canvas), meter_(meter), startValue_(startValue), endValue_(endValue) {
    setBackground(color, -1, 0);
    setText(label);
    setFontStyle("bold", 0);
}

void LinearMeterZone::paint(DrawArea* d) {
    const int c1 = meter_->getCoor(startValue_), c2 = meter_->getCoor(endValue_);
    // Sorted because on an unreversed vertical meter the larger value has the smaller coordinate:
    // 140 and 100 give 41 pixels. 64 bits keep the difference from overflowing.
    const int64_t lo = std::min(c1, c2), hi = std::max(c1, c2);
    // Both edges are inside the zone: hi - lo + 1 pixels.
    const int span = saturateToInt(hi - lo + 1);
    if (meter_->isHorizontal()) {
        setSize(span, saturateToInt(int64_t(meter_->height()) + 1));
        paintAt(d, int(lo), meter_->topY());
    } else {
        setSize(saturateToInt(int64_t(meter_->width()) + 1), span);
        paintAt(d, meter_->leftX(), int(lo));
    }
}
