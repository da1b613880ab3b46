// The contour layer's layout: the z data onto one node per pixel of the plot
// box (the part of it on the canvas), the z bounds, the colour axis range.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <new>

#include "core/arrays/scattered_grid.h"
#include "graphics/draw_area.h"
#include "xy/contour/contour_layer_impl.h"
#include "xy/layer/coordinate.h"
#include "xy/contour/grid_resample.h"
#include "xy/contour/triangulation.h"
#include "xy/layer/value_extremes.h"

namespace {

constexpr int32_t kSixteenths = 16;
// Lies far outside the clamped range of ±2^27, so no real position can be mistaken for it.
constexpr int32_t kMissingPosition = INT32_MIN;

// A pixel offset in sixteenths, saturated so that far-off data cannot
// overflow; missing for NaN.
int32_t toSixteenths(double pixelOffset) {
    if (std::isnan(pixelOffset)) return kMissingPosition;
    // Rounds to the nearest sixteenth: an offset of 2.53 pixels gives floor(40.48 + 0.5) = 40,
    // which is 2.5 pixels.
    const double p = std::floor(pixelOffset * kSixteenths + 0.5);
    const double limit = ContourLayerImpl::kPositionLimit16;
    // The clamp has to come before the cast, since converting a double that does not fit into
    // int32_t is undefined.
    return int32_t(std::clamp(p, -limit, limit));
}

// Every step goes the way from the first value to the last (equal
// neighbours allowed).
bool isMonotonic(const std::vector<double>& v, size_t count) {
    if (count < 2) return true;
    const double first = v[0], last = v[count - 1];
    for (size_t k = 0; k + 1 < count; ++k) {
        const double d = v[k + 1] - v[k];
        if (d == 0) continue;
        // When both ends are equal, one step that is not flat is enough to fail: 1, 2, 1 is
        // refused while 1, 1, 1 passes.
        if ((d > 0) != (last > first) || last == first) return false;
    }
    return true;
}

// Largest and smallest value, NoValue ignored: NoValue and -NoValue when
// there is none.
void valueRange(const std::vector<double>& values, double& low, double& high) {
    const ValueExtremes e = valueExtremes(values.data(), values.size(), NoValue, -NoValue);
    low = e.lo;
    high = e.hi;
}

struct TriangulationDeleter {
    void operator()(ulm::Triangulation* t) const { t->destroy(); }
};

struct Points {
    std::vector<int32_t> x, y;
    std::vector<double> z;
    void add(int32_t px, int32_t py, double pz) {
        // A point lacking any coordinate is dropped whole, so the three arrays keep equal lengths
        // and matching indexes.
        if (px == kMissingPosition || py == kMissingPosition || pz == NoValue) return;
        x.push_back(px);
        y.push_back(py);
        z.push_back(pz);
    }
};

}  // namespace

// Intersects the plot box with the canvas. Width and height count the steps between nodes: a box
// at left -10 and 100 wide on a canvas of 60 gives x0 = 0, x1 = min(90, 59) = 59, so width 59 and
// 60 nodes per row.
ContourLayerImpl::GridWindow ContourLayerImpl::computeGridWindow() const {
    GridWindow w;
    if (!drawArea_ || width_ < 0 || height_ < 0) return w;
    // The canvas in the axis frame.
    const int64_t canvasX = swapXY_ ? drawArea_->getHeight() : drawArea_->getWidth();
    const int64_t canvasY = swapXY_ ? drawArea_->getWidth() : drawArea_->getHeight();
    // The sums are made in 64 bits, as left plus width may exceed an int.
    const int64_t x0 = std::max<int64_t>(left_, 0), x1 = std::min<int64_t>(int64_t(left_) + width_, canvasX - 1);
    const int64_t y0 = std::max<int64_t>(top_, 0), y1 = std::min<int64_t>(int64_t(top_) + height_, canvasY - 1);
    // Without overlap the window keeps its negative size, so nodeCount is 0 and buildGrid gives
    // up.
    if (x1 < x0 || y1 < y0) return w;
    w.left = int(x0);
    w.top = int(y0);
    w.width = x1 - x0;
    w.height = y1 - y0;
    return w;
}

