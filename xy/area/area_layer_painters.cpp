// The two ways an area layer lays its data sets out: stacked (each band on
// the outline below it, or percentages of the column) and overlaid (each
// data set down to the base, shifted back by its share of the depth).
#include <algorithm>
#include <cmath>

#include "axis/axis.h"
#include "graphics/draw_area.h"
#include "xy/area/area_layer_impl.h"
#include "xy/layer/coordinate.h"
#include "xy/layer/swapped_canvas.h"

namespace {

// Marks a point without a pixel. It lies far outside the range of saturated(), so a clamped pixel
// cannot be taken for it.
constexpr int kNoCoordinate = int(0x80000001u);

// With this limit the sum or difference of two clamped pixels still fits an int.
int saturated(int64_t v) { return int(std::clamp<int64_t>(v, -1073741823, 1073741823)); }

}  // namespace

// Builds all outlines first, then paints in passes over the whole stack. Whether a column gets a
// point depends on the column alone, not on the data set, so point j is the same column in every
// outline. bottomAt and the labels index the outline below by j and rely on this.
void AreaLayerImpl::paintStacked() {
    const int n = getDataSetCount(), count = getPointCount();
    const bool percent = combineMethod() == 4;
    const Axis* axis = valueAxis();
    const int base = basePixel();
    const std::vector<int> order = walkOrder();

    // Per column: whether any data set has a value there, and for
    // percentages the total of magnitudes, or minus the count of zeros
    // when every value is zero.
    std::vector<char> anyValue(size_t(count), 0);
    std::vector<double> columnTotal(size_t(count), 0.0);
    for (int i = 0; i < count; ++i) {
        int zeros = 0;
        for (int d = 0; d < n; ++d) {
            const double v = getValue(d, i);
            if (v == NoValue) continue;
            anyValue[size_t(i)] = 1;
            columnTotal[size_t(i)] += std::fabs(v);
            if (v == 0) ++zeros;
        }
        // A negative total marks a column of zeros only: three zeros give -3. It stays 0 where no
        // data set has a value.
        if (columnTotal[size_t(i)] == 0) columnTotal[size_t(i)] = -zeros;
    }

    // A plain running sum of the signed values, unlike the stacking of
    // DataSet::getPosition: 1 then -1 returns to the base.
    std::vector<double> total(size_t(count), NoValue);
    std::vector<int> zerosSoFar(size_t(count), 0);
    std::vector<Outline> outlines(static_cast<size_t>(n));
    for (int d = 0; d < n; ++d) {
        Outline& out = outlines[size_t(d)];
        for (int i : order) {
            const double x = getXPosition(i);
            double v = getValue(d, i);
            if (percent && v == 0) ++zerosSoFar[size_t(i)];
            const int px = isMissing(x) ? kNoCoordinate : getXCoor(x);
            // A value missing in one data set still gets a point if another has one there. Only a
            // column without an x pixel or without any value breaks the outline.
            if (px == kNoCoordinate || (v == NoValue && !anyValue[size_t(i)])) {
                if (!out.empty()) out.back().gapAfter = true;
                continue;
            }
            // Shares are of magnitudes: 30 and -10 total 40 and reach 75 and then 100 percent.
            if (percent && v != NoValue) v = std::fabs(v);
            double& t = total[size_t(i)];
            // A missing value leaves the sum as it was, so its band has no thickness in that
            // column.
            if (t == NoValue) t = v;
            else if (v != NoValue) t += v;
            // y is a copy, so total keeps the unscaled sum for the aggregate labels.
            double y = t;
            if (percent && y != NoValue) {
                const double ct = columnTotal[size_t(i)];
                // In a column of three zeros the second one gives 2 * 100 / 3, about 66.7, so
                // zeros share the column evenly.
                y = ct > 0 ? y * 100 / ct : ct < 0 ? zerosSoFar[size_t(i)] * 100.0 / -ct : 100;
            }
            // The sum is still NoValue when this and all lower data sets lack a value; the outline
            // then runs along the base.
            int py = y == NoValue ? base : getYCoor2(y, axis);
            // Dropping the point instead would put this outline out of step with its neighbours.
            if (py == kNoCoordinate) py = base;
            out.push_back({px, py, i, false});
        }
    }

    SwappedCanvas canvas(drawArea_, swapXY_, xDepth(), yDepth());
    double sx = 0, sy = 0;
    depthStep(xDepth(), yDepth(), sx, sy);
    std::vector<Solid> solids(static_cast<size_t>(n));
    for (int d = 0; d < n; ++d) {
        const DataSetImpl& ds = *dataSets_[size_t(d)];
        Solid& s = solids[size_t(d)];
        // Solids point into outlines, which must not be resized while they are in use.
        s.top = &outlines[size_t(d)];
        s.bottom = d > 0 ? &outlines[size_t(d) - 1] : nullptr;
        s.base = base;
        s.dataSet = d;
        s.fillColor = ds.dataColor();
        s.edgeColor = ds.edgeColor();
        s.sx = sx;
        s.sy = sy;
    }
    auto useColorOf = [&](int d) { useDataColor(dataSets_[size_t(d)]->dataColor()); };
    // Faces that recede go first, so the front faces cover what they hide;
    // the top faces column by column across the stack.
    if (sx != 0 || sy != 0) {
        useColorOf(0);
        // Only the lowest band rests on the base, so it alone has a floor.
        drawFloors(canvas, solids[0]);
        const size_t m = outlines[0].size();
        for (size_t j = 0; j < m; ++j)
            for (int d = 0; d < n; ++d) {
                useColorOf(d);
                drawTopFaces(canvas, solids[size_t(d)], j);
            }
    }
    for (int d = 0; d < n; ++d) {
        useColorOf(d);
        fillSolid(canvas, solids[size_t(d)]);
    }
    // Outlines wait until every band is filled, since the next band starts on this line and would
    // paint over part of it.
    for (int d = 0; d < n; ++d) {
        useColorOf(d);
        const DataSetImpl& ds = *dataSets_[size_t(d)];
        drawOutline(canvas, outlines[size_t(d)], ds.edgeColor(), ds.lineWidth());
    }
    drawArea_->flattenAntiAlias();

    std::vector<double> own(size_t(count), NoValue);
    for (int d = 0; d < n; ++d) {
        useColorOf(d);
        // Labels show the signed value as given, not its share. A missing value stays NoValue, so
        // drawLabels skips the point that was kept for stacking.
        for (int i = 0; i < count; ++i) own[size_t(i)] = getValue(d, i);
        LabelPass pass;
        pass.dataSet = d;
        pass.points = &outlines[size_t(d)];
        pass.below = d > 0 ? &outlines[size_t(d) - 1] : nullptr;
        pass.values = &own;
        pass.base = base;
        pass.stacked = true;
        drawLabels(pass);
    }
    // dataSet stays -1 and stacked false, so the column sums are placed beside the topmost outline
    // and not inside a band.
    LabelPass aggregate;
    aggregate.points = &outlines.back();
    aggregate.values = &total;
    aggregate.base = base;
    aggregate.sx = sx;
    aggregate.sy = sy;
    drawLabels(aggregate);
}

