/*
 * Turns points into curve samples, one cubic per pair of neighbours. Each segment omits its end
 * point, so after throughPoints the last point is still missing: closingSegment, which appends
 * without clearing, or the caller must add it.
 */
#include "polar/spline/cardinal_spline.h"

#include <algorithm>
#include <cmath>

CardinalSpline::CardinalSpline(double tension, int maxSteps) : maxSteps_(std::max(0, maxSteps)) {
    // Tension 0 gives s = 0.5, tension 1 gives s = 0 and so no tangents. Rows hold the weights of
    // t cubed down to the constant.
    const double s = (1 - tension) / 2;
    const double m[4][4] = {
        {-s, 2 - s, s - 2, s},
        {2 * s, s - 3, 3 - 2 * s, -s},
        {-s, 0, s, 0},
        {0, 1, 0, 0},
    };
    std::copy(&m[0][0], &m[0][0] + 16, &m_[0][0]);
}

void CardinalSpline::appendSegment(std::vector<SplineSample>& out, SplinePoint q0, SplinePoint q1, SplinePoint q2,
                                   SplinePoint q3, bool gap) const {
    out.push_back({q1.x, q1.y, gap});
    // In double and bounded before it becomes a count; a NaN difference
    // fails the comparison and gives no inner sample.
    const double span = std::ceil(0.5 * std::max(std::fabs(q1.x - q2.x), std::fabs(q1.y - q2.y)));
    // A larger difference of 10 pixels gives span 5 and inner samples at t = 0.2 to 0.8.
    if (!(span >= 2)) return;
    const int steps = span < maxSteps_ ? int(span) : maxSteps_;
    if (steps < 2) return;
    double a[4], b[4];
    for (int k = 0; k < 4; ++k) {
        a[k] = m_[k][0] * q0.x + m_[k][1] * q1.x + m_[k][2] * q2.x + m_[k][3] * q3.x;
        b[k] = m_[k][0] * q0.y + m_[k][1] * q1.y + m_[k][2] * q2.y + m_[k][3] * q3.y;
    }
    for (int i = 1; i < steps; ++i) {
        const double t = double(i) / steps;
        out.push_back({((a[0] * t + a[1]) * t + a[2]) * t + a[3], ((b[0] * t + b[1]) * t + b[2]) * t + b[3], gap});
    }
}

void CardinalSpline::throughPoints(std::vector<SplineSample>& out, const std::vector<SplinePoint>& p,
                                   const std::vector<bool>& gapAfter) const {
    out.clear();
    const size_t n = p.size();
    if (n < 3) return;
    appendSegment(out, p[n - 1], p[0], p[1], p[2], gapAfter[0]);
    for (size_t k = 1; k + 2 < n; ++k) appendSegment(out, p[k - 1], p[k], p[k + 1], p[k + 2], gapAfter[k]);
    // With n = 3 the loop above runs zero times and this uses points 0, 1, 2, 0.
    appendSegment(out, p[n - 3], p[n - 2], p[n - 1], p[0], gapAfter[n - 2]);
}

void CardinalSpline::closingSegment(std::vector<SplineSample>& out, const std::vector<SplinePoint>& p,
                                    bool gap) const {
    const size_t n = p.size();
    if (n < 3) return;
    appendSegment(out, p[n - 2], p[n - 1], p[0], p[1], gap);
}
