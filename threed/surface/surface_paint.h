// The working state of one paint of a surface chart: the painting order of
// the cells, the identifier buffers that hide lines behind nearer parts of
// the surface, the data grid edge marks and the contour joiner. Made and
// freed within SurfaceChartImpl::paintContent.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/polyline_joiner.h"
#include "graphics/scene3d.h"
#include "threed/surface/surface_chart_impl.h"

class Axis;
class DrawArea;

namespace threed {

struct SurfacePaint {
    using Point = ulm::Point3D;

    SurfacePaint(SurfaceChartImpl& chart, ulm::Scene3D& scene, DrawArea* canvas);
    void run();

    // Cell (i, j) and its corners.
    const Point* vertex(int64_t i, int64_t j) const {
        if (i < 0 || j < 0 || i >= columns || j >= rows) return nullptr;
        return chart.vertices[size_t(i)][size_t(j)];
    }
    bool complete(int64_t i, int64_t j) const {
        return vertex(i, j) && vertex(i, j + 1) && vertex(i + 1, j) && vertex(i + 1, j + 1);
    }
    double node(int64_t i, int64_t j) const { return chart.zData[size_t(i + j * columns)]; }
    double screenX(const Point& p) const { return scene.screenX(p.x); }
    double screenY(const Point& p) const { return scene.screenY(p.y); }

    // Painting order, far to near.
    struct Cell {
        int64_t distance;
        int32_t i, j;
    };
    void findEye();
    std::vector<Cell> paintOrder() const;
    void paintFrame(const Cell& c, int32_t n);
    void paintFilled(const Cell& c, int32_t n);
    void drawTriangle(const Point* p[3], const double z[3], const double b[3]);
    void offerDataGridEdge(std::vector<bool>& marks, size_t mark, const Point* a, const Point* b, int color);
    void fillTriangleIds(const Point* p[3], int32_t* buffer, int32_t identifier);
    double vertexBrightness(int64_t i, int64_t j, bool backSide) const;

    // Lines on the surface (surface_lines.cpp).
    bool needsLines() const;
    bool hasMarkOnSurface(Axis* axis) const;
    void drawContours();
    void drawZMarks();
    void drawAxisLines();
    void traceContour(double level, double top);
    void traceLevelInTriangle(const Point* p[3], const double d[3], int32_t* ids, int32_t identifier,
                              int64_t cellI, int64_t cellJ, double xOffset);
    // A segment between two scene points, hidden where a nearer triangle
    // covers it: joined into the joiner, or drawn at once when there is none.
    void drawVisibleSegment(const Point& a, const Point& b, const int32_t* ids, int32_t identifier, int64_t cellI,
                            int64_t cellJ, double xOffset, ulm::PolylineJoiner* joiner, int color, int width);
    void drawLineAcrossSurface(int flag, double p, const std::vector<double>& list, bool reversed, int color,
                               int backColor, int width);
    void drawAxisGridOnSurface(int flag, Axis* axis, const std::vector<double>& list, bool reversed, int major,
                               int minor);
    void drawAxisMarksOnSurface(int flag, Axis* axis, const std::vector<double>& list, bool reversed);
    // Whether the scene triangle faces the viewer; its identifier buffer.
    bool frontFacing(const Point* a, const Point* b, const Point* c) const;
    int32_t* idsFor(bool front) { return front ? frontIds.get() : backIds.get(); }
    static int32_t partner(int32_t id) { return (id & 1) ? id + 1 : id - 1; }

    SurfaceChartImpl& chart;
    ulm::Scene3D& scene;
    DrawArea* canvas;
    int64_t columns = 0, rows = 0;
    int32_t width = 0, height = 0;
    double eyeX = 0, eyeY = 0;
    int shadingMode = 0;

    std::unique_ptr<int32_t[]> frontIds, backIds;  // width x height, or none
    std::vector<int32_t> cellIds;                 // A's identifier per cell, -1 until painted
    std::vector<Cell> order;                      // the complete cells, far to near
    std::vector<bool> xEdgeMarks, yEdgeMarks;
    int xGridColor = 0, yGridColor = 0;  // resolved data grid colours
    ulm::PolylineJoiner joiner;
};

}  // namespace threed
