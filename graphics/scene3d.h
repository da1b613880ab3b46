// A small retained 3D model shared by the 3D charts, the pyramid chart and
// the axes drawn in 3D: vertices, directions, normals, edges and faces, the
// transformation to the screen (translation, rotation, perspective, screen
// mapping), Phong lighting and the drawing of faces and their outlines. The
// owners choose the drawing order of faces.
//
// After transformAll the viewer looks from (0, 0, d) towards -z; a face is
// front-facing when its normal's z exceeds 0.001.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/arrays/arrays.h"

class DrawArea;

namespace ulm {

class PolylineJoiner;
class Scene3D;
struct Face3D;

struct Point3D {
    double x = 0, y = 0, z = 0;
};

struct Edge3D {
    Point3D* vertexA = nullptr;
    Point3D* vertexB = nullptr;
    Face3D* face1 = nullptr;
    Face3D* face2 = nullptr;
    int32_t color = 0;  // Transparent: no outline
    bool drawn = false;  // added to an outline
    int32_t ownerFlags = 0;
};

// A colour for a whole face, made per face and given back after drawing it.
class ColorBrush3D {
public:
    virtual ~ColorBrush3D() = default;
    virtual int getColor(Scene3D* scene, DrawArea* canvas, Face3D* face) = 0;
    virtual void release(DrawArea* canvas, int color) = 0;
};

// A brightness profile along the screen direction of P -> Q as it runs
// across the face (positions 0 .. 256, brightness in 1/1024).
class Lighting3D : public ColorBrush3D {
public:
    Lighting3D(Point3D* p, Point3D* q, IntArray profile);
    int getColor(Scene3D* scene, DrawArea* canvas, Face3D* face) override;
    void release(DrawArea* canvas, int color) override;

private:
    Point3D* p_;
    Point3D* q_;
    std::vector<int32_t> profile_;
    bool madeBrush_ = false;  // the last getColor registered a brush
};

struct Face3D {
    std::vector<Edge3D*> edges;          // in order, consecutive ones share a vertex
    std::vector<Point3D*> vertexNormals;  // empty or one per edge
    int32_t smoothGroup = -1;
    int32_t color = 0;
    double ambient = 1, diffuse = 1, specular = 0, shininess = 0;
    std::unique_ptr<ColorBrush3D> brush;
    int32_t ownerFlags = 0;
    double normal[3] = {0, 0, 0};  // cached, transformed
    bool drawn = false;

    // Each value that is not negative replaces the coefficient.
    void setLighting(double ambient, double diffuse, double specular, double shininess);
    void setBrush(ColorBrush3D* brush);
    // The unit normal of the transformed vertices (Newell's method), cached
    // once it is not zero.
    const double* getNormal();
    bool isFrontFacing() { return getNormal()[2] > 0.001; }
    bool isBackFacing() { return getNormal()[2] < 0.001; }
    // Vertex i: the one edge i shares with edge i - 1; null when none.
    Point3D* vertex(size_t i) const;
    void draw(Scene3D* scene, DrawArea* canvas);
    void addOutline(PolylineJoiner* joiner, Scene3D* scene);
};

class Scene3D {
public:
    Scene3D();
    ~Scene3D();
    Scene3D(const Scene3D&) = delete;
    Scene3D& operator=(const Scene3D&) = delete;

    void setTranslation(double tx, double ty, double tz);
    // The normals follow the transpose of the inverse.
    void setRotation(const double m[9]);
    const double* getRotation() const { return rotation_; }
    const double* getNormalMatrix() const { return normalMatrix_; }
    void setPerspectiveDistance(double d) { perspectiveDistance_ = d; }
    double getPerspectiveDistance() const { return perspectiveDistance_; }
    void setScreenMapping(double scaleX, double scaleY, double offsetX, double offsetY);
    // Normalised; a zero vector is kept as given.
    void setLightDirection(double x, double y, double z);
    void setViewDirection(double x, double y, double z);
    void setAmbientLight(double a) { ambientLight_ = a; }
    void setLightIntensity(double i) { lightIntensity_ = i; }

    Point3D* addVertex(double x, double y, double z);
    Point3D* addDirection(double x, double y, double z);
    Point3D* addNormal(double x, double y, double z);
    Edge3D* addEdge(Point3D* a, Point3D* b, int color);
    Face3D* addFace(Edge3D* const* edges, Point3D* const* vertexNormals, int count, int color);
    Face3D* addFace2(Edge3D* const* edges, int count, int color);
    Face3D* addFace3(const std::vector<Edge3D*>& edges, int color);

    // Translation, rotation, then perspective while the distance is below
    // 1,000,000; in place.
    Point3D* project(Point3D* p) const;
    Point3D* rotate(Point3D* v) const;
    Point3D* transformNormal(Point3D* n) const;
    void transformAll();

    double screenX(double x) const { return x * scaleX_ + offsetX_; }
    double screenY(double y) const { return y * scaleY_ + offsetY_; }
    void drawLine(DrawArea* canvas, const Point3D* p1, const Point3D* p2, int color, int width) const;

    // Brightness factor of Phong lighting (1 leaves a colour as it is).
    double shade(const double n[3], double ka, double kd, double ks, double shininess) const;
    // The boundary of the connected front-facing region of the faces.
    std::vector<Edge3D*> getOutline(const std::vector<Face3D*>& faces) const;

    const std::vector<std::unique_ptr<Face3D>>& faces() const { return faceList_; }
    const std::vector<std::unique_ptr<Edge3D>>& edges() const { return edgeList_; }

private:
    std::vector<std::unique_ptr<Point3D>> vertices_;
    std::vector<std::unique_ptr<Point3D>> directions_;
    std::vector<std::unique_ptr<Point3D>> normals_;
    std::vector<std::unique_ptr<Edge3D>> edgeList_;
    std::vector<std::unique_ptr<Face3D>> faceList_;
    double ambientLight_ = 0.5;
    double lightIntensity_ = 0.5;
    double lightDirection_[3] = {0, 0, 1};
    double viewDirection_[3] = {0, 0, 1};
    double translation_[3] = {0, 0, 0};
    double rotation_[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double normalMatrix_[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double perspectiveDistance_ = 1e100;
    double scaleX_ = 1, scaleY_ = 1, offsetX_ = 0, offsetY_ = 0;
};

// Inverts a row-major 3x3 matrix in place (unchanged when singular) and
// returns it.
double* invertMatrix3x3(double m[9]);

}  // namespace ulm
