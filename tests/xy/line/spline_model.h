// A Python model of the cardinal spline (tangents from the neighbours,
// monotone weights, derived end tangents, cubic Hermite pieces), written
// from the curve's definition as an independent reference for the tests.
#pragma once

namespace xytest {

// Defines resolve(points, mode) and segments(points, mode, tension), which
// returns (p1, p2, t1, t2, straight) per piece, and at(segment, t).
inline const char* const kSplineModel = R"(
def resolve(P, mode):
    if mode != 4 or len(P) <= 2:
        return mode
    def one_sign(d):
        d = [v for v in d if v != 0]
        return all(v > 0 for v in d) or all(v < 0 for v in d)
    mx = one_sign([P[k + 1][0] - P[k][0] for k in range(len(P) - 1)])
    my = one_sign([P[k + 1][1] - P[k][1] for k in range(len(P) - 1)])
    return 3 if mx and my else 1 if mx else 2 if my else 0

def weight(a, b, c, axis):
    if a is None or c is None:
        return None
    return abs(b[axis] - a[axis]) / (abs(c[axis] - b[axis]) + abs(b[axis] - a[axis]))

def segments(P, mode, tension):
    f = 1 - tension
    out = []
    for k in range(len(P) - 1):
        p0 = P[k - 1] if k > 0 else None
        p1, p2 = P[k], P[k + 1]
        p3 = P[k + 2] if k + 2 < len(P) else None
        if (mode in (1, 3) and p1[0] == p2[0]) or (mode in (2, 3) and p1[1] == p2[1]):
            out.append((p1, p2, None, None, True))
            continue
        if mode in (1, 2, 3):
            wx = (weight(p0, p1, p2, 0), weight(p1, p2, p3, 0))
            wy = (weight(p0, p1, p2, 1), weight(p1, p2, p3, 1))
            w = {1: (wx, wx), 2: (wy, wy), 3: (wx, wy)}[mode]
        else:
            w = ((0.5, 0.5), (0.5, 0.5))
        t1, t2 = [None, None], [None, None]
        for a in (0, 1):
            if p0 is not None:
                t1[a] = ((p1[a] - p0[a]) * (1 - w[a][0]) + (p2[a] - p1[a]) * w[a][0]) * f
            if p3 is not None:
                t2[a] = ((p2[a] - p1[a]) * (1 - w[a][1]) + (p3[a] - p2[a]) * w[a][1]) * f
        for a in (0, 1):
            if t1[a] is None:
                t1[a] = 1.5 * (p2[a] - p1[a]) - 0.5 * t2[a]
            elif t2[a] is None:
                t2[a] = 1.5 * (p2[a] - p1[a]) - 0.5 * t1[a]
        out.append((p1, p2, t1, t2, False))
    return out

def at(seg, t):
    p1, p2, t1, t2, straight = seg
    if straight:
        return tuple(p1[a] + (p2[a] - p1[a]) * t for a in (0, 1))
    h00, h10 = 2 * t**3 - 3 * t**2 + 1, t**3 - 2 * t**2 + t
    h01, h11 = -2 * t**3 + 3 * t**2, t**3 - t**2
    return tuple(h00 * p1[a] + h10 * t1[a] + h01 * p2[a] + h11 * t2[a] for a in (0, 1))
)";

}  // namespace xytest
