// The label style of an axis: every tick label copies its settings. It
// differs from a plain text box only in its width limit, so that a label
// style given a width wraps labels at it.
#pragma once

#include "chart/text_box_impl2.h"

class AxisLabelPrototype : public TextBoxImpl2 {
public:
    explicit AxisLabelPrototype(DrawArea* canvas) : TextBoxImpl2(canvas) {}
    // A tick label: every setting of the style, and its width limit rule.
    AxisLabelPrototype(const AxisLabelPrototype& style) : TextBoxImpl2(style) {}
    // Its own positive truncate width, else the box width when one is set,
    // else no limit.
    int getTruncateWidth() const override;
};
