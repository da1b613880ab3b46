// DrawArea: the canvas interface through which every chart, axis, layer,
// text and drawing object paints. The order of the operations is part of the
// interface (the script bridge registers them in this order); add nothing in
// the middle.
//
// Colour arguments are 32-bit colour words (0xAARRGGBB, top byte is
// transparency); palette, dynamic and metal words are resolved by the canvas.
#pragma once

#include <cstdint>
#include <cstdio>

#include "core/arrays/arrays.h"
#include "core/runtime/live_object.h"

// TTFText and LineObj live in the global namespace, the four types below in ulm. Declaring either
// of these two inside ulm would create a different type, and the signatures would no longer match
// their implementations.
class TTFText;
class LineObj;

namespace ulm {
class ColorBrush;
class SplitLine;
class Shape;
// Only pointers to these types appear below, so forward declarations are enough. Code that indexes
// an array of CharRecord or calls into a brush needs the full definition first.
struct CharRecord;
}  // namespace ulm

// Colour parameters are plain signed ints, so a word whose transparency byte is 0x80 or more is
// negative. Transparency runs opposite to alpha: 0x00FF0000 is opaque red, and 0x80FF0000 has
// transparency 128, hence alpha 127. The compiler cannot tell a colour from a coordinate or a
// width, so the argument order of each call has to be checked by hand.
class DrawArea : public ulm::LiveObject {
public:
    // The members have no initial values; a ClipRect declared without braces holds garbage until
    // each one is set.
    struct ClipRect {
        int left, top, right, bottom;
    };

    // Life, vector output, dynamic layer, size and clip.
    virtual void destroy() = 0;
    // The override makes the build fail if the base destructor ever stops being virtual, which
    // keeps deletion through a LiveObject pointer running the derived canvas's destructor. Holders
    // of a canvas from createDrawArea use destroy() instead.
    ~DrawArea() override = default;
    virtual void enableVectorOutput() = 0;
    virtual bool hasVectorOutput() = 0;
    virtual void initDynamicLayer() = 0;
    virtual void removeDynamicLayer(bool keepSaved) = 0;
    virtual void setSize(int width, int height, int bgColor) = 0;
    virtual void resize(int width, int height, int filter, double blur) = 0;
    virtual int getWidth() = 0;
    virtual int getHeight() = 0;
    virtual void setClipRect(int left, int top, int right, int bottom) = 0;
    // The rectangle comes back by value in the argument order of setClipRect, so a caller can keep
    // it, narrow the clip, and afterwards pass left, top, right and bottom back to restore it.
    // Later clip changes do not alter the saved copy.
    virtual ClipRect getClipRect() = 0;
    virtual void setBgColor(int color) = 0;

    // Whole-canvas operations.
    virtual void dropShadow(int color, int offsetX, int offsetY, int blurRadius, int bgColor) = 0;
    virtual void move(double dx, double dy, int bgColor, int filter, double blur) = 0;
    virtual void rotate(double angle, int bgColor, double originX, double originY, int filter,
                        double blur) = 0;
    virtual void hFlip() = 0;
    virtual void vFlip() = 0;
    // Here the canvas argument is the destination and this canvas the source; in merge and tile
    // the argument is the source. Mixing them up still compiles.
    virtual void clone(DrawArea* target, int x, int y, int alignment, int newWidth, int newHeight,
                       int filter, double blur) = 0;

    // Pixels.
    virtual void pixel(int x, int y, int color, double coverage) = 0;
    virtual void pixel(int x, int y, int color) = 0;
    virtual int getPixel(int x, int y) = 0;
    // The overloads differ in argument count as well as type. A call with two doubles selects the
    // integer form and truncates: getPixel(1.5, 2.5) reads pixel (1, 2). Sampling between pixels
    // needs all five arguments.
    virtual int getPixel(double x, double y, int filter, double scaleX, double scaleY) = 0;
    virtual void flattenAntiAlias() = 0;

