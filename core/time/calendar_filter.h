// Calendar filters: keep the chart times that start an hour, day, week, month
// or year, as axes do to place labels on date scales.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ulm {

enum class CalendarUnit { Hour, Day, Week, Month, Year };

// Marks the values that start a new unit: every step-th start keeps its value
// (the first start always), the other starts become -1.7e308 and the values
// that start nothing become NoValue. NoValue, -1.7e308 and NaN are left as
// they are. The first value counts as a start when a unit boundary lies
// within margin seconds before it.
void selectCalendarStarts(double* values, size_t n, CalendarUnit unit, int32_t step, double margin);

}  // namespace ulm
