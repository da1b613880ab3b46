// Widening of a data range before ticks are chosen: a margin above and
// below (fractions of the final range), and on linear scales a pull to zero
// for ranges near it.
#pragma once

namespace ulm {

// top, bottom: fractions of the final range; zeroAffinity in [0, 1].
void extendLinearRange(double& min, double& max, double top, double bottom, double zeroAffinity);
// The same in log space; a non-positive min becomes max / 10000.
void extendLogRange(double& min, double& max, double top, double bottom);
// Dates never go below 0; equal ends become two minutes apart.
void extendDateRange(double& min, double& max, double top, double bottom);

}  // namespace ulm
