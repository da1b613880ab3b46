// TextBox: a box holding one marked-up text with its font, size, angle,
// colour, alignment, margins, wrapping width and line limit. The order of the
// operations is part of the interface; add nothing in the middle.
#pragma once

#include "chart/box.h"
#include "core/arrays/arrays.h"

class TextBox : public Box {
public:
    virtual void setText(const char* text) = 0;
    virtual const char* getText() const = 0;
    virtual void setAlignment(int alignment) = 0;
    virtual void setFontStyle(const char* font, int fontIndex) = 0;
    virtual void setFontSize(double height, double width) = 0;
    virtual void setFontAngle(double angle, bool vertical) = 0;
    virtual void setFontColor(int color) = 0;
    virtual void setMargin(int m) { setMargin2(m, m, m, m); }
    virtual void setMargin2(int left, int right, int top, int bottom) = 0;
    virtual void setWidth(int w) = 0;
    virtual void setHeight(int h) = 0;
    virtual void setMaxWidth(int w) { setTruncate(w, 0x7fffffff); }
    virtual void setTruncate(int maxWidth, int maxLines) = 0;
    virtual void paintAt(DrawArea* d, int dx, int dy) = 0;
    // The image-map outline: a rectangle (4 values) or the corners of a
    // rotated text band (8 values); empty for a box without area. The data
    // live until the next call.
    virtual IntArray getOutlineCoords() = 0;
    virtual double getFontHeight() const = 0;
    virtual double getFontWidth() const = 0;
    virtual double getFontAngle() const = 0;
    virtual int getRaisedEffect() const = 0;
    // The margin used at angles far from a quarter turn.
    virtual int getAngledMargin(int quarterTurns) const = 0;
    virtual int getBorderWidth(int n) const = 0;

    void paint(DrawArea* d) override { paintAt(d, 0, 0); }

protected:
    TextBox() = default;
};
