// Operations of DrawArea that only pass their arguments on to another
// operation: the short forms of shapes, texts and colour factories.
#include <vector>

#include "graphics/canvas/draw_area_impl.h"

void DrawAreaImpl::rect(int x1, int y1, int x2, int y2, int edgeColor, int fillColor,
                        int raisedEffect) {
    roundedRect(x1, y1, x2, y2, 0, 0, 0, 0, edgeColor, fillColor, raisedEffect);
}

// The integer points are widened into local vectors, which last until the double overload returns.
void DrawAreaImpl::polygon(IntArray x, IntArray y, int edgeColor, int fillColor) {
    const std::vector<double> dx(x.data, x.data + x.len);
    const std::vector<double> dy(y.data, y.data + y.len);
    polygon(ulm::makeDoubleArray(dx), ulm::makeDoubleArray(dy), edgeColor, fillColor);
}

void DrawAreaImpl::polygon(const int* x, const int* y, int count, int edgeColor, int fillColor) {
    polygon(IntArray(x, count), IntArray(y, count), edgeColor, fillColor);
}

void DrawAreaImpl::surface(double x1, double y1, double x2, double y2, int depthX, int depthY,
                           int edgeColor, int fillColor) {
    alignedRect(x1, y1, x2, y2, depthX, depthY, edgeColor, fillColor, false);
}

// A sector is a ring sector with zero inner radii; ringSector passes it on to ringSectorWithEdges.
void DrawAreaImpl::sector(int cx, int cy, int rx, int ry, double startAngle, double endAngle,
                          int edgeColor, int fillColor) {
    ringSector(cx, cy, rx, ry, 0, 0, startAngle, endAngle, edgeColor, fillColor);
}

void DrawAreaImpl::circle(int cx, int cy, int rx, int ry, int edgeColor, int fillColor) {
    ring(cx, cy, rx, ry, 0, 0, edgeColor, fillColor);
}

void DrawAreaImpl::ringSector(int cx, int cy, int rx, int ry, int innerRx, int innerRy,
                              double startAngle, double endAngle, int edgeColor, int fillColor) {
    ringSectorWithEdges(cx, cy, rx, ry, innerRx, innerRy, startAngle, endAngle, edgeColor,
                        edgeColor, edgeColor, edgeColor, 1, fillColor);
}

void DrawAreaImpl::ring(int cx, int cy, int rx, int ry, int innerRx, int innerRy, int edgeColor,
                        int fillColor) {
    ringWithEdges(cx, cy, rx, ry, innerRx, innerRy, edgeColor, edgeColor, 1, fillColor, false);
}

TTFText* DrawAreaImpl::text3w(const char16_t* text, const char* font, double fontSize) {
    return text4w(text, font, 0, fontSize, fontSize, 0.0, false);
}

// The single size becomes both font height and font width, unrotated and horizontal; text4 then
// hands over to createText.
TTFText* DrawAreaImpl::text3(const char* text, const char* font, double fontSize) {
    return text4(text, font, 0, fontSize, fontSize, 0.0, false);
}

TTFText* DrawAreaImpl::text4(const char* text, const char* font, int fontIndex, double fontHeight,
                             double fontWidth, double angle, bool vertical) {
    return createText(text, font, fontIndex, fontHeight, fontWidth, angle, vertical, 0, 0x7fffffff);
}

TTFText* DrawAreaImpl::text4w(const char16_t* text, const char* font, int fontIndex,
                              double fontHeight, double fontWidth, double angle, bool vertical) {
    return createTextW(text, font, fontIndex, fontHeight, fontWidth, angle, vertical, 0,
                       0x7fffffff);
}

void DrawAreaImpl::textw(const char16_t* text, const char* font, double fontSize, int x, int y,
                         int color) {
    text2w(text, font, 0, fontSize, fontSize, 0.0, false, x, y, color, 7);
}

void DrawAreaImpl::text(const char* text, const char* font, double fontSize, int x, int y,
                        int color) {
    text2(text, font, 0, fontSize, fontSize, 0.0, false, x, y, color, 7);
}

// Repeats the source from the top left corner, row by row. Each copy goes through merge, which
// cuts off what overhangs the clip: a source 100 wide on a canvas 250 wide lands at x = 0, 100 and
// 200.
void DrawAreaImpl::tile(DrawArea* source, int transparency) {
    if (!source || source == this) return;
    const int sw = source->getWidth(), sh = source->getHeight();
    // The loops step by these sizes, so a zero would never end them.
    if (sw < 1 || sh < 1) return;
    for (int y = 0; y < store_.height(); y += sh) {
        // Alignment 7 has zero offsets, which makes (x, y) the copy's top left corner.
        for (int x = 0; x < store_.width(); x += sw) merge(source, x, y, 7, transparency);
    }
}

// Takes the forward matrix x' = ax + by + c, y' = dx + ey + f and passes on its inverse, which
// finds the source point of a destination pixel. Doubling with a shift of 10 (a = e = 2, c = 10,
// the rest 0) gives m = 4 and x = 0.5x' - 5.
void DrawAreaImpl::affineTransform(double a, double b, double c, double d, double e, double f,
                                   int bgColor, int filter, double blur) {
    const double m = a * e - b * d;
    // A zero determinant has no inverse; the canvas is left as it is.
    if (m == 0) return;
    rAffineTransform(e / m, -b / m, (b * f - c * e) / m, -d / m, a / m, (c * d - a * f) / m,
                     bgColor, filter, blur);
}

// Passes the inverse directly: its determinant is 1 for finite shears, so no division or zero test
// is needed. It undoes an x shear followed by a y shear that uses the new x.
void DrawAreaImpl::shearTransform(double xShear, double yShear, int bgColor, int filter,
                                  double blur) {
    rAffineTransform(xShear * yShear + 1, -xShear, 0, -yShear, 1, 0, bgColor, filter, blur);
}

MemBlock DrawAreaImpl::outSVG2() { return outSVG2(nullptr); }

int DrawAreaImpl::patternColor(const int* colors, int w, int h, int startX, int startY) {
    // The product is tested in 64 bits so that w * h below fits an int; 46341 x 46341 is already
    // too large.
    if (w < 1 || h < 1 || int64_t(w) * h > 0x7fffffff) return int(kTransparent);
    return patternColor(IntArray(colors, w * h), h, startX, startY);
}

// The brush belongs to the canvas from this call on, even on failure, as addBrush deletes it when
// the registry is full.
int DrawAreaImpl::addTransformedZColor(ulm::ColorBrush* brush) {
    const int word = addBrush(brush);
    // kTransparent means no brush was stored, and the pointer may be null or already deleted, so
    // the sink must not see it.
    if (svgSink && uint32_t(word) != kTransparent) svgSink->addTransformedZColor(word, brush);
    return word;
}

// Same ownership and order as addTransformedZColor: the word must exist before the sink can record
// the brush under it.
int DrawAreaImpl::addZColor(ulm::ColorBrush* brush) {
    const int word = addBrush(brush);
    if (svgSink && uint32_t(word) != kTransparent) svgSink->addZColor(word, brush);
    return word;
}
