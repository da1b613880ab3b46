// The symbol and label pass of a line layer, the overlap test of its image
// map areas, and the label fields of its z values.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "axis/axis.h"
#include "core/text/label_template.h"
#include "core/text/value_formatter.h"
#include "graphics/draw_area.h"
#include "xy/layer/coordinate.h"
#include "xy/line/line_layer_impl.h"
#include "xy/chart/xy_chart_impl.h"

namespace {

// Two values at this limit still add up within an int, so anchors can be moved by half a symbol
// without overflow.
constexpr int64_t kPixelLimit = 1073741823;
constexpr double kMaxSymbolSize = 8192;

int clampPixel(int64_t v) { return int(std::clamp(v, -kPixelLimit, kPixelLimit)); }

// A symbol dimension in pixels: rounded, NaN as 0, at most 8192.
int symbolPixels(double v) {
    if (std::isnan(v)) return 0;
    return int(std::floor(std::min(std::fabs(v), kMaxSymbolSize) + 0.5));
}

}  // namespace

// Labels keep inside the plot area horizontally: near the left edge they
// hang to the right, near the right edge to the left.
int LineLayerImpl::labelAlignmentInside(int alignment, int x, int plotLeft, int plotRight) {
    // Only the codes that would reach over the edge change: with the left edge at 50, an anchor at
    // 51 turns 2 into 1, while 4 to 6 stay as they are.
    if (x <= plotLeft + 1) {
        if (alignment == 2 || alignment == 3) return 1;
        if (alignment == 8 || alignment == 9) return 7;
    } else if (x >= plotRight - 2) {
        if (alignment == 1 || alignment == 2) return 3;
        if (alignment == 7 || alignment == 8) return 9;
    }
    return alignment;
}

int LineLayerImpl::zSize(const std::vector<double>& z, ScaleType type, int i, double x, double y,
                         const Axis* yAxis) const {
    // -1 means no entry, which lets symbolBox() take the other dimension or the picture's size. A
    // NoValue entry gives 0 instead, which hides the symbol.
    if (i < 0 || size_t(i) >= z.size()) return -1;
    const double v = z[size_t(i)];
    if (v == NoValue) return 0;
    switch (type) {
        case XAxisScale:
            // A size in axis units is measured around the point itself: 10 at x = 50 is the pixel
            // distance from 45 to 55. The sign drops out in symbolPixels(), so the axis may run
            // either way.
            return symbolPixels(double(int64_t(getXCoor(x + v / 2)) - getXCoor(x - v / 2)));
        case YAxisScale:
            return symbolPixels(double(int64_t(getYCoor2(y + v / 2, yAxis)) - getYCoor2(y - v / 2, yAxis)));
        default:
            return symbolPixels(v);
    }
}

bool LineLayerImpl::symbolBox(int dataSet, int i, int& x, int& y, int& width, int& height) const {
    const DataSetImpl& ds = *dataSets_[size_t(dataSet)];
    const double xv = getXPosition(i), yv = ds.getValue(i);
    if (isMissing(xv) || isMissing(yv)) return false;
    const Axis* yAxis = resolveYAxis(ds.ownYAxis());
    int dx = 0, dy = 0;
    dataSetShift(dataSet, dx, dy);
    x = clampPixel(int64_t(getXCoor(xv)) + dx);
    y = clampPixel(int64_t(getYCoor2(yv, yAxis)) - dy);
    int w = zSize(zDataX_, scaleTypeX_, i, xv, yv, yAxis);
    int h = zSize(zDataY_, scaleTypeY_, i, xv, yv, yAxis);
    // Without z values the symbol keeps its picture's size; with only one of the two dimensions
    // given, it is as wide as it is high.
    if (w < 0 && h < 0) {
        const DrawArea* picture = ds.getSymbolImage();
        w = picture ? const_cast<DrawArea*>(picture)->getWidth() : 0;
        h = picture ? const_cast<DrawArea*>(picture)->getHeight() : 0;
    } else if (w < 0) {
        w = h;
    } else if (h < 0) {
        h = w;
    }
    width = w;
    height = h;
    // The swap comes last, since positions and sizes above are worked out along the data axes.
    if (swapXY_) {
        std::swap(x, y);
        std::swap(width, height);
    }
    return true;
}

