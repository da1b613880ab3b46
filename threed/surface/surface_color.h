// The surface's dynamic colour: the colour axis's colour of a plane of
// values over the screen, v = a·x + b·y + c, clamped to the values at the
// corners of the triangle (or the ends of the line) being painted, and
// scaled by a brightness. One brush serves every triangle and line of a
// chart: the canvas evaluates it while it fills one shape, and the next
// shape resets the plane. The SVG output reads the plane back through
// getPlane.
#pragma once

#include <vector>

#include "graphics/dynamic_gradient.h"

class ColorAxis;

namespace threed {

class SurfaceColor final : public ulm::TransformableGradient {
public:
    explicit SurfaceColor(const ColorAxis* colorAxis) : colorAxis_(colorAxis) {}

    int32_t getColor(int x, int y) override;
    DoubleArray getLevels() override;
    int32_t getValueColor(double value) override;
    bool isContinuous() override;
    // Copies the plane and the brightness (in 1/1024) out; true when they
    // changed since the last call.
    bool getPlane(double& a, double& b, double& c, double& brightness) override;

    // The plane of the next shape.
    void setPlane(double a, double b, double c, double zMin, double zMax, int32_t brightness);

private:
    const ColorAxis* colorAxis_;  // borrowed: the chart's, which outlives every paint
    double a_ = 0, b_ = 0, c_ = 0;
    double zMin_ = 0, zMax_ = 0;
    int32_t brightness_ = 1024;
    bool changed_ = false;
    std::vector<double> levels_;
};

}  // namespace threed
