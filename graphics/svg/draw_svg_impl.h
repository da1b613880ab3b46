// DrawSVGImpl: the SVG sink's store (body pieces, definitions, brushes) and
// its writers. Split over svg_sink.cpp (store, paint, registry),
// svg_document.cpp, svg_shapes.cpp, svg_colour_ops.cpp, svg_text_images.cpp,
// svg_clipping.cpp and svg_fill_between.cpp.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/arrays/arrays.h"
#include "graphics/svg/draw_svg.h"
#include "graphics/svg/svg_brush.h"
#include "graphics/svg/svg_element_writer.h"
#include "graphics/svg/svg_shape.h"

// Collects a drawing as SVG text in two stores: body pieces in paint order, and definitions that
// those pieces refer to by id. Colour calls register an SVGBrush under the canvas's colour number,
// to be looked up when a shape is painted with that number. Joined lines are held back as pending
// points and completed before further text is appended, which keeps the paint order. Corner radii,
// shadow and size are kept as state for the frame, and another sink's drawing is embedded as a
// symbol, with its definitions copied over.
class DrawSVGImpl final : public DrawSVG {
public:
    class SVGShapeImpl;

    explicit DrawSVGImpl(DrawArea* canvas);
    // SVGShapeImpl is still incomplete inside this class, and deleting defaultShape through its
    // unique_ptr needs the complete type, so the destructor has to be defined out of line.
    ~DrawSVGImpl() override;

    void destroy() override;
    void setSize(int width, int height, int background) override;
    void setClipRect(int left, int top, int right, int bottom) override;
    void setBgColor(int color) override;
    void resize(int width, int height) override;
    void line(double x1, double y1, double x2, double y2, int color, int width) override;
    void joinedLine(double x1, double y1, double x2, double y2, int color, int width) override;
    void putPixels(IntArray pixels, int width, int x, int y) override;
    void commitSubArea(DrawSVG* subSink, double x, double y, double angle) override;
    // The source must itself be a DrawSVGImpl; null or another kind of DrawSVG is ignored. width
    // and height are the size on this drawing, and the source is stretched to fill them.
    void merge(DrawSVG* sourceSink, int x, int y, int width, int height,
               int transparency) override;
    void roundCorners(int r1, int r2, int r3, int r4, int outsideColor) override;
    void dropShadow(int color, int dx, int dy, int radius, int background) override;
    int64_t polygon(DoubleArray x, DoubleArray y, int edgeColor, int fillColor) override;
    void shadedTriangle(double x1, double y1, double b1, double x2, double y2, double b2,
                        double x3, double y3, double b3, int color) override;
    void box(double x1, double y1, double x2, double y2, int r1, int r2, int r3, int r4,
             int leftColor, int topColor, int rightColor, int bottomColor,
             int fillColor) override;
    void loadImageFile(MemBlock fileBytes) override;