bool ContourLayerImpl::buildGrid() {
    if (dataSets_.empty() || !getChart()) return false;
    // Copies: the clean-up rewrites its arrays, and the host's data stay as
    // given.
    std::vector<double> x = xValues();
    std::vector<double> y = dataSets_[0]->values();
    std::vector<double> z = zData_;
    if (y.empty() || z.empty()) return false;
    // Three equal lengths mean one z per (x, y) point. The lengths the views have after the
    // cleaning become the sizes of the vectors.
    if (!x.empty() && x.size() == y.size() && y.size() == z.size()) {
        DoubleArray xv(x.data(), int32_t(x.size())), yv(y.data(), int32_t(y.size())),
            zv(z.data(), int32_t(z.size()));
        ulm::cleanScatteredData(xv, yv, zv);
        x.resize(size_t(xv.len));
        y.resize(size_t(yv.len));
        z.resize(size_t(zv.len));
    }

    const int64_t nodes = window_.nodeCount();
    // The array views carry 32-bit lengths, so a larger grid could not be described to the code
    // that fills it.
    if (nodes <= 0 || nodes > INT32_MAX) return false;
    zGrid_.assign(size_t(nodes), NoValue);
    const DoubleArray grid(zGrid_.data(), int32_t(nodes));
    const int32_t rowLength = int32_t(window_.rowLength());

    const Axis* yAxis = dataSets_[0]->ownYAxis();
    // Positions are relative to the window's corner, so node (0, 0) lies at position 0 and node i
    // at 16 * i.
    auto columnAt = [&](double v) { return isMissing(v) ? kMissingPosition : toSixteenths(toXPixel(v) - window_.left); };
    auto rowAt = [&](double v) { return isMissing(v) ? kMissingPosition : toSixteenths(toYPixel(v, yAxis) - window_.top); };
    auto triangulate = [&](const Points& p) {
        std::unique_ptr<ulm::Triangulation, TriangulationDeleter> t(ulm::Triangulation::create(
            IntArray(p.x.data(), int32_t(p.x.size())), IntArray(p.y.data(), int32_t(p.y.size())),
            DoubleArray(p.z.data(), int32_t(p.z.size()))));
        t->fillGrid(grid, rowLength, kSixteenths, smoothInterpolation_);
    };

    const size_t nx = x.size(), ny = y.size(), nz = z.size();
    // Too few z values for a full grid means scattered points: 5 x, 5 y and 5 z give 5 < 25. The
    // product is taken in double so that it cannot wrap. Without x values it is 0, so such data
    // always go on to the grid below.
    if (double(nz) < double(nx) * double(ny)) {
        Points p;
        for (size_t i = 0; i < std::min({nx, ny, nz}); ++i) p.add(columnAt(x[i]), rowAt(y[i]), z[i]);
        triangulate(p);
        return true;
    }

    // A grid: one x per column (without x values, as many columns as the z
    // values fill rows of y, column c at x = c), one y per row.
    const size_t n = nx ? nx : nz / ny;
    // Happens without x values when there are fewer z values than y values, so not even one column
    // fills.
    if (n == 0) return false;
    // Surplus values are ignored: 14 z and 4 y without x give n = 3 and r = min(4, 4) = 4, leaving
    // the last two z unused.
    const size_t r = std::min(nz / n, ny);
    if (!nx) {
        x.resize(n);
        for (size_t c = 0; c < n; ++c) x[c] = double(c);
    }
    std::vector<int32_t> columns(n), rows(r);
    bool complete = isMonotonic(x, n) && isMonotonic(y, r);
    // The compound assignment does not short-circuit, so every column gets its position even after
    // the test has failed. The triangulation below needs them all.
    for (size_t c = 0; c < n; ++c) complete &= (columns[c] = columnAt(x[c])) != kMissingPosition;
    for (size_t j = 0; j < r; ++j) complete &= (rows[j] = rowAt(y[j])) != kMissingPosition;
    for (size_t k = 0; complete && k < r * n; ++k) complete = z[k] != NoValue;
    // A gap or a reversing axis rules out resampling by rows and columns, so the nodes that are
    // present are treated as scattered points.
    if (!complete) {
        Points p;
        for (size_t j = 0; j < r; ++j)
            for (size_t c = 0; c < n; ++c) p.add(columns[c], rows[j], z[j * n + c]);
        triangulate(p);
        return true;
    }
    const IntArray xPos(columns.data(), int32_t(n)), yPos(rows.data(), int32_t(r));
    const DoubleArray values(z.data(), int32_t(r * n));
    if (smoothInterpolation_) ulm::resampleGridSmooth(xPos, yPos, values, grid, rowLength, kSixteenths);
    else ulm::resampleGridLinear(xPos, yPos, values, grid, rowLength, kSixteenths);
    return true;
}

