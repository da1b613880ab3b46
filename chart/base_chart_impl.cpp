// BaseChartImpl: construction, destruction, settings, colours and formats.
// The render sequence and the outputs are in base_chart_render.cpp.
#include "chart/base_chart_impl.h"

#include <algorithm>
#include <cstring>

#include "chart/chart_holder.h"
#include "chart/draw_obj.h"
#include "chart/line_impl.h"
#include "chart/multi_chart.h"
#include "core/text/json_writer.h"
#include "core/text/label_template.h"
#include "core/text/text_escape.h"
#include "graphics/draw_area.h"

// Entry 0 is the background, white until setBackground changes it. The bound is kPaletteSize: a
// longer list does not compile, but a shorter one would silently fill the rest with 0x000000.
const int BaseChartImpl::kDefaultPalette[kPaletteSize] = {
    0xffffff, 0x000000, 0x000000, 0x808080, 0x808080, 0x808080, 0x808080, 0x808080,
    0xff3333, 0x33ff33, 0x6666ff, 0xffff00, 0xff66ff, 0x99ffff, 0xffcc33, 0xcccccc,
    0xcc9999, 0x339966, 0x999900, 0xcc3300, 0x669999, 0x993333, 0x006600, 0x990099,
    0xff9966, 0x99ff99, 0x9999ff, 0xcc6600, 0x33cc33, 0xcc99ff, 0xff6666, 0x99cc66,
    0x009999, 0xcc3333, 0x9933ff, 0xff0000, 0x0000ff, 0x00ff00, 0xffcc99, 0x999999,
};

namespace {
// Refers to palette entry 0: the low 16 bits hold the entry number, as the mask in setColor shows.
constexpr int kPaletteBackground = int(0xffff0000u);

// As int these codes are negative; seen as unsigned they form one plain range with both ends
// included. 0xff8a0000 lies inside it, 0xff900000 outside.
bool isMetalColor(int color) {
    const uint32_t c = uint32_t(color);
    return c >= 0xff800000u && c <= 0xff8fffffu;
}

// The entries before the first -1 within length; none when there is no -1.
int terminatedCount(const int* list, int length) {
    if (list == nullptr) return 0;
    // For {0xff0000, 0x00ff00, -1} a length of 3 gives 2. A length of 2 stops before the -1 and
    // gives 0, so the palette is left alone.
    for (int i = 0; i < length; ++i)
        if (list[i] == -1) return i;
    return 0;
}
}  // namespace

// The canvas exists from here until the destructor, which is why the setters can use canvas_
// without a null check. Creating it does not set it up for drawing; that is initDrawArea's work.
BaseChartImpl::BaseChartImpl() {
    canvas_ = createDrawArea();
    canvas_->setColorTable(kDefaultPalette, kPaletteSize, 0);
}

BaseChartImpl::~BaseChartImpl() {
    // Multi-charts holding this chart forget it before it is gone.
    std::vector<ChartHolder*> holders;
    // The loop runs over a local list, so a holder that calls removeHolder while forgetting the
    // chart changes the emptied member and not the vector being walked.
    holders.swap(holders_);
    const BaseChart* self = this;
    // The derived chart's destructor has already run, so virtual calls no longer reach its
    // overrides. Holders should use the pointer only to recognise the chart.
    for (ChartHolder* h : holders) h->forgetChart(self);

    // The drawing objects and the legend go before the canvas, so it still exists while their
    // destroy calls run.
    for (DrawObj* obj : drawObjs_) obj->destroy();
    drawObjs_.clear();
    // legendObj_ is the owning pointer and legend_ is merely cleared. The legend must not be in
    // drawObjs_ as well, or it would be destroyed twice.
    if (legendObj_ != nullptr) legendObj_->destroy();
    legendObj_ = nullptr;
    legend_ = nullptr;
    canvas_->destroy();
    canvas_ = nullptr;
    jsonWriter_.reset();
}

// A holder is listed once however often it is added, so a single removeHolder takes it off
// completely and the destructor notifies it once.
void BaseChartImpl::addHolder(ChartHolder* holder) {
    if (std::find(holders_.begin(), holders_.end(), holder) == holders_.end())
        holders_.push_back(holder);
}

