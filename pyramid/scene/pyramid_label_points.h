// Where a pyramid layer's labels attach, in model coordinates after the
// rotation (before the screen mapping): the centre of the face seen most
// squarely, and the side edges farthest to the right and to the left.
#pragma once

#include "graphics/scene3d.h"
#include "pyramid/scene/pyramid_model.h"

namespace ulm {

// The smallest and largest x over the vertices of every valid layer's side
// faces; `found` is false when there is no such vertex.
struct ModelExtent {
    double minX = 0, maxX = 0;
    bool found = false;
};
ModelExtent sideFaceExtent(const std::vector<PyramidLayerModel*>& layers);

// The point of the centre label: the middle of the layer's front face (or of
// the face one ring later when the front one belongs to the smaller part of
// the neck layer), moved in the face's plane to the middle of the neck
// layer. False when the layer has no such marked face or the point is not
// finite.
bool centerLabelPoint(const PyramidModel& model, const PyramidLayerModel& layer, bool neckLayer, Point3D& out);

// The midpoints of the side edges the right and left labels join.
struct SideLabelPoints {
    Point3D right, left;
    bool hasRight = false, hasLeft = false;
};
SideLabelPoints sideLabelPoints(const PyramidModel& model, const PyramidLayerModel& layer, bool neckLayer);

}  // namespace ulm
