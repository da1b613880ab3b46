/*
 * Turns descriptions of dashes, patterns, gradients, lighting and metal into colour words by
 * registering brushes with the host. A typical factory checks its arguments, resolves the colours,
 * builds a 256-entry table, adds the brush and reports the new word to the SVG sink with the same
 * resolved colours. Lighting takes one of two paths: a plain colour is lit once into a stop list
 * and becomes a gradient, while a dynamic colour gets a brush that refers to it. Arguments that
 * cannot make a brush mostly give the transparent word.
 */
#include "graphics/paint/color_factories.h"

#include <numbers>
#include <vector>

#include "graphics/paint/brightness.h"
#include "graphics/svg/draw_svg.h"
#include "graphics/effect_codes.h"
#include "graphics/paint/raster_brushes.h"

namespace ulm {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr uint32_t kTransparent = 0xff000000u;

// The upper 16 bits mark a brush word; the lower 16 are the brush's index, as transformedColor
// reads them.
bool isDynamicColor(uint32_t c) { return (c >> 16) == 0xfffe; }

// The sink to tell about a new colour word: none when vector output is off
// or no brush was registered.
DrawSVG* sinkFor(BrushHost& host, uint32_t word) { return isDynamicColor(word) ? host.svgSink() : nullptr; }

// Colours of a stop list resolved into a private copy; positions are left
// as they are (a position is not a colour word).
std::vector<int32_t> resolvedStops(BrushHost& host, IntArray stops) {
    std::vector<int32_t> out(stops.data, stops.data + stops.len);
    // Stop lists alternate position and colour, so colours sit at the odd indexes.
    for (size_t i = 1; i < out.size(); i += 2) out[i] = int32_t(host.getARGBColor(uint32_t(out[i])));
    return out;
}

// Shares the vector's memory without copying, so the vector must outlive the use of the result.
IntArray view(const std::vector<int32_t>& v) { return IntArray(v.data(), int32_t(v.size())); }

uint32_t addGradient(BrushHost& host, const uint32_t table[256], GradientSteps steps, int originX, int originY,
                     bool periodic) {
    return host.addBrush(std::make_unique<GradientBrush>(table, steps, originX, originY, periodic));
}

// A plain colour's profile becomes a colour-stop list of lit colours.
std::vector<int32_t> litStops(uint32_t colour, IntArray brightness, IntArray specular) {
    // Starts as a copy so the positions carry over, then replaces the odd entries. On colour
    // 0x646464, {0, 1024, 256, 512} becomes {0, 0x646464, 256, 0x323232}. Where the specular list
    // is too short, the brightness alone is used, which approaches white gradually instead of
    // multiplying and clamping.
    std::vector<int32_t> stops(brightness.data, brightness.data + brightness.len);
    for (int32_t i = 1; i < brightness.len; i += 2)
        stops[i] = int32_t(i < specular.len ? lightColor(colour, brightness[i], specular[i])
                                            : scaleBrightness(colour, brightness[i]));
    return stops;
}

// The canvas-wide band a metal surface is lit with: brightest in the middle.
const int32_t kMetalProfile[] = {0, 1024, 48, 2048, 128, 4096, 208, 2048, 256, 1024};

}  // namespace

uint32_t dashLineColor(BrushHost& host, uint32_t colour, uint32_t dashPattern) {
    // Palette entry 7 is the colour of the item being painted: resolved
    // whenever the dash is painted, not now.
    uint32_t c = colour == 0xffff0007u ? colour : host.getARGBColor(colour);
    // Replaced before the brush is made, so the brush and the sink receive the same pattern.
    if (dashPattern == 0) dashPattern = 0x0505;
    uint32_t word = host.addBrush(std::make_unique<DashLineBrush>(c, dashPattern));
    if (DrawSVG* sink = sinkFor(host, word)) sink->dashLineColor(int(word), int(c), int(dashPattern));
    return word;
}

// The width follows from the list's length and the height. Ten colours at height 3 make a 3 x 3
// tile and the tenth is left out.
uint32_t patternColor(BrushHost& host, IntArray colours, int height, int startX, int startY) {
    if (colours.len <= 0 || height <= 0) return kTransparent;
    int width = colours.len / height;
    // Fewer colours than rows: the tile becomes one pixel wide and as tall as the list, so it is
    // never empty.
    if (width == 0) {
        width = 1;
        height = colours.len;
    }
    std::vector<uint32_t> pixels(size_t(width) * size_t(height));
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = host.getARGBColor(uint32_t(colours[int32_t(i)]));
    uint32_t word = host.addBrush(std::make_unique<PatternBrush>(pixels.data(), width, height, startX, startY));
    // The sink gets the resolved pixels and the adjusted size, not the caller's arguments.
    if (DrawSVG* sink = sinkFor(host, word))
        sink->patternColor(int(word), IntArray(reinterpret_cast<const int32_t*>(pixels.data()), int32_t(pixels.size())),
                           width, height, startX, startY);
    return word;
}

