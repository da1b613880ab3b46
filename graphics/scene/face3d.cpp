// Faces of the 3D scene: normals, lighting, drawing, outlines, and the face
// brush that runs a brightness profile across a face.
#include <algorithm>
#include <cmath>

#include "graphics/draw_area.h"
#include "graphics/polyline_joiner.h"
#include "graphics/scene3d.h"

namespace ulm {

namespace {

constexpr double kCoordinateLimit = 1073741823.0;

// Clamps before the cast, since converting a double outside int's range is undefined. The fraction
// is cut toward zero: -2.9 becomes -2.
int toCanvasInt(double v) {
    if (!(v > -kCoordinateLimit)) return -int(kCoordinateLimit);  // NaN too
    if (v > kCoordinateLimit) return int(kCoordinateLimit);
    return int(v);
}

bool finite3(const double v[3]) {
    return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

}  // namespace

// A negative or NaN argument fails its comparison and keeps the current value, so a caller can
// change a single term.
void Face3D::setLighting(double a, double d, double s, double n) {
    if (a >= 0) ambient = a;
    if (d >= 0) diffuse = d;
    if (s >= 0) specular = s;
    if (n >= 0) shininess = n;
}

void Face3D::setBrush(ColorBrush3D* b) { brush.reset(b); }

// Corner i is the end that edge i shares with the edge before it, so edges must be in ring order
// but may point either way. With edges AB, BC, CA, corner 0 is A and corner 1 is B.
Point3D* Face3D::vertex(size_t i) const {
    const size_t n = edges.size();
    if (n == 0) return nullptr;
    const Edge3D* e = edges[i % n];
    const Edge3D* before = edges[(i + n - 1) % n];
    if (!e || !before) return nullptr;
    if (e->vertexA == before->vertexA || e->vertexA == before->vertexB) return e->vertexA;
    return e->vertexB;
}

const double* Face3D::getNormal() {
    // All zeros means not computed yet. A normal once found is kept even if vertices move; a
    // degenerate face stays at zero and is summed again on each call.
    if (normal[0] != 0 || normal[1] != 0 || normal[2] != 0) return normal;
    double nx = 0, ny = 0, nz = 0;
    const size_t n = edges.size();
    for (size_t i = 0; i < n; ++i) {
        const Point3D* v = vertex(i);
        const Point3D* w = vertex((i + 1) % n);
        if (!v || !w) continue;
        // Newell's method: summing over neighbouring corners also copes with concave or slightly
        // bent faces. For (0,0,0), (1,0,0), (1,1,0) the sum is nz = 1; the reverse order gives -1.
        nx += (v->z + w->z) * (v->y - w->y);
        ny += (v->z - w->z) * (v->x + w->x);
        nz += (v->y + w->y) * (v->x - w->x);
    }
    const double len = std::sqrt(nx * nx + ny * ny + nz * nz);
    if (len != 0) {
        nx /= len;
        ny /= len;
        nz /= len;
    }
    normal[0] = nx;
    normal[1] = ny;
    normal[2] = nz;
    return normal;
}

void Face3D::draw(Scene3D* scene, DrawArea* canvas) {
    // Set before any return: a neighbour's addOutline() leaves shared edges to faces not yet
    // drawn, and would wait in vain for a skipped face that stayed unmarked.
    drawn = true;
    if (!scene || !canvas) return;
    const size_t n = edges.size();
    std::vector<double> xs(n), ys(n);
    for (size_t i = 0; i < n; ++i) {
        const Point3D* v = vertex(i);
        if (!v) return;  // edges that share no vertex make no face
        xs[i] = scene->screenX(v->x);
        ys[i] = scene->screenY(v->y);
    }

    // Lit per corner, with a missing normal taken as zero; this path does not use the brush. A
    // quad becomes triangles 0-1-2 and 0-2-3.
    if (n >= 3 && vertexNormals.size() == n) {
        std::vector<double> b(n);
        bool lit = true;
        for (size_t i = 0; i < n && lit; ++i) {
            const Point3D* vn = vertexNormals[i];
            const double v[3] = {vn ? vn->x : 0, vn ? vn->y : 0, vn ? vn->z : 0};
            b[i] = scene->shade(v, ambient, diffuse, specular, shininess);
            lit = std::isfinite(b[i]);
        }
        // A broken vertex normal falls back to the flat colour below.
        if (lit) {
            for (size_t i = 2; i < n; ++i)
                canvas->shadedTriangle(xs[0], ys[0], b[0], xs[i - 1], ys[i - 1], b[i - 1], xs[i],
                                       ys[i], b[i], color);
            return;
        }
    }

    int c;
    if (brush) {
        c = brush->getColor(scene, canvas, this);
    } else {
        const double* nv = getNormal();
        // A face without a usable normal (non-finite corners) is skipped; a
        // zero normal lights to the ambient term.
        if (!finite3(nv)) return;
        const double b = scene->shade(nv, ambient, diffuse, specular, shininess);
        if (!std::isfinite(b)) return;
        c = canvas->adjustBrightness(color, b);
    }
    canvas->fanPolygon(DoubleArray(xs.data(), int32_t(n)), DoubleArray(ys.data(), int32_t(n)), c);
    // Only after the fill, which still paints with the word the brush made.
    if (brush) brush->release(canvas, c);
}

void Face3D::addOutline(PolylineJoiner* joiner, Scene3D* scene) {
    if (!joiner || !scene) return;
    const bool front = isFrontFacing();
    const bool back = isBackFacing();
    const bool smooth = !vertexNormals.empty() && vertexNormals.size() == edges.size() &&
                        smoothGroup > 0;
    const size_t n = edges.size();
    for (size_t i = 0; i < n; ++i) {
        Edge3D* e = edges[i];
        if (!e || e->drawn || uint32_t(e->color) == 0xff000000u) continue;
        Face3D* other = e->face1 == this ? e->face2 : e->face1;
        // Leave a shared edge to the other face when it is still to come and
        // sees the edge at least as well.
        if (other && !other->drawn && (back || other->isFrontFacing())) continue;
        // Edges within a smooth group show only where one face is front-facing and the other is
        // not, which leaves the silhouette.
        if (smooth && other && other->smoothGroup == smoothGroup &&
            other->isFrontFacing() == front)
            continue;
        const Edge3D* next = edges[(i + 1) % n];
        // The end that the next edge also touches goes last, so segments run head to tail: AB, BC
        // gives A to B, then B to C.
        Point3D* shared = e->vertexB;
        if (next && (e->vertexA == next->vertexA || e->vertexA == next->vertexB))
            shared = e->vertexA;
        Point3D* loose = shared == e->vertexA ? e->vertexB : e->vertexA;
        if (!shared || !loose) continue;
        joiner->addSegment(scene->screenX(loose->x), scene->screenY(loose->y),
                           scene->screenX(shared->x), scene->screenY(shared->y));
        e->drawn = true;
    }
}

// P and Q are kept as pointers and must outlive this brush; the profile is copied.
Lighting3D::Lighting3D(Point3D* p, Point3D* q, IntArray profile) : p_(p), q_(q) {
    if (profile.len > 0) profile_.assign(profile.data, profile.data + profile.len);
}

int Lighting3D::getColor(Scene3D* scene, DrawArea* canvas, Face3D* face) {
    madeBrush_ = false;
    if (!scene || !canvas || !face || !p_ || !q_) return face ? face->color : 0;
    const double dx = q_->x - p_->x, dy = q_->y - p_->y, dz = q_->z - p_->z;
    const double* nv = face->getNormal();
    // (v, u) is the on-screen direction of the line in the face at right angles to PQ, where
    // brightness is constant. The end point (ex, ey) is PQ projected onto its perpendicular (u,
    // -v). For normal (0,0,1) and PQ = (2,0,0), u = -2, v = 0, g = -4 and e = -0.25, so the end
    // point is Q itself.
    const double u = dz * nv[0] - nv[2] * dx;
    const double v = nv[2] * dy - dz * nv[1];
    const double f = u * dy + v * dx;
    const double g = u * dx - v * dy;
    // A zero divisor is let through on purpose of the finite check below, which catches the
    // resulting NaN.
    const double e = g / ((u * u + v * v) * (dx * dx + dy * dy));
    const double ex = p_->x + e * (f * dy + g * dx);
    const double ey = p_->y + e * (g * dy - f * dx);
    // The direction along which the colour stays constant lies in the view
    // (or P and Q coincide on the screen): the profile has no extent, so the
    // face takes its plain colour.
    if (!std::isfinite(ex) || !std::isfinite(ey)) return face->color;
    const IntArray profile(profile_.data(), int32_t(profile_.size()));
    const int c = canvas->linearLightingColor(
        profile, IntArray(), face->color, toCanvasInt(scene->screenX(p_->x)),
        toCanvasInt(scene->screenY(p_->y)), toCanvasInt(scene->screenX(ex)),
        toCanvasInt(scene->screenY(ey)));
    madeBrush_ = true;
    return c;
}

// Call it after each getColor() and before the next, as the flag covers only the latest word. When
// getColor() returned the face's plain colour, nothing is released.
void Lighting3D::release(DrawArea* canvas, int color) {
    if (canvas && madeBrush_) canvas->releaseBrush(color);
    madeBrush_ = false;
}

}  // namespace ulm
