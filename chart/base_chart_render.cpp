// BaseChartImpl: the render sequence (sort, lay out once, paint in bands of
// z-order, frame), the outputs by format code, the image map, the JSON model
// and the layout metrics.
#include <algorithm>
#include <cstdio>

#include "chart/align_point.h"
#include "chart/base_chart_impl.h"
#include "chart/draw_obj.h"
#include "chart/saturate.h"
#include "core/text/json_writer.h"
#include "graphics/draw_area.h"

namespace {
// Palette references carry the entry number in their low part, so this is entry 0, the background;
// autoColor starts the same way at 0xffff0008 for entry 8.
constexpr int kPaletteBackground = int(0xffff0000u);
constexpr int kTransparent = int(0xff000000u);
constexpr int kNoUpperBound = 0x7fffffff;

// The outer max wins, so a negative radius or limit gives 0, a square corner.
int clampRadius(int r, int limit) { return std::max(0, std::min(r, limit)); }
}  // namespace

// Sizes the canvas and puts the wallpaper or background image on it. Alignments 1 to 9 place the
// picture once at the matching anchor point; other values, such as the default -1, tile it.
void BaseChartImpl::initDrawArea() {
    if (canvasReady_) canvas_->setBgColor(kPaletteBackground);
    canvas_->setSize(width_, height_, kPaletteBackground);
    canvasReady_ = true;
    if (bgImagePath_.empty()) return;
    DrawArea* image = canvas_->createSubArea(1, 1);
    if (image == nullptr) return;
    if (image->load(bgImagePath_.c_str())) {
        if (bgImageAlign_ >= 1 && bgImageAlign_ <= 9)
            canvas_->merge(image, saturateToInt(alignPointX(width_, bgImageAlign_)),
                           saturateToInt(alignPointY(height_, bgImageAlign_)), bgImageAlign_, 0);
        else
            canvas_->tile(image, 0);
    }
    // Released on both paths: a picture that fails to load just leaves the plain background.
    image->destroy();
}

// paintPos_ is a cursor shared by all bands, so each call resumes where the last one stopped. The
// scan ends at the first object above maxZ, which is why the list must be sorted first. With
// z-orders 10, 4095 and 65535, a call with 4095 paints two objects and a later unbounded call
// paints the third.
void BaseChartImpl::paintDrawObjs(int maxZ) {
    // Leaving -1 records that rendering has begun, even when the list is empty; render tests this.
    paintPos_ = std::max(paintPos_, 0);
    while (paintPos_ < int(drawObjs_.size()) && drawObjs_[paintPos_]->getZOrder() <= maxZ) {
        DrawObj* obj = drawObjs_[paintPos_];
        ++paintPos_;  // advance first: a paint that adds objects must not repaint this one
        obj->paint(canvas_);
    }
}

// The flag is set before the work, so a hook that calls layout again returns at once instead of
// recursing.
void BaseChartImpl::layout() {
    if (laidOut_) return;
    laidOut_ = true;
    layoutLegend();
    layoutChart();
}

// May be called ahead of layout, for example to read the legend's size; layout then finds this
// part done and runs only layoutChart. Returns null when the chart has no legend.
LegendBox* BaseChartImpl::layoutLegend() {
    if (legendLaidOut_) return legend_;
    legendLaidOut_ = true;
    if (!canvasReady_) initDrawArea();
    layoutBeforeLegend();
    layoutLegendBox();
    return legend_;
}

void BaseChartImpl::render() {
    // On a repeated render only objects the cursor has not passed are painted. Layout, chart
    // content and frame are not run again, so several outputs can be taken from one chart.
    if (paintPos_ >= 0) {
        paintDrawObjs(kNoUpperBound);
        return;
    }
    // Stable, so objects of equal z-order, such as those left at the default, keep their list
    // order and later ones paint on top.
    std::stable_sort(drawObjs_.begin(), drawObjs_.end(),
                     [](const DrawObj* a, const DrawObj* b) { return a->zOrderLess(b); });
    layout();
    // Objects up to 4095 go beneath the chart content. The default z-order is 65535, so a
    // decoration must be lowered explicitly to land here.
    paintDrawObjs(4095);
    paintChart();
    // The legend is not in drawObjs_, so it is painted here whatever its z-order.
    if (legendObj_ != nullptr) legendObj_->paint(canvas_);
    paintDrawObjs(kNoUpperBound);
    // Last, because rounding the corners and adding the shadow work on the finished picture.
    paintFrame();
}

