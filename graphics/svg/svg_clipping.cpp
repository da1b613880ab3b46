// Operations of the SVG sink on the picture as a whole: the clip rectangle,
// rounded frame corners, the drop shadow, resizing, and other canvases
// embedded as symbols (merges, clones, sub-canvases).
#include <algorithm>
#include <cstdio>

#include "graphics/draw_area.h"
#include "graphics/svg/draw_svg_impl.h"
#include "graphics/svg/svg_id.h"
#include "graphics/svg/svg_number_text.h"

// Applies changes that concern the picture as a whole, mostly by wrapping body text in groups or
// by embedding one drawing in another. Clipping and resizing write their group tags straight into
// the body, whereas corners and shadow mainly store settings for the frame. Both embedding calls
// go through defineSymbol, which writes the source's drawing as a symbol the first time, and then
// add a use element that places it. A clip group stays open across calls until the next
// setClipRect ends it.
void DrawSVGImpl::setClipRect(int left, int top, int right, int bottom) {
    if (clipOpen) appendBody("</g>", 4);
    // right and bottom are inclusive: at width 100, right = 99 reaches the edge and needs no clip.
    // The sum is done in 64 bits so that a right of INT_MAX cannot overflow.
    clipOpen = left > 0 || top > 0 || int64_t(right) + 1 < width || int64_t(bottom) + 1 < height;
    if (!clipOpen) return;
    const int64_t n = ulm::nextSvgId();
    SvgElementWriter def;
    def.openElement("clipPath", 'b', n);
    def.openElement("rect");
    def.positionAndSize(left, top, double(right) - left + 1, double(bottom) - top + 1);
    addDefinition(def);
    SvgElementWriter group;
    group.openElement("g");
    group.attributeUrl("clip-path", 'b', n);
    group.raw('>');
    appendBody(group.str());
}

void DrawSVGImpl::roundCorners(int r1, int r2, int r3, int r4, int outside) {
    cornerRadii[0] = r1, cornerRadii[1] = r2, cornerRadii[2] = r3, cornerRadii[3] = r4;
    outsideColour = outside;
    // This end tag has no start tag in the method, so the frame's writer must open a group under
    // the same condition, any radius above zero.
    if (r1 > 0 || r2 > 0 || r3 > 0 || r4 > 0) appendBody("</g>", 4);
}

void DrawSVGImpl::dropShadow(int color, int dx, int dy, int radius, int bg) {
    shadowColour = color;
    shadowDx = dx, shadowDy = dy, shadowRadius = radius;
    outsideColour = bg;
}

std::string DrawSVGImpl::shadowFilterText() {
    const int r = shadowRadius;
    // Shifts the picture so that the shadow's blur margin is not cut off at the left or top. With
    // r = 4 and shadowDx = 3, L is 1 and the shadow sits at 4; with shadowDx = -3, L is 7 and the
    // shadow again sits at 4.
    const int L = std::max(r - shadowDx, 0), T = std::max(r - shadowDy, 0);
    SvgElementWriter w;
    w.openElement("filter", 's', documentId);
    w.openElement("feOffset");
    w.attribute("result", "ofG");
    w.attributeInt("dx", L);
    w.attributeInt("dy", T);
    w.closeElement();
    w.openElement("feOffset");
    w.attribute("result", "ofA");
    w.attribute("in", "SourceAlpha");
    w.attributeInt("dx", int64_t(L) + shadowDx);
    w.attributeInt("dy", int64_t(T) + shadowDy);
    w.closeElement();
    const char* last = "ofA";
    if (r != 0) {
        w.openElement("feGaussianBlur");
        w.attribute("result", "brR");
        w.attribute("in", last);
        w.attributeReal("stdDeviation", r * 0.5);
        w.closeElement();
        last = "brR";
    }
    // A palette word is resolved here: the channels go into the matrix.
    const uint32_t c = uint32_t(canvas ? canvas->getARGBColor(shadowColour) : shadowColour);
    // Zero is opaque black, which SourceAlpha already gives, so the recolouring step can be left
    // out.
    if (c != 0) {
        const double R = (c >> 16 & 0xff) / 255.0, G = (c >> 8 & 0xff) / 255.0,
                     B = (c & 0xff) / 255.0, A = (c >> 24) / 255.0;
        w.openElement("feColorMatrix");
        w.attribute("type", "matrix");
        w.attribute("result", "cmR");
        w.attribute("in", last);
        w.raw(" values='0 0 0 0 ");
        // SVG filters work in linear RGB by default, and squaring roughly converts an sRGB channel
        // to it: 128 gives 0.502, written as about 0.252.
        w.rawReal(R * R);
        w.raw(" 0 0 0 0 ");
        w.rawReal(G * G);
        w.raw(" 0 0 0 0 ");
        w.rawReal(B * B);
        w.raw(" 0 0 0 ");
        w.rawReal(1 - A);
        w.raw(" 0'");
        w.closeElement();
        last = "cmR";
    }
    w.openElement("feBlend");
    w.attribute("in", "ofG");
    w.attribute("in2", last);
    w.closeElement();
    w.closeAll();
    return w.str();
}

