// DrawAreaImpl: the raster canvas behind DrawArea. It is internal to the
// graphics folder. Its pixels, clip and antialias cells live in a PixelStore
// that primitives reach through store() and its span interface.
//
// Where things live: the canvas store and colour words are defined in
// draw_area_impl.cpp, color_words.cpp, sub_draw_area.cpp, dynamic_layer.cpp
// and flood_fill.cpp, the pixel store in pixel_store.cpp and
// antialias_cells.cpp; every other operation is defined in the file of its
// area.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "core/runtime/core.h"
#include "graphics/paint/brightness.h"
#include "graphics/paint/brush_canvas.h"
#include "graphics/canvas/color_blend.h"
#include "graphics/canvas/pixel_store.h"
#include "graphics/codecs/pixel_rows.h"
#include "graphics/color_brush.h"
#include "graphics/draw_area.h"
#include "graphics/svg/draw_svg.h"
#include "graphics/text/font_table.h"
#include "graphics/text/gamma_tables.h"
#include "graphics/canvas/shape.h"

namespace ulm {
class AAShapeBuffers;
struct ResampleFilter;
class XYTransform;
}  // namespace ulm

class TTFBlocks;

class DrawAreaImpl : public DrawArea {
public:
    // Pixel words at or above this refer to antialias cells.
    static constexpr uint32_t kCellWord = ulm::PixelStore::kCellWord;
    static constexpr uint32_t kSampleCellBit = ulm::PixelStore::kSampleCellBit;
    static constexpr uint32_t kCellIndexMask = ulm::PixelStore::kCellIndexMask;
    static constexpr uint32_t kTransparent = ulm::PixelStore::kTransparent;
    static constexpr int32_t kMaxBrushes = 0x10000;
    // Size limits: the byte size of the pixels (and of every encoder row)
    // stays far from overflowing 32 and 64 bits.
    static constexpr int32_t kMaxSide = 1 << 20;
    static constexpr int64_t kMaxPixels = int64_t(1) << 27;

    static bool isCellWord(uint32_t w) { return w >= kCellWord; }
    static bool isDynamicWord(uint32_t w) { return (w >> 16) == 0xfffeu; }
    // Clamps a requested size: below 1 gives 1; false when it is too large.
    static bool fitSize(int& width, int& height);

    DrawAreaImpl();
    ~DrawAreaImpl() override;