uint32_t patternColor(BrushHost& host, const int32_t* pixels, int width, int height, int startX, int startY) {
    // Multiplied in 64 bits, because the product of two ints may not fit the 32-bit length of an
    // IntArray. The exact product lets the called form recover the same width.
    int64_t count = int64_t(width) * height;
    if (width <= 0 || height <= 0 || count > INT32_MAX) return kTransparent;
    return patternColor(host, IntArray(pixels, int32_t(count)), height, startX, startY);
}

namespace {

// Shared by the two public forms below. periodicForm selects only which sink call describes the
// gradient; periodic is what the brush itself obeys.
uint32_t twoColorGradient(BrushHost& host, int startX, int startY, int endX, int endY, uint32_t startColor,
                          uint32_t endColor, bool periodic, bool periodicForm) {
    uint32_t c0 = host.getARGBColor(startColor), c1 = host.getARGBColor(endColor);
    uint32_t table[256];
    buildTwoColorTable(c0, c1, table);
    uint32_t word = addGradient(host, table, twoPointSteps(startX, startY, endX, endY), startX, startY, periodic);
    if (DrawSVG* sink = sinkFor(host, word)) {
        if (periodicForm)
            sink->linearGradientColor(int(word), startX, startY, endX, endY, int(c0), int(c1), periodic);
        else
            sink->gradientColor(int(word), startX, startY, endX, endY, int(c0), int(c1));
    }
    return word;
}

}  // namespace

// This form has no periodic argument: its gradient repeats, and its sink call carries no such
// flag.
uint32_t gradientColor(BrushHost& host, int startX, int startY, int endX, int endY, uint32_t startColor,
                       uint32_t endColor) {
    return twoColorGradient(host, startX, startY, endX, endY, startColor, endColor, true, false);
}

uint32_t linearGradientColor(BrushHost& host, int startX, int startY, int endX, int endY, uint32_t startColor,
                             uint32_t endColor, bool periodic) {
    return twoColorGradient(host, startX, startY, endX, endY, startColor, endColor, periodic, true);
}

uint32_t linearGradientColor2(BrushHost& host, int startX, int startY, int endX, int endY, IntArray stops,
                              bool periodic) {
    // A gradient needs two stops, which is four numbers; a shorter list gives transparent.
    if (stops.len < 4) return kTransparent;
    std::vector<int32_t> resolved = resolvedStops(host, stops);
    uint32_t table[256];
    buildStopsTable(view(resolved), table);
    uint32_t word = addGradient(host, table, twoPointSteps(startX, startY, endX, endY), startX, startY, periodic);
    if (DrawSVG* sink = sinkFor(host, word))
        sink->linearGradientColor2(int(word), startX, startY, endX, endY, view(resolved), periodic);
    return word;
}

uint32_t gradientColor2(BrushHost& host, IntArray stops, double angle, double scale, int startX, int startY,
                        bool periodic) {
    if (stops.len < 4) return kTransparent;
    // Written as a negated test so that NaN also falls back to 1, as zero and negative scales do.
    if (!(scale > 0)) scale = 1;
    std::vector<int32_t> resolved = resolvedStops(host, stops);
    uint32_t table[256];
    buildStopsTable(view(resolved), table);
    // The angle is negated and turned into radians for the brush, while the sink receives it in
    // degrees as the caller gave it.
    uint32_t word = addGradient(host, table, angleSteps(-angle * kRadiansPerDegree, scale), startX, startY, periodic);
    if (DrawSVG* sink = sinkFor(host, word))
        sink->gradientColor2(int(word), view(resolved), angle, scale, startX, startY, periodic);
    return word;
}

// Finds the length of a stop list passed as a bare pointer. The list ends with the first pair
// whose position is 256 or more, and that pair is included: {0, a, 128, b, 256, c} gives length 6.
// At most kMaxStopPairs pairs are read, so an unterminated list must have at least that many
// readable. Null gives an empty view, which the stop-list factories answer with transparent.
IntArray stopListView(const int32_t* stops) {
    if (!stops) return IntArray();
    int pairs = 0;
    while (pairs < kMaxStopPairs) {
        ++pairs;
        if (stops[2 * (pairs - 1)] >= 256) break;
    }
    return IntArray(stops, 2 * pairs);
}

