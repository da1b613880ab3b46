// SVG brushes whose definitions are written with the document: the two
// colours of an XY zone as clipped copies, and colour scales of colour axes
// and surface faces as gradients.
#include <cmath>
#include <string>
#include <vector>

#include "graphics/svg/draw_svg_impl.h"
#include "graphics/dynamic_gradient.h"
#include "graphics/split_line.h"
#include "graphics/svg/svg_brushes.h"
#include "graphics/svg/svg_number_text.h"

namespace {

// The text is copied into the returned string before the local buffer b goes out of scope.
std::string prefixedId(const char* prefix, int64_t id) {
    char b[ulm::kSvgNumberSize];
    return std::string(prefix) + ulm::svgInt(b, id);
}

// Writes one clipPath element holding a single rectangle. The two closes end the rect first and
// then the clipPath, so a further element can follow at the outer level.
void clipRect(SvgElementWriter& w, const std::string& id, double x, double y, double width,
              double height) {
    w.openElement("clipPath", id.c_str());
    w.openElement("rect");
    w.positionAndSize(x, y, width, height);
    w.closeElement();
    w.closeElement();
}

// Stops (position, colour) for the levels of a colour scale; offsetOf maps a
// level to its place on the scale, c and d the first and last such places.
template <typename OffsetOf, typename ColourOf>
std::vector<double> scaleStops(DoubleArray levels, double c, double d, bool continuous,
                               int underflow, int overflow, OffsetOf offsetOf, ColourOf colourOf) {
    // Scales places so that the first lands at 1 and the last at 255 on a gradient 256 long. The
    // outer units, 0 to 1 and 255 to 256, are left for the underflow and overflow colours. A
    // descending scale gives a negative e and still runs from 1 to 255.
    const double e = 254 / (d - c);
    std::vector<double> stops{0, double(underflow)};
    double previous = underflow;
    for (int i = 0; i < levels.len; ++i) {
        const double v = levels[i];
        const double colour = colourOf(v);
        if (continuous) {
            stops.insert(stops.end(), {(offsetOf(v) - c) * e + 1, colour});
        } else {
            // A stepped scale needs a hard edge, so each level gets two stops 0.001 apart, the old
            // colour and then the new one. Levels placed at 0, 10 and 20 give edges ending at 1,
            // 128 and 256; the last is moved up by 1, which carries the colour before it through
            // to the end.
            const double w = (offsetOf(v) - c) * e + 0.999 + (i == levels.len - 1 ? 1 : 0);
            stops.insert(stops.end(), {w, previous, w + 0.001, colour});
        }
        previous = colour;
    }
    stops.insert(stops.end(), {256, double(overflow)});
    return stops;
}

}  // namespace

// ---- XY zone ----

bool SVGXYZoneBrush::definition(DrawSVG& sink, std::string& text) {
    writer_.reset();
    const bool vertical = line_->isVertical();
    // Both rectangles share this whole-pixel edge, so the two halves neither overlap nor leave a
    // gap.
    const double position = std::floor(line_->getPosition());
    const bool firstHigh = line_->isFirstColorHigh();
    const double W = sink.getWidth(), H = sink.getHeight();
    const std::string upper = prefixedId("ucp", id()), lower = prefixedId("lcp", id());
    // The ids stay tied to the colours, ucp to colorB_ and lcp to colorA_ in paint, and only the
    // areas swap. With a vertical line at 120 and firstHigh set, ucp covers y from 0 to 120 and
    // lcp starts at 120.
    const std::string& lowSide = firstHigh ? upper : lower;
    const std::string& highSide = firstHigh ? lower : upper;
    if (vertical) {
        clipRect(writer_, lowSide, 0, 0, W, position);
        clipRect(writer_, highSide, 0, position, W, H);
    } else {
        clipRect(writer_, lowSide, 0, 0, position, H);
        clipRect(writer_, highSide, position, 0, W, H);
    }
    text = writer_.str();
    return true;
}

void SVGXYZoneBrush::paint(DrawSVG& sink, SvgElementWriter& w, int64_t shape, const char* t) {
    // The dash handed back here is set again before each half, so both copies of the shape start
    // from the same dash.
    const int32_t dash = sink.setDash(0);
    const struct {
        const char* prefix;
        int colour;
    } halves[2] = {{"ucp", colorB_}, {"lcp", colorA_}};
    for (const auto& half : halves) {
        sink.setDash(dash);
        w.openElement("g");
        w.raw(" clip-path='url(#");
        // Must build the same id as definition does, or the group would refer to a clip path that
        // does not exist.
        w.raw(prefixedId(half.prefix, id()).c_str());
        w.raw(")'");
        sink.paintColour(w, shape, half.colour, ulm::svgBrushArgument(t), 0);
        w.closeElement();
    }
}

// ---- Colour scale of a colour axis ----