    // ---- DrawArea ----
    void destroy() override;
    void enableVectorOutput() override;
    bool hasVectorOutput() override;
    // Whether every pixel holds the same word (nothing painted on a plain
    // background), and the start of a record from the pixels painted so far.
    bool isOneColour() const;
    void recordPaintedPicture();
    // Puts the painted pixels into a record as one picture; throws
    // std::bad_alloc when there is no memory for the copy.
    void putPaintedPicture(DrawSVG& record) const;
    void initDynamicLayer() override;
    void removeDynamicLayer(bool keepSaved) override;
    void setSize(int width, int height, int bgColor) override;
    void resize(int width, int height, int filter, double blur) override;
    int getWidth() override;
    int getHeight() override;
    void setClipRect(int left, int top, int right, int bottom) override;
    ClipRect getClipRect() override;
    void setBgColor(int color) override;
    void dropShadow(int color, int offsetX, int offsetY, int blurRadius, int bgColor) override;
    void move(double dx, double dy, int bgColor, int filter, double blur) override;
    void rotate(double angle, int bgColor, double originX, double originY, int filter,
                double blur) override;
    void hFlip() override;
    void vFlip() override;
    void clone(DrawArea* target, int x, int y, int alignment, int newWidth, int newHeight,
               int filter, double blur) override;
    void pixel(int x, int y, int color, double coverage) override;
    void pixel(int x, int y, int color) override;
    int getPixel(int x, int y) override;
    int getPixel(double x, double y, int filter, double scaleX, double scaleY) override;
    void flattenAntiAlias() override;
    void hline(int x1, int x2, int y, int color) override;
    void vline(int y1, int y2, int x, int color) override;
    void line(double x1, double y1, double x2, double y2, int color, int width) override;
    void setLineJoin(double x1, double y1, double x2, double y2, int width) override;
    void clearLineJoin() override;
    void joinedLine(double x1, double y1, double x2, double y2, int color, int width) override;
    void arc(int cx, int cy, int rx, int ry, double startAngle, double endAngle,
             int color) override;
    void rect(int x1, int y1, int x2, int y2, int edgeColor, int fillColor,
              int raisedEffect) override;
    void roundedRect(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4,
                     int edgeColor, int fillColor, int raisedEffect) override;
    void roundCorners(int r1, int r2, int r3, int r4, int outsideColor) override;
    void polygon(DoubleArray x, DoubleArray y, int edgeColor, int fillColor) override;
    void polygon(IntArray x, IntArray y, int edgeColor, int fillColor) override;
    void polygon(const int* x, const int* y, int count, int edgeColor, int fillColor) override;
    void transformedPolygon(IntArray shape, double x, double y, double angle, double scaleX,
                            double scaleY, int edgeColor, int fillColor) override;
    void fanPolygon(DoubleArray x, DoubleArray y, int color) override;
    void surface(double x1, double y1, double x2, double y2, int depthX, int depthY,
                 int edgeColor, int fillColor) override;
    void alignedRect(double x1, double y1, double x2, double y2, int depthX, int depthY,
                     int edgeColor, int fillColor, bool exactDepth) override;
    void sector(int cx, int cy, int rx, int ry, double startAngle, double endAngle,
                int edgeColor, int fillColor) override;
    void cylinder(int cx, int cy, int rx, int ry, double startAngle, double endAngle, int depthX,
                  int depthY, int edgeColor, int fillColor) override;
    void circle(int cx, int cy, int rx, int ry, int edgeColor, int fillColor) override;
    void ringSector(int cx, int cy, int rx, int ry, int innerRx, int innerRy, double startAngle,
                    double endAngle, int edgeColor, int fillColor) override;
    void ringSectorWithEdges(int cx, int cy, int rx, int ry, int innerRx, int innerRy,
                             double startAngle, double endAngle, int startEdgeColor,
                             int endEdgeColor, int outerEdgeColor, int innerEdgeColor,
                             int edgeWidth, int fillColor) override;
    void ring(int cx, int cy, int rx, int ry, int innerRx, int innerRy, int edgeColor,
              int fillColor) override;
    void ringWithEdges(int cx, int cy, int rx, int ry, int innerRx, int innerRy,
                       int outerEdgeColor, int innerEdgeColor, int edgeWidth, int fillColor,
                       bool flag) override;
    void shadedTriangle(double x1, double y1, double b1, double x2, double y2, double b2,
                        double x3, double y3, double b3, int color) override;
    void fill(int x, int y, int color) override;
    void fill2(int x, int y, int color, int borderColor) override;
    TTFText* text3w(const char16_t* text, const char* font, double fontSize) override;
    TTFText* text3(const char* text, const char* font, double fontSize) override;
    TTFText* text4(const char* text, const char* font, int fontIndex, double fontHeight,
                   double fontWidth, double angle, bool vertical) override;
    TTFText* text4w(const char16_t* text, const char* font, int fontIndex, double fontHeight,
                    double fontWidth, double angle, bool vertical) override;
    void textw(const char16_t* text, const char* font, double fontSize, int x, int y,
               int color) override;
    void text(const char* text, const char* font, double fontSize, int x, int y,
              int color) override;
    void text2w(const char16_t* text, const char* font, int fontIndex, double fontHeight,
                double fontWidth, double angle, bool vertical, int x, int y, int color,
                int alignment) override;
    void text2(const char* text, const char* font, int fontIndex, double fontHeight,
               double fontWidth, double angle, bool vertical, int x, int y, int color,
               int alignment) override;
    TTFText* createTextW(const char16_t* text, const char* font, int fontIndex, double fontHeight,
                         double fontWidth, double angle, bool vertical, int maxWidth,
                         int maxLines) override;
    TTFText* createText(const char* text, const char* font, int fontIndex, double fontHeight,
                        double fontWidth, double angle, bool vertical, int maxWidth,
                        int maxLines) override;
    void close(TTFText* text) override;
    void putPixels(IntArray pixels, int width, int x, int y) override;
    void merge(DrawArea* source, int x, int y, int alignment, int transparency) override;
    void tile(DrawArea* source, int transparency) override;
    void setSearchPath(const char* path) override;
    bool loadGIF(const char* fileName) override;
    bool loadPNG(const char* fileName) override;
    bool loadJPG(const char* fileName) override;
    bool loadWMP(const char* fileName) override;
    void loadPixels(IntArray pixels, int width) override;
    bool load(const char* fileName) override;
    void rAffineTransform(double a, double b, double c, double d, double e, double f, int bgColor,
                          int filter, double blur) override;
    void affineTransform(double a, double b, double c, double d, double e, double f, int bgColor,
                         int filter, double blur) override;
    void sphereTransform(int xDiameter, int yDiameter, int bgColor, int filter,
                         double blur) override;
    void hCylinderTransform(int yDiameter, int bgColor, int filter, double blur) override;
    void vCylinderTransform(int xDiameter, int bgColor, int filter, double blur) override;
    void vTriangleTransform(int tHeight, int bgColor, int filter, double blur) override;
    void hTriangleTransform(int tWidth, int bgColor, int filter, double blur) override;
    void shearTransform(double xShear, double yShear, int bgColor, int filter,
                        double blur) override;
    void waveTransform(int period, double amplitude, double direction, double startAngle,
                       bool longitudinal, int bgColor, int filter, double blur) override;
    bool out(const char* fileName) override;
    MemBlock outGIF2() override;
    bool outGIF2(const char** data, int* length) override;
    bool outGIF(const char* fileName) override;
    MemBlock outPNG2() override;
    bool outPNG2(const char** data, int* length) override;
    bool outPNG(const char* fileName) override;
    MemBlock outJPG2(int quality) override;
    bool outJPG2(const char** data, int* length, int quality) override;
    bool outJPG(const char* fileName, int quality) override;
    MemBlock outWMP2() override;
    bool outWMP2(const char** data, int* length) override;
    bool outWMP(const char* fileName) override;
    MemBlock outBMP2() override;
    bool outBMP2(const char** data, int* length) override;
    bool outBMP(const char* fileName) override;
    MemBlock outSVG2() override;
    bool outSVG(const char* fileName, const char* options) override;
    MemBlock outSVG2(const char* options) override;
    void cacheOutput(const char* name) override;
    void setPaletteMode(int mode) override;
    void setDitherMethod(int method) override;
    void setTransparentColor(int color) override;
    void setAntiAliasText(int mode) override;
    void setAntiAlias(bool shapes, int textMode) override;
    void setInterlace(bool interlace) override;
    void setColorTable(IntArray colors, int offset) override;
    void setColorTable(const int* colors, int count, int offset) override;
    int getARGBColor2(int color, int x, int y) override;
    int getARGBColor(int color) override;
    bool isOpaque(int color) override;
    bool isSpecialColor(int color) override;
    int halfColor(int color) override;
    int adjustBrightness(int color, double factor) override;
    int addBrush(ulm::ColorBrush* brush) override;
    int releaseBrush(int color) override;
    int dashLineColor(int color, int dashPattern) override;
    int patternColor2(const char* fileName, int startX, int startY) override;
    int patternColor(IntArray colors, int height, int startX, int startY) override;
    int patternColor(const int* colors, int width, int height, int startX, int startY) override;
    int gradientColor(int startX, int startY, int endX, int endY, int startColor,
                      int endColor) override;
    int gradientColor2(IntArray colors, double angle, double scale, int startX,
                       int startY) override;
    int gradientColor2a(const int* colors, double angle, double scale, int startX,
                        int startY) override;
    int linearGradientColor2(int startX, int startY, int endX, int endY, IntArray colors,
                             bool periodic) override;
    int linearGradientColor(int startX, int startY, int endX, int endY, int startColor,
                            int endColor, bool periodic) override;
    int radialGradientColor2(int cx, int cy, int rx, int ry, IntArray colors,
                             bool periodic) override;
    int radialGradientColor(int cx, int cy, int rx, int ry, int startColor, int endColor,
                            bool periodic) override;
    int lightingColor(IntArray brightness, IntArray specular, int color, double angle,
                      double scale, int startX, int startY) override;
    int linearLightingColor(IntArray brightness, IntArray specular, int color, int startX,
                            int startY, int endX, int endY) override;
    int radialLightingColor(IntArray brightness, IntArray specular, int color, int cx, int cy,
                            int rx, int ry) override;
    int xyZoneColor(ulm::SplitLine* line, int color1, int color2) override;
    int addTransformedZColor(ulm::ColorBrush* brush) override;
    int addZColor(ulm::ColorBrush* brush) override;
    int reduceColors(int colorCount, bool grey) override;
    void setDefaultFonts(const char* normal, const char* bold, const char* italic,
                         const char* boldItalic) override;
    void setFontTable(int index, const char* font) override;
    const char* resolveFontName(const char* font) override;
    DrawArea* createSubArea(int width, int height) override;
    void commitToParent(int x, int y, double angle) override;
    const char* getSearchPath() override;
    DrawArea* getNamedObject(const char* name) override;
    void setNamedObject(const char* name, DrawArea* object) override;
    int addShape(ulm::Shape* shape) override;
    ulm::Shape* getShape(int index) override;
    void drawGlyphs(const ulm::CharRecord* records, int start, int end, int originX, int originY,
                    int color) override;
    // Rebuilds the gamma tables when the text mode's gamma has changed.
    void updateGammaTables();
    void fillBetween(bool horizontal, LineObj* line1, LineObj* line2, int colorBelow,
                     int colorAbove, int altColorBelow, int altColorAbove, int stepOffset,
                     int valueOffset, int count, int valueExtent) override;
    void registerMetalColor(int dynamicColor, int metalColor) override;
    std::FILE* resolvePath(const char* fileName, const char* mode) override;
    void setTextImageFiles(bool allowed) override { textImageFiles = allowed; }
    bool textImageFilesAllowed() override { return colorOwner()->textImageFiles; }
    void limitImageLoads(int32_t maxSide, int64_t maxPixels) override;

