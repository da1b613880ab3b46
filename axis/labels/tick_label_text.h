// The text of a tick under a label format, before its prefix is read: a
// leading minus of a formatted number gets a backslash so that it stays
// text instead of marking a minor tick.
#pragma once

#include <string>

namespace ulm {
class ValueFormatter;
}

// format: null, "" or "{value}" for the default number format, "@" for the
// automatic precision, else a label template with the fields "value" and
// "tickInc" (also written between ampersands) and arithmetic fields.
// NoValue gives "", the unlabelled-tick value -1.7e308 gives "-".
std::string tickLabelText(ulm::ValueFormatter* formatter, const char* format, double value, double tickStep);
