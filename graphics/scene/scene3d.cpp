/*
 * Keeps a 3D model, transforms it in place and computes the brightness and the outline of its
 * faces. The add methods store each item behind its own heap pointer, so the raw pointers they
 * return, which edges and faces use to refer to one another, stay valid while the lists grow.
 * Translation, rotation and perspective are set first, then transformAll is called once; a second
 * call would transform the same points again. getOutline relies on the face links that addFace
 * writes into the edges and on normals of transformed vertices, so it comes after both.
 */
#include "graphics/scene3d.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "graphics/draw_area.h"

namespace ulm {

namespace {

// Divides by the length unless that is 0.
void normalize(double v[3]) {
    const double len = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    if (len != 0) {
        v[0] /= len;
        v[1] /= len;
        v[2] /= len;
    }
}

void multiply(const double m[9], Point3D* p) {
    const double x = p->x, y = p->y, z = p->z;
    p->x = m[0] * x + m[1] * y + m[2] * z;
    p->y = m[3] * x + m[4] * y + m[5] * z;
    p->z = m[6] * x + m[7] * y + m[8] * z;
}

}  // namespace

double* invertMatrix3x3(double m[9]) {
    // m is overwritten below, so its values are read out first. Each result is a cofactor over the
    // determinant: a diagonal of 2, 4, 5 gives det = 40 and m[0] = 20 / 40 = 0.5.
    const double m00 = m[0], m01 = m[1], m02 = m[2];
    const double m10 = m[3], m11 = m[4], m12 = m[5];
    const double m20 = m[6], m21 = m[7], m22 = m[8];
    const double det = m00 * m11 * m22 + m20 * m01 * m12 + m21 * m10 * m02 - m21 * m00 * m12 -
                       m10 * m01 * m22 - m20 * m02 * m11;
    if (det == 0) return m;
    m[0] = (m11 * m22 - m21 * m12) / det;
    m[1] = (m21 * m02 - m01 * m22) / det;
    m[2] = (m01 * m12 - m11 * m02) / det;
    m[3] = (m20 * m12 - m10 * m22) / det;
    m[4] = (m00 * m22 - m20 * m02) / det;
    m[5] = (m10 * m02 - m00 * m12) / det;
    m[6] = (m10 * m21 - m20 * m11) / det;
    m[7] = (m20 * m01 - m00 * m21) / det;
    m[8] = (m00 * m11 - m10 * m01) / det;
    return m;
}

Scene3D::Scene3D() = default;
Scene3D::~Scene3D() = default;

void Scene3D::setTranslation(double tx, double ty, double tz) {
    translation_[0] = tx;
    translation_[1] = ty;
    translation_[2] = tz;
}

void Scene3D::setRotation(const double m[9]) {
    double inverse[9];
    std::copy(m, m + 9, rotation_);
    std::copy(m, m + 9, inverse);
    invertMatrix3x3(inverse);
    // This keeps normals perpendicular to their faces when m also scales: doubling x halves a
    // normal's x. For a pure rotation the result equals m.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) normalMatrix_[3 * r + c] = inverse[3 * c + r];
}

void Scene3D::setScreenMapping(double scaleX, double scaleY, double offsetX, double offsetY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    offsetX_ = offsetX;
    offsetY_ = offsetY;
}

void Scene3D::setLightDirection(double x, double y, double z) {
    lightDirection_[0] = x;
    lightDirection_[1] = y;
    lightDirection_[2] = z;
    // shade uses dot products with this vector as cosines, which needs unit length.
    normalize(lightDirection_);
}

void Scene3D::setViewDirection(double x, double y, double z) {
    viewDirection_[0] = x;
    viewDirection_[1] = y;
    viewDirection_[2] = z;
    normalize(viewDirection_);
}

Point3D* Scene3D::addVertex(double x, double y, double z) {
    vertices_.push_back(std::make_unique<Point3D>(Point3D{x, y, z}));
    return vertices_.back().get();
}

Point3D* Scene3D::addDirection(double x, double y, double z) {
    directions_.push_back(std::make_unique<Point3D>(Point3D{x, y, z}));
    return directions_.back().get();
}

Point3D* Scene3D::addNormal(double x, double y, double z) {
    normals_.push_back(std::make_unique<Point3D>(Point3D{x, y, z}));
    return normals_.back().get();
}

Edge3D* Scene3D::addEdge(Point3D* a, Point3D* b, int color) {
    auto edge = std::make_unique<Edge3D>();
    edge->vertexA = a;
    edge->vertexB = b;
    edge->color = color;
    edgeList_.push_back(std::move(edge));
    return edgeList_.back().get();
}

Face3D* Scene3D::addFace(Edge3D* const* edges, Point3D* const* vertexNormals, int count,
                         int color) {
    auto face = std::make_unique<Face3D>();
    face->color = color;
    for (int i = 0; edges && i < count; ++i) {
        Edge3D* e = edges[i];
        // A null edge is kept in the list too, so that edges and vertexNormals stay matched by
        // index.
        face->edges.push_back(e);
        if (vertexNormals) face->vertexNormals.push_back(vertexNormals[i]);
        // The first face of an edge goes to face1 and the next to face2; a further one replaces
        // face2.
        if (!e) continue;
        (e->face1 ? e->face2 : e->face1) = face.get();
    }
    faceList_.push_back(std::move(face));
    return faceList_.back().get();
}

Face3D* Scene3D::addFace2(Edge3D* const* edges, int count, int color) {
    return addFace(edges, nullptr, count, color);
}

Face3D* Scene3D::addFace3(const std::vector<Edge3D*>& edges, int color) {
    return addFace(edges.data(), nullptr, int(edges.size()), color);
}

Point3D* Scene3D::project(Point3D* p) const {
    p->x += translation_[0];
    p->y += translation_[1];
    p->z += translation_[2];
    multiply(rotation_, p);
    const double d = perspectiveDistance_;
    if (d < 1000000) {
        // With d = 100, a point at z = 50 is enlarged by 100 / 50 = 2. At z = d, where the divisor
        // would be 0, the factor is 100. z itself is not scaled.
        const double t = p->z == d ? 100 : d / (d - p->z);
        p->x *= t;
        p->y *= t;
    }
    return p;
}

Point3D* Scene3D::rotate(Point3D* v) const {
    multiply(rotation_, v);
    return v;
}

Point3D* Scene3D::transformNormal(Point3D* n) const {
    multiply(normalMatrix_, n);
    double v[3] = {n->x, n->y, n->z};
    normalize(v);
    *n = Point3D{v[0], v[1], v[2]};
    return n;
}

void Scene3D::transformAll() {
    for (auto& v : vertices_) project(v.get());
    for (auto& d : directions_) rotate(d.get());
    for (auto& n : normals_) transformNormal(n.get());
}

void Scene3D::drawLine(DrawArea* canvas, const Point3D* p1, const Point3D* p2, int color,
                       int width) const {
    // The points must already be projected; only the screen mapping is applied here.
    if (!canvas || !p1 || !p2) return;
    canvas->line(screenX(p1->x), screenY(p1->y), screenX(p2->x), screenY(p2->y), color, width);
}

double Scene3D::shade(const double n[3], double ka, double kd, double ks, double shininess) const {
    const double* l = lightDirection_;
    const double* v = viewDirection_;
    const double r = n[0] * l[0] + n[1] * l[1] + n[2] * l[2];
    // A negative diffuse coefficient lights the side away from the light.
    if ((r < 0 && kd >= 0) || (r > 0 && kd < 0)) return ka * ambientLight_;
    const double s = (2 * r * n[0] - l[0]) * v[0] + (2 * r * n[1] - l[1]) * v[1] +
                     (2 * r * n[2] - l[2]) * v[2];
    // With n, light and view all (0, 0, 1), both light levels 0.5, ka = kd = 1 and ks = 0, this
    // gives 0.5 + 0.5 = 1.
    double result = ka * ambientLight_ + r * kd * lightIntensity_;
    // s is the cosine between the mirrored light and the view. A negative base with a fractional
    // exponent would make pow return NaN.
    if (s > 0) result += std::pow(s, shininess) * ks * lightIntensity_;
    return result;
}

// Only front faces reachable over shared edges from the first one are walked; a separate group
// elsewhere in the list adds nothing.
std::vector<Edge3D*> Scene3D::getOutline(const std::vector<Face3D*>& faces) const {
    std::set<Face3D*> front;
    Face3D* start = nullptr;
    for (Face3D* f : faces) {
        if (!f || !f->isFrontFacing()) continue;
        front.insert(f);
        if (!start) start = f;
    }
    if (!start) return {};
    // From here on front holds the faces not yet joined. A face leaves it when it is joined, so
    // the loop below ends.
    front.erase(start);

    // Grow the boundary walk by each neighbouring front face in turn: its
    // other edges replace the shared one, in the face's cyclic order.
    std::vector<Edge3D*> walk(start->edges.begin(), start->edges.end());
    for (size_t j = 0; j < walk.size();) {
        Edge3D* e = walk[j];
        Face3D* next = nullptr;
        if (e && e->face1 && e->face2) {
            if (front.count(e->face1)) next = e->face1;
            else if (front.count(e->face2)) next = e->face2;
        }
        if (!next) {
            ++j;
            continue;
        }
        front.erase(next);
        const std::vector<Edge3D*>& ring = next->edges;
        const size_t n = ring.size();
        const size_t shared = size_t(std::find(ring.begin(), ring.end(), e) - ring.begin());
        std::vector<Edge3D*> inserted;
        // For a walk a b c d and a neighbour b e f g, the walk becomes a e f g c d. Both faces are
        // front-facing and so run the same way round, which makes the ends meet.
        for (size_t k = 1; k < n; ++k) inserted.push_back(ring[(shared + k) % n]);
        // j stays where it is, so that the inserted edges are examined next and can lead to
        // further faces.
        walk.erase(walk.begin() + ptrdiff_t(j));
        walk.insert(walk.begin() + ptrdiff_t(j), inserted.begin(), inserted.end());
    }
    if (walk.size() < 3) return {};

    // Drop edges that come twice in a row (inner edges walked out and back),
    // cyclically.
    const size_t n = walk.size();
    std::vector<bool> alive(n, true);
    size_t remaining = n;
    auto previousAlive = [&](size_t i) {
        for (size_t k = 1; k <= n; ++k) {
            const size_t p = (i + n - k) % n;
            if (alive[p]) return p;
        }
        return i;
    };
    // Starting with the last edge compares it with the first, which makes the search cyclic.
    size_t prev = n - 1;
    for (size_t j = 0; j < n && remaining >= 2; ++j) {
        if (!alive[j]) continue;
        if (prev != j && walk[j] == walk[prev]) {
            alive[j] = alive[prev] = false;
            remaining -= 2;
            // Stepping back lets nested pairs cancel: in p q q p r, dropping the two q brings the
            // two p together.
            prev = previousAlive(prev);
        } else {
            prev = j;
        }
    }
    std::vector<Edge3D*> out;
    for (size_t i = 0; i < n; ++i)
        if (alive[i]) out.push_back(walk[i]);
    // Two edges or fewer enclose no area.
    if (out.size() <= 2) return {};
    return out;
}

}  // namespace ulm