void BaseChartImpl::removeHolder(ChartHolder* holder) { std::erase(holders_, holder); }

// ---- Size, frame and background ----

void BaseChartImpl::enableVectorOutput() {
    if (canvas_->hasVectorOutput()) return;
    canvas_->enableVectorOutput();
    // Catches up on a metal background chosen before vector output was turned on: setBackground
    // kept its code in dynamicBgColor_, and here the canvas learns which metal colour stands
    // behind the current colour of entry 0. The value -1 means that there is none.
    if (!canvasReady_ && dynamicBgColor_ != -1)
        canvas_->registerMetalColor(canvas_->getARGBColor(kPaletteBackground), dynamicBgColor_);
}

void BaseChartImpl::setSize(int width, int height) {
    width_ = width;
    height_ = height;
    // Before the first setup the size is only stored; getDrawArea applies it later.
    if (canvasReady_) initDrawArea();
}

int BaseChartImpl::getAbsOffsetX() {
    MultiChart* parent = parent_;
    return parent ? parent->getChildOffsetX(this) : 0;
}

int BaseChartImpl::getAbsOffsetY() {
    MultiChart* parent = parent_;
    return parent ? parent->getChildOffsetY(this) : 0;
}

void BaseChartImpl::setBackground(int color, int edgeColor, int raisedEffect) {
    // Writing this code into entry 0 would make the entry refer to itself.
    if (color != kPaletteBackground) setColor(0, color);
    // Only a metal colour set while the canvas has no vector output is remembered. With vector
    // output on, or for a plain colour such as 0xffffff, the field goes back to -1, which also
    // drops a metal colour from an earlier call.
    dynamicBgColor_ = isMetalColor(color) && !canvas_->hasVectorOutput() ? color : -1;
    edgeColor_ = edgeColor;
    raisedEffect_ = raisedEffect;
    // Comes last, so that the new setup sees all the values stored above.
    if (canvasReady_) initDrawArea();
}

void BaseChartImpl::setRoundedFrame(int extColor, int r1, int r2, int r3, int r4) {
    frameOuterColor_ = extColor;
    radius_[0] = r1;
    // Only -1 falls back to r1; 0 is a radius of its own. Radii 10, -1, 0, -1 are stored as 10,
    // 10, 0, 10.
    radius_[1] = r2 == -1 ? r1 : r2;
    radius_[2] = r3 == -1 ? r1 : r3;
    radius_[3] = r4 == -1 ? r1 : r4;
}

void BaseChartImpl::setWallpaper(const char* file) {
    bgImagePath_ = file ? file : "";
    // The keypad alignment codes run from 1 to 9, so -1 cannot be mistaken for one and marks the
    // path as wallpaper.
    bgImageAlign_ = -1;
}

void BaseChartImpl::setBgImage(const char* file, int alignment) {
    bgImagePath_ = file ? file : "";
    bgImageAlign_ = alignment;
}

void BaseChartImpl::setDropShadow(int color, int offsetX, int offsetY, int blurRadius) {
    // The shadow grows the picture by its offsets and blur: keep them to
    // what a shadow can mean, so no call asks for a picture of gigabytes.
    auto bounded = [](int v) { return std::clamp(v, -kMaxShadowExtent, kMaxShadowExtent); };
    shadowColor_ = color;
    shadowOffsetX_ = bounded(offsetX);
    // The marker is tested before bounding, since clamping would turn it into kMaxShadowExtent.
    // The value copied is the offsetX already bounded above.
    shadowOffsetY_ = offsetY == 0x7fffffff ? shadowOffsetX_ : bounded(offsetY);
    shadowBlur_ = bounded(blurRadius);
}

void BaseChartImpl::setTransparentColor(int color) { canvas_->setTransparentColor(color); }
void BaseChartImpl::setAntiAlias(bool shapeAntiAlias, int textAntiAlias) {
    canvas_->setAntiAlias(shapeAntiAlias, textAntiAlias);
}
void BaseChartImpl::setSearchPath(const char* path) { canvas_->setSearchPath(path); }

