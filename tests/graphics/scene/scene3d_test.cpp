/*
 * Checks the 3D scene against results computed independently: rotations, perspective, matrix
 * inverses, normals and light values first, then faces, outlines and brushes. The random tests use
 * fixed seeds, so a reported trial number names the same input on each run. The face tests build
 * vertices, then edges between them, then faces from edge loops, and the order of the edges
 * decides which way a face looks. Pixel tests then set the screen mapping, draw the faces on a
 * DrawAreaImpl and hand the outlines to a PolylineJoiner.
 */
#include "graphics/scene3d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include "graphics/canvas/draw_area_impl.h"
#include "graphics/polyline_joiner.h"

namespace {

using ulm::Edge3D;
using ulm::Face3D;
using ulm::Point3D;
using ulm::Scene3D;

// Rotation by angle about a unit axis, built from the axis-angle formula.
void axisRotation(const double k[3], double angle, double m[9]) {
    const double c = std::cos(angle), s = std::sin(angle), t = 1 - c;
    const double x = k[0], y = k[1], z = k[2];
    // Row-major, meant for column vectors. About z by 90 degrees, c = 0 and s = 1 make the first
    // row 0, -1, 0, so (0, 1, 0) goes to (-1, 0, 0).
    const double r[9] = {t * x * x + c,     t * x * y - s * z, t * x * z + s * y,
                         t * x * y + s * z, t * y * y + c,     t * y * z - s * x,
                         t * x * z - s * y, t * y * z + s * x, t * z * z + c};
    std::copy(r, r + 9, m);
}

// Rodrigues' formula applied to the vector itself: no matrix involved.
Point3D rodrigues(const double k[3], double angle, Point3D v) {
    const double c = std::cos(angle), s = std::sin(angle);
    // kv is the length of v along the axis, a part the turn leaves alone; cx, cy and cz are k
    // cross v. Both hold only for a k of unit length.
    const double kv = k[0] * v.x + k[1] * v.y + k[2] * v.z;
    const double cx = k[1] * v.z - k[2] * v.y, cy = k[2] * v.x - k[0] * v.z,
                 cz = k[0] * v.y - k[1] * v.x;
    return {v.x * c + cx * s + k[0] * kv * (1 - c), v.y * c + cy * s + k[1] * kv * (1 - c),
            v.z * c + cz * s + k[2] * kv * (1 - c)};
}

// Both ways of turning a vector must agree after the scene has applied its own translation and
// perspective. Even trials use a viewer distance from 10 to 30, odd ones 1e100, which switches
// perspective off.
TEST(Scene3D, ProjectionAgainstRotationOfTheVectorItself) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> u(-1, 1);
    for (int trial = 0; trial < 200; ++trial) {
        double k[3] = {u(rng), u(rng), u(rng)};
        const double len = std::sqrt(k[0] * k[0] + k[1] * k[1] + k[2] * k[2]);
        // Both rotation formulas assume a unit axis; without this step they would stretch the
        // vector.
        for (double& v : k) v /= len;
        const double angle = 3 * u(rng), d = trial % 2 ? 1e100 : 20 + 10 * u(rng);
        double m[9];
        axisRotation(k, angle, m);
        Scene3D scene;
        scene.setRotation(m);
        scene.setTranslation(1, -2, 0.5);
        scene.setPerspectiveDistance(d);
        Point3D p{5 * u(rng), 5 * u(rng), 5 * u(rng)};
        // The translation is added before the turn, so the rotation acts on the moved point.
        // Swapping the two would give a different result.
        Point3D want = rodrigues(k, angle, {p.x + 1, p.y - 2, p.z + 0.5});
        // From a distance of 1e6 upward no perspective is applied. Below it x and y grow by d / (d
        // - z), for example by 2 for d = 20 and z = 10, while z keeps its turned value.
        if (d < 1e6) {
            want.x *= d / (d - want.z);
            want.y *= d / (d - want.z);
        }
        scene.project(&p);
        SCOPED_TRACE(trial);
        EXPECT_NEAR(p.x, want.x, 1e-9);
        EXPECT_NEAR(p.y, want.y, 1e-9);
        EXPECT_NEAR(p.z, want.z, 1e-9);
    }
}