uint32_t radialGradientColor(BrushHost& host, int cx, int cy, int rx, int ry, uint32_t innerColor,
                             uint32_t outerColor, bool periodic) {
    // A horizontal radius is required, while a missing vertical one makes a circle. Both are
    // settled before radialScales, so it gets no zero radius.
    if (rx <= 0) return kTransparent;
    if (ry <= 0) ry = rx;
    uint32_t c0 = host.getARGBColor(innerColor), c1 = host.getARGBColor(outerColor);
    uint32_t table[256];
    buildTwoColorTable(c0, c1, table);
    uint32_t word =
        host.addBrush(std::make_unique<RadialGradientBrush>(table, radialScales(rx, ry), cx, cy, periodic));
    if (DrawSVG* sink = sinkFor(host, word))
        sink->radialGradientColor(int(word), cx, cy, rx, ry, int(c0), int(c1), periodic);
    return word;
}

uint32_t radialGradientColor2(BrushHost& host, int cx, int cy, int rx, int ry, IntArray stops, bool periodic) {
    // Checked here as well because radialLightingColor hands plain colours on without testing the
    // radii itself.
    if (stops.len < 4 || rx <= 0) return kTransparent;
    if (ry <= 0) ry = rx;
    std::vector<int32_t> resolved = resolvedStops(host, stops);
    uint32_t table[256];
    buildStopsTable(view(resolved), table);
    uint32_t word =
        host.addBrush(std::make_unique<RadialGradientBrush>(table, radialScales(rx, ry), cx, cy, periodic));
    if (DrawSVG* sink = sinkFor(host, word))
        sink->radialGradientColor2(int(word), cx, cy, rx, ry, view(resolved), periodic);
    return word;
}

// Takes no start point: the brush is given the canvas callbacks and an offset, so it can place the
// gradient by the canvas's size.
uint32_t relativeGradientColor(BrushHost& host, IntArray stops, double angle, double scale, double offset) {
    if (stops.len < 4) return kTransparent;
    if (!(scale > 0)) scale = 1;
    std::vector<int32_t> resolved = resolvedStops(host, stops);
    uint32_t table[256];
    buildStopsTable(view(resolved), table);
    // The half turn is added for the brush only; the sink is told the original angle.
    GradientSteps steps = angleSteps(-(angle + 180) * kRadiansPerDegree, scale);
    uint32_t word = host.addBrush(std::make_unique<RGradientBrush>(table, steps, host.brushCanvas(), offset));
    if (DrawSVG* sink = sinkFor(host, word))
        sink->relativeGradientColor(int(word), view(resolved), angle, scale, offset);
    return word;
}

// Lights a colour along an angle with a list of position and brightness pairs. A startX equal to
// kCanvasRelativeLighting is a switch, not a coordinate: the band then relates to the canvas and
// startY holds its offset in 1/1024, so 512 means 0.5.
uint32_t lightingColor(BrushHost& host, IntArray brightness, IntArray specular, uint32_t colour, double angle,
                       double scale, int startX, int startY) {
    uint32_t c = host.getARGBColor(colour);
    // Nothing to light, or fewer than two full pairs: the resolved colour is returned and no brush
    // is added.
    if (c == kTransparent || brightness.len <= 3) return c;
    // A dynamic colour can differ from pixel to pixel, so it cannot be folded into a fixed table.
    // The brush keeps its word and the profile instead.
    if (isDynamicColor(c)) {
        if (!(scale > 0)) scale = 1;
        GradientSteps steps = angleSteps(angle * kRadiansPerDegree, scale);
        if (startX == kCanvasRelativeLighting) {
            double offset = startY / 1024.0;
            uint32_t word = host.addBrush(
                std::make_unique<RLightingBrush>(host.brushCanvas(), c, brightness, specular, steps, offset));
            if (DrawSVG* sink = sinkFor(host, word))
                sink->relativeLightingColor(int(word), brightness, specular, int(c), angle, scale, offset);
            return word;
        }
        uint32_t word = host.addBrush(std::make_unique<LightingBrush>(host.brushCanvas(), c, brightness, specular,
                                                                      steps, startX, startY, false));
        if (DrawSVG* sink = sinkFor(host, word))
            sink->lightingColor(int(word), brightness, specular, int(c), angle, scale, startX, startY, false);
        return word;
    }
    // From here the colour is plain and the result is an ordinary gradient, which also applies the
    // scale check and reports to the sink.
    std::vector<int32_t> stops = litStops(c, brightness, specular);
    if (startX == kCanvasRelativeLighting) return relativeGradientColor(host, view(stops), -angle, scale, startY / 1024.0);
    // gradientColor2 negates the angle again, so 30 degrees reaches angleSteps as 30, the same
    // direction as in the dynamic branch above.
    return gradientColor2(host, view(stops), -angle, scale, startX, startY, false);
}

