// Gradient and lighting brushes of the SVG sink: linear and radial
// gradients over colour stops, and brightness profiles as black or white
// overlays over a colour.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "graphics/svg/draw_svg_impl.h"
#include "graphics/svg/svg_brushes.h"

namespace ulm {

// Leaves the element open so that the caller can add the stops as its children.
void openLinearGradient(SvgElementWriter& w, int64_t id, double x1, double y1, double x2,
                        double y2, bool repeat) {
    w.openElement("linearGradient", 'b', id);
    w.attributeCoordinate("x1", x1);
    w.attributeCoordinate("y1", y1);
    w.attributeCoordinate("x2", x2);
    w.attributeCoordinate("y2", y2);
    w.attribute("spreadMethod", repeat ? "repeat" : "pad");
    w.attribute("gradientUnits", "userSpaceOnUse");
}

void openRadialGradient(SvgElementWriter& w, int64_t id, int cx, int cy, int rx, int ry,
                        bool repeat) {
    // SVG's r describes a circle, so an ellipse is drawn as a circle of radius rx stretched
    // vertically by k. Both radii must be positive, because k divides here and again for cy; the
    // brush constructors check that.
    const double k = double(ry) / rx;
    w.openElement("radialGradient", 'b', id);
    w.attributeInt("cx", cx);
    // The scale also moves the centre, so cy is divided by k beforehand. With rx 100, ry 50 and cy
    // 80, k is 0.5, and the 160 written here is scaled back to 80.
    w.attributeCoordinate("cy", cy / k);
    w.attributeInt("r", rx);
    w.attribute("spreadMethod", repeat ? "repeat" : "pad");
    w.attribute("gradientUnits", "userSpaceOnUse");
    if (k != 1) {
        w.raw(" gradientTransform='scale(1,");
        w.rawReal(k);
        w.raw(")'");
    }
}

namespace {

void lightingStop(SvgElementWriter& w, double offset, bool white, double opacity) {
    w.openElement("stop");
    w.attributeNumber("offset", offset, 6);
    w.attribute("stop-color", white ? "#ffffff" : "#000000");
    // Full opacity is the SVG default and is left out.
    if (opacity < 1) w.attributeNumber("stop-opacity", opacity, 3);
    w.closeElement();
}

// The faint stop that keeps a neutral point on the side of its neighbour.
void neutralStop(SvgElementWriter& w, double offset, int neighbour) {
    // Nearly invisible, but it carries the neighbour's white or black, so the blend between them
    // changes only in opacity and not through grey. A neutral neighbour needs no stop.
    if (neighbour > 1024) lightingStop(w, offset, true, 0.000999001);
    else if (neighbour < 1024) lightingStop(w, offset, false, 0.001);
}

}  // namespace

void writeLightingStops(SvgElementWriter& w, const int* profile, int count) {
    // The profile is a list of (position, brightness) pairs, with position in 1/256 of the length
    // and 1024 as unchanged brightness. An odd last entry is ignored.
    const int pairs = count / 2;
    for (int i = 0; i < pairs; ++i) {
        const double offset = profile[2 * i] / 256.0;
        const int b = profile[2 * i + 1];
        if (b == 1024) {
            // Index 2 * i - 1 is the brightness of the previous pair and 2 * i + 3 that of the
            // next. A neutral point between a bright and a dark one thus gets a white stop and
            // then a black one.
            if (i > 0) neutralStop(w, offset, profile[2 * i - 1]);
            // The small step keeps the second stop after the first and still shows at six digits:
            // 0.5 and 0.50001.
            if (i + 1 < pairs) neutralStop(w, offset + 0.00001, profile[2 * i + 3]);
            continue;
        }
        const double e = b / 1024.0;
        // The overlay strength follows the ratio to neutral. 2048 gives e = 2 and white at 0.5,
        // while 768 gives e = 0.75 and black at 0.25.
        if (e > 1) lightingStop(w, offset, true, 1 - 1 / e);
        else lightingStop(w, offset, false, 1 - e);
    }
}

}  // namespace ulm

SVGGradientBrush::SVGGradientBrush(DrawSVGImpl& sink, double x1, double y1, double x2, double y2,
                                   IntArray stops, bool periodic) {
    if (stops.len < 2 || !stops.data) return;
    SvgElementWriter w;
    // Both ends move by the same half unit, so the gradient keeps its length and direction. The
    // lighting brush passes its ends unshifted.
    ulm::openLinearGradient(w, id(), x1 + 0.5, y1 + 0.5, x2 + 0.5, y2 + 0.5, periodic);
    sink.writeColourStops(w, stops);
    // The gradient element is still open when handed over, unlike in the definition() methods,
    // which call closeAll themselves.
    sink.addDefinition(w);
}

void SVGGradientBrush::paint(DrawSVG& sink, SvgElementWriter& w, int64_t shape, const char* t) {
    referencePaint(sink, w, shape, t, "linearGradient", "gradientTransform");
}

SVGRadialGradientBrush::SVGRadialGradientBrush(DrawSVGImpl& sink, int cx, int cy, int rx, int ry,
                                               IntArray stops, bool periodic) {
    if (stops.len < 2 || !stops.data || rx <= 0 || ry <= 0) return;
    SvgElementWriter w;
    ulm::openRadialGradient(w, id(), cx, cy, rx, ry, periodic);
    sink.writeColourStops(w, stops);
    sink.addDefinition(w);
}