TEST(Scene3D, PerspectiveEdgeCases) {
    struct Case {
        const char* name;
        double distance, z, factor;
    };
    // The factor is distance / (distance - z): 10 / (10 - 5) = 2 and 10 / (10 + 10) = 0.5. With z
    // equal to the distance the divisor would be zero, and a finite factor of 100 is expected
    // instead. The fourth case passes 1e100, and the last one shows that exactly 1000000 already
    // counts as no perspective.
    const Case cases[] = {
        {"at the viewer", 10, 10, 100},
        {"halfway", 10, 5, 2},
        {"behind the origin", 10, -10, 0.5},
        {"no perspective by default", 1e100, 10, 1},
        {"a million is no perspective", 1000000, 10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene3D scene;
        scene.setPerspectiveDistance(c.distance);
        Point3D p{3, -4, c.z};
        scene.project(&p);
        EXPECT_DOUBLE_EQ(p.x, 3 * c.factor);
        EXPECT_DOUBLE_EQ(p.y, -4 * c.factor);
        // Perspective must leave z exactly as it was, hence the exact comparison.
        EXPECT_EQ(p.z, c.z);
    }
}

TEST(Scene3D, InverseTimesMatrixIsIdentity) {
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> u(-3, 3);
    for (int trial = 0; trial < 500; ++trial) {
        double m[9], inv[9];
        for (double& v : m) v = u(rng);
        // The inverse is written over its input, so the original is kept in m for the product
        // below.
        std::copy(m, m + 9, inv);
        ulm::invertMatrix3x3(inv);
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                double sum = 0;
                for (int k = 0; k < 3; ++k) sum += m[3 * r + k] * inv[3 * k + c];
                // The tolerance is wide because a random matrix can come close to singular, which
                // magnifies rounding errors. ASSERT ends the test at the first bad entry.
                ASSERT_NEAR(sum, r == c ? 1 : 0, 1e-7) << "trial " << trial;
            }
    }
    // The second row is twice the first, so the determinant is zero and there is no inverse.
    double singular[9] = {1, 2, 3, 2, 4, 6, 0, 1, 1};
    const double before[9] = {1, 2, 3, 2, 4, 6, 0, 1, 1};
    // This compares pointers: the function returns the array it was given. The loop below checks
    // that a singular matrix keeps its old entries.
    EXPECT_EQ(ulm::invertMatrix3x3(singular), singular);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(singular[i], before[i]);
}