    // Lines.
    virtual void hline(int x1, int x2, int y, int color) = 0;
    virtual void vline(int y1, int y2, int x, int color) = 0;
    virtual void line(double x1, double y1, double x2, double y2, int color, int width) = 0;
    // Nothing is returned, so whatever the join needs is kept in the canvas between calls. That
    // makes the order of setLineJoin, joinedLine and clearLineJoin matter, and painting code that
    // shares a canvas shares this state.
    virtual void setLineJoin(double x1, double y1, double x2, double y2, int width) = 0;
    virtual void clearLineJoin() = 0;
    virtual void joinedLine(double x1, double y1, double x2, double y2, int color, int width) = 0;

    // Shapes.
    virtual void arc(int cx, int cy, int rx, int ry, double startAngle, double endAngle, int color) = 0;
    // The edge colour comes before the fill colour, as in the other filled shapes here.
    // DataSymbol::setShape and setSymbol take fill first, so values passed from one to the other
    // must be swapped; both are ints and a mistake compiles silently.
    virtual void rect(int x1, int y1, int x2, int y2, int edgeColor, int fillColor, int raisedEffect) = 0;
    virtual void roundedRect(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4,
                             int edgeColor, int fillColor, int raisedEffect) = 0;
    virtual void roundCorners(int r1, int r2, int r3, int r4, int outsideColor) = 0;
    virtual void polygon(DoubleArray x, DoubleArray y, int edgeColor, int fillColor) = 0;
    virtual void polygon(IntArray x, IntArray y, int edgeColor, int fillColor) = 0;
    // Both arrays must hold count elements, and count is the number of points, not of coordinates.
    // A list of x, y pairs such as DataSymbol keeps has to be split first: {0, 0, 10, 5} becomes x
    // = {0, 10}, y = {0, 5} with count 2.
    virtual void polygon(const int* x, const int* y, int count, int edgeColor, int fillColor) = 0;
    // Takes the whole outline in a single array, unlike the polygon calls with their separate x
    // and y.
    virtual void transformedPolygon(IntArray shape, double x, double y, double angle, double scaleX,
                                    double scaleY, int edgeColor, int fillColor) = 0;
    virtual void fanPolygon(DoubleArray x, DoubleArray y, int color) = 0;
    virtual void surface(double x1, double y1, double x2, double y2, int depthX, int depthY,
                         int edgeColor, int fillColor) = 0;
    virtual void alignedRect(double x1, double y1, double x2, double y2, int depthX, int depthY,
                             int edgeColor, int fillColor, bool exactDepth) = 0;
    virtual void sector(int cx, int cy, int rx, int ry, double startAngle, double endAngle,
                        int edgeColor, int fillColor) = 0;
    virtual void cylinder(int cx, int cy, int rx, int ry, double startAngle, double endAngle,
                          int depthX, int depthY, int edgeColor, int fillColor) = 0;
    virtual void circle(int cx, int cy, int rx, int ry, int edgeColor, int fillColor) = 0;
    virtual void ringSector(int cx, int cy, int rx, int ry, int innerRx, int innerRy,
                            double startAngle, double endAngle, int edgeColor, int fillColor) = 0;
    virtual void ringSectorWithEdges(int cx, int cy, int rx, int ry, int innerRx, int innerRy,
                                     double startAngle, double endAngle, int startEdgeColor,
                                     int endEdgeColor, int outerEdgeColor, int innerEdgeColor,
                                     int edgeWidth, int fillColor) = 0;
    virtual void ring(int cx, int cy, int rx, int ry, int innerRx, int innerRy, int edgeColor,
                      int fillColor) = 0;
    virtual void ringWithEdges(int cx, int cy, int rx, int ry, int innerRx, int innerRy,
                               int outerEdgeColor, int innerEdgeColor, int edgeWidth, int fillColor,
                               bool flag) = 0;
    // Each corner is a group of three, x, y and its own b value, so b1 stands between y1 and x2.
    // The one colour applies to the whole triangle.
    virtual void shadedTriangle(double x1, double y1, double b1, double x2, double y2, double b2,
                                double x3, double y3, double b3, int color) = 0;
    virtual void fill(int x, int y, int color) = 0;
    virtual void fill2(int x, int y, int color, int borderColor) = 0;

