// Building the pyramid model: the base ring, the layers stacked section by
// section with the apex, the funnel neck and the gaps, then the projection
// and the light.
#include "pyramid/scene/pyramid_model.h"

#include <algorithm>
#include <cmath>

#include "chart/saturate.h"
#include "graphics/draw_area.h"
#include "graphics/scene3d.h"
#include "graphics/view_rotation.h"

namespace ulm {

namespace {

// Turns layer values into a stack of rings joined by side faces, then rotates it, maps it to the
// screen and lights it. buildPyramidModel clears old results, works out the total and the gap sum,
// and passes them to ModelBuilder, which works upwards. Its steps share the current top ring: a
// section starts on it and leaves its own upper ring there. The light comes last, because it
// depends on which face looks at the viewer.
constexpr double kTwoPi = 6.28318530717958;
constexpr int kTransparent = int(0xff000000u);

// The id a layer's side faces record: the layer index + 1, plus the offset
// of the neck's tube part.
int32_t faceId(int index, int32_t offset) { return saturateToInt(int64_t(index) + 1 + offset); }

struct Ring {
    std::vector<Point3D*> vertices;
    std::vector<Edge3D*> edges;  // edge i runs from vertex i to vertex i + 1
    double radius = 1;
};

// Serves a single build, because addBaseRing appends to the angle tables. The model's view and
// scene must be set beforehand: the constructor reads the segment count and the steps add to the
// scene.
class ModelBuilder {
public:
    ModelBuilder(const PyramidShape& shape, const std::vector<PyramidLayerModel*>& layers, DrawArea* canvas,
                 PyramidModel& model)
        : shape_(shape), layers_(layers), canvas_(canvas), model_(model), n_(model.view.segments) {}

    void build(double scale, double total, double gapSum);

private:
    Scene3D& scene() { return *model_.scene; }
    int nextValid(size_t after) const;
    void addBaseRing(const PyramidLayerModel& first);
    Ring addRing(double radius, double y, int edgeColor);
    Face3D* addCap(const Ring& ring, bool reversed, int color, double diffuse);
    void addSection(PyramidLayerModel& layer, double radius, double y, bool darken, bool marked, int32_t faceId);
    void addApex(PyramidLayerModel& layer, int index);
    // A side face over the edges, shaded by the shading mode: flat, with a
    // gradient from corner p to corner q, or smooth over corner normals.
    void addSideFace(PyramidLayerModel& layer, std::vector<Edge3D*> edges, std::vector<Point3D*> normals,
                     Point3D* p, Point3D* q, int color, bool marked, int32_t faceId);