void LineLayerImpl::paintSymbolsAndLabels() {
    const bool inverted = getChart()->xAxis()->isInverted();
    // On a swapped layer x holds the y-axis coordinate by now, which the layout measures from top_
    // over height_, so the edges come from those fields.
    const int plotLeft = swapXY_ ? top_ : left_;
    const int plotRight = clampPixel(int64_t(plotLeft) + (swapXY_ ? height_ : width_));
    for (int d = getDataSetCount() - 1; d >= 0; --d) {
        DataSetImpl& ds = *dataSets_[size_t(d)];
        useDataColor(ds.dataColor());
        const bool hasSymbol = ds.getSymbolImage() != nullptr;
        const int count = ds.valueCount();
        // A dense line without symbols or labels has nothing to visit.
        if (!hasSymbol && !hasCustomLabels() && count > 0 && !getDataLabelBox(d, 0)) continue;
        for (int k = 0; k < count; ++k) {
            const int i = inverted ? count - 1 - k : k;
            TextBoxImpl* label = getDataLabelBox(d, i);
            if (!hasSymbol && !label) continue;
            int x = 0, y = 0, w = 0, h = 0;
            if (!symbolBox(d, i, x, y, w, h)) continue;
            // A symbol of zero size is skipped, but its label is still drawn.
            if (w > 0 && h > 0) ds.symbol().paint(drawArea_, x, y, w, h);
            if (!label) continue;
            int alignment = label->getAlignment();
            if (hasSymbol) {
                // The anchor moves from the symbol's centre to the edge facing the label: a height
                // of 10 lifts it by 5 for codes 1 to 3. Code 5 stays centred.
                if (alignment >= 1 && alignment <= 3) y -= h / 2;
                else if (alignment >= 7 && alignment <= 9) y += h / 2;
                else if (alignment == 4) x += w / 2;
                else if (alignment == 6) x -= w / 2;
            }
            // Tested after the move, because the anchor's final x decides whether the label is
            // near an edge.
            alignment = labelAlignmentInside(alignment, x, plotLeft, plotRight);
            drawLabel(d, i, ds.getValue(i), label, x, y, alignment, -1, -1);
        }
    }
}

// Whether area a lies inside area b, with a tolerance of half the smaller
// extent, at most the image-map half-width, on each axis.
bool LineLayerImpl::labelsOverlap(IntArray a, IntArray b) {
    if (b.len <= 0 || a.len != 4 || b.len != 4 || !a.data || !b.data) return false;
    for (int axis = 0; axis < 2; ++axis) {
        // The corners may come in either order, so each axis is sorted first.
        const int64_t aLo = std::min(a.data[axis], a.data[axis + 2]), aHi = std::max(a.data[axis], a.data[axis + 2]);
        const int64_t bLo = std::min(b.data[axis], b.data[axis + 2]), bHi = std::max(b.data[axis], b.data[axis + 2]);
        // Extents of 10 and 8 with a half-width of 5 give 4, so 96 to 106 still counts as inside
        // 100 to 108. The test is one-way: swapping a and b can change the answer.
        const int64_t tolerance = std::min<int64_t>(std::min(aHi - aLo, bHi - bLo) / 2, imageMapHalfWidth_);
        if (aLo < bLo - tolerance || aHi > bHi + tolerance) return false;
    }
    return true;
}

void LineLayerImpl::substituteField(ulm::LabelTemplate* labelTemplate, const char* field, int dataSet,
                                   int i, double value) {
    const bool zx = field && std::strcmp(field, "zx") == 0, zy = field && std::strcmp(field, "zy") == 0;
    const bool z = field && std::strcmp(field, "z") == 0;
    if (i < 0 || !(z || zx || zy)) {
        LayerImpl::substituteField(labelTemplate, field, dataSet, i, value);
        return;
    }
    auto at = [i](const std::vector<double>& v) { return size_t(i) < v.size() ? v[size_t(i)] : 0.0; };
    // Plain z prefers the x sizes and turns to the y sizes only when the first list is too short:
    // with 3 and 5 entries, point 4 reads the second. An index beyond both gives 0.
    double zValue = zx ? at(zDataX_) : zy ? at(zDataY_) : size_t(i) < zDataX_.size() ? at(zDataX_) : at(zDataY_);
    labelTemplate->replaceField(ulm::formatValueSpec(formatter_, labelTemplate->getFieldFormat(), zValue));
}
