// The SVG sink's store: body pieces and definitions, the paint of a recorded
// shape through plain or dynamic colours, and the brush registry.
#include <cmath>
#include <cstring>

#include "core/arrays/arrays.h"
#include "graphics/draw_area.h"
#include "graphics/svg/draw_svg_impl.h"
#include "graphics/svg/svg_id.h"
#include "graphics/svg/svg_number_text.h"

namespace {
// The document grows as two lists, body pieces and definitions, and shapes are painted by use
// elements that refer to geometry by number. paintShape sends plain colours straight to
// attributes; if either colour has a brush, it goes through paintColour, which brushes call back
// until writeUse or paintWithDefinition writes the element. fillOn, strokeOn and dash are shared
// state for that descent and must be set before it starts.
constexpr int32_t kTransparent = int32_t(0xff000000u);
// The high half 0xfffe marks a dynamic colour; the low half tells them apart.
bool isDynamicWord(uint32_t c) { return (c & 0xffff0000u) == 0xfffe0000u; }
}  // namespace

DrawSVG* createDrawSVG(DrawArea* canvas) { return new DrawSVGImpl(canvas); }

DrawSVGImpl::DrawSVGImpl(DrawArea* canvas)
    : defaultShape(std::make_unique<SVGShapeImpl>()),
      currentShape(defaultShape.get()),
      documentId(ulm::nextSvgId()),
      canvas(canvas),
      pendingEndX(NoValue),
      pendingEndY(NoValue) {}

DrawSVGImpl::~DrawSVGImpl() = default;

// The object frees itself, so it must come from new, as in createDrawSVG, and must not be used
// afterwards.
void DrawSVGImpl::destroy() { delete this; }

void DrawSVGImpl::setSize(int w, int h, int bg) {
    width = w;
    height = h;
    background = bg;
}

void DrawSVGImpl::setBgColor(int color) { background = color; }

std::FILE* DrawSVGImpl::resolvePath(const char* fileName, const char* mode) {
    return canvas ? canvas->resolvePath(fileName, mode) : nullptr;
}

// Null means the colour is plain, or dynamic with nothing registered under its number.
SVGBrush* DrawSVGImpl::getBrush(int color) {
    const uint32_t c = uint32_t(canvas ? canvas->getARGBColor(color) : color);
    if (!isDynamicWord(c)) return nullptr;
    const auto it = brushIndex.find(int32_t(c));
    return it == brushIndex.end() ? nullptr : brushes[size_t(it->second.index)].get();
}

// Takes ownership. Registering a number again points it at the new brush, while the old one stays
// in the list; slots hold indexes, which remain valid as the list grows.
int DrawSVGImpl::registerBrush(int number, std::unique_ptr<SVGBrush> brush) {
    if (!brush) return number;
    brushIndex[number] = BrushSlot{int32_t(brushes.size())};
    brushes.push_back(std::move(brush));
    return number;
}

void DrawSVGImpl::addDefinition(SvgElementWriter& writer) {
    writer.closeAll();
    definitions.push_back(writer.str());
}

void DrawSVGImpl::appendBody(const char* text, size_t length) {
    // A waiting joined line was drawn earlier, so it has to enter the body first. The same holds
    // for the overload below.
    completeJoinedLine();
    body.emplace_back(text, length);
}

void DrawSVGImpl::appendBody(SvgElementWriter& writer) {
    writer.closeAll();
    completeJoinedLine();
    body.push_back(writer.str());
}

// Returns false and writes nothing for a fully transparent colour. The top byte counts
// transparency: 0x80ff0000 becomes #ff0000 with an opacity of (255 - 128) / 255, about 0.5.
bool DrawSVGImpl::writeColourAttribute(SvgElementWriter& writer, const char* name, int color) {
    const uint32_t c = uint32_t(canvas ? canvas->getARGBColor(color) : color);
    const uint32_t a = c >> 24;
    if (a == 255) return false;
    // Room for '#', six digits and the terminating zero; the mask below keeps it to six digits.
    char value[8];
    std::snprintf(value, sizeof value, "#%06x", c & 0xffffffu);
    writer.raw(' ');
    writer.raw(name);
    writer.raw("='");
    writer.raw(value);
    writer.raw('\'');
    if (a > 0) {
        std::string opacityName(name);
        opacityName += "-opacity";
        writer.attributeOpacity(opacityName.c_str(), (255.0 - a) / 255.0);
    }
    return true;
}

