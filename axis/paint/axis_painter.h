// The painter record of an axis: where it is drawn and how it looks
// (origin, alignment, line, ticks, label style, title, marks).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "axis/labels/axis_label_prototype.h"
#include "axis/paint/axis_title.h"

class MarkImpl;

struct AxisPainter {
    static constexpr int32_t kNoCrossing = 0x7fffffff;

    // The label style and the title lay their texts out on the canvas.
    explicit AxisPainter(DrawArea* canvas);

    bool isColorScale = false;  // colour axis: no line, ticks from the line position
    int32_t x = 0, y = 0, z = 0;
    int32_t offsetX = 0, offsetY = 0, offsetZ = 0;
    int32_t alignment = 5;  // 2 bottom, 4 left, 6 right, 8 top, 5 angled; 3D: signed direction
    double angle = 0;       // degrees clockwise from straight up, in [0, 360)
    int32_t crossing1 = kNoCrossing, crossing2 = kNoCrossing;
    bool used = false;
    int32_t axisColor = int32_t(0xffff0001);
    int32_t axisWidth = 1;
    int32_t labelGap = 1;
    int32_t majorTickLength = 4, minorTickLength = 3;
    int32_t majorTickColor = int32_t(0xffff0001), minorTickColor = -1;
    int32_t majorTickWidth = 1, minorTickWidth = -1;
    AxisLabelPrototype labelStyle;  // every tick label copies its settings
    AxisTitle title;
    int32_t titleGap = 3;
    // The axis marks in insertion order; they die with the axis.
    struct MarkDeleter {
        void operator()(MarkImpl* mark) const;
    };
    std::vector<std::unique_ptr<MarkImpl, MarkDeleter>> marks;

    bool isVertical() const { return alignment == 4 || alignment == 6; }
    // The minor length that goes with a major one: half, rounded away from
    // the axis line.
    void setTickLength(int32_t major);
    // Pixels the tick generator aims for between labels when the tick
    // density is not set, from the label font angle.
    int32_t defaultTickSpacing(double labelFontAngle) const;
};

// angle reduced into [0, 360); NaN and infinities give 0.
double reduceAngle(double angle);
