/*
 * Turns the points of a data set into a path of horizontal and vertical pieces, so the inherited
 * sampling needs no knowledge of steps. The points must be added before finish, which rounds them
 * to whole pixels and puts the stepped path in their place. Corners carry gap marks too, so both
 * parts of a step across a missing value are marked.
 */
#include "xy/line/step_line.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Pixels on the integer grid, kept inside a range where sums stay exact.
double snapped(double v) { return std::floor(std::clamp(v, -1073741823.0, 1073741823.0) + 0.5); }

}  // namespace

int StepLine::stepColumn(int alignment) {
    if (alignment == 1 || alignment == 4 || alignment == 7) return 1;
    if (alignment == 2 || alignment == 5 || alignment == 8) return 2;
    return 3;
}

void StepLine::finish(int offsetX, int offsetY, int plotWidth, int plotHeight) {
    MultiLine::finish(offsetX, offsetY, plotWidth, plotHeight);
    if (points_.empty()) return;
    std::vector<Point> in = std::move(points_);
    for (Point& p : in) {
        p.x = snapped(p.x);
        p.y = snapped(p.y);
    }
    std::vector<Point> out;
    out.reserve(in.size() * 3);
    out.push_back(in.front());
    const int column = stepColumn(alignment_);
    for (size_t k = 1; k < in.size(); ++k) {
        const Point& p = in[k - 1];
        const Point& q = in[k];
        if (column == 1) {
            out.push_back({q.x, out.back().y, out.back().gapAfter});
            out.push_back(q);
        } else if (column == 3) {
            out.push_back({out.back().x, q.y, out.back().gapAfter});
            out.push_back(q);
        } else {
            // Truncation keeps the step on a whole pixel: x 10 and 21 give 15.
            const double h = std::trunc((p.x + q.x) * 0.5);
            if (out.size() >= 2) out.back().gapAfter = p.gapAfter;
            Point& last = out.back();
            const Point& before = out.size() >= 2 ? out[out.size() - 2] : last;
            // A run of equal y keeps one horizontal piece instead of a
            // corner per point.
            const bool extends = out.size() >= 2 && last.y == p.y && before.y == p.y &&
                                 before.gapAfter == last.gapAfter &&
                                 ((before.x <= last.x && last.x <= h) || (h <= last.x && last.x <= before.x));
            // For (10,50), (20,80), (30,60) the second step finds (20,80) lying between (15,80)
            // and h = 25, so that point moves to (25,80) instead of gaining a corner. Differing
            // gap marks prevent this, as the mark must change at the point.
            if (extends) last.x = h;
            else out.push_back({h, p.y, p.gapAfter});
            out.push_back({h, q.y, p.gapAfter});
            out.push_back(q);
        }
    }
    points_ = std::move(out);
}
