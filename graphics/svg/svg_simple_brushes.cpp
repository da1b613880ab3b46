// SVG brushes that paint through another colour: a dash, a brightness
// overlay, a metal colour's lighting colour, an affine map, a pattern tile.
#include <string>

#include "graphics/svg/draw_svg.h"
#include "graphics/svg/svg_brushes.h"
#include "graphics/svg/svg_number_text.h"

namespace {
// Most brushes here write nothing themselves: they hand their inner colour back to the sink's
// paintColour, which looks for a brush again. Brushes therefore nest, and the transform text
// travels down with each call until a plain colour or a pattern ends the chain.
constexpr int kTransparent = int(0xff000000u);
}

void SVGDashLineBrush::paint(DrawSVG& sink, SvgElementWriter& w, int64_t shape, const char* t) {
    sink.paintColour(w, shape, color_, ulm::svgBrushArgument(t), dash_);
}

void SVGBrightnessAdjustmentBrush::paint(DrawSVG& sink, SvgElementWriter& w, int64_t shape,
                                         const char* t) {
    // The order matters: the overlay is a second use of the same shape and must lie above the
    // colour.
    sink.paintColour(w, shape, color_, ulm::svgBrushArgument(t), 0);
    if (overlay_ != kTransparent) sink.paintColour(w, shape, overlay_, ulm::svgBrushArgument(t), 0);
}

void SVGMetalTextureBrush::paint(DrawSVG& sink, SvgElementWriter& w, int64_t shape,
                                 const char* t) {
    sink.paintColour(w, shape, color_, ulm::svgBrushArgument(t), 0);
}

void SVGPatternBrush::paint(DrawSVG& sink, SvgElementWriter& w, int64_t shape, const char* t) {
    // A transform leads to a derived pattern, so the tile itself is stored once.
    referencePaint(sink, w, shape, t, "pattern", "patternTransform");
}

SVGTransformedBrush::SVGTransformedBrush(int color, double m00, double m01, double m02,
                                         double m10, double m11, double m12)
    : color_(color) {
    const double g = m00 * m11 - m01 * m10;
    // A matrix without an inverse leaves matrix_ empty, and the colour is painted without a
    // transform of its own.
    if (g == 0) return;
    // This is the inverse, listed column by column as SVG expects. Scaling by 2 with m02 = 10
    // gives g = 4, factors of 0.5 and an x offset of -5.
    const double values[6] = {m11 / g, -m10 / g, -m01 / g, m00 / g, (m01 * m12 - m02 * m11) / g,
                              (m02 * m10 - m00 * m12) / g};
    matrix_ = "matrix(";
    char b[ulm::kSvgNumberSize];
    for (int i = 0; i < 6; ++i) {
        if (i) matrix_ += ',';
        matrix_ += ulm::svgNumber(b, values[i], 4);
    }
    matrix_ += ')';
}

void SVGTransformedBrush::paint(DrawSVG& sink, SvgElementWriter& w, int64_t shape,
                                const char* t) {
    std::string argument = matrix_;
    if (t && *t) {
        if (!argument.empty()) argument += ' ';
        argument += t;
    }
    sink.paintColour(w, shape, color_, ulm::svgBrushArgument(argument.c_str()), 0);
}
