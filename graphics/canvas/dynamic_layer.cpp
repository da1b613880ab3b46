// Dynamic layer: the canvas saves its picture, the caller draws an overlay,
// and removing the layer returns to the saved picture together with the
// colours made meanwhile. Saved pictures never hold cell references: the
// live picture is flattened before it is saved or exchanged.
#include <algorithm>
#include <new>

#include "graphics/canvas/draw_area_impl.h"

void DrawAreaImpl::initDynamicLayer() {
    if (inDynamicLayer) {
        removeDynamicLayer(true);
        inDynamicLayer = true;
        return;
    }
    flattenAntiAlias();
    try {
        savedPixels.assign(store_.words(), store_.words() + store_.wordCount());
    } catch (const std::bad_alloc&) {
        return;  // no layer without a saved picture
    }
    savedWidth = store_.width();
    savedHeight = store_.height();
    DrawAreaImpl* owner = colorOwner();
    savedBrushCount = int32_t(owner->brushes.size());
    savedDerivedCount = int32_t(owner->derivedColours.size());
    store_.clipWhole();
    inDynamicLayer = true;
}

void DrawAreaImpl::removeDynamicLayer(bool keepSaved) {
    if (!inDynamicLayer) return;
    inDynamicLayer = false;
    DrawAreaImpl* owner = colorOwner();
    while (owner->brushes.size() > size_t(std::max(savedBrushCount, 0))) owner->brushes.pop_back();
    if (owner->derivedColours.size() > size_t(std::max(savedDerivedCount, 0))) {
        owner->derivedColours.resize(size_t(savedDerivedCount));
    }
    bool copied = false;
    if (keepSaved) {
        try {
            std::vector<uint32_t> copy = savedPixels;
            store_.swapPicture(copy, savedWidth, savedHeight);
            copied = true;
        } catch (const std::bad_alloc&) {
            // Exchanging still brings the saved picture back.
        }
    }
    if (!copied) {
        flattenAntiAlias();
        const int32_t w = store_.width(), h = store_.height();
        store_.swapPicture(savedPixels, savedWidth, savedHeight);
        savedWidth = w;
        savedHeight = h;
    }
    store_.resetCells();  // the restored picture refers to no cell
    store_.clipWhole();
}
