// The canvas's colour factories: thin members over the factories of
// color_factories.cpp, which see the canvas through BrushHost.
#include <memory>
#include <vector>

#include "graphics/paint/color_factories.h"
#include "graphics/canvas/draw_area_impl.h"
#include "graphics/effect_codes.h"
#include "graphics/paint/raster_brushes.h"

namespace {

// The canvas as the factories see it.
class CanvasBrushHost final : public ulm::BrushHost {
public:
    explicit CanvasBrushHost(DrawAreaImpl& canvas) : canvas_(canvas) {}
    uint32_t getARGBColor(uint32_t colour) override { return uint32_t(canvas_.getARGBColor(int(colour))); }
    uint32_t addBrush(std::unique_ptr<ulm::ColorBrush> brush) override {
        // release() hands over the raw pointer, so nothing here frees the brush after this call.
        return uint32_t(canvas_.addBrush(brush.release()));
    }
    int brushCount() override { return canvas_.brushCount(); }
    ulm::BrushCanvas brushCanvas() override { return canvas_.brushCanvas(); }
    DrawSVG* svgSink() override { return canvas_.vectorSink(); }

private:
    // A host lives only for the one member call that builds it, so nothing may keep a pointer to
    // it; brushes keep the callbacks from brushCanvas() instead.
    DrawAreaImpl& canvas_;
};

}  // namespace

// The canvas's interface carries colour words as int, the factories as uint32_t. The casts here
// and in the members below keep all 32 bits, so a word with its top bit set comes back as a
// negative int.
int DrawAreaImpl::dashLineColor(int color, int dashPattern) {
    CanvasBrushHost host(*this);
    return int(ulm::dashLineColor(host, uint32_t(color), uint32_t(dashPattern)));
}

// Bypasses the factories: it loads the file, builds the brush and tells the vector sink itself. A
// null name, a failed sub-area or a failed load returns kTransparent before anything is
// registered.
int DrawAreaImpl::patternColor2(const char* fileName, int startX, int startY) {
    if (!fileName) return int(kTransparent);
    // Loaded into a scratch canvas that shares this one's colours and finds
    // relative file names on this canvas's search path.
    std::unique_ptr<DrawArea> scratch(createSubArea(1, 1));
    if (!scratch) return int(kTransparent);
    scratch->setSearchPath(searchPath.c_str());
    if (!scratch->load(fileName)) return int(kTransparent);
    // The cast is unchecked and relies on createSubArea() making a DrawAreaImpl.
    const DrawAreaImpl& loaded = static_cast<const DrawAreaImpl&>(*scratch);
    std::vector<uint32_t> tile(loaded.store().wordCount());
    // Each stored word is resolved to ARGB now, through this canvas, because the scratch canvas is
    // destroyed on return.
    for (size_t i = 0; i < tile.size(); ++i) tile[i] = uint32_t(getARGBColor(int(loaded.store().words()[i])));
    const int word = addBrush(new ulm::PatternBrush(tile.data(), loaded.store().width(), loaded.store().height(), startX, startY));
    // The sink hears of the pattern only if addBrush() returned a dynamic word, and gets the file
    // name, not the pixels.
    if (svgSink && isDynamicWord(uint32_t(word))) svgSink->patternColor2(word, fileName, startX, startY);
    return word;
}

int DrawAreaImpl::patternColor(IntArray colors, int height, int startX, int startY) {
    CanvasBrushHost host(*this);
    return int(ulm::patternColor(host, colors, height, startX, startY));
}

int DrawAreaImpl::gradientColor(int startX, int startY, int endX, int endY, int startColor, int endColor) {
    CanvasBrushHost host(*this);
    return int(ulm::gradientColor(host, startX, startY, endX, endY, uint32_t(startColor), uint32_t(endColor)));
}

int DrawAreaImpl::gradientColor2(IntArray colors, double angle, double scale, int startX, int startY) {
    return gradientColor2(colors, angle, scale, startX, startY, true);
}

int DrawAreaImpl::gradientColor2(IntArray colors, double angle, double scale, int startX, int startY,
                                 bool periodic) {
    CanvasBrushHost host(*this);
    return int(ulm::gradientColor2(host, colors, angle, scale, startX, startY, periodic));
}

