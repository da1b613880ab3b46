// SurfaceChartImpl: the paint of the surface. The cells go from the
// farthest to the nearest (a painter's algorithm over one sort), each as
// two lit triangles or as a wire frame, with the data grid lines offered
// after each triangle; then the lines that lie on the surface
// (surface_lines.cpp).
#include "threed/surface/surface_paint.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "graphics/draw_area.h"

namespace threed {

namespace {

constexpr uint32_t kTransparent = 0xff000000u;
using Point = ulm::Point3D;

Point minus(const Point& a, const Point& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

Point cross(const Point& u, const Point& v) {
    return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x};
}

// Unit length, or as it is when it has none.
Point normalised(Point n) {
    // A triangle collapsed to a line has a zero normal; dividing by its length would turn the
    // normal into NaN.
    const double len = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
    if (len > 0 && std::isfinite(len)) n = {n.x / len, n.y / len, n.z / len};
    return n;
}

Point triangleNormal(const Point& a, const Point& b, const Point& c) {
    // The corner order sets the sign: reversing it would swap the front and back of the surface.
    return normalised(cross(minus(b, a), minus(c, b)));
}

// Newell's method over a quadrilateral, which need not be planar.
Point cellNormal(const Point* const q[4]) {
    Point n;
    // The sum is twice the area vector, with the same orientation as triangleNormal: the square
    // (0,0), (1,0), (1,1), (0,1) gives z = 2 before it is normalised.
    for (int k = 0; k < 4; ++k) {
        const Point& a = *q[k];
        const Point& b = *q[(k + 1) % 4];
        n.x += (a.y - b.y) * (a.z + b.z);
        n.y += (a.z - b.z) * (a.x + b.x);
        n.z += (a.x - b.x) * (a.y + b.y);
    }
    return normalised(n);
}

double squared(double v) { return v * v; }

}  // namespace

SurfacePaint::SurfacePaint(SurfaceChartImpl& chart, ulm::Scene3D& scene, DrawArea* canvas)
    : chart(chart), scene(scene), canvas(canvas) {
    columns = int64_t(chart.vertices.size());
    // The first column speaks for all: the layout gives every column the same number of rows, with
    // null where a node has no value.
    rows = columns ? int64_t(chart.vertices[0].size()) : 0;
    width = canvas->getWidth();
    height = canvas->getHeight();
    shadingMode = chart.shadingMode;
}

// Leaves in eyeX and eyeY the eye's place over the box's floor, which paintOrder and paintFilled
// use for their distances.
void SurfacePaint::findEye() {
    const double* r = scene.getRotation();
    double d = scene.getPerspectiveDistance();
    // No perspective: an eye far out along the view axis.
    if (d == 0 || d >= 1000000) d = double(chart.yDepth) * 100;
    // The eye moved along the box's vertical onto the level of its centre,
    // then turned back into box coordinates.
    const Point u{r[1], r[4], r[7]};
    // This is (0, 0, d) less its part along u. With an upright box, u = (0, 1, 0), the eye stays
    // at (0, 0, d); looking straight down, u = (0, 0, 1), it lands on the centre.
    const Point e{-d * u.z * u.x, -d * u.z * u.y, d - d * u.z * u.z};
    double inverse[9];
    // The inversion works in place, so it gets a copy and the scene's rotation stays as it is.
    std::copy(r, r + 9, inverse);
    ulm::invertMatrix3x3(inverse);
    const double bx = inverse[0] * e.x + inverse[1] * e.y + inverse[2] * e.z;
    const double bz = inverse[6] * e.x + inverse[7] * e.y + inverse[8] * e.z;
    // The rotation is about the box's centre, hence the half width. An eye outside the box is
    // moved to its border: for a width of 300 and bx = 900, 1050 becomes 300.
    eyeX = std::clamp(chart.xWidth / 2.0 + bx, 0.0, double(std::max(chart.xWidth, 0)));
    eyeY = std::clamp(chart.yDepth / 2.0 + bz, 0.0, double(std::max(chart.yDepth, 0)));
    // NaN passes through the clamp, as every comparison with it is false.
    if (std::isnan(eyeX)) eyeX = 0;
    if (std::isnan(eyeY)) eyeY = 0;
}

// Orders the cells by their distance from the eye in the floor plane alone; heights play no part,
// since the cells stand side by side on the grid.
std::vector<SurfacePaint::Cell> SurfacePaint::paintOrder() const {
    // Each cell is measured at the corner on the eye's side of the nearest
    // grid line.
    auto side = [](const std::vector<double>& coords, double eye) -> int64_t {
        size_t nearest = 0;
        for (size_t k = 1; k < coords.size(); ++k)
            if (std::fabs(coords[k] - eye) <= std::fabs(coords[nearest] - eye)) nearest = k;
        const bool ascending = coords.front() <= coords.back();
        // With coordinates {0, 10, 20} and the eye at 12, the nearest line is 10 and the result 0:
        // cells are measured at their lower corner, so 10-20, which holds the eye, has distance 2
        // and 0-10 has 12. With the eye at 8 the result is 1 and the roles swap. Descending
        // coordinates mirror the test.
        return ascending ? (eye < coords[nearest] ? 1 : 0) : (eye >= coords[nearest] ? 1 : 0);
    };
    const int64_t sx = side(chart.xCoords, eyeX), sy = side(chart.yCoords, eyeY);
    std::vector<Cell> cells;
    cells.reserve(size_t((columns - 1) * (rows - 1)));
    for (int64_t i = 0; i + 1 < columns; ++i)
        for (int64_t j = 0; j + 1 < rows; ++j) {
            // An incomplete cell never enters the order, so it is neither painted nor given
            // identifiers.
            if (!complete(i, j)) continue;
            // The square grows with the distance, so the order needs no root.
            const double dist2 = squared(eyeX - chart.xCoords[size_t(i + sx)]) +
                                 squared(eyeY - chart.yCoords[size_t(j + sy)]);
            // Saturated: a key never overflows.
            const double key = std::floor(dist2 + 0.5);
            // A NaN distance becomes 0, which sorts the cell among the last; left alone, it could
            // not be converted to an integer.
            cells.push_back({std::isnan(key) ? 0 : int64_t(std::min(key, 4.6e18)), int32_t(i), int32_t(j)});
        }
    // Far to near; on a tie the higher column, then the higher row first.
    std::sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) {
        if (a.distance != b.distance) return a.distance > b.distance;
        if (a.i != b.i) return a.i > b.i;
        return a.j > b.j;
    });
    return cells;
}

