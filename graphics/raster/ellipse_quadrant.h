// The boundary pixels of a whole-pixel ellipse in its upper right quadrant,
// by the midpoint algorithm: one x range per row above the centre. Every
// integer elliptic edge of the same radii reads the same table.
#pragma once

#include <cstdint>
#include <vector>

namespace ulm {

class EllipseQuadrant {
public:
    struct Run {
        int32_t lo;
        int32_t hi;
    };

    // Radii beyond this are not tabulated: a table row per pixel of radius
    // would take gigabytes, and no chart needs an ellipse that large.
    static constexpr int kMaxRadius = 1 << 20;

    // Rebuilds the table only when the radii change. False when a radius is
    // negative or above the limit.
    bool prepare(int rx, int ry);
    int rx() const { return rx_; }
    int ry() const { return ry_; }
    // Entry dy (0 .. ry) rows above the centre.
    const Run& operator[](int dy) const { return runs_[dy]; }

private:
    int rx_ = -1, ry_ = -1;
    std::vector<Run> runs_;
};

}  // namespace ulm
