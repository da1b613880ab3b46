/*
 * Sorts a raw angular label into tick kind, display flags and remaining text by testing at most
 * its first three characters.
 */
#include "axis/polar/angular_label_marker.h"

AngularLabelMarker readAngularLabel(const std::string& raw) {
    AngularLabelMarker m;
    if (raw.empty()) return m;
    if (raw == "^") {
        m.tick = AngularLabelMarker::Major;
        m.fromStyle = true;
        return m;
    }
    const char c = raw[0];
    if (c == '-' || c == '~') {
        m.tick = c == '-' ? AngularLabelMarker::Minor : AngularLabelMarker::NoTick;
        if (raw.size() >= 2 && raw[1] == '~') {
            // Hidden: "~~" also takes no place among the ticks.
            if (c == '~') m.tick = AngularLabelMarker::Absent;
            // "-~30" gives a minor tick and "~~30" Absent, both with the hidden text "30".
            m.hidden = true;
            m.text = raw.substr(2);
        } else if (raw.size() >= 3 && raw[1] == '\\' && raw[2] == '~') {
            m.text = raw.substr(2);  // an escaped '~' is shown
        } else {
            m.text = raw.substr(1);
        }
        return m;
    }
    m.tick = AngularLabelMarker::Major;
    // "\-5" becomes a major tick reading "-5"; before any other character the backslash stays in
    // the text.
    const bool escaped = c == '\\' && raw.size() >= 2 && (raw[1] == '-' || raw[1] == '~');
    m.text = escaped ? raw.substr(1) : raw;
    return m;
}