    // Text. Wide texts are zero-terminated UTF-16.
    virtual TTFText* text3w(const char16_t* text, const char* font, double fontSize) = 0;
    virtual TTFText* text3(const char* text, const char* font, double fontSize) = 0;
    virtual TTFText* text4(const char* text, const char* font, int fontIndex, double fontHeight,
                           double fontWidth, double angle, bool vertical) = 0;
    virtual TTFText* text4w(const char16_t* text, const char* font, int fontIndex,
                            double fontHeight, double fontWidth, double angle, bool vertical) = 0;
    virtual void textw(const char16_t* text, const char* font, double fontSize, int x, int y,
                       int color) = 0;
    virtual void text(const char* text, const char* font, double fontSize, int x, int y,
                      int color) = 0;
    virtual void text2w(const char16_t* text, const char* font, int fontIndex, double fontHeight,
                        double fontWidth, double angle, bool vertical, int x, int y, int color,
                        int alignment) = 0;
    virtual void text2(const char* text, const char* font, int fontIndex, double fontHeight,
                       double fontWidth, double angle, bool vertical, int x, int y, int color,
                       int alignment) = 0;
    virtual TTFText* createTextW(const char16_t* text, const char* font, int fontIndex,
                                 double fontHeight, double fontWidth, double angle, bool vertical,
                                 int maxWidth, int maxLines) = 0;
    virtual TTFText* createText(const char* text, const char* font, int fontIndex,
                                double fontHeight, double fontWidth, double angle, bool vertical,
                                int maxWidth, int maxLines) = 0;
    // TTFText is an incomplete type for code that sees only this header, and deleting through such
    // a pointer would not reliably run its destructor. Text objects go back to the canvas here
    // instead.
    virtual void close(TTFText* text) = 0;

    // Pixel blocks, merging and image input.
    virtual void putPixels(IntArray pixels, int width, int x, int y) = 0;
    virtual void merge(DrawArea* source, int x, int y, int alignment, int transparency) = 0;
    virtual void tile(DrawArea* source, int transparency) = 0;
    virtual void setSearchPath(const char* path) = 0;
    virtual bool loadGIF(const char* fileName) = 0;
    virtual bool loadPNG(const char* fileName) = 0;
    virtual bool loadJPG(const char* fileName) = 0;
    virtual bool loadWMP(const char* fileName) = 0;
    // Unlike the file loaders around it, this call has no result through which to report a
    // failure.
    virtual void loadPixels(IntArray pixels, int width) = 0;
    virtual bool load(const char* fileName) = 0;

    // Image transforms.
    virtual void rAffineTransform(double a, double b, double c, double d, double e, double f,
                                  int bgColor, int filter, double blur) = 0;
    virtual void affineTransform(double a, double b, double c, double d, double e, double f,
                                 int bgColor, int filter, double blur) = 0;
    virtual void sphereTransform(int xDiameter, int yDiameter, int bgColor, int filter,
                                 double blur) = 0;
    virtual void hCylinderTransform(int yDiameter, int bgColor, int filter, double blur) = 0;
    virtual void vCylinderTransform(int xDiameter, int bgColor, int filter, double blur) = 0;
    virtual void vTriangleTransform(int tHeight, int bgColor, int filter, double blur) = 0;
    virtual void hTriangleTransform(int tWidth, int bgColor, int filter, double blur) = 0;
    virtual void shearTransform(double xShear, double yShear, int bgColor, int filter,
                                double blur) = 0;
    virtual void waveTransform(int period, double amplitude, double direction, double startAngle,
                               bool longitudinal, int bgColor, int filter, double blur) = 0;