void AreaLayerImpl::paintOverlay() {
    const int n = getDataSetCount();
    const int base = basePixel();
    const std::vector<int> order = walkOrder();
    // paint() has ruled out an empty layer, so n is not 0. The division drops the remainder: a
    // depth of 10 over 3 data sets gives steps of 3.
    const int bx = xDepth() / n, by = yDepth() / n;
    SwappedCanvas canvas(drawArea_, swapXY_, bx, by);
    double sx = 0, sy = 0;
    depthStep(bx, by, sx, sy);
    // The first data set in front: drawn last.
    for (int g = n - 1; g >= 0; --g) {
        DataSetImpl& ds = *dataSets_[size_t(g)];
        useDataColor(ds.dataColor());
        const Axis* axis = resolveYAxis(ds.ownYAxis());
        // Data set g lies g steps back: with a step of 3, data set 2 moves by 6.
        const int64_t shiftX = int64_t(g) * int64_t(sx), shiftY = int64_t(g) * int64_t(sy);
        Outline out;
        for (int i : order) {
            const double x = getXPosition(i), v = getValue(g, i);
            const int px = isMissing(x) ? kNoCoordinate : getXCoor(x);
            const int py = isMissing(v) ? kNoCoordinate : getYCoor2(v, axis);
            // Outlines are independent here, so a value the axis cannot place breaks the line,
            // whereas a stack moves it to the base.
            if (px == kNoCoordinate || py == kNoCoordinate) {
                if (!out.empty()) out.back().gapAfter = true;
                continue;
            }
            out.push_back({saturated(px + shiftX), saturated(py - shiftY), i, false});
        }
        Solid s;
        s.top = &out;
        // The base moves back with the outline, which keeps the height of the area.
        s.base = saturated(base - shiftY);
        s.dataSet = g;
        s.fillColor = ds.dataColor();
        s.edgeColor = ds.edgeColor();
        s.sx = sx;
        s.sy = sy;
        if (sx != 0 || sy != 0) {
            drawFloors(canvas, s);
            for (size_t j = 0; j < out.size(); ++j) drawTopFaces(canvas, s, j);
        }
        fillSolid(canvas, s);
        drawOutline(canvas, out, ds.edgeColor(), ds.lineWidth());
        drawArea_->flattenAntiAlias();
        std::vector<double> own(size_t(getPointCount()), NoValue);
        for (int i = 0; i < getPointCount(); ++i) own[size_t(i)] = getValue(g, i);
        LabelPass pass;
        pass.dataSet = g;
        pass.points = &out;
        pass.values = &own;
        // The shifted base is needed because drawLabels compares it with points that are shifted
        // too.
        pass.base = s.base;
        pass.sx = sx;
        pass.sy = sy;
        // Labels belong to the same turn of the loop, so a nearer data set drawn later can cover
        // them.
        drawLabels(pass);
    }
}
