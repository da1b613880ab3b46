// Automatic scaling of a data range: the range is widened by the settings'
// extensions and its ticks are chosen by the generator of the settings'
// kind. Used for axes whose scale is not fixed and for the own ticks of a
// synchronised axis.
#pragma once

#include <vector>

#include "axis/scale/auto_scale_settings.h"

namespace ulm {

// Adjusts min and max and fills major and minor with the ticks. Counts
// below 1 count as 1.
void autoScale(const AutoScaleSettings& settings, double& min, double& max, int majorCount, int minorCount,
               std::vector<double>& major, std::vector<double>& minor);

}  // namespace ulm