void DrawSVGImpl::paintShape(SvgElementWriter& writer, int64_t n, int edgeColor, int fillColor) {
    if (getBrush(fillColor) || getBrush(edgeColor)) {
        // Clears what an earlier shape left behind, since paintColour only fills in a dash that is
        // still 0.
        dash = 0;
        fillOn = fillColor != kTransparent;
        // Equal colours are painted in one pass as fill and stroke together. Otherwise the fill
        // goes first and a second pass lays the stroke over it.
        strokeOn = edgeColor == fillColor;
        if (fillColor != kTransparent) paintColour(writer, n, fillColor, 0, 0);
        if (!strokeOn && edgeColor != kTransparent) {
            fillOn = false;
            strokeOn = true;
            paintColour(writer, n, edgeColor, 0, 0);
        }
    } else {
        writer.openElement("use");
        writer.attributeReference("xlink:href", 'b', n);
        writeColourAttribute(writer, "fill", fillColor);
        writeColourAttribute(writer, "stroke", edgeColor);
    }
    writer.closeAll();
}

void DrawSVGImpl::appendPaintShape(int64_t n, int edgeColor, int fillColor) {
    SvgElementWriter writer;
    paintShape(writer, n, edgeColor, fillColor);
    appendBody(writer);
}

void DrawSVGImpl::paintColour(SvgElementWriter& writer, int64_t n, int color,
                              int64_t brushArgument, int32_t dashWord) {
    // The first dash met on the way down wins, so an outer dash brush overrides one nested inside
    // it.
    if (dash == 0 && dashWord != 0) dash = dashWord;
    if (SVGBrush* brush = getBrush(color)) {
        brush->paint(*this, writer, n, ulm::svgTransformOf(brushArgument));
        return;
    }
    writeUse(writer, n, fillOn ? color : kTransparent, strokeOn ? color : kTransparent, dash);
}

void DrawSVGImpl::writeUse(SvgElementWriter& writer, int64_t n, int fill, int stroke,
                           int32_t dashWord) {
    writer.openElement("use");
    writer.attributeReference("xlink:href", 'b', n);
    writeColourAttribute(writer, "fill", fill);
    // A dash without a visible stroke would have no effect and is left out.
    if (writeColourAttribute(writer, "stroke", stroke) && dashWord != 0)
        writeDashAttributes(writer, dashWord);
    writer.closeElement();
}

void DrawSVGImpl::writeDashAttributes(SvgElementWriter& writer, int32_t dashWord) {
    const uint32_t w = uint32_t(dashWord);
    int b3 = int(w >> 24), b2 = int(w >> 16 & 0xff), b1 = int(w >> 8 & 0xff), b0 = int(w & 0xff);
    // The bytes are dash, gap, dash, gap from the top down: 0x04020103 gives 4,2,1,3. If one is
    // zero, the pairs are added into a single one, so 0x04020000 gives 4,2.
    if (b3 == 0 || b2 == 0 || b1 == 0 || b0 == 0) {
        b1 += b3;
        b0 += b2;
        b3 = b2 = 0;
        // No gap means a solid line, which needs no attribute.
        if (b0 == 0) return;
    }
    if (b1 == 0) return;
    writer.attribute("stroke-linecap", "butt");
    writer.raw(" stroke-dasharray='");
    if (b3 != 0 && b2 != 0) {
        writer.rawInt(b3);
        writer.raw(',');
        writer.rawInt(b2);
        writer.raw(',');
    }
    writer.rawInt(b1);
    writer.raw(',');
    writer.rawInt(b0);
    writer.raw('\'');
}

void DrawSVGImpl::paintWithDefinition(SvgElementWriter& writer, int64_t n, int64_t d) {
    writer.openElement("use");
    writer.attributeReference("xlink:href", 'b', n);
    if (fillOn) writer.attributeUrl("fill", 'b', d);
    if (strokeOn) {
        writer.attributeUrl("stroke", 'b', d);
        if (dash != 0) writeDashAttributes(writer, dash);
    }
    writer.closeElement();
}

