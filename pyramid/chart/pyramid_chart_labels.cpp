// The layers' labels, placed after the faces are painted: the centre label
// on the face seen most squarely, the side labels beyond the widest point of
// the pyramid, stacked so that they do not overlap, each joined to its layer
// by a line.
#include <algorithm>
#include <cstdint>

#include "chart/saturate.h"
#include "graphics/draw_area.h"
#include "pyramid/chart/pyramid_chart_impl.h"
#include "pyramid/scene/pyramid_label_points.h"

namespace {

constexpr int kItemColorEntry = 7;
constexpr int kCentreAlignment = 5;
constexpr int kLeftOfAnchor = 6;
constexpr int kRightOfAnchor = 4;

// The labels already placed on one side. Going up the stack (an upright
// pyramid) a label that reaches below the top of the ones before moves up
// until its last row is their first; going down it moves below them.
class SideStack {
public:
    int64_t shiftFor(bool upright, int64_t top, int64_t height) const {
        if (upright) return prevTop_ < top + height - 1 ? prevTop_ - top - height + 1 : 0;
        return top < prevBottom_ ? prevBottom_ - top : 0;
    }
    void add(int64_t top, int64_t height) {
        prevTop_ = std::min(prevTop_, top);
        prevBottom_ = std::max(prevBottom_, top + height - 1);
    }

private:
    int64_t prevTop_ = 0x3fffffff;
    int64_t prevBottom_ = -0x3fffffff;
};

}  // namespace

void PyramidChartImpl::paintLabels(const std::vector<ulm::PyramidLayerModel*>& models) {
    DrawArea* canvas = getRawDrawArea();
    if (canvas == nullptr || !model_.scene) return;
    const ulm::Scene3D& scene = *model_.scene;
    const ulm::ModelExtent extent = ulm::sideFaceExtent(models);
    const bool upright = model_.upDirection->y >= 0;
    SideStack rightStack, leftStack;

    // Places one side label: side +1 to the right of the pyramid, -1 to the
    // left. Sums of caller gaps run in 64 bits and are saturated as pixels.
    auto placeSideLabel = [&](PyramidLayerImpl& layer, TextBoxTemplate& box, const ulm::Point3D& point, int side,
                              double edgeX, SideStack& stack) {
        const int64_t gap1 = layer.joinLineGap(defaults_, 0);
        const int64_t gap2 = layer.joinLineGap(defaults_, 1);
        const int64_t gap3 = layer.joinLineGap(defaults_, 2);
        const int64_t px = saturateToInt(scene.screenX(point.x));
        const int64_t py = saturateToInt(scene.screenY(point.y));
        const int64_t xe = int64_t(saturateToInt(scene.screenX(edgeX))) + side * gap2;
        const int anchorX = saturateToInt(xe + side * gap3);
        const int alignment = side > 0 ? kRightOfAnchor : kLeftOfAnchor;
        box.setAnchor(anchorX, saturateToInt(py), alignment);
        const int64_t shift = stack.shiftFor(upright, box.getTopY(), box.getHeight());
        const int y = saturateToInt(py + shift);
        box.setAnchor(anchorX, y, alignment);
        stack.add(box.getTopY(), box.getHeight());
        canvas->line(double(px + side * gap1), double(py), double(xe), double(y), layer.joinLineColor(defaults_),
                     layer.joinLineWidth(defaults_));
        box.paint(canvas);
        box.setPlaced(true);
    };

    for (const auto& owned : layers_) {
        PyramidLayerImpl& layer = *owned;
        if (!layer.isValid()) continue;
        // Label colours may name the layer's own colour.
        const int color = layer.color();
        canvas->setColorTable(&color, 1, kItemColorEntry);
        // Fill each template once per paint: a long expansion is laid out once.
        for (TextBoxTemplate* box : {&layer.centerLabel(), &layer.rightLabel(), &layer.leftLabel()})
            box->refreshText();
        const bool neck = layer.index() == model_.neckLayer;
        const ulm::PyramidLayerModel& part = layer.model();

        ulm::Point3D centre;
        if (layer.centerLabel().isShown() && ulm::centerLabelPoint(model_, part, neck, centre)) {
            TextBoxTemplate& box = layer.centerLabel();
            box.setAnchor(saturateToInt(scene.screenX(centre.x)), saturateToInt(scene.screenY(centre.y)),
                          kCentreAlignment);
            box.paint(canvas);
            box.setPlaced(true);
        }
        const bool right = layer.rightLabel().isShown(), left = layer.leftLabel().isShown();
        if (!extent.found || !(right || left)) continue;
        const ulm::SideLabelPoints points = ulm::sideLabelPoints(model_, part, neck);
        if (right && points.hasRight)
            placeSideLabel(layer, layer.rightLabel(), points.right, 1, extent.maxX, rightStack);
        if (left && points.hasLeft)
            placeSideLabel(layer, layer.leftLabel(), points.left, -1, extent.minX, leftStack);
    }
}
