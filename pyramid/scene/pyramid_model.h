// The 3D model of a pyramid chart: the layers stacked as rings of vertices
// joined by side faces, with caps where the model is open and the funnel's
// neck split in two sections. Model space has the base ring in y = 0 with
// radius 1 and the top at y = 2; heights are shares of the total, gaps and
// the neck fractions of the height.
#pragma once

#include <memory>
#include <vector>

#include "pyramid/scene/pyramid_view.h"

class DrawArea;

namespace ulm {

class Scene3D;
struct Face3D;
struct Point3D;

// Edge3D::ownerFlags of an edge that runs up the side of a layer.
constexpr int32_t kSideEdgeFlag = 1;
// Added to the face id of the darker tube part of the neck layer.
constexpr int32_t kTubeFaceIdOffset = 9999999;

// A value that takes a layer: not 0, not NoValue, finite.
bool isValidLayerValue(double value);

// One layer's part of the model. The chart fills the first block before each
// build; the build fills the second. The faces belong to the scene.
struct PyramidLayerModel {
    double value = 0;
    double gap = 0;          // the gap above the layer, resolved
    int color = 0;
    int borderColor = 0;     // resolved against the chart's
    int borderWidth = 1;     // resolved against the chart's

    std::vector<Face3D*> faces;  // side faces, section by section
    std::vector<char> marked;    // per face: one of the layer's main faces
    Face3D* topCap = nullptr;
    Face3D* bottomCap = nullptr;
    int sectionCount = 1;

    bool isValid() const { return isValidLayerValue(value); }
};

struct PyramidModel {
    std::unique_ptr<Scene3D> scene;
    PyramidView view;
    int firstValid = -1;
    int lastValid = -1;
    int neckLayer = -1;             // the layer split at the funnel's neck
    Point3D* neckOffset = nullptr;  // moves the neck layer's label points
    Point3D* upDirection = nullptr; // the model's vertical after the rotation
    int frontFace = 0;              // index within a ring of the face seen most squarely
    double ambient = 0.5;           // the chart's, for the caps lit late

    PyramidModel();
    ~PyramidModel();
    PyramidModel(PyramidModel&&) noexcept;
    PyramidModel& operator=(PyramidModel&&) noexcept;
};

// Builds, projects and lights the model; false (and no scene) when there is
// nothing to paint. The canvas darkens the neck's tube colour.
bool buildPyramidModel(const PyramidShape& shape, const std::vector<PyramidLayerModel*>& layers,
                       DrawArea* canvas, PyramidModel& model);

// Paints the faces back to front with their outlines, then flattens the
// canvas's antialiasing.
void paintPyramidFaces(DrawArea* canvas, PyramidModel& model,
                       const std::vector<PyramidLayerModel*>& layers);

}  // namespace ulm