// Orders the cells, prepares the identifier buffers and edge marks, paints the cells and finally
// adds the lines. The lines need the buffers complete, because any later cell may hide part of
// them.
void SurfacePaint::run() {
    // The loops below index neighbouring nodes and both coordinate lists without further checks.
    if (columns < 2 || rows < 2 || int64_t(chart.xCoords.size()) < columns || int64_t(chart.yCoords.size()) < rows)
        return;
    // Must come first: the order is measured from eyeX and eyeY.
    findEye();
    order = paintOrder();

    if (needsLines()) {
        const size_t pixels = size_t(std::max(width, 0)) * size_t(std::max(height, 0));
        try {
            // The trailing parentheses zero the buffer, and 0 is the identifier that stands for no
            // triangle.
            frontIds.reset(new int32_t[pixels]());
            backIds.reset(new int32_t[pixels]());
            cellIds.assign(size_t((columns - 1) * (rows - 1)), -1);
        } catch (const std::bad_alloc&) {
            // No memory for hiding lines: the surface is drawn without them.
            frontIds.reset();
            // cellIds may be the allocation that failed, so both buffers are released; frontIds
            // alone tells the later code whether identifiers are kept.
            backIds.reset();
        }
    }

    // The outline edges of the data grid are pre-marked, so that they are
    // drawn with the first cell that offers them.
    xGridColor = canvas->getARGBColor(int(chart.xDataGridColor));
    // Lines of constant x are made of edges running along y, so the x colour goes with yEdgeMarks
    // and the y colour with xEdgeMarks.
    yGridColor = canvas->getARGBColor(int(chart.yDataGridColor));
    const bool frames = shadingMode == 3 || shadingMode == 4;
    if (!frames && uint32_t(yGridColor) != kTransparent) {
        // Entry i + j * (columns - 1) is the edge from node (i, j) to (i + 1, j). With 4 columns
        // and 3 rows there are 9 entries, and the edge starting at (2, 1) is 2 + 1 * 3 = 5.
        xEdgeMarks.assign(size_t((columns - 1) * rows), false);
        // Scans from both ends, so that missing nodes at the border move the outline inwards to
        // the first edge that exists.
        for (int64_t i = 0; i + 1 < columns; ++i) {
            for (int64_t j = 0; j + 1 < rows; ++j)
                if (vertex(i, j) && vertex(i + 1, j)) {
                    xEdgeMarks[size_t(i + j * (columns - 1))] = true;
                    break;
                }
            for (int64_t j = rows - 1; j >= 1; --j)
                if (vertex(i, j) && vertex(i + 1, j)) {
                    xEdgeMarks[size_t(i + j * (columns - 1))] = true;
                    break;
                }
        }
    }
    if (!frames && uint32_t(xGridColor) != kTransparent) {
        // These edges run from (i, j) to (i, j + 1), so there is one for each column and the
        // stride is columns, not columns - 1.
        yEdgeMarks.assign(size_t(columns * (rows - 1)), false);
        for (int64_t j = 0; j + 1 < rows; ++j) {
            for (int64_t i = 0; i + 1 < columns; ++i)
                if (vertex(i, j) && vertex(i, j + 1)) {
                    yEdgeMarks[size_t(i + j * columns)] = true;
                    break;
                }
            for (int64_t i = columns - 1; i >= 1; --i)
                if (vertex(i, j) && vertex(i, j + 1)) {
                    yEdgeMarks[size_t(i + j * columns)] = true;
                    break;
                }
        }
    }

    int32_t n = 0;
    // n is the cell's index in order. drawVisibleSegment recovers the cell from an identifier by
    // that index, so n must advance for each cell and order must stay unchanged until the lines
    // are done.
    for (const Cell& c : order) {
        if (frames) paintFrame(c, n);
        else paintFilled(c, n);
        ++n;
    }
    canvas->flattenAntiAlias();

    // No buffers means that no line was asked for or that memory ran out.
    if (!frontIds) return;
    drawContours();
    drawZMarks();
    drawAxisLines();
}

