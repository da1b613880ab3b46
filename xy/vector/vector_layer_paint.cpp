// Painting the arrows of a vector layer and their data labels.
#include <algorithm>
#include <cmath>

#include "chart/text_box_impl.h"
#include "core/text/area_text.h"
#include "graphics/draw_area.h"
#include "xy/vector/vector_layer_impl.h"

namespace {

constexpr double kPi = 3.14159265358979;
// The same bound as XYChart::getXCoor; label anchors are clamped to it while still doubles, since
// converting an out-of-range double to int is undefined.
constexpr double kPixelLimit = 1073741823.0;

// A bearing in [0, 360).
double reducedBearing(double direction) {
    // fmod keeps the sign of its dividend, so -90 stays -90 here and needs the added turn to
    // become 270.
    double b = std::fmod(direction, 360);
    if (b < 0) b += 360;
    return b;
}

// The side of a mid-arrow anchor a label takes, from the arrow's slope:
// beside steep arrows, above or below flat ones.
int midArrowAlignment(double bearing, int styleAlignment) {
    if (styleAlignment == 5) return 5;
    // Folding to a half turn gives an arrow and its reverse the same side: bearings 45 and 225
    // both yield 7, while 100 and 280 both yield 1.
    const double e = std::fmod(bearing, 180);
    int a = e <= 30 || e >= 150 ? 4 : e <= 85 ? 7 : e < 90 ? 8 : e < 95 ? 2 : 1;
    if (styleAlignment == 8 || ulm::isRightAlignment(styleAlignment)) a = ulm::flipAlignmentHV(a);
    return a;
}

}  // namespace

void VectorLayerImpl::paint() {
    if (!drawArea_ || !getChart()) return;
    for (int k = 0; k < getDataSetCount(); ++k) {
        DataSetImpl& ds = *dataSets_[size_t(k)];
        useDataColor(ds.dataColor());
        for (int i = 0; i < ds.valueCount(); ++i) {
            const VectorGeometry g = computeVectorGeometry(k, i);
            if (!g.hasArrow()) continue;
            ulm::drawArrow(arrowStyle_, drawArea_, g.x, g.y, g.direction, g.length,
                           arrowStyle_.headWidth(), arrowStyle_.headHeight(), ds.lineWidth(),
                           ds.dataColor(), ds.edgeColor(), ds.shadowColor(), ds.shadowEdgeColor());
        }
    }
    // Labels wait until every data set's arrows are drawn, so no arrow of this layer is painted
    // over a label.
    paintLabels();
}

void VectorLayerImpl::paintLabels() {
    for (int k = 0; k < getDataSetCount(); ++k) {
        DataSetImpl& ds = *dataSets_[size_t(k)];
        useDataColor(ds.dataColor());
        for (int i = 0; i < ds.valueCount(); ++i) {
            TextBoxImpl* style = getDataLabelBox(k, i);
            if (!style) continue;
            const VectorGeometry g = computeVectorGeometry(k, i);
            // The same test as in paint, so a point whose arrow was skipped gets no label either.
            if (!g.hasArrow()) continue;
            const double b = reducedBearing(g.direction);
            int x = g.x, y = g.y;
            // The label sits on the tail's side away from the arrow.
            int alignment = b >= 270 || b <= 90 ? 8 : 2;
            if (endPointMode()) {
                // Bearings run clockwise from straight up and y grows downward, hence sine for x
                // and minus cosine for y. With length 40 and direction 90 the anchor moves 20
                // pixels right and stays level. The unreduced direction serves here, as sine and
                // cosine repeat each turn.
                const double radians = g.direction * kPi / 180, half = g.length * 0.5;
                x = int(std::clamp(x + std::floor(std::sin(radians) * half + 0.5), -kPixelLimit, kPixelLimit));
                y = int(std::clamp(y - std::floor(std::cos(radians) * half + 0.5), -kPixelLimit, kPixelLimit));
                alignment = midArrowAlignment(b, style->getAlignment());
            }
            drawLabel(k, i, ds.getValue(i), style, x, y, alignment, -1, -1);
        }
    }
}
