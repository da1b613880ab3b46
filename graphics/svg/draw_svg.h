// DrawSVG: the vector sink a canvas owns once vector output is enabled. The
// canvas repeats each drawing call that has a vector form to it, and the sink
// writes one SVG document of everything recorded. The order of the operations
// is fixed; add nothing in the middle.
//
// Colour "numbers" are the dynamic colour words (0xfffe0000 + index) the
// canvas handed out; each making operation registers the SVG form of the
// brush under that number and returns it.
#pragma once

#include <cstdint>
#include <cstdio>

#include "core/arrays/arrays.h"
#include "core/io/ostream.h"

class DrawArea;
class LineObj;
class SvgElementWriter;
class SVGBrush;

namespace ulm {
class ColorBrush;
class SplitLine;
struct CharRecord;
}  // namespace ulm

class DrawSVG {
public:
    virtual ~DrawSVG() = default;
    virtual void destroy() = 0;
    virtual void setSize(int width, int height, int background) = 0;
    virtual void setClipRect(int left, int top, int right, int bottom) = 0;
    virtual void setBgColor(int color) = 0;
    virtual void resize(int width, int height) = 0;
    virtual void line(double x1, double y1, double x2, double y2, int color, int width) = 0;
    virtual void joinedLine(double x1, double y1, double x2, double y2, int color, int width) = 0;
    virtual void putPixels(IntArray pixels, int width, int x, int y) = 0;
    virtual void commitSubArea(DrawSVG* subSink, double x, double y, double angle) = 0;
    virtual void merge(DrawSVG* sourceSink, int x, int y, int width, int height,
                       int transparency) = 0;
    virtual void roundCorners(int r1, int r2, int r3, int r4, int outsideColor) = 0;
    virtual void dropShadow(int color, int dx, int dy, int radius, int background) = 0;
    // Returns the shape number of the recorded polygon.
    virtual int64_t polygon(DoubleArray x, DoubleArray y, int edgeColor, int fillColor) = 0;
    virtual void shadedTriangle(double x1, double y1, double b1, double x2, double y2, double b2,
                                double x3, double y3, double b3, int color) = 0;
    virtual void box(double x1, double y1, double x2, double y2, int r1, int r2, int r3, int r4,
                     int leftColor, int topColor, int rightColor, int bottomColor,
                     int fillColor) = 0;
    virtual void loadImageFile(MemBlock fileBytes) = 0;

    // Dynamic colours.
    virtual int adjustBrightness(int number, int color, double factor) = 0;
    virtual int dashLineColor(int number, int color, int dash) = 0;
    virtual int patternColor(int number, IntArray pixels, int width, int height, int startX,
                             int startY) = 0;
    virtual int patternColor2(int number, const char* fileName, int startX, int startY) = 0;
    virtual int gradientColor(int number, double x1, double y1, double x2, double y2,
                              int startColor, int endColor) = 0;
    virtual int gradientColor2(int number, IntArray stops, double angle, double scale,
                               double startX, double startY, bool periodic) = 0;
    virtual int relativeGradientColor(int number, IntArray stops, double angle, double scale,
                                      double offset) = 0;
    virtual int linearGradientColor2(int number, double x1, double y1, double x2, double y2,
                                     IntArray stops, bool periodic) = 0;
    virtual int linearGradientColor(int number, double x1, double y1, double x2, double y2,
                                    int startColor, int endColor, bool periodic) = 0;
    virtual int radialGradientColor2(int number, int cx, int cy, int rx, int ry, IntArray stops,
                                     bool periodic) = 0;
    virtual int radialGradientColor(int number, int cx, int cy, int rx, int ry, int startColor,
                                    int endColor, bool periodic) = 0;
    // Brightness profiles come with their specular profile (may be empty).
    virtual int relativeLightingColor(int number, IntArray brightness, IntArray specular,
                                      int color, double angle, double scale, double offset) = 0;
    virtual int lightingColor(int number, IntArray brightness, IntArray specular, int color,
                              double angle, double scale, double x, double y, bool periodic) = 0;
    virtual int linearLightingColor(int number, IntArray brightness, IntArray specular, int color,
                                    double x1, double y1, double x2, double y2,
                                    bool periodic) = 0;
    virtual int radialLightingColor(int number, IntArray brightness, IntArray specular, int color,
                                    int cx, int cy, int rx, int ry) = 0;
    virtual int registerMetalColor(int number, int color, int textureStrength) = 0;
    virtual int transformedColor(int number, int color, double m00, double m01, double m02,
                                 double m10, double m11, double m12) = 0;
    virtual int xyZoneColor(int number, ulm::SplitLine* line, int colorA, int colorB) = 0;
    virtual int addTransformedZColor(int number, ulm::ColorBrush* brush) = 0;
    virtual int addZColor(int number, ulm::ColorBrush* brush) = 0;
    virtual void fillBetween(bool horizontal, LineObj* line1, LineObj* line2, int colorBelow,
                             int colorAbove, int altColorBelow, int altColorAbove, int stepOffset,
                             int valueOffset, int count, int valueExtent) = 0;

    // Document and the sink's own helpers.
    virtual bool writeDocument(ulm::ostream& out) = 0;
    virtual void addDefinition(SvgElementWriter& writer) = 0;
    virtual void paintWithDefinition(SvgElementWriter& writer, int64_t shapeNumber,
                                     int64_t definitionNumber) = 0;
    virtual void paintColour(SvgElementWriter& writer, int64_t shapeNumber, int color,
                             int64_t brushArgument, int32_t dash) = 0;
    virtual int32_t setDash(int32_t dash) = 0;
    virtual int32_t getWidth() = 0;
    virtual int32_t getHeight() = 0;
    virtual SVGBrush* getBrush(int color) = 0;
    virtual std::FILE* resolvePath(const char* fileName, const char* mode) = 0;
    virtual void drawGlyphs(const ulm::CharRecord* records, int first, int end, int originX,
                            int originY, int color) = 0;
};

// Makes the sink of a canvas (the SVG writer's implementation). Null until
// vector output is available.
DrawSVG* createDrawSVG(DrawArea* canvas);