// Draws the cell's edges without filling it, so cells behind show through.
void SurfacePaint::paintFrame(const Cell& c, int32_t n) {
    const int64_t i = c.i, j = c.j;
    // Frames record no pixels: lines on the surface are never hidden here.
    if (frontIds) cellIds[size_t(i + j * (columns - 1))] = 2 * n + 1;
    const Point *p00 = vertex(i, j), *p01 = vertex(i, j + 1), *p10 = vertex(i + 1, j), *p11 = vertex(i + 1, j + 1);
    const double z00 = node(i, j), z01 = node(i, j + 1), z10 = node(i + 1, j), z11 = node(i + 1, j + 1);
    // Frames are lit from the front whichever way they face.
    auto shade = [&](const Point& n) {
        const double v[3] = {n.x, n.y, n.z};
        return scene.shade(v, 2 * chart.frontAmbient, 2 * chart.frontDiffuse, 2 * chart.frontSpecular,
                           chart.frontShininess);
    };
    const Point* quad[4] = {p00, p01, p11, p10};
    // Mode 3 shows the two triangles and lights each by its own normal; otherwise the cell is one
    // quadrilateral with one averaged normal.
    double b = shade(shadingMode == 3 ? triangleNormal(*p00, *p01, *p11) : cellNormal(quad));
    // b is captured by reference, so an edge takes whatever brightness b holds when the edge is
    // drawn.
    auto edge = [&](const Point* a, double za, const Point* e, double ze) {
        const double x0 = screenX(*a), y0 = screenY(*a), x1 = screenX(*e), y1 = screenY(*e);
        if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1)) return;
        canvas->line(x0, y0, x1, y1, chart.lineColor(x0, y0, za, x1, y1, ze, b), chart.wireWidth);
    };
    edge(p00, z00, p01, z01);
    if (shadingMode == 3) {
        edge(p00, z00, p11, z11);
        // From here on the edges take the second triangle's light; the first side and the diagonal
        // were drawn with that of the first.
        b = shade(triangleNormal(*p00, *p11, *p10));
    }
    // Each cell draws its two sides at p00 and leaves the opposite ones to its neighbours, so that
    // a shared side is not drawn twice.
    edge(p00, z00, p10, z10);
    // The far edges only where no next cell draws them as its near ones.
    if (j + 2 >= rows || !vertex(i, j + 2) || !vertex(i + 1, j + 2)) edge(p01, z01, p11, z11);
    if (i + 2 >= columns || !vertex(i + 2, j) || !vertex(i + 2, j + 1)) edge(p10, z10, p11, z11);
}