    // In the colour calls, number is the key the canvas gives the new colour and the result is the
    // number to paint with. Where no brush can be made, as for a null split line, number comes
    // back with nothing registered.
    int adjustBrightness(int number, int color, double factor) override;
    int dashLineColor(int number, int color, int dash) override;
    int patternColor(int number, IntArray pixels, int width, int height, int startX,
                     int startY) override;
    int patternColor2(int number, const char* fileName, int startX, int startY) override;
    int gradientColor(int number, double x1, double y1, double x2, double y2, int startColor,
                      int endColor) override;
    int gradientColor2(int number, IntArray stops, double angle, double scale, double startX,
                       double startY, bool periodic) override;
    int relativeGradientColor(int number, IntArray stops, double angle, double scale,
                              double offset) override;
    int linearGradientColor2(int number, double x1, double y1, double x2, double y2,
                             IntArray stops, bool periodic) override;
    int linearGradientColor(int number, double x1, double y1, double x2, double y2,
                            int startColor, int endColor, bool periodic) override;
    int radialGradientColor2(int number, int cx, int cy, int rx, int ry, IntArray stops,
                             bool periodic) override;
    int radialGradientColor(int number, int cx, int cy, int rx, int ry, int startColor,
                            int endColor, bool periodic) override;
    int relativeLightingColor(int number, IntArray brightness, IntArray specular, int color,
                              double angle, double scale, double offset) override;
    int lightingColor(int number, IntArray brightness, IntArray specular, int color,
                      double angle, double scale, double x, double y, bool periodic) override;
    int linearLightingColor(int number, IntArray brightness, IntArray specular, int color,
                            double x1, double y1, double x2, double y2, bool periodic) override;
    int radialLightingColor(int number, IntArray brightness, IntArray specular, int color,
                            int cx, int cy, int rx, int ry) override;
    int registerMetalColor(int number, int color, int textureStrength) override;
    int transformedColor(int number, int color, double m00, double m01, double m02, double m10,
                         double m11, double m12) override;
    int xyZoneColor(int number, ulm::SplitLine* line, int colorA, int colorB) override;
    int addTransformedZColor(int number, ulm::ColorBrush* brush) override;
    int addZColor(int number, ulm::ColorBrush* brush) override;
    void fillBetween(bool horizontal, LineObj* line1, LineObj* line2, int colorBelow,
                     int colorAbove, int altColorBelow, int altColorAbove, int stepOffset,
                     int valueOffset, int count, int valueExtent) override;

    bool writeDocument(ulm::ostream& out) override;
    void addDefinition(SvgElementWriter& writer) override;
    void paintWithDefinition(SvgElementWriter& writer, int64_t shapeNumber,
                             int64_t definitionNumber) override;
    // brushArgument is a transform text pointer, or null, packed by svgBrushArgument, so the text
    // must stay alive for the whole call.
    void paintColour(SvgElementWriter& writer, int64_t shapeNumber, int color,
                     int64_t brushArgument, int32_t dash) override;
    int32_t setDash(int32_t dash) override;
    int32_t getWidth() override { return width; }
    int32_t getHeight() override { return height; }
    SVGBrush* getBrush(int color) override;
    std::FILE* resolvePath(const char* fileName, const char* mode) override;
    void drawGlyphs(const ulm::CharRecord* records, int first, int end, int originX,
                    int originY, int color) override;

    // ---- Used by the shape builders, brushes and the canvas side ----
    // Completes the pending joined line, then appends the text to the body.
    void appendBody(const char* text, size_t length);
    void appendBody(SvgElementWriter& writer);
    void appendBody(const std::string& text) { appendBody(text.data(), text.size()); }
    // The use elements that give shape n its stroke and fill.
    void paintShape(SvgElementWriter& writer, int64_t n, int edgeColor, int fillColor);
    void appendPaintShape(int64_t n, int edgeColor, int fillColor);
    // fill='#rrggbb' (plus name-opacity when translucent); false when the
    // colour resolves to Transparent (or an unresolved dynamic colour).
    bool writeColourAttribute(SvgElementWriter& writer, const char* name, int color);
    void writeColourStops(SvgElementWriter& writer, IntArray stops);
    void writeColourStops(SvgElementWriter& writer, const double* stops, int count);
    // Call this before changing body directly, as resize does; otherwise the held-back line is
    // missing from the pieces being rearranged.
    void completeJoinedLine();
    void writeRoundedRectPath(SvgElementWriter& writer, int64_t n, double x1, double y1,
                              double x2, double y2, int r1, int r2, int r3, int r4);
    int registerBrush(int number, std::unique_ptr<SVGBrush> brush);
    int shadingRamp();
    // The body with its frame as a document or symbol writes it.
    void writeBody(ulm::ostream& out);
    // Uses the shadow fields as they stand at the call, so it must run after the last dropShadow.
    std::string shadowFilterText();
    // The symbol of the source's drawing, once per source.
    void defineSymbol(DrawSVGImpl& source, SvgElementWriter& writer);
    void writeImage(SvgElementWriter& writer, double x, double y, double w, double h,
                    const char* mimeType, const char* base64Text);

