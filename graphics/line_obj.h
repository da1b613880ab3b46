// The line-sampling interface that the canvas's fills between two lines
// read: a line's value-axis coordinate at a step position, and the alternate
// flag of the data point that produced it. It lives here so the canvas needs
// nothing above it; the chart's lines (line layers, trend lines, axis marks)
// implement it. A script may hold a line's handle, so its death is
// announced like that of any object handed out.
#pragma once

#include "core/arrays/arrays.h"
#include "core/runtime/live_object.h"

class LineObj : public ulm::LiveObject {
public:
    ~LineObj() override = default;
    // The coordinate in canvas pixels at a step position (0 .. count - 1),
    // or NoValue where the line has none. Sets alternate to the flag of the
    // point that produced the answer (false for a line without flags).
    virtual double getYAt(double position) = 0;
    bool alternate = false;
};

// Both lines at one step position, as the fills between them read it: each
// line is asked once and its flag read right after the answer; a position
// at or past count, and an answer out of the value range, give NoValue.
struct LinePairSample {
    double v1 = NoValue, v2 = NoValue;
    bool alternate = false;
};

inline LinePairSample sampleLinePair(LineObj* line1, LineObj* line2, int position, int count) {
    LinePairSample s;
    if (position >= count) return s;
    auto valueOrNone = [](double v) { return v < NoValue && v > -NoValue ? v : NoValue; };
    s.v1 = valueOrNone(line1->getYAt(position));
    s.alternate = line1->alternate;
    s.v2 = valueOrNone(line2->getYAt(position));
    s.alternate = s.alternate || line2->alternate;
    return s;
}
