/*
 * Builds row-major 3x3 matrices for viewing angles and scales, and multiplies them together. Each
 * multiply call puts its factor on the right, so in the product made by view, applied to a column
 * vector, the rotation acts first, then the elevation and last the twist.
 */
#include "graphics/view_rotation.h"

#include <cmath>

namespace ulm {

namespace {

// Degrees to radians with the sign turned.
double turnedRadians(double degrees) { return degrees * -3.14159265358979 / 180; }

}  // namespace

Matrix3x3& Matrix3x3::multiply(const double n[9]) {
    // The product needs its own array, as the later columns of a row still read that row's old
    // values.
    double product[9];
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            product[row * 3 + col] =
                m[row * 3] * n[col] + m[row * 3 + 1] * n[3 + col] + m[row * 3 + 2] * n[6 + col];
    for (int i = 0; i < 9; ++i) m[i] = product[i];
    return *this;
}

Matrix3x3 Matrix3x3::twist(double degrees) {
    double a = turnedRadians(degrees), c = std::cos(a), s = std::sin(a);
    // twist(90) takes (1, 0, 0) to (0, 1, 0).
    return {{c, s, 0, -s, c, 0, 0, 0, 1}};
}

Matrix3x3 Matrix3x3::elevation(double degrees) {
    double a = turnedRadians(degrees), c = std::cos(a), s = std::sin(a);
    // elevation(90) takes (0, 1, 0) to (0, 0, 1).
    return {{1, 0, 0, 0, c, s, 0, -s, c}};
}

Matrix3x3 Matrix3x3::rotation(double degrees) {
    double a = turnedRadians(degrees), c = std::cos(a), s = std::sin(a);
    // rotation(90) takes (0, 0, 1) to (1, 0, 0).
    return {{c, 0, -s, 0, 1, 0, s, 0, c}};
}

Matrix3x3 Matrix3x3::scale(double sx, double sy, double sz) { return {{sx, 0, 0, 0, sy, 0, 0, 0, sz}}; }

Matrix3x3 Matrix3x3::view(double twistDegrees, double elevationDegrees, double rotationDegrees) {
    Matrix3x3 view;
    view.multiply(twist(twistDegrees)).multiply(elevation(elevationDegrees)).multiply(rotation(rotationDegrees));
    return view;
}

}  // namespace ulm