    // Image output. The data of the in-memory forms stay owned by the canvas
    // until its next in-memory output.
    virtual bool out(const char* fileName) = 0;
    virtual MemBlock outGIF2() = 0;
    // The pointer goes stale at the canvas's next in-memory output, whatever its format: fetching
    // a GIF and then a PNG from one canvas ends the life of the GIF bytes. Copy them first if both
    // are needed. The length is an int, so it cannot describe more than 2147483647 bytes.
    virtual bool outGIF2(const char** data, int* length) = 0;
    virtual bool outGIF(const char* fileName) = 0;
    virtual MemBlock outPNG2() = 0;
    virtual bool outPNG2(const char** data, int* length) = 0;
    virtual bool outPNG(const char* fileName) = 0;
    virtual MemBlock outJPG2(int quality) = 0;
    virtual bool outJPG2(const char** data, int* length, int quality) = 0;
    virtual bool outJPG(const char* fileName, int quality) = 0;
    virtual MemBlock outWMP2() = 0;
    virtual bool outWMP2(const char** data, int* length) = 0;
    virtual bool outWMP(const char* fileName) = 0;
    virtual MemBlock outBMP2() = 0;
    virtual bool outBMP2(const char** data, int* length) = 0;
    virtual bool outBMP(const char* fileName) = 0;
    virtual MemBlock outSVG2() = 0;
    virtual bool outSVG(const char* fileName, const char* options) = 0;
    virtual MemBlock outSVG2(const char* options) = 0;
    virtual void cacheOutput(const char* name) = 0;
    // The settings from here to setInterlace are canvas state, not arguments of the output calls,
    // so they have to be made before the output or drawing they are meant to affect.
    virtual void setPaletteMode(int mode) = 0;
    virtual void setDitherMethod(int method) = 0;
    virtual void setTransparentColor(int color) = 0;
    virtual void setAntiAliasText(int mode) = 0;
    virtual void setAntiAlias(bool shapes, int textMode) = 0;
    virtual void setInterlace(bool interlace) = 0;

    // Colour words and palette.
    virtual void setColorTable(IntArray colors, int offset) = 0;
    // The count comes before the offset. In the array form the second argument is the offset, so
    // adding or dropping a count changes which overload and which meaning apply.
    virtual void setColorTable(const int* colors, int count, int offset) = 0;
    // The position is needed because a dynamic colour is evaluated per pixel. A brush may answer
    // with a palette word or another dynamic word, so one lookup is not necessarily enough to
    // reach a plain colour.
    virtual int getARGBColor2(int color, int x, int y) = 0;
    virtual int getARGBColor(int color) = 0;
    virtual bool isOpaque(int color) = 0;
    virtual bool isSpecialColor(int color) = 0;
    virtual int halfColor(int color) = 0;
    virtual int adjustBrightness(int color, double factor) = 0;
    // The brush is known afterwards by the returned colour word. releaseBrush takes that word
    // rather than the pointer, so the caller has to keep it.
    virtual int addBrush(ulm::ColorBrush* brush) = 0;
    virtual int releaseBrush(int color) = 0;