    // ---- Store helpers (this canvas's own files) ----
    // The pixels, clip and cells, for primitives that write spans.
    ulm::PixelStore& store() { return store_; }
    const ulm::PixelStore& store() const { return store_; }

    // ---- Settings and state that other stages read ----
    // The vector sink, or null when vector output is off.
    DrawSVG* vectorSink() const { return svgSink.get(); }
    // What another canvas's record embeds when this canvas is merged or
    // cloned into it: the vector record, or for a canvas that keeps none a
    // new record of its pixels, held in spare, so the document still shows
    // what the raster shows.
    DrawSVG* placementRecord(std::unique_ptr<DrawSVG>& spare);
    // What the encoders need to know besides the pixels.
    ulm::ImageSettings imageSettings() const;
    bool shapesAntiAliased() const { return antiAlias; }
    int32_t textAntiAliasMode() const { return textAntiAlias; }
    // Largest picture a load decodes to (limitImageLoads lowers it).
    int32_t imageLoadMaxSide() const { return loadMaxSide; }
    int64_t imageLoadMaxPixels() const { return loadMaxPixels; }
    // The colour table as resolved words; trimming drops entries a caller
    // added for a while.
    const std::vector<uint32_t>& paletteWords() const { return palette; }
    void trimPalette(size_t size) {
        if (palette.size() > size) palette.resize(size);
    }
    // The last in-memory output (cacheOutput hands it over).
    const ulm::ostrstream& memoryOutput() const { return output; }
    // The picture the dynamic layer returns to.
    const std::vector<uint32_t>& dynamicLayerPicture() const { return savedPixels; }
    size_t namedObjectCount() const { return namedObjects.size(); }
    // Top-left, top-right, bottom-right, bottom-left, as roundCorners set them.
    const int32_t* roundedCornerRadii() const { return cornerRadii; }
    // The texts this canvas laid out register here and leave when they die
    // (graphics/text/draw_area_text.cpp).
    void addMadeText(TTFBlocks* text);
    void forgetMadeText(TTFBlocks* text);
    // The canvas whose palette and brushes resolve this canvas's colours
    // (the parent's for a sub-canvas).
    virtual DrawAreaImpl* colorOwner() { return this; }
    int32_t brushCount() { return int32_t(colorOwner()->brushes.size()); }
    // Sets the size (already fitted) and paints new area with the colour.
    // False, with the canvas unchanged, when the memory cannot be had;
    // tellSink passes the new size on to the SVG sink once it can.
    bool sizeStep(int w, int h, uint32_t color, bool tellSink = false);
    // n (already resolved by getARGBColor) blended over the stored word; a
    // dynamic colour is evaluated at (x, y).
    uint32_t blendOver(uint32_t old, uint32_t color, int x, int y);
    // Run fills for primitives: x1 <= x2 inside the clip, color resolved.
    void fillRun(int x1, int x2, int y, uint32_t color);
    // fillRun of a dynamic colour whose brush answers whole runs; false,
    // with nothing painted, for any other colour.
    bool blendBrushRun(int x1, int x2, int y, uint32_t color);
    // getARGBColor2's resolution of a brush's answer at (x, y).
    int resolveBrushAnswer(int answer, int x, int y);
    void paintVerticalRun(int y0, int y1, int x, uint32_t color);
    // Words at or above 0xff800000 that did not come from this store (a
    // background colour or a caller's pixel block): resolved or Transparent,
    // never a cell reference.
    uint32_t storableWord(uint32_t color, int x, int y);