// The normal at a node comes from the differences between its neighbours on either side, so cells
// that meet at the node agree on its brightness and the shading runs smoothly across them.
double SurfacePaint::vertexBrightness(int64_t i, int64_t j, bool backSide) const {
    const Point* self = vertex(i, j);
    auto at = [&](int64_t a, int64_t b) {
        const Point* p = vertex(a, b);
        // At a border or a hole the node stands in for the missing neighbour, which leaves a
        // one-sided difference.
        return p ? p : self;
    };
    // The order of the operands gives the normal the same orientation as triangleNormal for the
    // triangles of paintFilled.
    const Point n = normalised(cross(minus(*at(i - 1, j), *at(i + 1, j)), minus(*at(i, j + 1), *at(i, j - 1))));
    const double v[3] = {n.x, n.y, n.z};
    return chart.surfaceBrightness(v, backSide);
}

void SurfacePaint::paintFilled(const Cell& c, int32_t n) {
    const int64_t i = c.i, j = c.j;
    const Point *p00 = vertex(i, j), *p01 = vertex(i, j + 1), *p10 = vertex(i + 1, j), *p11 = vertex(i + 1, j + 1);
    const double z00 = node(i, j), z01 = node(i, j + 1), z10 = node(i + 1, j), z11 = node(i + 1, j + 1);
    // The cell is split along the diagonal p00-p11. Contours and axis lines assume the same split
    // and corner order, so all of them must change together.
    const Point nA = triangleNormal(*p00, *p01, *p11), nB = triangleNormal(*p00, *p11, *p10);
    // A strongly tilted cell can show the front of one triangle and the back of the other, so each
    // facing is kept separately.
    const bool backA = nA.z < 0, backB = nB.z < 0;
    auto brightness = [&](const Point& normal, bool back) {
        const double v[3] = {normal.x, normal.y, normal.z};
        return chart.surfaceBrightness(v, back);
    };

    double bA[3], bB[3];  // A at p00, p01, p11; B at p00, p11, p10
    // Where the cell folds over, one shade cannot serve a front and a back, so mode 2 falls back
    // to one shade per triangle.
    if (shadingMode == 1 || (shadingMode == 2 && backA != backB)) {
        std::fill(bA, bA + 3, brightness(nA, backA));
        std::fill(bB, bB + 3, brightness(nB, backB));
    } else if (shadingMode == 2) {
        const Point* quad[4] = {p00, p01, p11, p10};
        // Both triangles face the same way here, so backA holds for the whole cell.
        const double b = brightness(cellNormal(quad), backA);
        std::fill(bA, bA + 3, b);
        std::fill(bB, bB + 3, b);
    } else {
        bA[0] = vertexBrightness(i, j, backA);
        bA[1] = vertexBrightness(i, j + 1, backA);
        bA[2] = vertexBrightness(i + 1, j + 1, backA);
        bB[2] = vertexBrightness(i + 1, j, backB);
        if (backA == backB) {
            // Corners p00 and p11 lie on the diagonal and belong to both triangles; with equal
            // facing their brightness need not be computed again.
            bB[0] = bA[0];
            bB[1] = bA[2];
        } else {
            // Across a fold the shared corners are lit a second time, for the other side of the
            // surface.
            bB[0] = vertexBrightness(i, j, backB);
            bB[1] = vertexBrightness(i + 1, j + 1, backB);
        }
    }

    const Point* triA[3] = {p00, p01, p11};
    const Point* triB[3] = {p00, p11, p10};
    const double zA[3] = {z00, z01, z11}, zB[3] = {z00, z11, z10};
    const int64_t X = columns;
    auto paintA = [&] {
        // The edges come after the fill, which would otherwise cover them. The diagonal is not
        // offered, as it is no line of the data grid.
        drawTriangle(triA, zA, bA);
        offerDataGridEdge(yEdgeMarks, size_t(i + j * X), p00, p01, xGridColor);
        offerDataGridEdge(xEdgeMarks, size_t(i + (j + 1) * (X - 1)), p01, p11, yGridColor);
    };
    auto paintB = [&] {
        drawTriangle(triB, zB, bB);
        offerDataGridEdge(yEdgeMarks, size_t(i + 1 + j * X), p11, p10, xGridColor);
        offerDataGridEdge(xEdgeMarks, size_t(i + j * (X - 1)), p10, p00, yGridColor);
    };
    // Compares the corners the triangles do not share, p01 for A and p10 for B. With the eye at
    // (0, 15) and a cell from 10 to 20 both ways, toA is 100 + 25 = 125 and toB 400 + 25 = 425, so
    // B is farther and goes first.
    const double toA = squared(eyeX - chart.xCoords[size_t(i)]) + squared(eyeY - chart.yCoords[size_t(j + 1)]);
    const double toB = squared(eyeX - chart.xCoords[size_t(i + 1)]) + squared(eyeY - chart.yCoords[size_t(j)]);
    const bool aFirst = toA >= toB;
    if (aFirst) {
        paintA();
        paintB();
    } else {
        paintB();
        paintA();
    }

    if (!frontIds) return;
    // The triangle painted first gets the lower identifier, which keeps a higher number meaning
    // nearer inside a cell as well. For n = 4, A gets 9 when it goes first and 10 when it goes
    // second.
    const int32_t idA = aFirst ? 2 * n + 1 : 2 * n + 2;
    cellIds[size_t(i + j * (X - 1))] = idA;
    fillTriangleIds(triA, idsFor(!backA), idA);
    fillTriangleIds(triB, idsFor(!backB), partner(idA));
}

