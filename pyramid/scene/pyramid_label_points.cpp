#include "pyramid/scene/pyramid_label_points.h"

#include <algorithm>
#include <cmath>

namespace ulm {

namespace {

// Below these the neck's move would divide by next to nothing: the point
// stays where it is.
constexpr double kParallelLimit = 0.000001;

struct Vec {
    double x, y, z;
};

Vec toVec(const Point3D& p) { return {p.x, p.y, p.z}; }
Vec toVec(const double* n) { return {n[0], n[1], n[2]}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec cross(Vec a, Vec b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
bool isFinite(const Point3D& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

bool facesViewer(Face3D* face) { return face != nullptr && face->getNormal()[2] > 0; }

// The mean of the face's corners.
bool faceCentre(const Face3D& face, Point3D& out) {
    const size_t n = face.edges.size();
    if (n == 0) return false;
    Point3D sum;
    for (size_t i = 0; i < n; ++i) {
        const Point3D* v = face.vertex(i);
        if (v == nullptr) return false;
        sum.x += v->x;
        sum.y += v->y;
        sum.z += v->z;
    }
    out = {sum.x / double(n), sum.y / double(n), sum.z / double(n)};
    return true;
}

}  // namespace

ModelExtent sideFaceExtent(const std::vector<PyramidLayerModel*>& layers) {
    ModelExtent extent;
    for (const PyramidLayerModel* layer : layers) {
        if (!layer->isValid()) continue;
        for (const Face3D* face : layer->faces)
            for (size_t i = 0; i < face->edges.size(); ++i) {
                const Point3D* v = face->vertex(i);
                if (v == nullptr || !std::isfinite(v->x)) continue;
                extent.minX = extent.found ? std::min(extent.minX, v->x) : v->x;
                extent.maxX = extent.found ? std::max(extent.maxX, v->x) : v->x;
                extent.found = true;
            }
    }
    return extent;
}

bool centerLabelPoint(const PyramidModel& model, const PyramidLayerModel& layer, bool neckLayer, Point3D& out) {
    const size_t n = size_t(std::max(model.view.segments, 1));
    size_t j = size_t(std::max(model.frontFace, 0));
    if (j >= layer.faces.size()) return false;
    if (!layer.marked[j] && j + n < layer.faces.size()) j += n;
    if (!layer.marked[j] || !faceCentre(*layer.faces[j], out)) return false;
    if (neckLayer && model.neckOffset != nullptr) {
        // Along the face towards the middle of the whole layer: the move in
        // the face's plane whose part along the offset is the offset.
        const Vec m = toVec(layer.faces[j]->getNormal());
        const Vec d = toVec(*model.neckOffset);
        const Vec md = cross(m, d);
        const double mdLength2 = dot(md, md);
        if (mdLength2 > kParallelLimit) {
            const Vec inPlane = cross(md, m);
            const double k = dot(d, d) / mdLength2;
            out.x += inPlane.x * k;
            out.y += inPlane.y * k;
            out.z += inPlane.z * k;
        }
    }
    return isFinite(out);
}

namespace {

// The middle of a side edge; for the neck layer moved along the edge to the
// height of the whole layer's middle.
bool edgeLabelPoint(const PyramidModel& model, const Edge3D& edge, bool neckLayer, Point3D& out) {
    const Point3D& a = *edge.vertexA;
    const Point3D& b = *edge.vertexB;
    out = {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2};
    if (neckLayer && model.neckOffset != nullptr) {
        const Vec d = toVec(*model.neckOffset);
        const Vec e{b.x - a.x, b.y - a.y, b.z - a.z};
        const double de = dot(d, e);
        if (std::fabs(de) > kParallelLimit) {
            const double k = dot(d, d) / de;
            out.x += k * e.x;
            out.y += k * e.y;
            out.z += k * e.z;
        }
    }
    return isFinite(out);
}

}  // namespace

SideLabelPoints sideLabelPoints(const PyramidModel& model, const PyramidLayerModel& layer, bool neckLayer) {
    const Edge3D* right = nullptr;
    const Edge3D* left = nullptr;
    double bestRight = 0, bestLeft = 0;
    for (size_t j = 0; j < layer.faces.size(); ++j) {
        Face3D* face = layer.faces[j];
        if (!layer.marked[j] || !facesViewer(face)) continue;
        for (const Edge3D* edge : face->edges) {
            if (edge == nullptr || !(edge->ownerFlags & kSideEdgeFlag)) continue;
            const double midX = (edge->vertexA->x + edge->vertexB->x) / 2;
            const double midY = (edge->vertexA->y + edge->vertexB->y) / 2;
            // An edge between two faces seen from the front lies inside the
            // picture: it loses to an edge on the silhouette. Of two equal
            // edges the higher one wins.
            double bias = facesViewer(edge->face1) && facesViewer(edge->face2) ? -0.25 * std::fabs(midX) : 0;
            bias += 0.000001 * midY;
            if (!std::isfinite(midX + bias)) continue;
            if (right == nullptr || midX + bias > bestRight) right = edge, bestRight = midX + bias;
            if (left == nullptr || midX - bias < bestLeft) left = edge, bestLeft = midX - bias;
        }
    }
    SideLabelPoints points;
    points.hasRight = right != nullptr && edgeLabelPoint(model, *right, neckLayer, points.right);
    points.hasLeft = left != nullptr && edgeLabelPoint(model, *left, neckLayer, points.left);
    return points;
}

}  // namespace ulm
