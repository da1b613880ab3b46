// The shape of the arrows that vector layers draw: a head and a stem, each a
// small polygon in the arrow's local frame (u across, v from tail to tip),
// scaled, turned to the arrow's bearing and placed on the canvas. Bearings
// are compass degrees on screen: 0 up, 90 right, 180 down, 270 left.
#pragma once

#include <cstdint>
#include <vector>

#include "core/arrays/arrays.h"

class DrawArea;

namespace ulm {

class ArrowStyle {
public:
    ArrowStyle();

    // The head size in pixels; a height of 0 or less takes the width. A
    // width below 1 means arrows without a head.
    void setArrowHead(int width, int height);
    // A custom head in tenths of a pixel (pairs u, v); fewer than 6 values
    // restore the built-in dart at 8 x 8.
    void setArrowHead2(IntArray polygon);
    // A custom stem: u in tenths of a pixel, v in hundredths of the stem's
    // length; 4 values or fewer mean the built-in stem.
    void setArrowStem(IntArray polygon);
    // The legend icon's arrow length and head size; 0 or less derives them
    // from the head size.
    void setIconSize(int length, int headSize);

    // Whether arrows of this style have a head.
    bool hasHead() const { return headWidth_ >= 1 && headHeight_ >= 1; }

    // One arrow from (x, y) with the style's head size.
    void draw(DrawArea* canvas, int x, int y, double direction, double length, int lineWidth,
              int color, int edgeColor, int stemColor, int stemEdgeColor) const;

    // The head polygon in use: the custom one, or the built-in dart.
    IntArray headShape() const;
    IntArray stemShape() const { return makeIntArray(stemPolygon_); }
    bool hasStemPolygon() const { return !stemPolygon_.empty(); }

    int headWidth() const { return headWidth_; }
    int headHeight() const { return headHeight_; }
    int iconLength() const { return iconLength_; }
    int iconHeadSize() const { return iconHeadSize_; }

    // Bounding boxes in polygon units: the head's of headShape(), the
    // stem's of the stem polygon (a bar along v 0 .. 100 without one).
    struct Box {
        int minU = 0, maxU = 0, minV = 0, maxV = 100;
    };
    const Box& headBox() const { return headBox_; }
    const Box& stemBox() const { return stemBox_; }

private:
    std::vector<int32_t> headPolygon_;
    std::vector<int32_t> stemPolygon_;
    Box headBox_, stemBox_;

    int headWidth_ = 8, headHeight_ = 8;
    int iconLength_ = 0, iconHeadSize_ = 0;
};

// Paints one arrow: the stem in the stem colours, then the head scaled by
// (scaleU, scaleV) tenths in the head colours. A negative length turns the
// arrow round; a NaN or infinite length or direction draws nothing.
void drawArrow(const ArrowStyle& style, DrawArea* canvas, int x, int y, double direction,
               double length, int scaleU, int scaleV, int lineWidth, int color, int edgeColor,
               int stemColor, int stemEdgeColor);

// The four corners (tail left, tip left, tip right, tail right) of the box
// around an arrow drawn with the style's head size and this line width (the
// built-in stem is a bar as wide as the line), written to buffer and
// returned as a view of it; empty when the arrow has no finite geometry.
IntArray arrowOutline(const ArrowStyle& style, int32_t buffer[8], int x, int y, double length,
                      double direction, int lineWidth);

}  // namespace ulm
