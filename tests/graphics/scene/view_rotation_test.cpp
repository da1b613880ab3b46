/*
 * Checks the view matrix and its factors against known axis turns, closed forms and a column
 * scaling. Points are row vectors multiplied from the left, so in a product the leftmost factor
 * acts first. Angles are given in degrees, and each factor turns by minus its angle.
 */
#include "graphics/view_rotation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using ulm::Matrix3x3;

constexpr double kPi = 3.14159265358979323846;

// A point turned by the matrix as the scene turns vertices: row vector times M.
void turn(const Matrix3x3& r, const double p[3], double out[3]) {
    // Each output column reads all of p, so out must not be the same array as p.
    for (int col = 0; col < 3; ++col) out[col] = p[0] * r.m[col] + p[1] * r.m[3 + col] + p[2] * r.m[6 + col];
}

TEST(ViewRotation, NoAnglesGiveTheIdentity) {
    Matrix3x3 v = Matrix3x3::view(0, 0, 0);
    const double identity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) EXPECT_DOUBLE_EQ(v.m[i], identity[i]) << "entry " << i;
}

TEST(ViewRotation, ElementaryTurnsMoveUnitVectorsAsWorkedOutByHand) {
    // Each factor turns by minus its angle; 90 degrees gives exact axes.
    struct Case {
        const char* name;
        Matrix3x3 r;
        double in[3], out[3];
    };
    // Twist by 90 uses the angle -90, whose first row is cos, sin, 0 = 0, -1, 0; the vector (1, 0,
    // 0) picks out that row.
    const Case cases[] = {
        {"twist 90 turns x to -y", Matrix3x3::twist(90), {1, 0, 0}, {0, -1, 0}},
        {"twist 90 turns y to x", Matrix3x3::twist(90), {0, 1, 0}, {1, 0, 0}},
        {"elevation 90 turns y to -z", Matrix3x3::elevation(90), {0, 1, 0}, {0, 0, -1}},
        {"elevation 90 keeps x", Matrix3x3::elevation(90), {1, 0, 0}, {1, 0, 0}},
        {"rotation 90 turns x to z", Matrix3x3::rotation(90), {1, 0, 0}, {0, 0, 1}},
        {"rotation 90 keeps y", Matrix3x3::rotation(90), {0, 1, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double out[3];
        turn(c.r, c.in, out);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(out[i], c.out[i], 1e-12);
    }
}

TEST(ViewRotation, ComposesTwistElevationRotationInThatOrder) {
    // Worked out with the closed forms of the three factors.
    double t = -20 * kPi / 180, e = -30 * kPi / 180, r = -45 * kPi / 180;
    double T[9] = {std::cos(t), std::sin(t), 0, -std::sin(t), std::cos(t), 0, 0, 0, 1};
    double E[9] = {1, 0, 0, 0, std::cos(e), std::sin(e), 0, -std::sin(e), std::cos(e)};
    double R[9] = {std::cos(r), 0, -std::sin(r), 0, 1, 0, std::sin(r), 0, std::cos(r)};
    // out is written while a and b are still being read, so it must be a separate array; that is
    // why te holds the first product.
    auto mul = [](const double* a, const double* b, double* out) {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                double sum = 0;
                for (int k = 0; k < 3; ++k) sum += a[i * 3 + k] * b[k * 3 + j];
                out[i * 3 + j] = sum;
            }
    };
    double te[9], expected[9];
    mul(T, E, te);
    // The expected matrix is T times E times R: the twist acts first and the rotation last.
    mul(te, R, expected);
    Matrix3x3 v = Matrix3x3::view(20, 30, 45);
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(v.m[i], expected[i], 1e-12) << "entry " << i;
}

TEST(ViewRotation, ScaleFactorScalesTheColumns) {
    Matrix3x3 v = Matrix3x3::view(10, 20, 30);
    Matrix3x3 scaled = v;
    // The scale multiplies from the right, so it acts on columns: entry 5, in row 1 and column 2,
    // grows by 5. From the left it would scale rows.
    scaled.multiply(Matrix3x3::scale(2, 3, 5));
    const double factor[3] = {2, 3, 5};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            EXPECT_DOUBLE_EQ(scaled.m[row * 3 + col], v.m[row * 3 + col] * factor[col]);
}

}  // namespace
