/*
 * Samples lines at whole columns, after cutting the box down to the columns the canvas can show.
 * Stroking gathers neighbouring segments of one colour into a run, thins it and draws it as joined
 * lines. Filling hands the reduced box to the canvas, wrapping the lines when its left edge has
 * moved. Sampling is stateful: getYAt leaves the gap mark in alternate, so the mark must be read
 * before that line is queried again.
 */
#include "xy/line/line_obj_drawing.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "chart/line_obj.h"
#include "core/arrays/polyline_simplify.h"
#include "xy/layer/swapped_canvas.h"

namespace {

constexpr int kTransparent = int(0xFF000000u);

// The columns i of a box starting at left that land on the canvas, as a
// half-open range; empty when none does.
void columnsOnCanvas(const SwappedCanvas& canvas, int left, int plotWidth, int64_t& first,
                     int64_t& end) {
    // With left -30, plotWidth 100 and an extent of 50, first is 30 and end is 81. For a box off
    // the canvas, end can fall below first, so callers must allow for a negative count. The 64-bit
    // sums keep extreme positions from overflowing.
    first = std::max<int64_t>(0, -int64_t(left));
    end = std::min<int64_t>(plotWidth, int64_t(canvas.extentAlongX()) - left + 1);
}

// A line read from a later column on, so a fill can start past the part of
// its box that lies off the canvas.
class ShiftedLine : public LineObj {
public:
    ShiftedLine(LineObj* line, double shift) : line_(line), shift_(shift) {}
    double getYAt(double position) override {
        const double v = line_->getYAt(position + shift_);
        // The mark is a field of each object, so the wrapper has to copy it after the query.
        alternate = line_->alternate;
        return v;
    }

private:
    LineObj* line_;
    double shift_;
};

struct Run {
    std::vector<double> xs, ys;
    int color = 0;
};

void drawRun(SwappedCanvas& canvas, Run& run, int width) {
    if (run.xs.size() < 2) return;
    // Thinning works in place: the first kept entries are the ones to draw, and the run must be
    // refilled before it is used again.
    const int32_t kept = ulm::simplifyPolyline(run.xs.data(), run.ys.data(), 0,
                                               int32_t(run.xs.size()) - 1, 0.3);
    for (int32_t k = 0; k + 1 < kept; ++k)
        canvas.joinedLine(run.xs[size_t(k)], run.ys[size_t(k)], run.xs[size_t(k) + 1],
                          run.ys[size_t(k) + 1], run.color, width);
}

}  // namespace

void drawLineObj(SwappedCanvas& canvas, LineObj* line, int color, int gapColor, int width, int left,
                 int top, int plotWidth, int plotHeight) {
    if (!line || width < 0 || (color == kTransparent && gapColor == kTransparent)) return;
    int clip[4] = {left, top, int(std::min<int64_t>(int64_t(left) + plotWidth, INT32_MAX)),
                   int(std::min<int64_t>(int64_t(top) + plotHeight, INT32_MAX))};
    canvas.clipTo(clip);
    canvas.clearLineJoin();
    int64_t first = 0, end = 0;
    columnsOnCanvas(canvas, left, plotWidth, first, end);
    Run run;
    for (int64_t i = first; i + 1 < end; ++i) {
        const double y0 = line->getYAt(double(i));
        const bool gap = line->alternate;
        const double y1 = line->getYAt(double(i + 1));
        const int c = gap ? gapColor : color;
        if (y0 == NoValue || y1 == NoValue || c == kTransparent) continue;
        // Both ends must lie outside on the same side: at plotHeight 100, 0.5 to 40 is drawn but
        // 99.5 to 120 is not.
        if ((y0 < 1 && y1 < 1) || (y0 > plotHeight - 1 && y1 > plotHeight - 1)) continue;
        const double x0 = double(left + i);
        const bool continues = !run.xs.empty() && run.xs.back() == x0;
        // A colour change restarts the run at the shared point but keeps the join; only a break in
        // the columns clears it.
        if (!continues || c != run.color) {
            drawRun(canvas, run, width);
            if (!continues) canvas.clearLineJoin();
            run.xs.assign({x0});
            run.ys.assign({top + y0});
            run.color = c;
        }
        run.xs.push_back(x0 + 1);
        run.ys.push_back(top + y1);
    }
    drawRun(canvas, run, width);
    canvas.setClip(clip);
}

void fillBetweenLines(SwappedCanvas& canvas, LineObj* line1, LineObj* line2, int color, int gapColor,
                      int left, int top, int plotWidth, int plotHeight) {
    fillBetweenLines2(canvas, line1, line2, color, color, gapColor, gapColor, left, top, plotWidth,
                      plotHeight);
}

void fillBetweenLines2(SwappedCanvas& canvas, LineObj* line1, LineObj* line2, int colorAbove,
                       int colorBelow, int gapColorAbove, int gapColorBelow, int left, int top,
                       int plotWidth, int plotHeight) {
    if (!line1 || !line2) return;
    int64_t first = 0, end = 0;
    columnsOnCanvas(canvas, left, plotWidth, first, end);
    if (end - first < 1) return;
    if (first == 0) {
        canvas.fillBetween(line1, line2, colorAbove, colorBelow, gapColorAbove, gapColorBelow, left,
                           top, int(end), plotHeight);
        return;
    }
    // With left -30 the box now starts at canvas column 0, where position 0 must answer for column
    // 30 of the line.
    ShiftedLine shifted1(line1, double(first)), shifted2(line2, double(first));
    canvas.fillBetween(&shifted1, &shifted2, colorAbove, colorBelow, gapColorAbove, gapColorBelow,
                       int(left + first), top, int(end - first), plotHeight);
}