void DrawSVGImpl::resize(int newWidth, int newHeight) {
    if (width == 0 || height == 0) return;
    const double sx = double(newWidth) / width, sy = double(newHeight) / height;
    SvgElementWriter w;
    w.openElement("g");
    w.raw(" transform='scale(");
    w.rawReal(sx);
    w.raw(',');
    w.rawReal(sy);
    w.raw(")'>");
    completeJoinedLine();
    // The start tag goes in front of all earlier pieces, so repeated resizes nest: 100 to 200 to
    // 300 wide gives an outer scale of 1.5 around an inner 2, 3 in all.
    body.insert(body.begin(), w.str());
    appendBody("</g>", 4);
    width = newWidth, height = newHeight;
}

void DrawSVGImpl::defineSymbol(DrawSVGImpl& source, SvgElementWriter& writer) {
    // A source is captured once. Later merges reuse that symbol, so what is drawn on the source
    // after its first embedding does not appear here.
    if (std::find(symbolIds.begin(), symbolIds.end(), source.documentId) != symbolIds.end())
        return;
    symbolIds.push_back(source.documentId);
    // When a drawing is merged into itself, its brushes and definitions are already in this sink
    // and copying them would duplicate ids.
    if (&source != this) {
        // Copies, not moves: the source keeps defining everything its own
        // document refers to. Late definitions are fixed now, as the
        // symbol's body is.
        std::string text;
        for (const auto& brush : source.brushes) {
            text.clear();
            if (brush->definition(*this, text)) definitions.push_back(text);
        }
        definitions.insert(definitions.end(), source.definitions.begin(),
                           source.definitions.end());
    }
    writer.raw("<defs>");
    writer.openElement("symbol", 'g', source.documentId);
    writer.raw(" viewBox='0 0 ");
    writer.rawInt(source.width);
    writer.raw(' ');
    writer.rawInt(source.height);
    writer.raw('\'');
    // Lets a use element scale each axis separately: a 200 by 100 source placed at 100 by 100 is
    // halved in width alone.
    writer.attribute("preserveAspectRatio", "none");
    writer.startContent();
    ulm::ostrstream bodyText;
    source.writeBody(bodyText);
    writer.raw(bodyText.data() ? bodyText.data() : "", size_t(bodyText.length()));
    writer.closeElement();
    writer.raw("</defs>");
}

void DrawSVGImpl::merge(DrawSVG* sourceSink, int x, int y, int w, int h, int transparency) {
    auto* source = dynamic_cast<DrawSVGImpl*>(sourceSink);
    if (!source) return;
    SvgElementWriter writer;
    defineSymbol(*source, writer);
    int64_t m = -1;
    if (transparency != 0) {
        m = ulm::nextSvgId();
        SvgElementWriter def;
        def.openElement("filter", 'b', m);
        def.openElement("feColorMatrix");
        def.attribute("type", "matrix");
        def.raw(" values='1 0 0 0 0 0 1 0 0 0 0 0 1 0 0 0 0 0 ");
        char b[ulm::kSvgNumberSize];
        // Only alpha is scaled: transparency 51 gives 1 - 51 / 255 = 0.8, and 255 makes the source
        // invisible.
        def.raw(ulm::svgOpacity(b, 1 - transparency / 255.0));
        def.raw(" 0'");
        addDefinition(def);
    }
    writer.openElement("use");
    writer.positionAndSize(x, y, w, h);
    writer.attributeReference("xlink:href", 'g', source->documentId);
    if (m >= 0) writer.attributeUrl("filter", 'b', m);
    appendBody(writer);
}

void DrawSVGImpl::commitSubArea(DrawSVG* subSink, double x, double y, double angle) {
    auto* sub = dynamic_cast<DrawSVGImpl*>(subSink);
    if (!sub) return;
    SvgElementWriter writer;
    defineSymbol(*sub, writer);
    writer.openElement("use");
    writer.positionAndSize(x, y, sub->width, sub->height);
    writer.attributeReference("xlink:href", 'g', sub->documentId);
    if (angle != 0) {
        writer.raw(" transform='rotate(");
        // SVG's rotate turns clockwise for positive angles because y points down. Negating makes a
        // positive angle turn the sub-area counterclockwise about its corner (x, y).
        writer.rawReal(-angle);
        writer.raw(',');
        writer.rawReal(x);
        writer.raw(',');
        writer.rawReal(y);
        writer.raw(")'");
    }
    appendBody(writer);
}
