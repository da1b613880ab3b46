// The canvas's two small object stores: named objects (images the mark-up
// loaded, cached by name) and the shape table (images mark-up refers to by
// number). Both are owned by the canvas.
#include <cstring>

#include "graphics/canvas/draw_area_impl.h"

void DrawAreaImpl::setNamedObject(const char* name, DrawArea* object) {
    if (!name || !object || object == this) return;
    // The store owns what it holds: the same object twice would be freed twice.
    for (const NamedObject& entry : namedObjects) {
        if (entry.object.get() == object) return;
    }
    namedObjects.push_back({name, std::unique_ptr<DrawArea>(object)});
}

DrawArea* DrawAreaImpl::getNamedObject(const char* name) {
    if (!name) return nullptr;
    for (const NamedObject& entry : namedObjects) {
        if (entry.name == name) return entry.object.get();
    }
    return nullptr;
}

int DrawAreaImpl::addShape(ulm::Shape* shape) {
    if (!shape) return -1;
    for (size_t i = 0; i < shapes.size(); ++i) {
        if (shapes[i].get() == shape) return int(i);
    }
    shapes.emplace_back(shape);
    return int(shapes.size() - 1);
}

ulm::Shape* DrawAreaImpl::getShape(int index) {
    if (index < 0 || size_t(index) >= shapes.size()) return nullptr;
    return shapes[size_t(index)].get();
}