DrawArea* BaseChartImpl::getDrawArea() {
    // Setup waits for the first request, so earlier setters need not redo it. Once canvasReady_ is
    // set, setSize and setBackground have to call initDrawArea themselves.
    if (!canvasReady_) initDrawArea();
    return canvas_;
}

DrawArea* BaseChartImpl::initDynamicLayer() {
    // Must come first: the dynamic layer is started on the canvas as makeChart3 leaves it.
    makeChart3();
    canvas_->initDynamicLayer();
    return canvas_;
}

void BaseChartImpl::removeDynamicLayer() { canvas_->removeDynamicLayer(false); }

// ---- Decorations ----

TextBox* BaseChartImpl::addTitle(const char* text, const char* font, double fontSize,
                                 int fontColor, int bgColor, int edgeColor) {
    return addTitle2(8, text, font, fontSize, fontColor, bgColor, edgeColor);
}

Line* BaseChartImpl::addLine(int x1, int y1, int x2, int y2, int color, int lineWidth) {
    LineImpl* line = LineImpl::create();
    if (line == nullptr) return nullptr;
    line->setPos(x1, y1, x2, y2);
    line->setColor(color);
    line->setWidth(lineWidth);
    // From here on the chart owns the line. If storing it fails, addDrawObj destroys it and
    // throws, so nothing is left to free here.
    addDrawObj(line);
    return line;
}

DrawObj* BaseChartImpl::addDrawObj(DrawObj* obj) {
    // Keeps null out of drawObjs_, whose entries the destructor calls without a check.
    if (obj == nullptr) return nullptr;
    try {
        drawObjs_.push_back(obj);
    } catch (...) {
        obj->destroy();  // the chart took it over: it must not leak
        throw;
    }
    return obj;
}

// ---- Colours ----

void BaseChartImpl::setColor(int paletteEntry, int color) {
    // The mask accepts an entry number as well as a palette colour code: 0xffff0008 & 0xffff is 8.
    canvas_->setColorTable(&color, 1, paletteEntry & 0xffff);
}
void BaseChartImpl::setColors(IntArray colors) { canvas_->setColorTable(colors, 0); }
void BaseChartImpl::setColors(const int* list, int length) {
    // The canvas gets a count without the closing -1, so the marker itself never becomes a palette
    // colour.
    canvas_->setColorTable(list, terminatedCount(list, length), 0);
}
void BaseChartImpl::setColors2(int paletteEntry, IntArray colors) {
    canvas_->setColorTable(colors, paletteEntry);
}
void BaseChartImpl::setColors2(int paletteEntry, const int* list, int length) {
    canvas_->setColorTable(list, terminatedCount(list, length), paletteEntry);
}
// Colour questions and the making of dash, pattern and gradient colours go to canvas_, which holds
// the palette that the setters above change.
int BaseChartImpl::getColor(int color) { return canvas_->getARGBColor(color); }
int BaseChartImpl::halfColor(int color) { return canvas_->halfColor(color); }
int BaseChartImpl::adjustBrightness(int color, double brightness) {
    return canvas_->adjustBrightness(color, brightness);
}
int BaseChartImpl::dashLineColor(int color, int dashPattern) {
    return canvas_->dashLineColor(color, dashPattern);
}
int BaseChartImpl::patternColor2(const char* file, int startX, int startY) {
    return canvas_->patternColor2(file, startX, startY);
}
int BaseChartImpl::patternColor(const int* pixels, int width, int height, int startX, int startY) {
    return canvas_->patternColor(pixels, width, height, startX, startY);
}
int BaseChartImpl::patternColor(IntArray colors, int height, int startX, int startY) {
    return canvas_->patternColor(colors, height, startX, startY);
}
int BaseChartImpl::gradientColor(int startX, int startY, int endX, int endY, int startColor,
                                 int endColor) {
    return canvas_->gradientColor(startX, startY, endX, endY, startColor, endColor);
}
int BaseChartImpl::gradientColor2(IntArray colors, double angle, double scale, int startX,
                                  int startY) {
    return canvas_->gradientColor2(colors, angle, scale, startX, startY);
}
int BaseChartImpl::gradientColor2a(const int* colors, double angle, double scale, int startX,
                                   int startY) {
    return canvas_->gradientColor2a(colors, angle, scale, startX, startY);
}
int BaseChartImpl::linearGradientColor2(int startX, int startY, int endX, int endY,
                                        IntArray colors, bool periodic) {
    return canvas_->linearGradientColor2(startX, startY, endX, endY, colors, periodic);
}
int BaseChartImpl::linearGradientColor(int startX, int startY, int endX, int endY,
                                       int startColor, int endColor, bool periodic) {
    return canvas_->linearGradientColor(startX, startY, endX, endY, startColor, endColor,
                                        periodic);
}
int BaseChartImpl::radialGradientColor2(int cx, int cy, int rx, int ry, IntArray colors,
                                        bool periodic) {
    return canvas_->radialGradientColor2(cx, cy, rx, ry, colors, periodic);
}
int BaseChartImpl::radialGradientColor(int cx, int cy, int rx, int ry, int startColor,
                                       int endColor, bool periodic) {
    return canvas_->radialGradientColor(cx, cy, rx, ry, startColor, endColor, periodic);
}
void BaseChartImpl::setDefaultFonts(const char* normal, const char* bold, const char* italic,
                                    const char* boldItalic) {
    canvas_->setDefaultFonts(normal, bold, italic, boldItalic);
}
void BaseChartImpl::setFontTable(int index, const char* font) {
    canvas_->setFontTable(index, font);
}

