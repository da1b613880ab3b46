// The marker syntax of angular-axis label texts: a leading '^', '-', '~',
// "-~", "~~" or backslash chooses the tick kind and what the chart shows.
#pragma once

#include <string>

struct AngularLabelMarker {
    enum Tick {
        Major,
        Minor,
        NoTick,
        Absent,  // empty, or "~~": neither a tick nor a spoke
    };
    Tick tick = Absent;
    bool hidden = false;      // not drawn; image maps and queries still show text
    bool fromStyle = false;   // "^": the label style's template filled with the value
    std::string text;
};

AngularLabelMarker readAngularLabel(const std::string& raw);
