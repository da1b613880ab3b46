// Constants made once at load and read everywhere.
#pragma once

namespace ulm {

// log10(2) and log10(5), used by the logarithmic tick generator.
extern double log10Of2;
extern double log10Of5;

// Chart times of 1800-01-01 and 2200-01-01: values between them, both
// included, are taken as dates by the formatters (isInDateRange).
extern double dateRangeLow;
extern double dateRangeHigh;

}  // namespace ulm
