// Painting the lines of a line layer: flat joined lines, or in 3D a face per
// segment (flat surfaces, or ribbons shaded by the light) with edges along
// each run of segments facing the same way.
#include <algorithm>
#include <cmath>

#include "graphics/draw_area.h"
#include "graphics/effect_codes.h"
#include "xy/line/line_layer_impl.h"
#include "xy/layer/swapped_canvas.h"

namespace {

constexpr int kTransparent = int(0xFF000000u);

struct Lighting {
    double ambient = 1, diffuse = 0, specular = 0, shininess = 0;

    // The brightness of a top face whose line runs along (ux, uy); a zero
    // vector has no direction and takes the ambient light only.
    double at(double ux, double uy, bool swapped) const {
        if (swapped) {
            ux = -ux;
            uy = -uy;
        }
        const double len2 = ux * ux + uy * uy;
        // The cosine between the line's direction and the diagonal (1, 1), cut off at 0: (1, 1)
        // gives 1, (1, 0) about 0.71 and (1, -1) gives 0.
        const double k = len2 > 0 ? std::max(ux + uy, 0.0) / std::sqrt(2 * len2) : 0.0;
        return ambient + diffuse * k + specular * std::pow(k, shininess);
    }
};

// Coordinates for the face outlines, truncated to integers.
double truncated(double v) { return std::trunc(std::clamp(v, -1073741823.0, 1073741823.0)); }

}  // namespace

void LineLayerImpl::paint() {
    const int n = getDataSetCount();
    if (!drawArea_ || !getChart() || n == 0) return;
    const int bx = xDepth() / n, by = yDepth() / n;
    SwappedCanvas canvas(drawArea_, swapXY_, bx, by);
    const bool lit = ulm::isCylinderEffect(borderEffect());
    double lighting[4] = {1, 0, 0, 0};
    if (lit) ulm::decodeLighting(borderEffect(), lighting);
    const int halfGapColor = drawArea_->halfColor(gapColor_);
    // From the last data set to the first, because set 0 has no depth shift and must cover those
    // behind it. Symbols and labels follow in a pass of their own, so no line paints over them.
    for (int i = n - 1; i >= 0; --i) paintDataSetLine(canvas, i, lighting, lit, halfGapColor);
    drawArea_->flattenAntiAlias();
    paintSymbolsAndLabels();
}

void LineLayerImpl::paintDataSetLine(SwappedCanvas& canvas, int i, const double lighting[4], bool lit,
                                     int halfGapColor) {
    DataSetImpl& ds = *dataSets_[size_t(i)];
    useDataColor(ds.dataColor());
    auto* line = static_cast<MultiLine*>(getLine(i));
    canvas.clearLineJoin();
    const std::vector<MultiLine::Point>& pts = line->points();
    const int n = getDataSetCount();
    const int bx = xDepth() / n, by = yDepth() / n;
    const bool flat = bx == 0 && by == 0;
    // The step to the back edge, the same the faces take on the canvas.
    const double stepX = swapXY_ ? -bx : bx, stepY = swapXY_ ? -by : by;
    const double totalX = xDepth(), totalY = yDepth();
    auto isSide = [&](const MultiLine::Point& p, const MultiLine::Point& q) {
        // A segment shows its side when it rises more steeply than the depth direction. With a
        // depth of 10 by 5, going 20 right and 30 up compares 300 with 100 and is a side; 5 up
        // compares 50 with 100 and is a top. Multiplying crosswise avoids dividing by zero on
        // vertical segments.
        return ((p.y - q.y) * totalX > (q.x - p.x) * totalY) != swapXY_;
    };
    const Lighting light{lighting[0], lighting[1], lighting[2], lighting[3]};
    const bool gapHidden = gapColor_ == kTransparent;
    const bool edges = ds.edgeColor() != kTransparent;
    int64_t runStart = -1;
    const size_t m = pts.size();
    for (size_t j = 0; j + 1 < m; ++j) {
        const MultiLine::Point& p = pts[j];
        const MultiLine::Point& q = pts[j + 1];
        const bool gap = p.gapAfter;
        const int color = gap ? gapColor_ : ds.dataColor();
        const int width = gap && gapLineWidth_ != -1 ? gapLineWidth_ : ds.lineWidth();
        // The join is dropped at a segment that is not drawn, or the next visible one would be
        // joined to the line before it.
        if (width <= 0 || (gap && gapHidden)) {
            canvas.clearLineJoin();
            continue;
        }
        if (flat) {
            canvas.joinedLine(p.x, p.y, q.x, q.y, color, width);
            continue;
        }
        const bool side = isSide(p, q);
        // A top takes the line's own colour. The side of a gap takes the halved gap colour only
        // without lighting; with it, the ribbon's brightness does the darkening.
        const int face = !side ? color : !gap ? ds.shadowColor() : lit ? gapColor_ : halfGapColor;
        if (!lit && !shadeByPoint_) {
            // A surface draws its own outline.
            canvas.surface(truncated(p.x), truncated(p.y), truncated(q.x), truncated(q.y),
                           side ? ds.shadowEdgeColor() : ds.edgeColor(), face);
            continue;
        }
        double bp = 1, bq = 1;
        if (lit && side) {
            bp = bq = light.ambient;
        } else if (lit) {
            // With shading by point, each end is lit by the slope between its two neighbours. The
            // end of one segment and the start of the next then use the same pair of points, so
            // brightness runs on without a step. Otherwise r and s fall back to p and q, and the
            // segment has one brightness.
            const MultiLine::Point& r = j > 0 && shadeByPoint_ ? pts[j - 1] : p;
            const MultiLine::Point& s = j + 2 < m && shadeByPoint_ ? pts[j + 2] : q;
            bp = light.at(q.x - r.x, q.y - r.y, swapXY_);
            bq = light.at(s.x - p.x, s.y - p.y, swapXY_);
        }
        canvas.ribbon(p.x, p.y, bp, q.x, q.y, bq, face);
        if (!edges) continue;
        if (j == 0 || (pts[j - 1].gapAfter && gapHidden)) {
            canvas.line(p.x, p.y, p.x + stepX, p.y - stepY, ds.edgeColor(), 1);
            runStart = int64_t(j);
        }
        const bool end = j + 2 == m || (q.gapAfter && gapHidden);
        // A run also ends where the next segment faces the other way; its outline is drawn only
        // then, after the ribbons it borders.
        const bool turns = !end && isSide(q, pts[j + 2]) != side;
        if (!end && !turns) continue;
        if (runStart >= 0) {
            // The back edge goes first, so that the front edge lies on top where they cross.
            for (int back = 1; back >= 0; --back) {
                canvas.clearLineJoin();
                const double ox = back ? stepX : 0, oy = back ? -stepY : 0;
                for (size_t k = size_t(runStart); k <= j; ++k)
                    canvas.joinedLine(pts[k].x + ox, pts[k].y + oy, pts[k + 1].x + ox, pts[k + 1].y + oy,
                                      ds.edgeColor(), 1);
            }
            // The next run starts at the point this one ended on, which keeps the outline unbroken
            // across a turn.
            runStart = int64_t(j) + 1;
        }
        if (end) {
            canvas.line(q.x, q.y, q.x + stepX, q.y - stepY, ds.edgeColor(), 1);
            runStart = -1;
        }
    }
}