void BaseChartImpl::paintFrame() {
    const int w = canvas_->getWidth(), h = canvas_->getHeight();
    const int tl = radius_[0], tr = radius_[1], br = radius_[2], bl = radius_[3];
    // A corner may take the whole edge when its neighbour on that edge is
    // square, half of it otherwise.
    const int tl2 = clampRadius(tl, std::min(tr > 0 ? w / 2 : w, bl > 0 ? h / 2 : h));
    // Neighbours already limited are tested by their limited value, the others by the requested
    // one. On a 480 by 360 canvas a lone radius of 500 becomes 360, while four radii of 500 become
    // 180 each, half the height.
    const int tr2 = clampRadius(tr, std::min(tl2 > 0 ? w / 2 : w, br > 0 ? h / 2 : h));
    const int br2 = clampRadius(br, std::min(bl > 0 ? w / 2 : w, tr2 > 0 ? h / 2 : h));
    const int bl2 = clampRadius(bl, std::min(br2 > 0 ? w / 2 : w, tl2 > 0 ? h / 2 : h));
    const int edge = edgeColor_ == -1 ? kTransparent : edgeColor_;
    canvas_->roundedRect(0, 0, w - 1, h - 1, tl2, tr2, br2, bl2, edge, kTransparent,
                         raisedEffect_);
    const bool shadow = shadowColor_ != kTransparent;
    // With a shadow the corners are cut to transparent and the outer colour goes to dropShadow
    // instead; without one the corners take the outer colour directly.
    canvas_->roundCorners(tl2, tr2, br2, bl2, shadow ? kTransparent : frameOuterColor_);
    if (shadow)
        canvas_->dropShadow(shadowColor_, shadowOffsetX_, shadowOffsetY_, shadowBlur_,
                            frameOuterColor_);
}

DrawArea* BaseChartImpl::makeChart3() {
    render();
    return canvas_;
}

// A null or empty file name still renders and reports success, without writing anything.
bool BaseChartImpl::makeChart(const char* file) {
    render();
    if (file == nullptr || *file == 0) return true;
    return canvas_->out(file);
}

bool BaseChartImpl::makeChart2(int format, const char** data, int* len) {
    render();
    switch (format) {
        case 1: return canvas_->outGIF2(data, len);
        case 2: return canvas_->outJPG2(data, len, 80);
        case 3: return canvas_->outWMP2(data, len);
        case 4: return canvas_->outBMP2(data, len);
        case 5:
        case 6: {
            // An SVG whose embedded picture or compression failed comes back
            // empty: report that as the failure it is.
            MemBlock svg = canvas_->outSVG2(format == 6 ? "compress" : nullptr);
            // Either output pointer may be null for SVG, and both are filled even when the result
            // is empty.
            if (data) *data = svg.data;
            if (len) *len = svg.len;
            return svg.len > 0;
        }
        default: return canvas_->outPNG2(data, len);
    }
}

MemBlock BaseChartImpl::makeChart2(int format) {
    const char* data = nullptr;
    int len = 0;
    if (!makeChart2(format, &data, &len)) return MemBlock();
    return MemBlock(data, len);
}

const char* BaseChartImpl::getHTMLImageMap(const char* url, const char* queryFormat,
                                           const char* extraAttr, int offsetX, int offsetY) {
    // Shifts the map by the amount the blur exceeds the shadow offset: blur 10 with offset 4 adds
    // 6, with offset 10 adds 0. The sums are 64-bit so that extreme offsets saturate instead of
    // wrapping.
    const int64_t dx = int64_t(offsetX) + std::max<int64_t>(0, int64_t(shadowBlur_) - shadowOffsetX_);
    const int64_t dy = int64_t(offsetY) + std::max<int64_t>(0, int64_t(shadowBlur_) - shadowOffsetY_);
    return getChartImageMap(url, queryFormat, extraAttr, saturateToInt(dx), saturateToInt(dy));
}

const char* BaseChartImpl::getJsChartModel(const char*) {
    // Each call replaces the writer, so text obtained from an earlier call should not be kept.
    jsonWriter_ = std::make_unique<ulm::JsonWriter>();
    writeJsChartModel(jsonWriter_.get());
    return jsonWriter_->getText();
}

// The radii are returned as requested, before paintFrame limits them. The right and bottom values
// are the last pixel, 479 for a width of 480.
double BaseChartImpl::getLayoutMetric(int code) {
    switch (code) {
        case 0x107: return radius_[0];
        case 0x109: return radius_[1];
        case 0x103: return radius_[2];
        case 0x101: return radius_[3];
        case 0x202: return double(height_) - 1;
        case 0x206: return double(width_) - 1;
        default: return 0;  // 0x204, 0x208 and every other code
    }
}

const char* BaseChartImpl::getChartMetrics() {
    const int left = saturateToInt(getLayoutMetric(0x204));
    const int top = saturateToInt(getLayoutMetric(0x208));
    const int right = saturateToInt(getLayoutMetric(0x206));
    const int bottom = saturateToInt(getLayoutMetric(0x202));
    // Six numbers of at most 11 characters and 21 characters of labels fit with room to spare.
    char text[128];
    std::snprintf(text, sizeof text, "w=%d&h=%d&vl=%d&vt=%d&vw=%d&vh=%d", canvas_->getWidth(),
                  canvas_->getHeight(), left, top, saturateToInt(int64_t(right) - left),
                  saturateToInt(int64_t(bottom) - top));
    resultText_ = text;
    return resultText_.c_str();
}
