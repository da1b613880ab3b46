// Packed position filters of label formats (type in bits 28..31, a 12-bit
// field in bits 16..27, a count in bits 0..15): which of the label values,
// in ascending order, a format serves.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

// The positions the filter selects; nullopt for filter types that select
// nothing in particular, which a format list reads as every position.
std::optional<std::vector<bool>> selectLabelPositions(int32_t filter, const std::vector<double>& values);

// Whether v lies on a multiple of step: steps of 30 and 360 days test the
// first of a month and of a year; NoValue counts as aligned, a step of 0 as
// never aligned.
bool isAlignedTo(double v, double step);