// The two-point counterpart of lightingColor, with the same split between dynamic and plain
// colours. The points set direction and length, so there is no scale to check.
uint32_t linearLightingColor(BrushHost& host, IntArray brightness, IntArray specular, uint32_t colour, int startX,
                             int startY, int endX, int endY) {
    uint32_t c = host.getARGBColor(colour);
    if (c == kTransparent || brightness.len <= 3) return c;
    if (isDynamicColor(c)) {
        uint32_t word = host.addBrush(std::make_unique<LightingBrush>(
            host.brushCanvas(), c, brightness, specular, twoPointSteps(startX, startY, endX, endY), startX, startY,
            false));
        if (DrawSVG* sink = sinkFor(host, word))
            sink->linearLightingColor(int(word), brightness, specular, int(c), startX, startY, endX, endY, false);
        return word;
    }
    // The temporary stop list lives until the end of this full expression, so the view stays valid
    // throughout the call.
    return linearGradientColor2(host, startX, startY, endX, endY, view(litStops(c, brightness, specular)), false);
}

// A profile too short to use returns the resolved colour before the radii are looked at, so a zero
// radius matters only when there is lighting to apply.
uint32_t radialLightingColor(BrushHost& host, IntArray brightness, IntArray specular, uint32_t colour, int cx, int cy,
                             int rx, int ry) {
    uint32_t c = host.getARGBColor(colour);
    if (c == kTransparent || brightness.len <= 3) return c;
    if (isDynamicColor(c)) {
        // The same radius checks as the plain-colour form, which goes
        // through radialGradientColor2: no scale from a zero radius.
        if (rx <= 0) return kTransparent;
        if (ry <= 0) ry = rx;
        uint32_t word = host.addBrush(std::make_unique<RadialLightingBrush>(host.brushCanvas(), c, brightness,
                                                                            specular, radialScales(rx, ry), cx, cy));
        if (DrawSVG* sink = sinkFor(host, word))
            sink->radialLightingColor(int(word), brightness, specular, int(c), cx, cy, rx, ry);
        return word;
    }
    return radialGradientColor2(host, cx, cy, rx, ry, view(litStops(c, brightness, specular)), false);
}

uint32_t xyZoneColor(BrushHost& host, SplitLine* line, uint32_t colour1, uint32_t colour2) {
    // Without a line there is nothing to divide the two zones, so no brush is added.
    if (!line) return kTransparent;
    // Colours stay unresolved: the canvas resolves the brush's answer.
    uint32_t word = host.addBrush(std::make_unique<XYZoneBrush>(line, colour1, colour2));
    if (DrawSVG* sink = sinkFor(host, word)) sink->xyZoneColor(int(word), line, int(colour1), int(colour2));
    return word;
}

// A plain or palette word does not depend on position, so moving it changes nothing and it is
// returned as it came. Only brush words are wrapped.
uint32_t transformedColor(BrushHost& host, uint32_t colour, int m00, int m01, int m02, int m10, int m11, int m12) {
    if (!isDynamicColor(colour)) return colour;
    // The low 16 bits must name a brush that is already registered: 0xfffe0003 needs a count of at
    // least 4.
    if (int(colour & 0xffff) >= host.brushCount()) return kTransparent;
    uint32_t word =
        host.addBrush(std::make_unique<TransformedBrush>(host.brushCanvas(), colour, m00, m01, m02, m10, m11, m12));
    if (DrawSVG* sink = sinkFor(host, word)) sink->transformedColor(int(word), int(colour), m00, m01, m02, m10, m11, m12);
    return word;
}

// Builds metal in layers: the base colour, the canvas-wide light band over it, then the texture. A
// textured metal can therefore register two brushes, and the word returned is that of the last
// one.
uint32_t decodeMetalColor(BrushHost& host, uint32_t metalWord) {
    uint32_t base = metalBaseColor(metalWord);
    // A palette word is looked up first, so the lighting starts from the colour the entry holds
    // now.
    if ((base >> 16) == 0xffff) base = host.getARGBColor(base);
    // With no specular list, a plain base is scaled by brightness alone: channel 100 stays 100 at
    // both ends and rises to 217 in the middle, where the profile says 4096.
    uint32_t c = lightingColor(host, IntArray(kMetalProfile, 10), IntArray(), base, metalAngle(metalWord), 1.0,
                               kCanvasRelativeLighting, 0);
    int strength = metalTextureStrength(metalWord);
    if (strength == 0) return c;
    // The texture brush refers to the lit colour by its word, so the lighting has to be made
    // first.
    uint32_t word = host.addBrush(std::make_unique<MetalTextureBrush>(host.brushCanvas(), c, strength));
    if (DrawSVG* sink = sinkFor(host, word)) sink->registerMetalColor(int(word), int(c), strength);
    return word;
}

}  // namespace ulm
