// The view of a pyramid chart worked out from its settings before the model
// is built: the angles the model is turned by, the number of segments around
// it, whether it is seen flat from the front, and the brightness profile of
// gradient shading.
#pragma once

#include <cstdint>

namespace ulm {

// The chart settings that shape the model and its picture.
struct PyramidShape {
    int sides = 4;
    double elevation = 0;
    double rotation = 0;  // kept with its sign turned
    double twist = 0;
    int centerX = 100, centerY = 100;
    int radius = 100;
    int height = 150;
    double tubeRadius = 0, tubeHeight = 0;
    int shadingMode = 0;  // 0 default, 1 gradient shading, 2 lighting
    double gradientEnd = 0.75, gradientStart = 2.0;
    double ambient = 0.5, diffuse = 0.5, specular = 1.0, shininess = 8.0;

    // A funnel stands on its narrow end.
    bool isFunnel() const { return tubeRadius > 0 || tubeHeight > 0; }
    bool isCone() const { return sides < 2; }
};

constexpr int kMaxPyramidSegments = 1024;
constexpr int kConeSegments = 120;

struct PyramidView {
    double elevation = 0;  // a funnel's is turned upside down
    double rotation = 0;   // turned sign, 0 for a cone and for a flat view
    int segments = 0;
    bool flat = false;
    bool gradient = false;  // whether the profile below applies
    int32_t profile[4] = {0, 0, 256, 0};  // (position, brightness) pairs, 1024 = unchanged
};

PyramidView pyramidView(const PyramidShape& shape);

}  // namespace ulm
