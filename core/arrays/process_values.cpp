/*
 * Holds two logarithms and two date limits, zero until set; makeLogConstants fills only the
 * logarithms.
 */
#include "core/arrays/process_values.h"

#include <cmath>

#include "core/runtime/startup_steps.h"

namespace ulm {

double log10Of2 = 0;
double log10Of5 = 0;
double dateRangeLow = 0;
double dateRangeHigh = 0;

void makeLogConstants() {
    log10Of2 = std::log10(2.0);
    log10Of5 = std::log10(5.0);
}

}  // namespace ulm