// Returns the previous dash so that a caller can put it back.
int32_t DrawSVGImpl::setDash(int32_t d) {
    const int32_t previous = dash;
    dash = d;
    return previous;
}

namespace {
void writeStop(SvgElementWriter& writer, double offset, uint32_t rgb, double opacity) {
    writer.openElement("stop");
    writer.attributeNumber("offset", offset, 6);
    char value[8];
    std::snprintf(value, sizeof value, "#%06x", rgb & 0xffffffu);
    writer.attribute("stop-color", value);
    if (opacity < 1) writer.attributeNumber("stop-opacity", opacity, 3);
    writer.closeElement();
}
}  // namespace

void DrawSVGImpl::writeColourStops(SvgElementWriter& writer, const double* stops, int count) {
    const int pairs = count / 2;
    // Stops come as pairs of offset (0 to 256) and colour; an odd value at the end is ignored.
    auto colourAt = [&](int i) { return uint32_t(int32_t(stops[2 * i + 1])); };
    for (int i = 0; i < pairs; ++i) {
        const double p = stops[2 * i];
        const uint32_t c = colourAt(i);
        if (c != uint32_t(kTransparent)) {
            writeStop(writer, p / 256, c, (255.0 - (c >> 24)) / 255.0);
            continue;
        }
        // A transparent stop has no useful colour of its own, and fading towards its black would
        // darken the ramp. It takes the neighbours' colours at opacity 0 instead: red at 0,
        // transparent at 128 and blue at 256 give clear red at 0.5 and clear blue at 0.50001.
        if (i > 0 && colourAt(i - 1) != uint32_t(kTransparent)) writeStop(writer, p / 256, colourAt(i - 1), 0);
        if (i + 1 < pairs && colourAt(i + 1) != uint32_t(kTransparent))
            writeStop(writer, p / 256 + 0.00001, colourAt(i + 1), 0);
    }
}

void DrawSVGImpl::writeColourStops(SvgElementWriter& writer, IntArray stops) {
    std::vector<double> values(size_t(std::max(stops.len, 0)));
    for (int i = 0; i < stops.len; ++i) values[size_t(i)] = stops[i];
    writeColourStops(writer, values.data(), int(values.size()));
}

// ---- SVGBrush base ----

SVGBrush::SVGBrush() : id_(ulm::nextSvgId()) {}

// By default a brush offers no definition text.
bool SVGBrush::definition(DrawSVG&, std::string&) { return false; }

void SVGBrush::referencePaint(DrawSVG& sink, SvgElementWriter& writer, int64_t shape,
                              const char* transform, const char* element, const char* attribute) {
    int64_t d = id_;
    // A definition carries one transform, so a transformed use gets a new one that refers to the
    // base by href and inherits its content. Without a transform the base is used directly.
    if (transform && *transform) {
        const int64_t n = ulm::nextSvgId();
        SvgElementWriter def;
        def.openElement(element, 'b', n);
        def.attributeReference("xlink:href", 'b', d);
        def.attribute(attribute, transform);
        sink.addDefinition(def);
        d = n;
    }
    sink.paintWithDefinition(writer, shape, d);
}

// ---- Muting the canvas's shapes ----

namespace ulm {

std::unique_ptr<SVGShape> newCanvasSvgShape(DrawSVG* sink) {
    auto* impl = dynamic_cast<DrawSVGImpl*>(sink);
    // The cast also gives null for a null sink or another kind of sink.
    if (!impl || impl->shapeMute > 0) return nullptr;
    return std::make_unique<DrawSVGImpl::SVGShapeImpl>();
}

SvgShapeMute::SvgShapeMute(DrawSVG* sink) : sink_(sink) {
    // A counter instead of a flag lets mutes nest; the sink must outlive the mute, whose
    // destructor counts down on it.
    if (auto* impl = dynamic_cast<DrawSVGImpl*>(sink_)) ++impl->shapeMute;
}

SvgShapeMute::~SvgShapeMute() {
    if (auto* impl = dynamic_cast<DrawSVGImpl*>(sink_)) --impl->shapeMute;
}

}  // namespace ulm
