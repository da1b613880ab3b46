// TTFText: a laid-out, measurable, drawable chart text made by a canvas
// from a marked-up string (DrawArea::createText). The order of the
// operations is part of the interface; add nothing in the middle.
#pragma once

#include <cstdint>

#include "core/runtime/live_object.h"

class DrawArea;

class TTFText : public ulm::LiveObject {
public:
    virtual void destroy() = 0;
    ~TTFText() override = default;
    // The bounding box after rotation, in pixels.
    virtual int getWidth() = 0;
    virtual int getHeight() = 0;
    virtual int getLineWidth() = 0;
    virtual int getLineHeight() = 0;
    virtual int getLineDistance() = 0;
    virtual int getAscent() = 0;
    virtual int getDescent() = 0;
    // Lays the text out again; true when it was cut (line or width limit).
    virtual bool wrap(int startX, int maxWidth, int maxLines) = 0;
    // The continuation after a line break, or null.
    virtual TTFText* nextPart() = 0;
    // Draws at (x, y) by a keypad alignment code (7: top-left corner).
    virtual void draw(int x, int y, int color, int alignment) = 0;
    virtual void draw(DrawArea* canvas, int x, int y, int color, int alignment) = 0;

protected:
    TTFText() = default;
};
