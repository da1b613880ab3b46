// Numbers as text with '.' as the decimal point whatever locale the host
// has set (a PHP host may call setlocale).
#pragma once

namespace ulm {

// The decimal-point character of the C library's current locale.
char localeDecimalPoint();
// Turns the locale's decimal point in printed text into '.'; returns text
// (null stays null).
char* normalizeDecimalPoint(char* text);
// Reads a number written with '.' under any locale: leading white space is
// skipped and the longest numeric prefix taken, 0 when there is none (and
// for null).
double parseDouble(const char* text);

}  // namespace ulm