bool SVGZColor::definition(DrawSVG& sink, std::string& text) {
    writer_.reset();
    const DoubleArray levels = gradient_->getLevels();
    if (levels.len < 1 || !levels.data) return false;
    double c = gradient_->getOffset(levels[0]), d = gradient_->getOffset(levels[levels.len - 1]);
    // A single level, or levels at one place, would make the divisor d - c zero; widening by 1 on
    // each side keeps the scale finite.
    if (c == d) c -= 1, d += 1;
    const double e = 254 / (d - c);
    // Offsets may fall as levels rise. The sign makes c - s and d + s step outwards in both cases,
    // so the underflow and overflow colours come from beyond the ends.
    const double s = e < 0 ? -1 : 1;
    auto colourOf = [&](double v) { return double(gradient_->getValueColor(v)); };
    const std::vector<double> stops = scaleStops(
        levels, c, d, gradient_->isContinuous(), int(colourOf(gradient_->getValue(c - s))),
        int(colourOf(gradient_->getValue(d + s))),
        [&](double v) { return gradient_->getOffset(v); }, colourOf);
    const double A = gradient_->getOrigin();
    // One stop unit is 1 / e pixels, so the gradient reaches one unit past each end to make room
    // for the outer stops. With c = 0 and d = 127, e is 2 and the gradient runs from A - 0.5 to A
    // + 127.5. The vertical case subtracts from the origin because y grows downwards in SVG.
    if (gradient_->isHorizontal())
        ulm::openLinearGradient(writer_, id(), A + c - 1 / e, 0, A + d + 1 / e, 0, false);
    else
        ulm::openLinearGradient(writer_, id(), 0, A - c + 1 / e, 0, A - d - 1 / e, false);
    static_cast<DrawSVGImpl&>(sink).writeColourStops(writer_, stops.data(), int(stops.size()));
    writer_.closeAll();
    text = writer_.str();
    return true;
}

void SVGZColor::paint(DrawSVG& sink, SvgElementWriter& w, int64_t shape, const char* t) {
    referencePaint(sink, w, shape, t, "linearGradient", "gradientTransform");
}

// ---- Colour of a surface face ----

namespace {
void levelRange(DoubleArray levels, double& first, double& last) {
    first = levels[0], last = levels[levels.len - 1];
    if (first == last) first -= 1, last += 1;
}
// One percent of the value, or 0.01 at zero, where a percentage would not leave the end level at
// all.
double margin(double v) { return 0.01 * std::fabs(v == 0 ? 1 : v); }
}  // namespace

bool SVGTransformedZColor::definition(DrawSVG& sink, std::string& text) {
    writer_.reset();
    const DoubleArray levels = gradient_->getLevels();
    if (levels.len < 1 || !levels.data) return false;
    double c, d;
    levelRange(levels, c, d);
    auto colourOf = [&](double v) { return double(gradient_->getValueColor(v)); };
    const std::vector<double> stops =
        scaleStops(levels, c, d, gradient_->isContinuous(), gradient_->getValueColor(c - margin(c)),
                   gradient_->getValueColor(d + margin(d)), [](double v) { return v; }, colourOf);
    // Here the levels are used directly as places and the gradient has a fixed length of 256,
    // independent of any axis; paint supplies the mapping from pixels to values.
    ulm::openLinearGradient(writer_, id(), 0, 0, 256, 0, false);
    static_cast<DrawSVGImpl&>(sink).writeColourStops(writer_, stops.data(), int(stops.size()));
    writer_.closeAll();
    text = writer_.str();
    return true;
}

void SVGTransformedZColor::paint(DrawSVG& sink, SvgElementWriter& w, int64_t shape,
                                 const char* t) {
    double a = 0, b = 0, c = 0, brightness = 0;
    if (gradient_->getPlane(a, b, c, brightness)) {
        const DoubleArray levels = gradient_->getLevels();
        if (levels.len >= 1 && levels.data) {
            double first, last;
            levelRange(levels, first, last);
            // 1040384 is 254 * 4096, so the factors follow the stops of definition at 4096 times
            // their size: a plane value equal to first gives 4096, and last gives 255 * 4096. A
            // change to the stop range in scaleStops must be repeated here.
            const double f = 1040384 / (last - first);
            sink.transformedColor(int(0xfffefff0u), number_, f * a, f * b,
                                  4096 - f * first + f * c, -b, a, 0);
            current_ = sink.getBrush(int(0xfffefff0u));
        }
    }
    if (current_) {
        SVGBrush* brush = current_;
        // The member is empty while the stored brush paints, so a call back into this one does not
        // find the same pointer. It is put back afterwards and serves a later paint for which
        // getPlane returns false.
        current_ = nullptr;
        brush->paint(sink, w, shape, t);
        current_ = brush;
        return;
    }
    referencePaint(sink, w, shape, t, "linearGradient", "gradientTransform");
}