    // ---- Lines (graphics/raster/line_raster.cpp) ----
    void drawLine(double x1, double y1, double x2, double y2, int color, int lineWidth);
    void solidLine(int x1, int y1, int x2, int y2, int color, int lineWidth);
    void aaLine(double x1, double y1, double x2, double y2, int color, int lineWidth);
    void drawLineJoin(double x2, double y2, int color, int lineWidth);

    // ---- Shapes (polygon filling, ellipses, boxes, triangles) ----
    class EdgeShape;
    class IShape;
    class AAShape;
    struct Crossing;
    EdgeShape* createShape(int capacity);
    // Lent to one antialiased shape at a time; null when memory is short.
    ulm::AAShapeBuffers* aaShapeBuffers();
    void fillAASpan(int y, const Crossing& left, const Crossing& right, uint32_t color, bool half,
                    bool transposed);
    void ringCore(int cx, int cy, int rx, int ry, int rx2, int ry2, int outerEdge, int innerEdge,
                  int fill, bool excludeEdgePixels);
    void addSectorEdges(EdgeShape* shape, int cx, int cy, int rx, int ry, int rx2, int ry2,
                        double startAngle, double endAngle, int edge1, int edge2, int edge3,
                        int edge4);
    void drawBox(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4, int leftColor,
                 int topColor, int rightColor, int bottomColor, int fillColor);
    void fillTriangle(double x1, double y1, double b1, double x2, double y2, double b2, double x3,
                      double y3, double b3, int color);
    static uint32_t edgeMask(double dx, double slope);