    // Dynamic colour factories.
    virtual int dashLineColor(int color, int dashPattern) = 0;
    virtual int patternColor2(const char* fileName, int startX, int startY) = 0;
    virtual int patternColor(IntArray colors, int height, int startX, int startY) = 0;
    // The raw pointer form states both dimensions, and colors must hold width * height words. The
    // array form above passes only the height and leaves the width to the array's length.
    virtual int patternColor(const int* colors, int width, int height, int startX, int startY) = 0;
    virtual int gradientColor(int startX, int startY, int endX, int endY, int startColor,
                              int endColor) = 0;
    virtual int gradientColor2(IntArray colors, double angle, double scale, int startX,
                               int startY) = 0;
    // No count accompanies the pointer, so the end of the list must be recognisable from the data
    // itself. The array form gradientColor2 has no such requirement.
    virtual int gradientColor2a(const int* colors, double angle, double scale, int startX,
                                int startY) = 0;
    virtual int linearGradientColor2(int startX, int startY, int endX, int endY, IntArray colors,
                                     bool periodic) = 0;
    virtual int linearGradientColor(int startX, int startY, int endX, int endY, int startColor,
                                    int endColor, bool periodic) = 0;
    virtual int radialGradientColor2(int cx, int cy, int rx, int ry, IntArray colors,
                                     bool periodic) = 0;
    virtual int radialGradientColor(int cx, int cy, int rx, int ry, int startColor, int endColor,
                                    bool periodic) = 0;
    virtual int lightingColor(IntArray brightness, IntArray specular, int color, double angle,
                              double scale, int startX, int startY) = 0;
    virtual int linearLightingColor(IntArray brightness, IntArray specular, int color, int startX,
                                    int startY, int endX, int endY) = 0;
    virtual int radialLightingColor(IntArray brightness, IntArray specular, int color, int cx,
                                    int cy, int rx, int ry) = 0;
    // The brush takes ownership of the split line.
    virtual int xyZoneColor(ulm::SplitLine* line, int color1, int color2) = 0;
    virtual int addTransformedZColor(ulm::ColorBrush* brush) = 0;
    virtual int addZColor(ulm::ColorBrush* brush) = 0;
    virtual int reduceColors(int colorCount, bool grey) = 0;

    // Fonts, sub-canvases and object stores.
    virtual void setDefaultFonts(const char* normal, const char* bold, const char* italic,
                                 const char* boldItalic) = 0;
    virtual void setFontTable(int index, const char* font) = 0;
    virtual const char* resolveFontName(const char* font) = 0;
    virtual DrawArea* createSubArea(int width, int height) = 0;
    // No canvas is passed: the call is made on the sub-canvas, which must therefore know its
    // parent. The parent has to be alive at that moment.
    virtual void commitToParent(int x, int y, double angle) = 0;
    virtual const char* getSearchPath() = 0;
    // Named objects are canvases (images the mark-up loaded), owned by this canvas.
    virtual DrawArea* getNamedObject(const char* name) = 0;
    // Since named objects belong to this canvas, the caller gives the object up here and must not
    // destroy it afterwards.
    virtual void setNamedObject(const char* name, DrawArea* object) = 0;
    virtual int addShape(ulm::Shape* shape) = 0;
    virtual ulm::Shape* getShape(int index) = 0;
    virtual void drawGlyphs(const ulm::CharRecord* records, int start, int end, int originX,
                            int originY, int color) = 0;
    // Eight ints follow the two lines, so swapped arguments go unnoticed by the compiler. Below
    // comes before above in both colour pairs.
    virtual void fillBetween(bool horizontal, LineObj* line1, LineObj* line2, int colorBelow,
                             int colorAbove, int altColorBelow, int altColorAbove, int stepOffset,
                             int valueOffset, int count, int valueExtent) = 0;
    virtual void registerMetalColor(int dynamicColor, int metalColor) = 0;
    // The result is a C stdio stream, not a path string.
    virtual std::FILE* resolvePath(const char* fileName, const char* mode) = 0;
    // Whether texts drawn here may load picture files named in mark-up
    // ("<*img=logo.png*>"); sub-canvases follow their parent. Every canvas
    // answers for itself, so none can let files through by default.
    virtual void setTextImageFiles(bool allowed) = 0;
    virtual bool textImageFilesAllowed() = 0;
    // Lowers the size a loaded picture file may decode to (pictures named in
    // mark-up); larger files are refused before their pixels are allocated.
    virtual void limitImageLoads(int32_t maxSide, int64_t maxPixels) = 0;

protected:
    // Protected, so a canvas is constructed only as the base of a derived class; other code
    // obtains one from createDrawArea or createSubArea.
    DrawArea() = default;
};

// A new stand-alone canvas, 1 x 1 and white. The caller releases it with destroy().
DrawArea* createDrawArea();
