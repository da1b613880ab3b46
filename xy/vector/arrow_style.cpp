#include "xy/vector/arrow_style.h"

#include <algorithm>
#include <iterator>

namespace ulm {

namespace {

// A dart: its notch on the base point, its tip half a head height ahead.
constexpr int32_t kDartHead[] = {-5, -5, 0, 0, 5, -5, 0, 5};

// Keeps whole pairs only: a lone last value has no partner to make a point.
std::vector<int32_t> copyPairs(IntArray polygon) {
    return std::vector<int32_t>(polygon.data, polygon.data + (polygon.len & ~1));
}

ArrowStyle::Box boxOf(IntArray polygon) {
    ArrowStyle::Box box;
    if (polygon.len < 2) return box;
    box = {polygon[0], polygon[0], polygon[1], polygon[1]};
    for (int32_t i = 2; i + 1 < polygon.len; i += 2) {
        box.minU = std::min(box.minU, polygon[i]);
        box.maxU = std::max(box.maxU, polygon[i]);
        box.minV = std::min(box.minV, polygon[i + 1]);
        box.maxV = std::max(box.maxV, polygon[i + 1]);
    }
    return box;
}

}  // namespace

ArrowStyle::ArrowStyle() { headBox_ = boxOf(headShape()); }

IntArray ArrowStyle::headShape() const {
    if (headPolygon_.size() >= 6) return makeIntArray(headPolygon_);
    return IntArray(kDartHead, int32_t(std::size(kDartHead)));
}

void ArrowStyle::setArrowHead(int width, int height) {
    headWidth_ = width;
    headHeight_ = height > 0 ? height : width;
    headBox_ = boxOf(headShape());
}

void ArrowStyle::setArrowHead2(IntArray polygon) {
    headPolygon_ = copyPairs(polygon);
    if (headPolygon_.size() < 6) {
        headPolygon_.clear();
        setArrowHead(8, 0);
    } else {
        // The polygon is already in tenths of a pixel.
        setArrowHead(1, 0);
    }
}

void ArrowStyle::setArrowStem(IntArray polygon) {
    stemPolygon_ = copyPairs(polygon);
    if (stemPolygon_.size() <= 4) stemPolygon_.clear();
    stemBox_ = stemPolygon_.empty() ? Box{} : boxOf(stemShape());
}

void ArrowStyle::setIconSize(int length, int headSize) {
    iconLength_ = length;
    iconHeadSize_ = headSize;
}

void ArrowStyle::draw(DrawArea* canvas, int x, int y, double direction, double length,
                      int lineWidth, int color, int edgeColor, int stemColor,
                      int stemEdgeColor) const {
    drawArrow(*this, canvas, x, y, direction, length, headWidth_, headHeight_, lineWidth, color,
              edgeColor, stemColor, stemEdgeColor);
}

}  // namespace ulm
