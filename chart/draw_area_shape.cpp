/*
 * Turns a canvas into a legend icon by cloning it into a private canvas once, then cloning that
 * copy onto the target at each draw.
 */
#include "chart/draw_area_shape.h"

#include "graphics/draw_area.h"

DrawAreaShape* DrawAreaShape::copyOf(const DrawArea* canvas) {
    if (canvas == nullptr) return nullptr;
    // The canvas interface has no const reads: copying does not change it.
    DrawArea* source = const_cast<DrawArea*>(canvas);
    DrawArea* copy = createDrawArea();
    if (copy == nullptr) return nullptr;
    // The copy starts fully transparent at the source's size, before the source is cloned in.
    copy->setSize(source->getWidth(), source->getHeight(), int(0xff000000u));
    source->clone(copy, 0, 0, 7, -1, -1, 0, 1);
    return new DrawAreaShape(copy);
}

DrawAreaShape::~DrawAreaShape() { picture_->destroy(); }
int32_t DrawAreaShape::getWidth() { return picture_->getWidth(); }
int32_t DrawAreaShape::getHeight() { return picture_->getHeight(); }
void DrawAreaShape::draw(DrawArea* target, int32_t x, int32_t y) {
    picture_->clone(target, x, y, 7, -1, -1, 0, 1);
}