void SVGRadialGradientBrush::paint(DrawSVG& sink, SvgElementWriter& w, int64_t shape,
                                   const char* t) {
    referencePaint(sink, w, shape, t, "radialGradient", "gradientTransform");
}

namespace {
// The brush keeps its own copy: the caller's array does not outlive the call.
std::vector<int> copyOf(IntArray values) {
    // A null array gives an empty copy and a negative length counts as zero.
    return values.data ? std::vector<int>(values.data, values.data + std::max(values.len, 0))
                       : std::vector<int>();
}
}  // namespace

// Only stores the parameters, with the angle turned from degrees into radians. The gradient itself
// depends on the drawing size and is built in definition().
SVGRGradientBrush::SVGRGradientBrush(IntArray stops, double angle, double scale, double offset)
    : stops_(copyOf(stops)),
      angle_(angle * M_PI / 180),
      scale_(scale),
      offset_(offset) {}

bool SVGRGradientBrush::definition(DrawSVG& sink, std::string& text) {
    // Clears the text of an earlier call, so the definition can be produced again, for instance
    // after the size has changed.
    writer_.reset();
    if (stops_.size() < 2) return false;
    const double W = sink.getWidth(), H = sink.getHeight();
    // The vector spans the drawing size times scale_. At angle 0 and scale 1 it runs straight down
    // the full height; offset_ then slides both ends along it, so 0.5 starts the gradient half a
    // vector further on.
    const double vx = W * scale_ * std::sin(-angle_), vy = H * scale_ * std::cos(-angle_);
    ulm::openLinearGradient(writer_, id(), offset_ * vx, offset_ * vy, (offset_ + 1) * vx,
                            (offset_ + 1) * vy, false);
    // The cast is unchecked, so sink must really be a DrawSVGImpl.
    static_cast<DrawSVGImpl&>(sink).writeColourStops(writer_, ulm::makeIntArray(stops_));
    writer_.closeAll();
    text = writer_.str();
    return true;
}

void SVGRGradientBrush::paint(DrawSVG& sink, SvgElementWriter& w, int64_t shape, const char* t) {
    referencePaint(sink, w, shape, t, "linearGradient", "gradientTransform");
}

SVGLightingBrush::SVGLightingBrush(DrawSVGImpl& sink, double x1, double y1, double x2, double y2,
                                   IntArray profile, int color, bool periodic)
    : color_(color) {
    if (profile.len < 2 || !profile.data) return;
    SvgElementWriter w;
    ulm::openLinearGradient(w, id(), x1, y1, x2, y2, periodic);
    ulm::writeLightingStops(w, profile.data, profile.len);
    sink.addDefinition(w);
}

void SVGLightingBrush::paint(DrawSVG& sink, SvgElementWriter& w, int64_t shape, const char* t) {
    // The base colour goes down first and the gradient over it. The stops hold only black or
    // white, so the hue comes entirely from this first paint.
    sink.paintColour(w, shape, color_, ulm::svgBrushArgument(t), 0);
    referencePaint(sink, w, shape, t, "linearGradient", "gradientTransform");
}

SVGRadialLightingBrush::SVGRadialLightingBrush(DrawSVGImpl& sink, int cx, int cy, int rx, int ry,
                                               IntArray profile, int color)
    : color_(color) {
    // The radius test also protects the divisions in openRadialGradient.
    if (profile.len < 2 || !profile.data || rx <= 0 || ry <= 0) return;
    SvgElementWriter w;
    ulm::openRadialGradient(w, id(), cx, cy, rx, ry, false);
    ulm::writeLightingStops(w, profile.data, profile.len);
    sink.addDefinition(w);
}

void SVGRadialLightingBrush::paint(DrawSVG& sink, SvgElementWriter& w, int64_t shape,
                                   const char* t) {
    sink.paintColour(w, shape, color_, ulm::svgBrushArgument(t), 0);
    referencePaint(sink, w, shape, t, "radialGradient", "gradientTransform");
}

SVGRLightingBrush::SVGRLightingBrush(IntArray profile, int color, double angle, double scale,
                                     double offset)
    : profile_(copyOf(profile)),
      color_(color),
      angle_(angle * M_PI / 180),
      scale_(scale),
      offset_(offset) {}

bool SVGRLightingBrush::definition(DrawSVG& sink, std::string& text) {
    writer_.reset();
    if (profile_.size() < 2) return false;
    const double W = sink.getWidth(), H = sink.getHeight();
    const double vx = W * scale_ * std::sin(angle_), vy = H * scale_ * std::cos(angle_);
    // This gradient repeats, so a scale below 1 gives bands: at angle 0, scale 0.25 fits four of
    // them into the height.
    ulm::openLinearGradient(writer_, id(), offset_ * vx, offset_ * vy, (offset_ + 1) * vx,
                            (offset_ + 1) * vy, true);
    // Reads the brush's own copy of the profile, since this runs long after the constructor's
    // argument may be gone.
    ulm::writeLightingStops(writer_, profile_.data(), int(profile_.size()));
    writer_.closeAll();
    text = writer_.str();
    return true;
}

void SVGRLightingBrush::paint(DrawSVG& sink, SvgElementWriter& w, int64_t shape, const char* t) {
    sink.paintColour(w, shape, color_, ulm::svgBrushArgument(t), 0);
    referencePaint(sink, w, shape, t, "linearGradient", "gradientTransform");
}