void SurfacePaint::drawTriangle(const Point* p[3], const double z[3], const double b[3]) {
    double x[3], y[3];
    for (int k = 0; k < 3; ++k) {
        x[k] = screenX(*p[k]);
        y[k] = screenY(*p[k]);
        // One corner that cannot be projected drops the whole triangle.
        if (!std::isfinite(x[k]) || !std::isfinite(y[k])) return;
    }
    chart.drawShadedTriangle(x[0], y[0], z[0], b[0], x[1], y[1], z[1], b[1], x[2], y[2], z[2], b[2]);
}

void SurfacePaint::offerDataGridEdge(std::vector<bool>& marks, size_t mark, const Point* a, const Point* b,
                                     int color) {
    // The marks are left empty when this grid colour is transparent.
    if (marks.empty()) return;
    if (!marks[mark]) {
        // The first of the edge's two cells: the second one draws it.
        marks[mark] = true;
        return;
    }
    // By the second offer the fills on both sides of the edge are down, so neither can paint over
    // the line. A pre-marked outline edge gets here on its first offer.
    const double x0 = screenX(*a), y0 = screenY(*a), x1 = screenX(*b), y1 = screenY(*b);
    if (std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1))
        canvas->line(x0, y0, x1, y1, color, 1);
}

// Writes the identifier into each pixel whose centre the triangle covers. Triangles arrive from
// far to near, so a pixel ends up with the nearest one of its facing.
void SurfacePaint::fillTriangleIds(const Point* p[3], int32_t* buffer, int32_t identifier) {
    struct V {
        double x, y;
    } v[3];
    for (int k = 0; k < 3; ++k) {
        v[k] = {screenX(*p[k]), screenY(*p[k])};
        if (!std::isfinite(v[k].x) || !std::isfinite(v[k].y)) return;
    }
    // After sorting, the edge from v[0] to v[2] spans the full height, and the other two edges
    // form the opposite side, meeting at v[1].
    std::sort(v, v + 3, [](const V& a, const V& b) { return a.y < b.y; });
    const double top = std::max(std::floor(v[0].y), 0.0);
    // For y from 2.3 to 6.2 the rows are 2 to 6. The centre of row 6, at 6.5, lies below the
    // triangle, and the check inside the loop skips it.
    const double bottom = std::min(std::ceil(v[2].y) - 1, double(height) - 1);
    if (top > bottom) return;
    // dx/dy of an edge, limited; a level edge has a slope of its width.
    auto slope = [](const V& a, const V& b) {
        const double dy = b.y - a.y, dx = b.x - a.x;
        return dy == 0 ? dx * 1000 : std::clamp(dx / dy, -1e7, 1e7);
    };
    const double sLong = slope(v[0], v[2]), sTop = slope(v[0], v[1]), sBottom = slope(v[1], v[2]);
    for (int64_t row = int64_t(top); row <= int64_t(bottom); ++row) {
        const double y = double(row) + 0.5;
        const double xl = v[0].x + (y - v[0].y) * sLong;
        // The short side changes from the upper to the lower edge at the middle corner.
        const double xs = y < v[1].y ? v[0].x + (y - v[0].y) * sTop : v[1].x + (y - v[1].y) * sBottom;
        if (y < v[0].y || y > v[2].y) continue;
        // Pixel centres inside: rounded at a millionth, then truncated.
        auto column = [](double x) {
            // Pixel 3 has its centre at 3.5: a left edge at 3.4 starts with pixel 3, one at 3.6
            // with pixel 4. The rounding treats 3.49999999 as 3.5, so tiny errors do not move the
            // border.
            const double c = std::floor((x + 0.5) * 1e6 + 0.5) / 1e6;
            return std::clamp(std::trunc(c), -1.0, 2147483647.0);
        };
        const double left = std::max(column(std::min(xl, xs)), 0.0);
        // The right end is exclusive, so triangles that share an edge do not both claim a pixel
        // centred on it.
        const double right = std::min(column(std::max(xl, xs)), double(width));
        int32_t* line = buffer + row * int64_t(width);
        for (int64_t x = int64_t(left); x < int64_t(right); ++x) line[x] = identifier;
    }
}

}  // namespace threed

void SurfaceChartImpl::paintContent(int) {
    ulm::Scene3D* s = scene();
    // The layout leaves no vertices when the data are too few or memory ran out.
    if (!s || vertices.empty()) return;
    try {
        // The painter lives for one paint only, and its order, marks and identifier buffers go
        // with it.
        threed::SurfacePaint paint(*this, *s, getRawDrawArea());
        paint.run();
    } catch (const std::bad_alloc&) {
        // The working lists of a huge grid: what was painted stays.
    }
}
