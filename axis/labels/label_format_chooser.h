// Chooses, for each label value, which record of a format list formats it,
// so that several levels (years, months, days) share one axis without
// crowding each other.
#pragma once

#include <cstdint>
#include <vector>

#include "axis/labels/label_format_record.h"

// Results besides record indexes.
constexpr int32_t kNoFormat = -1;                // no tick, no label
constexpr int32_t kBlockedByNeighbour = 0x7fffffff;  // a minor tick without label

// One result per value (ascending): a record index, kNoFormat or
// kBlockedByNeighbour.
std::vector<int32_t> chooseLabelFormats(const std::vector<LabelFormatRecord>& records,
                                        const std::vector<double>& values);