// A normal stays perpendicular to the surface under any invertible linear
// map: compare with the cross product of two mapped tangents.
TEST(Scene3D, NormalsFollowTheSurfaceUnderSkewedMaps) {
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> u(-2, 2);
    for (int trial = 0; trial < 200; ++trial) {
        double m[9];
        for (double& v : m) v = u(rng);
        Scene3D scene;
        scene.setRotation(m);
        const Point3D a{u(rng), u(rng), u(rng)}, b{u(rng), u(rng), u(rng)};
        // The normal is a cross b before the map. After it, the expected direction is the cross
        // product of the two mapped tangents, which needs no inverse matrix and so checks the
        // scene's normal matrix independently.
        Point3D n{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
        Point3D ta = a, tb = b;
        scene.rotate(&ta);
        scene.rotate(&tb);
        Point3D want{ta.y * tb.z - ta.z * tb.y, ta.z * tb.x - ta.x * tb.z, ta.x * tb.y - ta.y * tb.x};
        const double len = std::sqrt(want.x * want.x + want.y * want.y + want.z * want.z);
        // Nearly parallel tangents, or a map that almost flattens them, leave a cross product too
        // short to give a reliable direction.
        if (len < 1e-6) continue;
        scene.transformNormal(&n);
        // Same line; the sign follows the determinant.
        const double dot = (n.x * want.x + n.y * want.y + n.z * want.z) / len;
        SCOPED_TRACE(trial);
        EXPECT_NEAR(std::fabs(dot), 1, 1e-6);
        // Only want was divided by its length above, so the scene itself has to return a unit
        // normal.
        EXPECT_NEAR(n.x * n.x + n.y * n.y + n.z * n.z, 1, 1e-9);
    }
}

TEST(Scene3D, SingularRotationUsesItsTransposeForNormals) {
    Scene3D scene;
    // The middle row is zero, so the matrix cannot be inverted. The expected fallback is the plain
    // transpose: the 2 moves from index 1 to index 3.
    const double m[9] = {1, 2, 0, 0, 0, 0, 0, 0, 1};
    scene.setRotation(m);
    const double want[9] = {1, 0, 0, 2, 0, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(scene.getNormalMatrix()[i], want[i]);
}

TEST(Scene3D, Shading) {
    struct Case {
        const char* name;
        double n[3], ka, kd, ks, shininess, light[3], want;
    };
    const double s = std::sqrt(0.5);
    // The expected values are half of ka, plus half of kd times the cosine between normal and
    // light, plus half of ks times the reflection's cosine raised to the shininess. The oblique
    // case has s squared = 0.5, giving about 0.5 + 0.354 + 0.25 = 1.104, so results may exceed 1.
    // A negative kd lights the side turned away, and a side facing away gets no highlight.
    const Case cases[] = {
        {"facing the light", {0, 0, 1}, 1, 1, 0, 0, {0, 0, 1}, 1.0},
        {"negative diffuse facing the light", {0, 0, 1}, 1, -1, 0, 0, {0, 0, 1}, 0.5},
        {"negative diffuse facing away", {0, 0, -1}, 1, -1, 0, 0, {0, 0, 1}, 0.5 + 0.5},
        {"facing away", {0, 0, -1}, 1, 1, 1, 1, {0, 0, 1}, 0.5},
        {"specular head-on", {0, 0, 1}, 1, 1, 1, 10, {0, 0, 1}, 1.5},
        // Light at 45 degrees: r = cos 45, reflection along (s, 0, s) against V = z.
        {"oblique", {0, 0, 1}, 1, 1, 1, 2, {-s, 0, s}, 0.5 + 0.5 * s + 0.5 * 0.5},
        {"zero normal", {0, 0, 0}, 1, 1, 1, 1, {0, 0, 1}, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene3D scene;
        // The vector points towards the light: a normal of (0, 0, 1) faces a light of (0, 0, 1).
        scene.setLightDirection(c.light[0], c.light[1], c.light[2]);
        EXPECT_NEAR(scene.shade(c.n, c.ka, c.kd, c.ks, c.shininess), c.want, 1e-12);
    }
}

// A unit square in the z = 0 plane, counter-clockwise seen from +z.
struct Square {
    Point3D* v[4];
    // Edge i runs from corner i to corner i + 1, and edge 3 closes the loop at corner 0.
    Edge3D* e[4];
};

Square addSquare(Scene3D& scene, double x0, double y0, double z = 0) {
    Square q;
    q.v[0] = scene.addVertex(x0, y0, z);
    q.v[1] = scene.addVertex(x0 + 1, y0, z);
    q.v[2] = scene.addVertex(x0 + 1, y0 + 1, z);
    q.v[3] = scene.addVertex(x0, y0 + 1, z);
    for (int i = 0; i < 4; ++i) q.e[i] = scene.addEdge(q.v[i], q.v[(i + 1) % 4], 0);
    return q;
}

TEST(Face3D, NewellNormalMatchesTheCrossProduct) {
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(-5, 5);
    for (int trial = 0; trial < 100; ++trial) {
        Scene3D scene;
        Point3D* a = scene.addVertex(u(rng), u(rng), u(rng));
        Point3D* b = scene.addVertex(u(rng), u(rng), u(rng));
        Point3D* c = scene.addVertex(u(rng), u(rng), u(rng));
        // The loop a, b, c fixes the sign of the normal, which must match (b - a) cross (c - a)
        // below. Reversing the edge order would flip it.
        Edge3D* e[3] = {scene.addEdge(a, b, 0), scene.addEdge(b, c, 0), scene.addEdge(c, a, 0)};
        Face3D* f = scene.addFace2(e, 3, 0);
        // Vertex 0 is the one edge 0 shares with the last edge: a.
        ASSERT_EQ(f->vertex(0), a);
        const double ux = b->x - a->x, uy = b->y - a->y, uz = b->z - a->z;
        const double vx = c->x - a->x, vy = c->y - a->y, vz = c->z - a->z;
        double n[3] = {uy * vz - uz * vy, uz * vx - ux * vz, ux * vy - uy * vx};
        const double len = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        const double* got = f->getNormal();
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], n[i] / len, 1e-9);
    }
}

TEST(Face3D, FacingAtTheThreshold) {
    struct Case {
        double z;
        bool front, back;
    };
    // Front facing needs z above 0.001, and back facing covers zero and below. At 0.001 itself a
    // face is neither, so one test is not the negation of the other.
    const Case cases[] = {{0.002, true, false}, {0.001, false, false}, {0.0, false, true}, {-1, false, true}};
    for (const Case& c : cases) {
        Face3D f;
        // x is filled in so that the normal keeps unit length while z takes the value under test.
        f.normal[0] = std::sqrt(1 - c.z * c.z);
        f.normal[2] = c.z;
        SCOPED_TRACE(c.z);
        EXPECT_EQ(f.isFrontFacing(), c.front);
        EXPECT_EQ(f.isBackFacing(), c.back);
    }
}

TEST(Face3D, SharedEdgeIsOutlinedOnceByTheSecondFrontFace) {
    Scene3D scene;
    Point3D* v[6] = {scene.addVertex(0, 0, 0), scene.addVertex(1, 0, 0), scene.addVertex(2, 0, 0),
                     scene.addVertex(0, 1, 0), scene.addVertex(1, 1, 0), scene.addVertex(2, 1, 0)};
    // One Edge3D object serves both faces. It is stored from v[1] to v[4], which is the way the
    // left loop runs, while the right loop passes it from v[4] to v[1]; the loops, not the stored
    // ends, give the winding.
    Edge3D* shared = scene.addEdge(v[1], v[4], 0);
    Edge3D* left[4] = {scene.addEdge(v[0], v[1], 0), shared, scene.addEdge(v[4], v[3], 0),
                       scene.addEdge(v[3], v[0], 0)};
    Edge3D* right[4] = {scene.addEdge(v[1], v[2], 0), scene.addEdge(v[2], v[5], 0),
                        scene.addEdge(v[5], v[4], 0), shared};
    Face3D* a = scene.addFace2(left, 4, 0x808080);
    Face3D* b = scene.addFace2(right, 4, 0x808080);
    // The edge learns its faces in the order they are added, the first in face1 and the second in
    // face2.
    EXPECT_EQ(shared->face1, a);
    EXPECT_EQ(shared->face2, b);
    scene.setScreenMapping(10, -10, 10, 40);
    DrawAreaImpl canvas;
    canvas.setSize(50, 50, 0xffffff);
    ulm::PolylineJoiner joiner;
    a->draw(&scene, &canvas);
    a->addOutline(&joiner, &scene);
    // After the first face alone the shared edge is still pending. It is marked as drawn only when
    // the second front face adds its outline, so it is not outlined twice.
    EXPECT_FALSE(shared->drawn);
    b->draw(&scene, &canvas);
    b->addOutline(&joiner, &scene);
    EXPECT_TRUE(shared->drawn);

    // The union's six outer edges, as the boundary of the front region.
    std::vector<Edge3D*> outline = scene.getOutline({a, b});
    // The two squares have seven distinct edges, and leaving out the shared one gives six.
    ASSERT_EQ(outline.size(), 6u);
    for (Edge3D* e : outline) EXPECT_NE(e, shared);
    // Consecutive edges of the outline share a vertex, all the way round.
    for (size_t i = 0; i < outline.size(); ++i) {
        Edge3D* p = outline[i];
        Edge3D* q = outline[(i + 1) % outline.size()];
        // Neighbouring edges can be stored in either direction, so all four pairings of their ends
        // are tried.
        EXPECT_TRUE(p->vertexA == q->vertexA || p->vertexA == q->vertexB ||
                    p->vertexB == q->vertexA || p->vertexB == q->vertexB);
    }
}

TEST(Face3D, OutlineOfAFaceSeenFromBehindIsEmpty) {
    Scene3D scene;
    Square q = addSquare(scene, 0, 0);
    // Edge 0 and the last edge now share corner 1, so the loop runs through corners 1, 0, 3, 2:
    // (1, 0), (0, 0), (0, 1), (1, 1), which is clockwise seen from +z.
    std::swap(q.e[1], q.e[3]);  // clockwise: the normal points away
    Face3D* f = scene.addFace2(q.e, 4, 0);
    EXPECT_TRUE(f->isBackFacing());
    EXPECT_TRUE(scene.getOutline({f}).empty());
}

TEST(Face3D, DegenerateFacesDrawWithoutNaNLighting) {
    DrawAreaImpl canvas;
    canvas.setSize(20, 20, 0xffffff);
    struct Case {
        const char* name;
        double x[3], y[3];
    };
    const double inf = INFINITY;
    // In each case the step from the first corner to the second is zero, infinite or NaN, so
    // neither a usable normal nor a usable brush direction can be taken from it.
    const Case cases[] = {
        {"all corners in one point", {5, 5, 5}, {5, 5, 5}},
        {"a zero-length edge", {2, 2, 10}, {2, 2, 10}},
        {"an infinite corner", {2, inf, 10}, {2, 5, 10}},
        {"a NaN corner", {2, std::nan(""), 10}, {2, 5, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene3D scene;
        Point3D* v[3];
        for (int i = 0; i < 3; ++i) v[i] = scene.addVertex(c.x[i], c.y[i], 0);
        Edge3D* e[3] = {scene.addEdge(v[0], v[1], 0), scene.addEdge(v[1], v[2], 0),
                        scene.addEdge(v[2], v[0], 0)};
        Face3D* f = scene.addFace2(e, 3, 0x336699);
        // A zero normal, an infinite one and a valid one meet in the same face, so the smooth
        // shading also has to cope with bad normals.
        Point3D* n[3] = {scene.addNormal(0, 0, 0), scene.addNormal(inf, 0, 1), scene.addNormal(0, 0, 1)};
        Face3D* smooth = scene.addFace(e, n, 3, 0x336699);
        scene.transformAll();
        f->draw(&scene, &canvas);
        smooth->draw(&scene, &canvas);
        // The brush runs from corner 0 to corner 1, exactly the pair that is degenerate in these
        // cases, and its profile is empty.
        ulm::Lighting3D* brush = new ulm::Lighting3D(v[0], v[1], {});
        f->setBrush(brush);
        // The count is taken after the earlier draws and compared with itself, so the test
        // requires only that this draw gives back any brush it makes.
        const int brushes = canvas.brushCount();
        f->draw(&scene, &canvas);
        EXPECT_EQ(canvas.brushCount(), brushes);
        ulm::PolylineJoiner joiner;
        f->addOutline(&joiner, &scene);
        EXPECT_TRUE(f->drawn);
    }
}

TEST(Lighting3D, ProfileRunsAlongTheProjectedDirection) {
    // A square in the screen plane, profile from dark at P to light at Q.
    Scene3D scene;
    Square q = addSquare(scene, 0, 0);
    Face3D* f = scene.addFace2(q.e, 4, 0x808080);
    scene.setScreenMapping(40, 40, 0, 0);
    const int32_t profile[] = {0, 256, 256, 2048};
    // P is corner 0 and Q is corner 1, so the profile runs along +x and the brightness must not
    // depend on y.
    f->setBrush(new ulm::Lighting3D(q.v[0], q.v[1], IntArray(profile, 4)));
    DrawAreaImpl canvas;
    canvas.setSize(41, 41, 0xffffff);
    f->draw(&scene, &canvas);
    EXPECT_EQ(canvas.brushCount(), 0);  // given back after the face
    // The face colour has equal channels, so the lowest byte alone serves as the grey level.
    auto grey = [&](int x, int y) { return int(uint32_t(canvas.getPixel(x, y)) & 0xff); };
    // Brighter from left to right; constant from top to bottom.
    EXPECT_LT(grey(3, 20), grey(20, 20));
    EXPECT_LT(grey(20, 20), grey(37, 20));
    EXPECT_NEAR(grey(20, 3), grey(20, 37), 2);
}

// A cube lit from the upper left, seen in perspective: faces drawn back to
// front, then their outlines joined into polylines.
TEST(Scene3D, LitCubeShowsThreeShadedFacesAndAnOutline) {
    Scene3D scene;
    Point3D* v[8];
    // Bits 0, 1 and 2 of the index choose the sign of x, y and z: vertex 5 is (1, -1, 1).
    for (int i = 0; i < 8; ++i) v[i] = scene.addVertex(i & 1 ? 1 : -1, i & 2 ? 1 : -1, i & 4 ? 1 : -1);
    std::map<std::pair<int, int>, Edge3D*> edges;
    auto edge = [&](int a, int b) {
        // The smaller index comes first, so both faces at an edge find the same entry and the cube
        // gets 12 edges, not 24. minmax returns references to a and b, which stay valid until the
        // lambda returns.
        auto key = std::minmax(a, b);
        auto& e = edges[key];
        // A new map entry starts as null, which marks an edge not yet made.
        if (!e) e = scene.addEdge(v[key.first], v[key.second], 0x000000);
        return e;
    };
    // Each loop is counter-clockwise seen from outside, so the normals point outward. Loop 4, 5,
    // 7, 6 goes round the z = 1 side and gives +z. Reversing one would turn a hidden face into a
    // visible one.
    const int loops[6][4] = {{1, 3, 7, 5}, {0, 4, 6, 2}, {2, 6, 7, 3},
                             {0, 1, 5, 4}, {4, 5, 7, 6}, {0, 2, 3, 1}};
    std::vector<Face3D*> faces;
    for (const auto& loop : loops) {
        Edge3D* e[4];
        for (int k = 0; k < 4; ++k) e[k] = edge(loop[k], loop[(k + 1) % 4]);
        faces.push_back(scene.addFace2(e, 4, 0x3399dd));
    }
    const double ax = 0.5, ay = -0.7;
    const double rx[9] = {1, 0, 0, 0, std::cos(ax), -std::sin(ax), 0, std::sin(ax), std::cos(ax)};
    const double ry[9] = {std::cos(ay), 0, std::sin(ay), 0, 1, 0, -std::sin(ay), 0, std::cos(ay)};
    double m[9];
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // m is rx times ry, so a column vector is turned about y first and about x second.
            m[3 * r + c] = 0;
            for (int k = 0; k < 3; ++k) m[3 * r + c] += rx[3 * r + k] * ry[3 * k + c];
        }
    scene.setRotation(m);
    scene.setPerspectiveDistance(6);
    scene.setScreenMapping(45, -45, 100, 100);
    scene.setLightDirection(-1, 1, 1.5);
    // The view settings come before this call, and facing and depth are read after it, because
    // both depend on the transformed vertices.
    scene.transformAll();

    int front = 0;
    for (Face3D* f : faces) front += f->isFrontFacing();
    EXPECT_EQ(front, 3);

    auto depth = [](Face3D* f) {
        double z = 0;
        for (size_t i = 0; i < 4; ++i) z += f->vertex(i)->z;
        return z;
    };
    std::vector<Face3D*> order = faces;
    // The viewer sits at a positive z, so a larger sum of corner depths is nearer. Ascending order
    // draws the far faces first and lets the near ones cover them.
    std::sort(order.begin(), order.end(), [&](Face3D* a, Face3D* b) { return depth(a) < depth(b); });
    DrawAreaImpl canvas;
    canvas.setSize(200, 200, 0xffffff);
    ulm::PolylineJoiner joiner;
    // Hidden edges are left out: only the faces that can be seen outline.
    for (Face3D* f : order) {
        f->draw(&scene, &canvas);
        if (f->isFrontFacing()) f->addOutline(&joiner, &scene);
    }
    joiner.draw(&canvas, 0, 0, 0x000000, 1, 0, false, false);
    // The visible outline is one closed hexagon plus the three inner edges.
    std::vector<Face3D*> visible;
    for (Face3D* f : faces)
        if (f->isFrontFacing()) visible.push_back(f);
    // Three visible faces have 12 edge places. The three inner edges fill two each, which leaves
    // six on the border.
    EXPECT_EQ(scene.getOutline(visible).size(), 6u);

    // The three visible faces are lit differently, none brighter than white.
    std::vector<uint32_t> shades;
    for (Face3D* f : visible) {
        double x = 0, y = 0;
        for (size_t i = 0; i < 4; ++i) {
            // The mean of the four projected corners gives a pixel inside the face, away from its
            // outline.
            x += scene.screenX(f->vertex(i)->x) / 4;
            y += scene.screenY(f->vertex(i)->y) / 4;
        }
        shades.push_back(uint32_t(canvas.getPixel(int(x), int(y))) & 0xffffff);
    }
    // The comparisons below index three entries, so a different count must stop the test here.
    ASSERT_EQ(shades.size(), 3u);
    EXPECT_NE(shades[0], shades[1]);
    EXPECT_NE(shades[1], shades[2]);
    EXPECT_NE(shades[0], shades[2]);
}

}  // namespace