    // ---- Boxes (graphics/raster/rect_shapes.cpp, graphics/raster/rounded_box.cpp) ----
    // A raised-effect word read as sign and magnitude.
    struct RaisedEffect {
        uint32_t magnitude = 0;
        bool sunken = false, fade = false;
        int bevel = 0;     // pixels, percentages already applied
        int lighting = 0;  // 0 none, 1 lit fill, 2 and 3 with a highlight
        int side = 0;      // 1 left, 2 bottom, 3 right, else top
        uint32_t left = 0, top = 0, right = 0, bottom = 0;  // bevel colours
    };
    static RaisedEffect decodeRaisedEffect(int raisedEffect, int64_t w, int64_t h);
    // A box and its corner radii (top-left, top-right, bottom-right,
    // bottom-left) in 64 bits.
    struct BevelBox {
        int64_t x1, y1, x2, y2;
        int64_t r[4];
    };
    // The rings 1 .. bevel inset into the box whose outlines can reach the
    // clip, as ascending, disjoint ranges of ring numbers.
    std::vector<std::pair<int64_t, int64_t>> visibleBevelRings(const BevelBox& box, int bevel) const;
    // Radii (top-left, top-right, bottom-right, bottom-left) limited to the
    // box of width w and height h, in place.
    static void limitCornerRadii(int64_t w, int64_t h, int r[4]);
    // The glossy highlight's box along one side, its radii in box order.
    struct HighlightBox {
        int inset = 0, thickness = 0;
        int endInset[2] = {0, 0}, outerRadius[2] = {0, 0}, innerRadius[2] = {0, 0};
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int r[4] = {0, 0, 0, 0};
    };
    static HighlightBox highlightBox(int x1, int y1, int x2, int y2, int ra, int rb, bool hasEdge,
                                     int percent, int side);
    void drawShadedBox(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4,
                       uint32_t edge, uint32_t fill, int code);
    void drawBoxHighlight(int x1, int y1, int x2, int y2, int ra, int rb, bool hasEdge, int t,
                          int percent, int side);
    void drawRoundedBox(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4,
                        uint32_t left, uint32_t top, uint32_t right, uint32_t bottom,
                        uint32_t fill);
    // Clipped runs of resolved colours; Transparent paints nothing.
    void boxRun(int64_t x1, int64_t x2, int64_t y, uint32_t color);
    void boxColumn(int64_t y1, int64_t y2, int64_t x, uint32_t color);
    // Corner codes: 7 top-left, 9 top-right, 3 bottom-right, 1 bottom-left.
    void applyCornerMask(DrawAreaImpl& mask, uint32_t outsideColor, int corner);

