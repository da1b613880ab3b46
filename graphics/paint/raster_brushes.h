// The canvas's dynamic colours: each brush answers the colour word of one
// pixel. Gradients and lighting are reduced to 256-entry tables when made;
// the dash, metal-noise, zone and canvas-relative brushes keep state between
// calls, so they expect pixels in painting order.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/arrays/arrays.h"
#include "graphics/paint/brush_canvas.h"
#include "graphics/color_brush.h"
#include "graphics/paint/gradient_tables.h"
#include "graphics/split_line.h"

namespace ulm {

// Fixed-point steps (4096 = one table entry per pixel) of a gradient axis.
struct GradientSteps {
    int32_t stepX = 0;
    int32_t stepY = 0;
};

// Steps along a direction t in radians, one period over 256 x scale pixels;
// scale <= 0 counts as 1.
GradientSteps angleSteps(double t, double scale);
// Steps that put (x0, y0) on entry 0 and (x1, y1) on entry 255; coinciding
// points have no direction and give zero steps (entry 0 everywhere).
GradientSteps twoPointSteps(int32_t x0, int32_t y0, int32_t x1, int32_t y1);
// Horizontal and vertical scales that put the ellipse (rx, ry) on entry 255.
GradientSteps radialScales(int32_t rx, int32_t ry);

// On and off run lengths read from the four bytes of a dash code, most
// significant first; 0 means five on, five off.
std::vector<uint8_t> dashPattern(uint32_t code);

class DashLineBrush : public ColorBrush {
public:
    DashLineBrush(uint32_t colour, uint32_t dashCode);
    int32_t getColor(int x, int y) override;

private:
    uint32_t colour_;
    std::vector<uint8_t> pattern_;
    int32_t length_;
    // Past any pattern length, so the first pixel restarts the pattern.
    int32_t position_ = 0x7fff0000;
    int32_t lastX_ = 0, lastY_ = 0;
};

class PatternBrush : public ColorBrush {
public:
    // pixels holds width x height colour words, row by row; a size outside
    // 1..65535 keeps no pixels and paints Transparent.
    PatternBrush(const uint32_t* pixels, int32_t width, int32_t height, int32_t originX, int32_t originY);
    int32_t getColor(int x, int y) override;

private:
    std::vector<uint32_t> pixels_;
    int32_t height_ = 0;
    int32_t width_ = 0;
    int32_t originX_, originY_;
};

// Reads another colour at a fixed-point affine map of the pixel (4096 = 1.0).
class TransformedBrush : public ColorBrush {
public:
    TransformedBrush(const BrushCanvas& canvas, uint32_t colour, int32_t m00, int32_t m01, int32_t m02,
                     int32_t m10, int32_t m11, int32_t m12);
    int32_t getColor(int x, int y) override;

private:
    BrushCanvas canvas_;
    uint32_t colour_;
    int32_t m00_, m01_, m02_, m10_, m11_, m12_;
};

// Brushed-metal noise along each row over another colour.
class MetalTextureBrush : public ColorBrush {
public:
    // strength: 24, 36 or 48.
    MetalTextureBrush(const BrushCanvas& canvas, uint32_t colour, int32_t strength);
    int32_t getColor(int x, int y) override;

    static constexpr int kWindow = 100;
    // Wang's 32-bit integer hash of the pixel key, low 16 bits.
    static int32_t noise(int x, int y);

private:
    void setSlot(int64_t pixel, int y);

    BrushCanvas canvas_;
    uint32_t colour_;
    int32_t divisor_;
    int32_t lastX_ = int32_t(0x80000001u), lastY_ = int32_t(0x80000001u);
    int32_t sum_ = 0;
    int32_t window_[kWindow] = {};
};

class BrightnessAdjustmentBrush : public ColorBrush {
public:
    // factor in 1/1024.
    BrightnessAdjustmentBrush(const BrushCanvas& canvas, uint32_t colour, int32_t factor);
    int32_t getColor(int x, int y) override;

private:
    BrushCanvas canvas_;
    uint32_t colour_;
    int32_t factor_;
};

class GradientBrush : public ColorBrush {
public:
    GradientBrush(const uint32_t table[256], GradientSteps steps, int32_t originX, int32_t originY, bool periodic);
    int32_t getColor(int x, int y) override;
    bool getRunColors(int x, int y, int n, int32_t* out) override;

protected:
    int32_t stepX_, stepY_;
    int32_t originX_, originY_;
    bool periodic_;
    uint32_t table_[256];
};

// A periodic gradient whose steps are measured in canvas widths and
// heights, fixed at its first evaluation.
class RGradientBrush : public GradientBrush {
public:
    // offset: a fraction of a period.
    RGradientBrush(const uint32_t table[256], GradientSteps steps, const BrushCanvas& canvas, double offset);
    int32_t getColor(int x, int y) override;
    bool getRunColors(int x, int y, int n, int32_t* out) override;

private:
    void scaleOnce();

    BrushCanvas canvas_;
    bool scaled_ = false;
    int32_t offset_;
};

class RadialGradientBrush : public GradientBrush {
public:
    // Steps hold the scales of radialScales(); the origin is the centre.
    RadialGradientBrush(const uint32_t table[256], GradientSteps scales, int32_t cx, int32_t cy, bool periodic);
    int32_t getColor(int x, int y) override;
    bool getRunColors(int x, int y, int n, int32_t* out) override;
};

// Another colour modulated by a brightness profile along a direction.
class LightingBrush : public ColorBrush {
public:
    LightingBrush(const BrushCanvas& canvas, uint32_t colour, IntArray brightness, IntArray specular,
                  GradientSteps steps, int32_t originX, int32_t originY, bool periodic);
    int32_t getColor(int x, int y) override;

protected:
    int32_t applyEntry(int k, int x, int y) {
        return int32_t(applyLighting(canvas_.colorAt(colour_, x, y), tables_.mul[k], tables_.add[k]));
    }

    BrushCanvas canvas_;
    uint32_t colour_;
    LightingTables tables_;
    int32_t stepX_, stepY_;
    int32_t originX_, originY_;
    bool periodic_;
};

class RLightingBrush : public LightingBrush {
public:
    RLightingBrush(const BrushCanvas& canvas, uint32_t colour, IntArray brightness, IntArray specular,
                   GradientSteps steps, double offset);
    int32_t getColor(int x, int y) override;

private:
    bool scaled_ = false;
    int32_t offset_;
};

class RadialLightingBrush : public LightingBrush {
public:
    RadialLightingBrush(const BrushCanvas& canvas, uint32_t colour, IntArray brightness, IntArray specular,
                        GradientSteps scales, int32_t cx, int32_t cy);
    int32_t getColor(int x, int y) override;
};

// One colour on each side of a split line; reads the line once, at its
// first evaluation, and destroys it with itself.
class XYZoneBrush : public ColorBrush {
public:
    XYZoneBrush(SplitLine* line, uint32_t colour1, uint32_t colour2);
    ~XYZoneBrush() override;
    XYZoneBrush(const XYZoneBrush&) = delete;
    XYZoneBrush& operator=(const XYZoneBrush&) = delete;
    int32_t getColor(int x, int y) override;

private:
    SplitLine* line_;
    uint32_t colourB_;
    uint32_t colourA_;
    bool ready_ = false;
    bool vertical_ = false;
    int32_t position_ = 0;
};

// Table entry of a radial gradient for the scaled offsets u, w from the
// centre: the rounded distance inside the ellipse (r² < 64960); beyond it the
// distance wrapped when periodic, else the last entry.
int radialEntry(int64_t u, int64_t w, bool periodic);

}  // namespace ulm