    const PyramidShape& shape_;
    const std::vector<PyramidLayerModel*>& layers_;
    DrawArea* canvas_;
    PyramidModel& model_;
    const int n_;
    std::vector<double> cosines_, sines_;
    std::vector<Point3D*> normals_;  // per segment, cones only
    Ring ring_;                      // the ring the next section starts on
};

int ModelBuilder::nextValid(size_t after) const {
    for (size_t i = after + 1; i < layers_.size(); ++i)
        if (layers_[i]->isValid()) return int(i);
    return -1;
}

Ring ModelBuilder::addRing(double radius, double y, int edgeColor) {
    Ring ring;
    ring.radius = radius;
    for (int i = 0; i < n_; ++i)
        ring.vertices.push_back(scene().addVertex(radius * cosines_[size_t(i)], y, radius * sines_[size_t(i)]));
    for (int i = 0; i < n_; ++i)
        ring.edges.push_back(scene().addEdge(ring.vertices[size_t(i)], ring.vertices[size_t((i + 1) % n_)], edgeColor));
    return ring;
}

void ModelBuilder::addBaseRing(const PyramidLayerModel& first) {
    for (int i = 0; i < n_; ++i) {
        // The half step centres face 0 on +z. With 4 segments, vertices 0 and 1 lie at 45 and 135
        // degrees; with 2 they lie at 0 and 180, which gives one upright plane.
        const double w = ((i - 0.5) / n_ + 0.25) * kTwoPi;
        cosines_.push_back(std::cos(w));
        sines_.push_back(std::sin(w));
        if (shape_.isCone()) {
            // A cone going from radius 1 to 0 over a height of 2 has the outward normal (1, 0.5);
            // len brings it to length 1.
            const double len = std::sqrt(1 + 0.25);
            normals_.push_back(scene().addNormal(std::cos(w) / len, 0.5 / len, std::sin(w) / len));
        }
    }
    ring_ = addRing(1, 0, first.borderColor);
}

Face3D* ModelBuilder::addCap(const Ring& ring, bool reversed, int color, double diffuse) {
    std::vector<Edge3D*> edges = ring.edges;
    // Reversed order makes a top cap wind the opposite way to a bottom cap.
    if (reversed) std::reverse(edges.begin(), edges.end());
    Face3D* cap = scene().addFace3(edges, color);
    cap->setLighting(2 * shape_.ambient, diffuse, 0, 0);
    return cap;
}

void ModelBuilder::addSideFace(PyramidLayerModel& layer, std::vector<Edge3D*> edges, std::vector<Point3D*> normals,
                               Point3D* p, Point3D* q, int color, bool marked, int32_t faceId) {
    Face3D* face;
    // A cone gets here only in the flat view with gradient shading, where it has 2 segments; its
    // corner normals are then ignored.
    if (!shape_.isCone() || n_ < 3) {
        face = scene().addFace3(edges, color);
        if (shape_.shadingMode == 2 || !model_.view.gradient)
            face->setLighting(2 * shape_.ambient, 2 * shape_.diffuse, 0, 0);
        else
            face->setBrush(new Lighting3D(p, q, IntArray(model_.view.profile, 4)));
    } else {
        face = scene().addFace(edges.data(), normals.data(), int(edges.size()), color);
        face->setLighting(2 * shape_.ambient, 2.8 * shape_.diffuse, 2 * shape_.specular, shape_.shininess);
        // One smooth surface per section: a border outlines the section, not
        // every segment of it.
        face->smoothGroup = faceId;
    }
    face->ownerFlags = faceId;
    // faces and marked grow together, so an index into one fits the other.
    layer.faces.push_back(face);
    layer.marked.push_back(marked);
}

// Touching layers share the ring between them, so their common border has the lower layer's
// colour.
void ModelBuilder::addSection(PyramidLayerModel& layer, double radius, double y, bool darken, bool marked,
                              int32_t faceId) {
    const Ring below = ring_;
    Ring above = addRing(radius, y, layer.borderColor);
    std::vector<Edge3D*> risers;
    for (int i = 0; i < n_; ++i) {
        Edge3D* e = scene().addEdge(below.vertices[size_t(i)], above.vertices[size_t(i)], layer.borderColor);
        if (marked) e->ownerFlags = kSideEdgeFlag;
        risers.push_back(e);
    }
    const int color = darken && canvas_ ? canvas_->adjustBrightness(layer.color, 0.9) : layer.color;
    for (int i = 0; i < n_; ++i) {
        const size_t a = size_t(i), b = size_t((i + 1) % n_);
        std::vector<Point3D*> normals;
        // Corners in face order: lower b, lower a, upper a, upper b.
        if (!normals_.empty()) normals = {normals_[b], normals_[a], normals_[a], normals_[b]};
        addSideFace(layer, {below.edges[a], risers[a], above.edges[a], risers[b]}, normals, below.vertices[a],
                    below.vertices[b], color, marked, faceId);
    }
    ring_ = above;
}

void ModelBuilder::addApex(PyramidLayerModel& layer, int index) {
    Point3D* apex = scene().addVertex(0, 2, 0);
    std::vector<Edge3D*> spokes;
    for (int i = 0; i < n_; ++i) {
        Edge3D* e = scene().addEdge(ring_.vertices[size_t(i)], apex, layer.borderColor);
        e->ownerFlags = kSideEdgeFlag;
        spokes.push_back(e);
    }
    for (int i = 0; i < n_; ++i) {
        const size_t a = size_t(i), b = size_t((i + 1) % n_);
        // Corners in face order: ring vertex i + 1, ring vertex i, the apex.
        std::vector<Point3D*> normals;
        if (!normals_.empty()) {
            const Point3D* na = normals_[a];
            const Point3D* nb = normals_[b];
            // Each triangle gets its own normal at the tip, half-way between its ring normals,
            // because the tip has no single outward direction.
            double sx = na->x + nb->x, sy = na->y + nb->y, sz = na->z + nb->z;
            const double len = std::sqrt(sx * sx + sy * sy + sz * sz);
            if (len > 0) sx /= len, sy /= len, sz /= len;
            normals = {normals_[b], normals_[a], scene().addNormal(sx, sy, sz)};
        }
        addSideFace(layer, {ring_.edges[a], spokes[a], spokes[b]}, normals, ring_.vertices[a], ring_.vertices[b],
                    layer.color, true, faceId(index, 0));
    }
}

void ModelBuilder::build(double scale, double total, double gapSum) {
    const bool flat = model_.view.flat;
    const double diffuse2 = 2 * shape_.diffuse;
    const int k = model_.firstValid;
    PyramidLayerModel& first = *layers_[size_t(k)];
    addBaseRing(first);
    if (!flat) first.bottomCap = addCap(ring_, false, first.color, diffuse2);

    const double tubeR = shape_.tubeRadius;
    // Radius lost per unit of height fraction, so that the tube radius is reached at 1 -
    // tubeHeight. A tube radius of 0.2 and height of 0.5 give 0.8 / 0.5 = 1.6; without a tube it
    // is 1.
    const double slope = (1 - tubeR) / (1 - shape_.tubeHeight);
    // The full height in scaled value units, gaps included. Two layers of value 1 with a gap of
    // 0.5 between them give total 2 and q 4: the first ends at t / q = 0.25, the gap at 0.75 and
    // the second at 1.
    const double q = total / (1 - gapSum);
    double t = 0;
    // Added before transformAll so that both turn with the model. The offset stays zero when no
    // layer is split.
    model_.neckOffset = scene().addDirection(0, 0, 0);
    model_.upDirection = scene().addDirection(0, 1, 0);

    for (size_t i = size_t(k); i < layers_.size(); ++i) {
        PyramidLayerModel& layer = *layers_[i];
        if (!layer.isValid()) continue;
        const int index = int(i);
        const double share = std::fabs(layer.value) * scale;
        t += share;
        const double f = t / q;
        // The test is exact: a top that rounding leaves beside 1, or one with invalid layers
        // listed after it, ends in a ring instead.
        if (f == 1 && i + 1 == layers_.size() && !shape_.isFunnel()) {
            addApex(layer, index);
            break;
        }
        const double r1 = std::max(tubeR, 1 - f * slope);
        const double bottomRadius = ring_.radius;
        // Splits a layer that starts wider than the tube and ends past the neck; the tolerances
        // keep out slivers. Afterwards the ring has the tube radius, so no later layer qualifies.
        if (tubeR > 1.00001 - f * slope && bottomRadius > tubeR + 0.00001) {
            // The neck lies inside this layer: a cone part and a darker tube
            // part, the larger one carrying the labels.
            const double fn = (1 - tubeR) / slope;
            // e is the tube part's height less half the layer's. A layer from 0.3 to 0.7 with the
            // neck at 0.4 has half 0.2, e 0.1 and amount 0.1. The larger tube part is centred at y
            // 1.1, and the offset of -0.1 leads to the layer's middle at y 1.0.
            const double half = share / q / 2;
            const double e = f - fn - half;
            const double amount = half - std::fabs(e);
            model_.neckOffset->y += e >= 0 ? -amount : amount;
            model_.neckLayer = index;
            addSection(layer, tubeR, 2 * fn, false, e < 0, faceId(index, 0));
            // Hides the ring between the two parts, so that no outline crosses the layer.
            for (Edge3D* edge : ring_.edges) edge->color = kTransparent;
            addSection(layer, tubeR, 2 * f, true, e >= 0, faceId(index, kTubeFaceIdOffset));
            layer.sectionCount = 2;
        } else {
            addSection(layer, r1, 2 * f, false, true, faceId(index, 0));
        }

        const int next = nextValid(i);
        if (next < 0) {
            if (!flat) layer.topCap = addCap(ring_, true, layer.color, diffuse2);
            break;
        }
        const double g = layer.gap;
        if (g != 0) {
            PyramidLayerModel& above = *layers_[size_t(next)];
            if (!flat) layer.topCap = addCap(ring_, true, layer.color, 0);
            // The gap is a share of the whole height, so q turns it into value units.
            t += g * q;
            const double x = std::max(tubeR, 1 - (t / q) * slope);
            ring_ = addRing(x, 2 * t / q, above.borderColor);
            if (!flat) above.bottomCap = addCap(ring_, false, above.color, 0);
        }
    }
}

// The first faces of the first layer: the one seen most squarely lights the
// scene from the viewer's side and carries the centre labels.
void chooseLight(PyramidModel& model, PyramidLayerModel& first) {
    const int n = model.view.segments;
    // A split layer has two rings of faces; only the lower one is searched.
    const size_t count = std::min(size_t(n), first.faces.size());
    Face3D* best = nullptr;
    double bestZ = 0;
    size_t bestIndex = 0;
    for (size_t j = 0; j < count; ++j) {
        Face3D* face = first.faces[j];
        const double* normal = face->getNormal();
        if (!(normal[2] > 0)) continue;
        // The small y term settles ties: of two faces with equal z, the later one wins only if its
        // normal points upwards.
        if (best == nullptr || normal[2] + 0.00001 * normal[1] > bestZ) {
            best = face;
            bestZ = normal[2];
            bestIndex = j;
        }
    }
    if (best == nullptr) return;
    double light[3] = {0, 0, 0};
    if (!best->vertexNormals.empty()) {
        for (const Point3D* p : best->vertexNormals) {
            light[0] += p->x;
            light[1] += p->y;
            light[2] += p->z;
        }
        const double count = double(best->vertexNormals.size());
        for (double& c : light) c /= count;
    } else {
        std::copy(best->normal, best->normal + 3, light);
    }
    model.scene->setLightDirection(light[0], light[1], light[2]);
    model.scene->setViewDirection(light[0], light[1], light[2]);
    model.frontFace = int(bestIndex % size_t(n));
}

}  // namespace

// NaN passes both comparisons, so only isfinite keeps it out.
bool isValidLayerValue(double value) { return value != 0 && value != NoValue && std::isfinite(value); }

// Defined here because unique_ptr needs the complete Scene3D to delete it, and the header only
// declares that class.
PyramidModel::PyramidModel() = default;
PyramidModel::~PyramidModel() = default;
PyramidModel::PyramidModel(PyramidModel&&) noexcept = default;
PyramidModel& PyramidModel::operator=(PyramidModel&&) noexcept = default;

bool buildPyramidModel(const PyramidShape& shape, const std::vector<PyramidLayerModel*>& layers,
                       DrawArea* canvas, PyramidModel& model) {
    // This frees the previous scene, so the layers' pointers into it are cleared before any
    // return.
    model = PyramidModel();
    for (PyramidLayerModel* layer : layers) {
        layer->faces.clear();
        layer->marked.clear();
        layer->topCap = layer->bottomCap = nullptr;
        layer->sectionCount = 1;
    }
    // A radius of 0 has no height scale (height / (2 radius)).
    if (layers.empty() || shape.radius == 0) return false;

    double largest = 0;
    for (size_t i = 0; i < layers.size(); ++i) {
        if (!layers[i]->isValid()) continue;
        if (model.firstValid < 0) model.firstValid = int(i);
        model.lastValid = int(i);
        largest = std::max(largest, std::fabs(layers[i]->value));
    }
    if (model.firstValid < 0) return false;

    // Heights are shares of the total: summed after a scale by a power of
    // two, so that a total beyond the double range still divides exactly as
    // the unscaled one would.
    const double scale = std::ldexp(1.0, -std::ilogb(largest));
    double total = 0, gapSum = 0;
    for (size_t i = 0; i < layers.size(); ++i) {
        if (!layers[i]->isValid()) continue;
        total += std::fabs(layers[i]->value) * scale;
        // A last valid layer with invalid ones after it still counts its gap, which leaves that
        // share empty at the top.
        if (i + 1 < layers.size()) gapSum += layers[i]->gap;
    }
    // Gaps that fill the height leave none for the layers, and q would divide by 0; the negated
    // test also stops NaN.
    if (!(gapSum < 1)) return false;

    model.view = pyramidView(shape);
    model.ambient = shape.ambient;
    model.scene = std::make_unique<Scene3D>();
    // Puts the middle of the height, y = 1, at the origin, so the model turns about its centre.
    model.scene->setTranslation(0, -1, 0);
    ModelBuilder(shape, layers, canvas, model).build(scale, total, gapSum);

    // Four vertices at radius 1 lie at x = 0.707 either side; the factor brings them out to 1.
    const double sideScale = model.view.segments == 4 ? std::sqrt(2.0) : 1;
    Matrix3x3 rotation = Matrix3x3::view(shape.twist, model.view.elevation, model.view.rotation);
    // The y factor turns the model's height of 2 into the height setting: 150 with radius 100
    // gives 0.75, and 2 * 0.75 * 100 = 150.
    rotation.multiply(Matrix3x3::scale(sideScale, double(shape.height) / (2.0 * shape.radius), sideScale));
    model.scene->setRotation(rotation.m);
    model.scene->setScreenMapping(shape.radius, -double(shape.radius), shape.centerX, shape.centerY);
    model.scene->transformAll();
    chooseLight(model, *layers[size_t(model.firstValid)]);
    return true;
}

}  // namespace ulm
