// The view rotation shared by the pyramid chart and the 3D charts: an
// identity multiplied on the right by elementary turns (and, for the
// pyramid, a scale), handed to Scene3D::setRotation. Both callers build
// their view from these factors so that their pictures agree.
#pragma once

namespace ulm {

// Row-major 3x3 matrix of doubles; starts as the identity.
struct Matrix3x3 {
    double m[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

    // M = M * N, with N given as its nine values row after row.
    Matrix3x3& multiply(const double n[9]);
    Matrix3x3& multiply(const Matrix3x3& n) { return multiply(n.m); }

    // Elementary factors. Angles are in degrees and turned in sign (the
    // screen's y runs downwards), so positive angles look clockwise.
    static Matrix3x3 twist(double degrees);      // about the viewing axis z
    static Matrix3x3 elevation(double degrees);  // tilt about x
    static Matrix3x3 rotation(double degrees);   // turn about the vertical y
    static Matrix3x3 scale(double sx, double sy, double sz);

    // I * twist * elevation * rotation, the order every 3D view uses.
    static Matrix3x3 view(double twistDegrees, double elevationDegrees, double rotationDegrees);
};

}  // namespace ulm
