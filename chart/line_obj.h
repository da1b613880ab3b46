// The view of a line layer's line that the fills between two lines read:
// the line's value-axis coordinate at a step position, and the alternate
// flag of the data point that produced it. Line layers implement it.
#pragma once

class LineObj {
public:
    virtual ~LineObj() = default;
    // The coordinate in canvas pixels at a step position (0 .. count - 1),
    // or NoValue where the line has none. Sets alternate to the flag of the
    // point that produced the answer (false for a line without flags).
    virtual double getYAt(double position) = 0;
    bool alternate = false;
};