// The pointer brings no count, so stopListView() looks for the end. A list with no position of 256
// or more is read up to its 256th pair and so needs 512 readable ints. The overload called here is
// the periodic one.
int DrawAreaImpl::gradientColor2a(const int* colors, double angle, double scale, int startX, int startY) {
    return gradientColor2(ulm::stopListView(colors), angle, scale, startX, startY);
}

int DrawAreaImpl::linearGradientColor2(int startX, int startY, int endX, int endY, IntArray colors,
                                       bool periodic) {
    CanvasBrushHost host(*this);
    return int(ulm::linearGradientColor2(host, startX, startY, endX, endY, colors, periodic));
}

int DrawAreaImpl::linearGradientColor(int startX, int startY, int endX, int endY, int startColor, int endColor,
                                      bool periodic) {
    CanvasBrushHost host(*this);
    return int(ulm::linearGradientColor(host, startX, startY, endX, endY, uint32_t(startColor), uint32_t(endColor),
                                        periodic));
}

int DrawAreaImpl::radialGradientColor2(int cx, int cy, int rx, int ry, IntArray colors, bool periodic) {
    CanvasBrushHost host(*this);
    return int(ulm::radialGradientColor2(host, cx, cy, rx, ry, colors, periodic));
}

int DrawAreaImpl::radialGradientColor(int cx, int cy, int rx, int ry, int startColor, int endColor,
                                      bool periodic) {
    CanvasBrushHost host(*this);
    return int(
        ulm::radialGradientColor(host, cx, cy, rx, ry, uint32_t(startColor), uint32_t(endColor), periodic));
}

// startX may be kCanvasRelativeLighting and is passed on as it is; startY is then a table offset,
// where 512 means half a period.
int DrawAreaImpl::lightingColor(IntArray brightness, IntArray specular, int color, double angle, double scale,
                                int startX, int startY) {
    CanvasBrushHost host(*this);
    return int(ulm::lightingColor(host, brightness, specular, uint32_t(color), angle, scale, startX, startY));
}

int DrawAreaImpl::linearLightingColor(IntArray brightness, IntArray specular, int color, int startX, int startY,
                                      int endX, int endY) {
    CanvasBrushHost host(*this);
    return int(ulm::linearLightingColor(host, brightness, specular, uint32_t(color), startX, startY, endX, endY));
}

int DrawAreaImpl::radialLightingColor(IntArray brightness, IntArray specular, int color, int cx, int cy, int rx,
                                      int ry) {
    CanvasBrushHost host(*this);
    return int(ulm::radialLightingColor(host, brightness, specular, uint32_t(color), cx, cy, rx, ry));
}

// The line belongs to the factory from this call on, even if the result is kTransparent, so the
// caller must not delete it or pass it again.
int DrawAreaImpl::xyZoneColor(ulm::SplitLine* line, int color1, int color2) {
    CanvasBrushHost host(*this);
    return int(ulm::xyZoneColor(host, line, uint32_t(color1), uint32_t(color2)));
}

// The matrix is in 1/4096 units: m00 = m11 = 4096 with the rest 0 reads each pixel's own colour,
// and adding m02 = 4096 reads one pixel further right.
int DrawAreaImpl::transformedColor(int color, int m00, int m01, int m02, int m10, int m11, int m12) {
    CanvasBrushHost host(*this);
    return int(ulm::transformedColor(host, uint32_t(color), m00, m01, m02, m10, m11, m12));
}

int DrawAreaImpl::relativeGradientColor(IntArray stops, double angle, double scale, double offset) {
    CanvasBrushHost host(*this);
    return int(ulm::relativeGradientColor(host, stops, angle, scale, offset));
}

uint32_t DrawAreaImpl::decodeMetalColor(uint32_t metalWord) {
    CanvasBrushHost host(*this);
    return ulm::decodeMetalColor(host, metalWord);
}

// The ulm:: is needed: the bare name would find this member and recurse without end.
int DrawAreaImpl::effectOrientation(int code) { return ulm::effectOrientation(code); }
