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
        savedPixels = pixels;
    } catch (const std::bad_alloc&) {
        return;  // no layer without a saved picture
    }
    savedWidth = width;
    savedHeight = height;
    DrawAreaImpl* owner = colorOwner();
    savedBrushCount = int32_t(owner->brushes.size());
    savedDerivedCount = int32_t(owner->derivedColours.size());
    clipLeft = clipTop = 0;
    clipRight = width - 1;
    clipBottom = height - 1;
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
            pixels = savedPixels;
            copied = true;
        } catch (const std::bad_alloc&) {
            // Exchanging still brings the saved picture back.
        }
    }
    if (copied) {
        width = savedWidth;
        height = savedHeight;
    } else {
        flattenAntiAlias();
        pixels.swap(savedPixels);
        std::swap(width, savedWidth);
        std::swap(height, savedHeight);
    }
    resetCellStore();  // the restored picture refers to no cell
    clipLeft = clipTop = 0;
    clipRight = width - 1;
    clipBottom = height - 1;
}
