// The formats an axis falls back on when labels have no format of their
// own: a number precision that shows every tick apart, and a date format
// that drops the parts all ticks share.
#pragma once

#include <vector>

struct AxisPainter;

// Decimals that tell the values (in ascending order) apart: -1 (automatic)
// for fewer than two values and for log axes whose gaps differ by a decade.
int autoLabelPrecision(const std::vector<double>& values, bool logScale);

// A label template for chart times; a time of day goes on a second line
// when labels standing across the axis would otherwise need its width.
const char* autoDateFormat(const std::vector<double>& values, const AxisPainter& painter, double labelFontAngle);
