// The canvas's colour factories: each checks its arguments, resolves its
// colours, reduces gradients and profiles to tables, registers one brush and
// returns its dynamic colour word. Rejected arguments give Transparent and
// register nothing. Written against BrushHost so the canvas methods stay
// one-line forwarders.
#pragma once

#include <cstdint>
#include <memory>

#include "core/arrays/arrays.h"
#include "graphics/paint/brush_canvas.h"
#include "graphics/color_brush.h"
#include "graphics/split_line.h"

class DrawSVG;

namespace ulm {

// What the factories need of the canvas that will hold the brushes.
class BrushHost {
public:
    virtual ~BrushHost() = default;
    // Resolution without a position (palette and metal words).
    virtual uint32_t getARGBColor(uint32_t colour) = 0;
    // Registers the brush and returns its dynamic colour word.
    virtual uint32_t addBrush(std::unique_ptr<ColorBrush> brush) = 0;
    virtual int brushCount() = 0;
    // The callbacks the brushes keep to evaluate colours they wrap.
    virtual BrushCanvas brushCanvas() = 0;
    // The vector sink that makes the SVG form of each new colour; null when
    // vector output is off.
    virtual DrawSVG* svgSink() { return nullptr; }
};

// startX of lightingColor's canvas-relative form: startY then carries a
// table offset in 1/1024 of a period.
constexpr int32_t kCanvasRelativeLighting = int32_t(0x80000001u);
// Pairs gradientColor2a reads at most: the length its C callers are promised.
constexpr int kMaxStopPairs = 256;

uint32_t dashLineColor(BrushHost& host, uint32_t colour, uint32_t dashPattern);
uint32_t patternColor(BrushHost& host, IntArray colours, int height, int startX, int startY);
uint32_t patternColor(BrushHost& host, const int32_t* pixels, int width, int height, int startX, int startY);
uint32_t gradientColor(BrushHost& host, int startX, int startY, int endX, int endY, uint32_t startColor,
                       uint32_t endColor);
uint32_t linearGradientColor(BrushHost& host, int startX, int startY, int endX, int endY, uint32_t startColor,
                             uint32_t endColor, bool periodic);
uint32_t linearGradientColor2(BrushHost& host, int startX, int startY, int endX, int endY, IntArray stops,
                              bool periodic);
uint32_t gradientColor2(BrushHost& host, IntArray stops, double angle, double scale, int startX, int startY,
                        bool periodic = true);
// A caller's stop list without a count: the pairs up to and including the
// first whose position is 256 or more, at most kMaxStopPairs of them.
IntArray stopListView(const int32_t* stops);
uint32_t radialGradientColor(BrushHost& host, int cx, int cy, int rx, int ry, uint32_t innerColor,
                             uint32_t outerColor, bool periodic);
uint32_t radialGradientColor2(BrushHost& host, int cx, int cy, int rx, int ry, IntArray stops, bool periodic);
// Period measured in canvas widths and heights; offset in periods.
uint32_t relativeGradientColor(BrushHost& host, IntArray stops, double angle, double scale, double offset);
uint32_t lightingColor(BrushHost& host, IntArray brightness, IntArray specular, uint32_t colour, double angle,
                       double scale, int startX, int startY);
uint32_t linearLightingColor(BrushHost& host, IntArray brightness, IntArray specular, uint32_t colour, int startX,
                             int startY, int endX, int endY);
uint32_t radialLightingColor(BrushHost& host, IntArray brightness, IntArray specular, uint32_t colour, int cx, int cy,
                             int rx, int ry);
// Takes ownership of the line, also when it is rejected.
uint32_t xyZoneColor(BrushHost& host, SplitLine* line, uint32_t colour1, uint32_t colour2);
// The colour read at ((m00 x + m01 y + m02) >> 12, (m10 x + m11 y + m12) >> 12);
// plain colours come back unchanged.
uint32_t transformedColor(BrushHost& host, uint32_t colour, int m00, int m01, int m02, int m10, int m11, int m12);
// The dynamic colour a metal colour word paints with: a lit band across the
// canvas, with brushed-metal noise when the word asks for a texture.
uint32_t decodeMetalColor(BrushHost& host, uint32_t metalWord);

}  // namespace ulm
