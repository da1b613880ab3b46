// The canvas's edge shapes: what DrawAreaImpl::createShape hands out to the
// shape primitives (polygons, sectors, rings, boxes). Colours given to a
// shape are resolved words (getARGBColor); see graphics/raster/edge_shape.h.
#pragma once

#include "graphics/canvas/canvas_target.h"
#include "graphics/canvas/draw_area_impl.h"
#include "graphics/raster/polygon_fill.h"
#include "graphics/svg/svg_shape.h"

#include <memory>

class DrawAreaImpl::EdgeShape : public ulm::EdgeShape {};

struct DrawAreaImpl::Crossing : ulm::Crossing {};

namespace ulm::canvas_detail {
// Constructed before the shape that refers to it.
struct TargetHolder {
    explicit TargetHolder(DrawAreaImpl& canvas) : target(canvas) {}
    CanvasTarget target;
};
}  // namespace ulm::canvas_detail

class DrawAreaImpl::IShape final : private ulm::canvas_detail::TargetHolder,
                                   public ulm::IShape<ulm::CanvasTarget, DrawAreaImpl::EdgeShape> {
public:
    explicit IShape(DrawAreaImpl& canvas, int edgeHint = 0)
        : TargetHolder(canvas), ulm::IShape<ulm::CanvasTarget, DrawAreaImpl::EdgeShape>(target, edgeHint) {}
};

// With vector output on, an antialiased shape also reports its edges to an
// SVG shape builder and is recorded as a path when filled.
class DrawAreaImpl::AAShape final
    : private ulm::canvas_detail::TargetHolder,
      public ulm::AAShape<ulm::CanvasTarget, DrawAreaImpl::EdgeShape> {
    using Raster = ulm::AAShape<ulm::CanvasTarget, DrawAreaImpl::EdgeShape>;

public:
    explicit AAShape(DrawAreaImpl& canvas, int edgeHint = 0)
        : TargetHolder(canvas), Raster(target, edgeHint, canvas.aaShapeBuffers()), canvas_(canvas) {
        if (canvas.svgSink && canvas.antiAlias) svg_ = ulm::newCanvasSvgShape(canvas.svgSink.get());
    }

    void addLine(double x1, double y1, double x2, double y2, uint32_t color, bool exact) override {
        if (svg_ && ulm::shape_detail::finite4(x1, y1, x2, y2)) svg_->addLine(x1, y1, x2, y2, int(color));
        Raster::addLine(x1, y1, x2, y2, color, exact);
    }
    void addArc(int cx, int cy, int rx, int ry, double startAngle, double endAngle, double dx1,
                double dy1, double dx2, double dy2, uint32_t color, int mode) override {
        if (svg_ && rx >= 0 && ry >= 0 && ulm::shape_detail::finite4(dx1, dy1, dx2, dy2))
            svg_->addArc(cx, cy, rx, ry, startAngle, endAngle, dx1, dy1, dx2, dy2, int(color), mode);
        Raster::addArc(cx, cy, rx, ry, startAngle, endAngle, dx1, dy1, dx2, dy2, color, mode);
    }
    void addEllipseEdge(int cx, int cy, int rx, int ry, double dx1, double dy1, double dx2,
                        double dy2, uint32_t color) override {
        if (svg_ && rx >= 0 && ry >= 0 && ulm::shape_detail::finite4(dx1, dy1, dx2, dy2))
            svg_->addEllipseEdge(cx, cy, rx, ry, dx1, dy1, dx2, dy2, int(color));
        Raster::addEllipseEdge(cx, cy, rx, ry, dx1, dy1, dx2, dy2, color);
    }
    void fillShape(uint32_t color, bool excludeEdgePixels, bool noOutline) override {
        if (svg_ && canvas_.svgSink) svg_->write(canvas_.svgSink.get(), int(color), excludeEdgePixels, noOutline);
        Raster::fillShape(color, excludeEdgePixels, noOutline);
    }

private:
    DrawAreaImpl& canvas_;
    std::unique_ptr<SVGShape> svg_;
};