    // Can be null: shadowFilterText checks for that before asking the canvas to resolve a palette
    // colour.
    DrawArea* getCanvas() const { return canvas; }
    // Identifies the drawing to others: it forms the 'g' id of its symbol, the 's' id of its
    // shadow filter and its entry in symbolIds.
    int64_t getDocumentId() const { return documentId; }
    const std::vector<std::string>& bodyPieces() const { return body; }
    int shapeMute = 0;  // SvgShapeMute nesting

private:
    void writeUse(SvgElementWriter& writer, int64_t n, int fill, int stroke, int32_t dashWord);
    void writeDashAttributes(SvgElementWriter& writer, int32_t dashWord);

    std::unique_ptr<SVGShapeImpl> defaultShape;
    SVGShape* currentShape;
    int64_t documentId;
    DrawArea* canvas;
    // A value type of our own keeps the map's code out of the exported symbols.
    struct BrushSlot {
        int32_t index;
    };
    std::map<int32_t, BrushSlot> brushIndex;
    // Owns the brushes. defineSymbol walks the source's list to collect late definitions, so a
    // brush has to stay here for as long as its drawing may be embedded.
    std::vector<std::unique_ptr<SVGBrush>> brushes;
    // Later pieces paint over earlier ones. A group may start in one piece and end in another, so
    // a piece is not always well-formed XML by itself.
    std::vector<std::string> body;
    std::vector<std::string> definitions;
    // Document ids of drawings already embedded as symbols, including this drawing's own id once
    // it has been merged into itself.
    std::vector<int64_t> symbolIds;
    bool clipOpen = false;
    int32_t width = 100, height = 100;
    int32_t background = 0xffffff;
    int32_t cornerRadii[4] = {0, 0, 0, 0};
    // Set by both roundCorners and dropShadow, so the later call decides. The high byte is
    // transparency, which makes this default fully clear.
    int32_t outsideColour = int32_t(0xff000000u);
    int32_t shadowColour = int32_t(0xff000000u);
    int32_t shadowDx = 0, shadowDy = 0, shadowRadius = 0;
    double pendingEndX, pendingEndY;
    int32_t pendingWidth = 0;
    int32_t pendingColour = 0;
    std::vector<double> pendingPoints;
    int32_t dash = 0;
    bool fillOn = false, strokeOn = false;
};

// The shape builder: straight and elliptic edges kept in
// order, written as one path (or one path per edge when colours differ).
class DrawSVGImpl::SVGShapeImpl final : public SVGShape {
public:
    void reset() override;
    void noteEdgeColour(int color) override;
    void addLine(double x1, double y1, double x2, double y2, int color) override;
    void addArc(double cx, double cy, int rx, int ry, double startAngle, double endAngle,
                double x1, double y1, double x2, double y2, int color, int mode) override;
    void addEllipseEdge(double cx, double cy, int rx, int ry, double dx1, double dy1, double dx2,
                        double dy2, int color) override;
    int64_t write(DrawSVG* sink, int fill, bool excludeEdgePixels, bool noOutline) override;
    // Edges with end points already shifted to pixel centres.
    void addShiftedLine(double x1, double y1, double x2, double y2, int color);

    struct Edge {
        double x1, y1, x2, y2;
        int32_t color;
        bool ellipse;
        // Radii matter for edges with ellipse set; a straight edge is fully given by its end
        // points.
        double rx, ry;
        // Two end points and two radii can fit up to four arcs, so an SVG arc needs these flags to
        // choose the longer or shorter way round and the direction.
        bool largeArc, sweepBack;
    };

private:
    std::vector<Edge> edges_;
    // True while the edges share one colour, held in commonColour_, so that a single path can
    // carry them all.
    bool uniform_ = true;
    int32_t commonColour_ = 0;
};
