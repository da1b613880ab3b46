// Calendar arithmetic on chart times for date ticks: steps of 29 days or
// more move through the calendar (a month from January 31 is March 3), not
// by a fixed number of seconds.
#pragma once

namespace ulm {

// Steps of at least this many seconds are calendar steps.
constexpr double kCalendarStepSeconds = 2505600;
// A calendar step counts years of 360 days and months of 30 days.
constexpr double kStepYearSeconds = 31104000;
constexpr double kStepMonthSeconds = 2592000;

// t moved by step seconds; a calendar step is split into years, months,
// days, hours, minutes and seconds and added (or, when negative,
// subtracted) field by field. Times past the calendar's ends stay at them.
double addCalendarStep(double t, double step);

// The tick at or before t in the phase of step: a multiple of the step for
// steps up to a day, else the start of t's day, month or year.
double calendarFloor(double t, double step);

}  // namespace ulm
