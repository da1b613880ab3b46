// SubDrawArea: a separate picture that shares its parent's colours (palette,
// dynamic colours, brightness variants) and shape table, drawn on by itself
// and then committed into the parent at a position and angle. Rotated text
// is drawn this way. It must be destroyed before its parent.
#pragma once

#include "graphics/canvas/draw_area_impl.h"

class SubDrawArea : public DrawAreaImpl {
public:
    SubDrawArea(DrawArea* parent, int width, int height);

    int getARGBColor2(int color, int x, int y) override;
    int getARGBColor(int color) override;
    int adjustBrightness(int color, double factor) override;
    int addBrush(ulm::ColorBrush* brush) override;
    int releaseBrush(int color) override;
    ulm::Shape* getShape(int index) override;
    void commitToParent(int x, int y, double angle) override;
    DrawAreaImpl* colorOwner() override;

    // Any angle but the right ones: samples the rotated picture into the
    // parent, the picture's origin landing at (originX, originY).
    void commitAtAngle(int x, int y, double angle, double originX, double originY);

private:
    DrawArea* parent_;
};