// ---- Formats and fields ----

void BaseChartImpl::setNumberFormat(char thousandSeparator, char decimalPointChar, char signChar) {
    // char may be signed, so a byte such as 0xA0 could arrive as -96; through uint8_t it is passed
    // on as 160.
    formatter_.setThousandSeparator(uint8_t(thousandSeparator));
    formatter_.setDecimalPoint(uint8_t(decimalPointChar));
    formatter_.setNegativeSign(uint8_t(signChar));
}
void BaseChartImpl::setMonthNames(StringArray names) {
    formatter_.setNames(ulm::ValueFormatter::MonthNames, names, 12);
}
void BaseChartImpl::setWeekDayNames(StringArray names) {
    formatter_.setNames(ulm::ValueFormatter::WeekDayNames, names, 7);
}
void BaseChartImpl::setAMPM(const char* am, const char* pm) { formatter_.setAMPM(am, pm); }

const char* BaseChartImpl::formatValue(double value, const char* format) {
    // Without a '{' there is no field to fill, so the format is used as one value format and no
    // template is built. The null test must come first, as strchr cannot take null.
    if (format == nullptr || std::strchr(format, '{') == nullptr)
        return ulm::formatValueSpec(&formatter_, format, value);
    ulm::LabelTemplate tmpl(format, ulm::kEscapeAmpFields);
    // Runs until nextField returns null, so a {value} that occurs several times is filled each
    // time, with the format given in that field. Fields of other names are passed over.
    while (const char* name = tmpl.nextField())
        if (std::strcmp(name, "value") == 0)
            tmpl.replaceField(ulm::formatValueSpec(&formatter_, tmpl.getFieldFormat(), value));
    // Expressions are evaluated after the loop, because they may need the numbers put in for the
    // fields.
    const char* text = tmpl.evaluateTemplateExpressions(&formatter_);
    // The template is local and ends with this call, so its text is copied into the chart. The
    // returned pointer stays good until resultText_ changes or the chart is destroyed.
    resultText_ = text ? text : "";
    return resultText_.c_str();
}

bool BaseChartImpl::resolveExtraField(ulm::LabelTemplate* tmpl, ulm::ValueFormatter* formatter,
                                      int dataSetIndex, int dataItemIndex, const char* name) {
    // Supplies the chart's own extraFields_ and hands back the helper's answer unchanged.
    return ulm::substituteExtraField(&extraFields_, tmpl, formatter, dataSetIndex, dataItemIndex,
                                     name);
}