    // ---- Brushes and effect codes ----
    int transformedColor(int color, int m00, int m01, int m02, int m10, int m11, int m12);
    int relativeGradientColor(IntArray stops, double angle, double scale, double offset);
    // gradientColor2 with a periodic flag (the lighting colours pass false).
    int gradientColor2(IntArray stops, double angle, double scale, int startX, int startY,
                       bool periodic);
    // The canvas as the brushes see it: per-pixel resolution and size.
    ulm::BrushCanvas brushCanvas();
    // Makes the dynamic colour of a metal word; Transparent when it cannot.
    uint32_t decodeMetalColor(uint32_t metalWord);
    // The brush of adjustBrightness: the colour evaluated per pixel and
    // scaled by brightness (1/1024). Null when it cannot be made.
    ulm::ColorBrush* newBrightnessBrush(int color, int brightness);
    static bool isCylinderEffect(int value) { return value >= 0x20000000; }
    int effectOrientation(int code);

    // ---- Transforms ----
    // The filtered sample at (x, y), the kernel widened by the scales; cell
    // words are read as their colours. Scales not above 0 sample the
    // nearest pixel.
    uint32_t filteredSample(const ulm::ResampleFilter& filter, double x, double y, double scaleX,
                            double scaleY) const;
    // The same sample for the bilinear filter at scale 1, the one rotated
    // text commits through, without the general filter's window set-up.
    uint32_t bilinearSample(double x, double y) const;
    // Replaces the clip rectangle's pixels by sampling the old picture
    // through an inverse map (graphics/transform/transform_engine.cpp).
    void applyTransform(ulm::XYTransform& map, int bgColor, int filter, double blur);
    // Lays a block of pixels over the canvas with a common transparency
    // (the body of putPixels).
    void putPixelsBody(IntArray pixels, int width, int x, int y, int transparency);

    struct DerivedColor {
        int64_t key;
        uint32_t color;
    };
    struct NamedObject {
        std::string name;
        std::unique_ptr<DrawArea> object;
    };

protected:
    // Pixels of the clip rectangle become the colour, evaluated per pixel
    // for a dynamic colour; shared by setBgColor and the size step.
    void paintBackground(uint32_t resolved);

private:
    // The brush chain of getARGBColor2 from the given depth on.
    int resolveChain(int color, int x, int y, int depth);

    // ---- The canvas store ----
    double joinEndX = NoValue, joinEndY = 0, joinStartX = 0, joinStartY = 0;
    // The last whole-pixel segment's end as given (NaN: none): the next
    // one usually starts there, and then its rounded start is joinEnd.
    double joinEndGivenX = std::numeric_limits<double>::quiet_NaN(), joinEndGivenY = 0;
    int32_t joinWidth = 0;
    std::vector<std::unique_ptr<ulm::Shape>> shapes;
    std::unique_ptr<DrawSVG> svgSink;
    std::unique_ptr<ulm::AAShapeBuffers> aaBuffers;
    ulm::ostrstream output;
    ulm::PixelStore store_;
    bool inDynamicLayer = false;
    int32_t savedBrushCount = 0, savedDerivedCount = 0, savedWidth = 0, savedHeight = 0;
    std::vector<uint32_t> savedPixels;
    int32_t cornerRadii[4] = {0, 0, 0, 0};
    bool interlace = false;
    uint32_t transparentColor = kTransparent;
    bool hasTransparency = false;
    // The last background given to the picture, for a record that starts late.
    int32_t lastBgColor = 0xffffff;
    int32_t textAntiAlias = 2;
    bool antiAlias = true;
    // Off for canvases that draw texts written by untrusted users: their
    // mark-up may then name no picture files.
    bool textImageFiles = true;
    int32_t loadMaxSide = kMaxSide;
    int64_t loadMaxPixels = kMaxPixels;
    // Texts this canvas laid out and their owners have not destroyed yet;
    // the canvas detaches them when it dies, so they draw nothing after it.
    // A set: charts with many labels forget them in any order.
    std::unordered_set<TTFBlocks*> madeTexts;
    int32_t paletteMode = 0;
    int32_t ditherMethod = 0;
    std::vector<uint32_t> palette;
    std::vector<std::unique_ptr<ulm::ColorBrush>> brushes;
    std::vector<DerivedColor> derivedColours;
    std::string searchPath;
    ulm::FontTable fontTable;
    std::vector<NamedObject> namedObjects;
    ulm::GammaTables gamma;  // ClearType blending, for the text mode's gamma
};
