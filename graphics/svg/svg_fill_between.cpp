// The SVG form of a fill between two lines: each run of consecutive steps of
// one colour becomes one polygon whose long sides follow the two lines
// through the midpoints between steps, simplified.
#include <algorithm>
#include <vector>

#include "graphics/line_obj.h"
#include "core/arrays/polyline_simplify.h"
#include "graphics/draw_area.h"
#include "graphics/svg/draw_svg_impl.h"

namespace {

constexpr int kTransparent = int(0xff000000u);

using Sample = LinePairSample;

// The three arrays run in parallel with one entry per step boundary, so a run of n steps holds n +
// 1 entries.
struct Run {
    int colour = kTransparent;
    std::vector<double> positions, line1, line2;
    bool empty() const { return positions.empty(); }
};

// Value of a line where a step begins: the midpoint to the previous value p. Without p, half the
// slope towards the next value is extended backwards: v = 10 and n = 14 give 8. With neither
// neighbour the line is flat.
double startEdge(double v, double p, double n) {
    if (p != NoValue) return (p + v) / 2;
    if (n != NoValue) return v - (n - v) / 2;
    return v;
}

// Mirror of startEdge. When both values exist it yields the same midpoint as the next step's
// startEdge, so neighbouring polygons meet without a gap.
double endEdge(double v, double p, double n) {
    if (n != NoValue) return (n + v) / 2;
    if (p != NoValue) return v - (p - v) / 2;
    return v;
}

}  // namespace

void DrawSVGImpl::fillBetween(bool horizontal, LineObj* line1, LineObj* line2, int colorBelow,
                              int colorAbove, int altColorBelow, int altColorAbove,
                              int stepOffset, int valueOffset, int count, int valueExtent) {
    if (!line1 || !line2 || count < 2) return;
    auto sampleAt = [&](int i) { return sampleLinePair(line1, line2, i, count); };
    // The min and max keep low <= high, as std::clamp requires, for any sign of valueExtent: 200
    // gives 0.5 to 199.5, and -200 gives -200.5 to 0.5.
    const double low = std::min(0.5, valueExtent - 0.5), high = std::max(0.5, valueExtent - 0.5);
    auto limit = [&](double v) { return std::clamp(v, low, high); };
    Run run;
    auto writeRun = [&]() {
        if (run.empty()) return;
        const int n = int(run.positions.size());
        // Each side gets its own copy of the positions because the two lines are simplified
        // separately and may keep different points.
        std::vector<double> x1 = run.positions, x2 = run.positions;
        std::vector<double> y1 = run.line1, y2 = run.line2;
        const int k1 = ulm::simplifyPolyline(x1.data(), y1.data(), 0, n - 1, 0.3);
        const int k2 = ulm::simplifyPolyline(x2.data(), y2.data(), 0, n - 1, 0.3);
        std::vector<double> positions, values;
        // One side runs forwards and the other backwards, so the outline closes without crossing
        // itself. The 0.5 shift centres step i on coordinate i.
        for (int i = 0; i < k1; ++i) positions.push_back(x1[i] - 0.5), values.push_back(y1[i]);
        for (int i = k2 - 1; i >= 0; --i) positions.push_back(x2[i] - 0.5), values.push_back(y2[i]);
        const DoubleArray p(positions.data(), int(positions.size()));
        const DoubleArray v(values.data(), int(values.size()));
        if (horizontal) polygon(v, p, kTransparent, run.colour);
        else polygon(p, v, kTransparent, run.colour);
        run.positions.clear(), run.line1.clear(), run.line2.clear();
    };
    Sample previous = sampleAt(0), current = sampleAt(1);
    // Step 0 serves only as the neighbour of step 1 and is not filled itself.
    for (int i = 1; i < count; ++i) {
        const Sample next = i == count - 1 ? Sample{} : sampleAt(i + 1);
        const double o = current.v1, t = current.v2;
        int colour = kTransparent;
        if (o != NoValue && t != NoValue) {
            if (current.alternate) colour = o <= t ? altColorBelow : altColorAbove;
            else colour = o <= t ? colorBelow : colorAbove;
        }
        // A colour value can also resolve to transparent through the canvas; such a step is left
        // out like a missing one.
        if (colour != kTransparent && canvas && canvas->getARGBColor(colour) == kTransparent)
            colour = kTransparent;
        if (colour != kTransparent) {
            const double at = double(stepOffset) + i;
            // A skipped step shows up as a position gap. If steps 3 and 4 are filled and 5 is not,
            // the run ends at 5, so step 6 starts a new polygon.
            if (!run.empty() && (run.colour != colour || run.positions.back() != at)) writeRun();
            if (run.empty()) {
                run.colour = colour;
                run.positions.push_back(at);
                run.line1.push_back(valueOffset + limit(startEdge(o, previous.v1, next.v1)));
                run.line2.push_back(valueOffset + limit(startEdge(t, previous.v2, next.v2)));
            }
            run.positions.push_back(at + 1);
            run.line1.push_back(valueOffset + limit(endEdge(o, previous.v1, next.v1)));
            run.line2.push_back(valueOffset + limit(endEdge(t, previous.v2, next.v2)));
        }
        previous = current;
        current = next;
    }
    // The loop writes a run only when a later step breaks it, so the last one is still pending
    // here.
    writeRun();
}
