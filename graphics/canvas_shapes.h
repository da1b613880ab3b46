// The canvas's edge shapes: what DrawAreaImpl::createShape hands out to the
// shape primitives (polygons, sectors, rings, boxes). Colours given to a
// shape are resolved words (getARGBColor); see graphics/edge_shape.h.
#pragma once

#include "graphics/canvas_target.h"
#include "graphics/draw_area_impl.h"
#include "graphics/polygon_fill.h"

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
    explicit IShape(DrawAreaImpl& canvas)
        : TargetHolder(canvas), ulm::IShape<ulm::CanvasTarget, DrawAreaImpl::EdgeShape>(target) {}
};

class DrawAreaImpl::AAShape final
    : private ulm::canvas_detail::TargetHolder,
      public ulm::AAShape<ulm::CanvasTarget, DrawAreaImpl::EdgeShape> {
public:
    explicit AAShape(DrawAreaImpl& canvas)
        : TargetHolder(canvas), ulm::AAShape<ulm::CanvasTarget, DrawAreaImpl::EdgeShape>(target) {}
};
