// The SVG document: declaration, root element, definitions and the body
// with its frame (outside colour, drop shadow, corner clip, background).
#include <algorithm>
#include <string>

#include "graphics/svg/draw_svg_impl.h"
#include "graphics/svg/svg_id.h"

namespace {
// The drawing code treats this exact value as "no colour". Any other value, even one that is
// nearly invisible, still gets its elements written.
constexpr int32_t kTransparent = int32_t(0xff000000u);

void writeText(ulm::ostream& out, const std::string& text) {
    out.write(text.data(), int32_t(text.size()));
}
}  // namespace

bool DrawSVGImpl::writeDocument(ulm::ostream& out) {
    // The page grows by the shadow's reach past the right edge plus its reach past the left edge.
    // With width 400, shadowDx 5 and shadowRadius 8 that is 400 + 13 + 3 = 416. A shadow moved
    // further than its radius adds nothing on the far side, hence the max with 0.
    const int64_t W = int64_t(width) + std::max(shadowDx + shadowRadius, 0) +
                      std::max(shadowRadius - shadowDx, 0);
    const int64_t H = int64_t(height) + std::max(shadowDy + shadowRadius, 0) +
                      std::max(shadowRadius - shadowDy, 0);
    out.writeString("<?xml version='1.0' encoding='UTF-8' standalone='no'?>");
    out.writeString("<!DOCTYPE svg PUBLIC '-//W3C//DTD SVG 20010904//EN' "
                    "'http://www.w3.org/TR/2001/REC-SVG-20010904/DTD/svg10.dtd'>");
    SvgElementWriter root;
    root.raw("<svg viewBox='0 0 ");
    root.rawInt(W);
    root.raw(' ');
    root.rawInt(H);
    root.raw('\'');
    root.attribute("xmlns", "http://www.w3.org/2000/svg");
    root.attribute("xmlns:xlink", "http://www.w3.org/1999/xlink");
    root.raw(" xml:space='preserve'>");
    writeText(out, root.str());
    if (!brushes.empty() || !definitions.empty()) {
        out.writeString("<defs>");
        std::string text;
        // Brushes that return false have nothing to define at this point and leave no trace in
        // defs. Asking this late matters for brushes whose gradient vector depends on the final
        // drawing size.
        for (const auto& brush : brushes) {
            text.clear();
            if (brush->definition(*this, text)) writeText(out, text);
        }
        for (const std::string& d : definitions) writeText(out, d);
        out.writeString("</defs>");
    }
    writeBody(out);
    out.writeString("</svg>");
    return true;
}

void DrawSVGImpl::writeBody(ulm::ostream& out) {
    completeJoinedLine();
    const bool hasShadow = shadowColour != kTransparent;
    const bool rounded = std::any_of(cornerRadii, cornerRadii + 4, [](int r) { return r > 0; });
    // Without rounded corners or a shadow the frame leaves nothing outside it to colour. The rect
    // precedes the filter and clip groups, so neither of them applies to it.
    if ((rounded || hasShadow) && outsideColour != kTransparent) {
        const int64_t n = ulm::nextSvgId();
        SvgElementWriter w;
        w.openElement("rect", 'b', n);
        w.raw(" x='0%' y='0%' width='100%' height='100%'");
        w.closeElement();
        paintShape(w, n, kTransparent, outsideColour);
        writeText(out, w.str());
    }
    // The filter sits on a group outside the clipped one, so the shadow is cast by the shape with
    // its corners already cut. On one shared element SVG would filter first and then clip the
    // shadow away.
    if (hasShadow) {
        writeText(out, shadowFilterText());
        SvgElementWriter w;
        w.openElement("g");
        w.attributeUrl("filter", 's', documentId);
        w.raw('>');
        writeText(out, w.str());
    }
    if (rounded) {
        SvgElementWriter w;
        // The id is 'p' plus documentId and must match the clip-path reference written below.
        w.openElement("clipPath", 'p', documentId);
        writeRoundedRectPath(w, -1, 0, 0, width, height, cornerRadii[0], cornerRadii[1],
                             cornerRadii[2], cornerRadii[3]);
        w.closeAll();
        writeText(out, w.str());
    }
    out.writeString("<g font-family='Arial' font-size='11px' fill='none' fill-rule='evenodd' "
                    "stroke-linecap='square'>");
    if (rounded) {
        SvgElementWriter w;
        w.openElement("g");
        w.attributeUrl("clip-path", 'p', documentId);
        w.raw('>');
        writeText(out, w.str());
    }
    if (background != kTransparent) {
        // The rect's id and paintShape use the same fresh number, which ties the paint to this
        // rect.
        const int64_t n = ulm::nextSvgId();
        SvgElementWriter w;
        w.openElement("rect", 'b', n);
        w.positionAndSize(0, 0, width, height);
        w.closeElement();
        paintShape(w, n, kTransparent, background);
        writeText(out, w.str());
    }
    for (const std::string& piece : body) writeText(out, piece);
    if (clipOpen) out.writeString("</g>");
    out.writeString("</g>");
    if (hasShadow) out.writeString("</g>");
}
