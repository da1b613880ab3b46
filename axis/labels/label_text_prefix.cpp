/*
 * Splits a label text into flags and visible text by looking at its first few characters.
 */
#include "axis/labels/label_text_prefix.h"

#include "axis/labels/axis_label_entry.h"

PrefixedLabel readLabelPrefix(const char* text) {
    PrefixedLabel out;
    if (!text) return out;
    const char* p = text;
    if (p[0] == '-' || p[0] == '~') {
        out.flags = p[0] == '-' ? AxisLabelEntry::MinorTick : AxisLabelEntry::NoTick;
        ++p;
        if (*p == '~') {
            out.flags |= AxisLabelEntry::NoLabel;
            ++p;
        } else if (p[0] == '\\' && p[1] == '~') {
            // "-\~5" thus gives a minor tick labelled "~5", whereas "-~5" hides the label.
            ++p;  // the "~" after the backslash is text
        }
    } else if (p[0] == '\\' && (p[1] == '-' || p[1] == '~')) {
        ++p;
    }
    out.text = p;
    return out;
}