// Resolves the z bounds, clamps the grid to them and hands the resulting range to the colour axis.
// Needs gridMin_ and gridMax_ measured from the current grid. An empty grid has its minimum above
// its maximum and skips the clamping.
void ContourLayerImpl::applyBounds() {
    bool clamped = false;
    double lower = 0, upper = 0;
    if (gridMin_ <= gridMax_) {
        double dataMin, dataMax;
        valueRange(zData_, dataMin, dataMax);
        constexpr double kOpen = 1.69e308;
        upper = zUpperBound_ == NoValue        ? kOpen
                : zUpperBound_ == kDataExtreme ? dataMax
                                               : std::max(zUpperBound_, -kOpen);
        lower = zLowerBound_ == NoValue        ? -kOpen
                : zLowerBound_ == kDataExtreme ? dataMin
                                               : std::min(zLowerBound_, kOpen);
        // Setting bounds orders two fixed ones, so a crossing here involves the data's extreme,
        // and the fixed bound wins. Data 0 to 10 with a lower bound of 20 and the data maximum
        // above give upper = 10, which is raised to 20.
        if (upper < lower) {
            if (zUpperBound_ == kDataExtreme) upper = lower;
            else lower = upper;
        }
        if (upper < gridMax_ || gridMin_ < lower) {
            // Empty nodes are passed over, as clamping NoValue would turn the gaps into values at
            // the upper bound.
            for (double& v : zGrid_)
                if (v != NoValue) v = std::clamp(v, lower, upper);
            // Clamping keeps order, so the clamped extremes equal those of the clamped grid and no
            // second scan is needed.
            gridMin_ = std::clamp(gridMin_, lower, upper);
            gridMax_ = std::clamp(gridMax_, lower, upper);
            clamped = true;
        }
    }
    if (!colorAxis_) return;
    // If all values fall beyond one bound the grid turns flat, and the bounds give the axis a
    // range instead: data 0 to 10 with bounds 20 and 30 yield 20 to 30, not 20 to 20.
    if (clamped && gridMin_ == gridMax_) colorAxis_->setDataRange(lower, upper);
    else colorAxis_->setDataRange(gridMin_, gridMax_);
    colorAxis_->updateFromSyncedAxis();
}

// The order matters: nodes are placed relative to the window, the range is measured on the
// finished grid, and the bounds are applied to that range. A failed build leaves the grid empty,
// which paint takes as nothing to draw.
void ContourLayerImpl::layout() {
    LayerImpl::layout();
    window_ = computeGridWindow();
    zGrid_.clear();
    try {
        if (!buildGrid()) zGrid_.clear();
    } catch (const std::bad_alloc&) {
        // Too large to hold: nothing is drawn.
        std::vector<double>().swap(zGrid_);
    }
    valueRange(zGrid_, gridMin_, gridMax_);
    applyBounds();
}
