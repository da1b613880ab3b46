// The SVG brush classes the sink makes for the canvas's dynamic colours.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/arrays/arrays.h"
#include "graphics/svg/svg_brush.h"
#include "graphics/svg/svg_element_writer.h"

namespace ulm {
class ColorBrush;
class SplitLine;
class DynamicGradient;
class TransformableGradient;
}  // namespace ulm

class DrawSVGImpl;

// A colour with a dash pattern for strokes.
class SVGDashLineBrush final : public SVGBrush {
public:
    SVGDashLineBrush(int color, int dash) : color_(color), dash_(dash) {}
    void paint(DrawSVG& sink, SvgElementWriter& w, int64_t shape, const char* t) override;

private:
    int color_, dash_;
};

// A colour under a black or white translucent overlay.
class SVGBrightnessAdjustmentBrush final : public SVGBrush {
public:
    SVGBrightnessAdjustmentBrush(int color, int overlay) : color_(color), overlay_(overlay) {}
    void paint(DrawSVG& sink, SvgElementWriter& w, int64_t shape, const char* t) override;

private:
    int color_, overlay_;
};

// A metal colour: its lighting colour; the noise texture has no SVG form.
class SVGMetalTextureBrush final : public SVGBrush {
public:
    explicit SVGMetalTextureBrush(int color) : color_(color) {}
    void paint(DrawSVG& sink, SvgElementWriter& w, int64_t shape, const char* t) override;

private:
    int color_;
};

// Linear gradient over colour stops, defined when made.
class SVGGradientBrush final : public SVGBrush {
public:
    SVGGradientBrush(DrawSVGImpl& sink, double x1, double y1, double x2, double y2,
                     IntArray stops, bool periodic);
    void paint(DrawSVG& sink, SvgElementWriter& w, int64_t shape, const char* t) override;
};

class SVGRadialGradientBrush final : public SVGBrush {
public:
    SVGRadialGradientBrush(DrawSVGImpl& sink, int cx, int cy, int rx, int ry, IntArray stops,
                           bool periodic);
    void paint(DrawSVG& sink, SvgElementWriter& w, int64_t shape, const char* t) override;
};

// A gradient whose direction is relative to the document's size.
class SVGRGradientBrush final : public SVGBrush {
public:
    SVGRGradientBrush(IntArray stops, double angle, double scale, double offset);
    bool definition(DrawSVG& sink, std::string& text) override;
    void paint(DrawSVG& sink, SvgElementWriter& w, int64_t shape, const char* t) override;

private:
    SvgElementWriter writer_;
    std::vector<int> stops_;
    double angle_, scale_, offset_;
};

// A colour under a linear brightness overlay.
class SVGLightingBrush final : public SVGBrush {
public:
    SVGLightingBrush(DrawSVGImpl& sink, double x1, double y1, double x2, double y2,
                     IntArray profile, int color, bool periodic);
    void paint(DrawSVG& sink, SvgElementWriter& w, int64_t shape, const char* t) override;

private:
    int color_;
};

class SVGRadialLightingBrush final : public SVGBrush {
public:
    SVGRadialLightingBrush(DrawSVGImpl& sink, int cx, int cy, int rx, int ry, IntArray profile,
                           int color);
    void paint(DrawSVG& sink, SvgElementWriter& w, int64_t shape, const char* t) override;

private:
    int color_;
};

class SVGRLightingBrush final : public SVGBrush {
public:
    SVGRLightingBrush(IntArray profile, int color, double angle, double scale, double offset);
    bool definition(DrawSVG& sink, std::string& text) override;
    void paint(DrawSVG& sink, SvgElementWriter& w, int64_t shape, const char* t) override;

private:
    SvgElementWriter writer_;
    std::vector<int> profile_;
    int color_;
    double angle_, scale_, offset_;
};

// A tiled image: a pattern definition with the image as a data URI.
class SVGPatternBrush final : public SVGBrush {
public:
    SVGPatternBrush() = default;
    void paint(DrawSVG& sink, SvgElementWriter& w, int64_t shape, const char* t) override;
};

// Another colour seen through an affine map of the pixel coordinates.
class SVGTransformedBrush final : public SVGBrush {
public:
    SVGTransformedBrush(int color, double m00, double m01, double m02, double m10, double m11,
                        double m12);
    void paint(DrawSVG& sink, SvgElementWriter& w, int64_t shape, const char* t) override;
    const std::string& matrix() const { return matrix_; }

private:
    std::string matrix_;
    int color_;
};

// Two colours on either side of a split line, as two clipped copies.
class SVGXYZoneBrush final : public SVGBrush {
public:
    SVGXYZoneBrush(ulm::SplitLine* line, int colorA, int colorB)
        : line_(line), colorB_(colorB), colorA_(colorA) {}
    bool definition(DrawSVG& sink, std::string& text) override;
    void paint(DrawSVG& sink, SvgElementWriter& w, int64_t shape, const char* t) override;

private:
    SvgElementWriter writer_;
    ulm::SplitLine* line_;  // owned by the raster zone brush
    int colorB_, colorA_;
};

// The colour scale of a colour axis as a gradient along the scale.
class SVGZColor final : public SVGBrush {
public:
    explicit SVGZColor(ulm::DynamicGradient* gradient) : gradient_(gradient) {}
    bool definition(DrawSVG& sink, std::string& text) override;
    void paint(DrawSVG& sink, SvgElementWriter& w, int64_t shape, const char* t) override;

private:
    SvgElementWriter writer_;
    ulm::DynamicGradient* gradient_;
};

// The colour of a surface face: the colour scale mapped onto the face's plane.
class SVGTransformedZColor final : public SVGBrush {
public:
    SVGTransformedZColor(ulm::TransformableGradient* gradient, int number)
        : gradient_(gradient), number_(number) {}
    bool definition(DrawSVG& sink, std::string& text) override;
    void paint(DrawSVG& sink, SvgElementWriter& w, int64_t shape, const char* t) override;

private:
    SvgElementWriter writer_;
    ulm::TransformableGradient* gradient_;
    int number_;
    SVGBrush* current_ = nullptr;
};

namespace ulm {
// The opening of a linearGradient element (stops follow as children).
void openLinearGradient(SvgElementWriter& w, int64_t id, double x1, double y1, double x2,
                        double y2, bool repeat);
void openRadialGradient(SvgElementWriter& w, int64_t id, int cx, int cy, int rx, int ry,
                        bool repeat);
// Stops of a brightness profile as black or white overlays.
void writeLightingStops(SvgElementWriter& w, const int* profile, int count);
}  // namespace ulm
