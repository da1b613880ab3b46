/*
 * Works out a text box whose unset settings are found by walking a chain of prototypes, normally
 * down to one shared root style. Painting and the position queries go through geometry, which
 * resolves the margins, lays the text out on the box's canvas and places the box by its anchor or
 * alignment point. The layout is cached per box, and setters drop the cache of their own box
 * alone, so prototype styles have to be set before the boxes reading them are first measured or
 * painted.
 */
#include "chart/text_box_impl2.h"

#include <cmath>
#include <cstdio>

#include "chart/align_point.h"
#include "chart/saturate.h"
#include "chart/text_margins.h"
#include "core/text/area_text.h"
#include "graphics/draw_area.h"
#include "graphics/ttf_text.h"

namespace {
TextBoxImpl2* root = nullptr;

// What the root style holds, for a chain read before the library started.
constexpr int kRootColor = int(0xffff0002u);
constexpr int kRootAlignment = 5;
constexpr int kRootBackground = int(0xff000000u);
constexpr int kNoLimit = 0x7fffffff;
}  // namespace

TextBoxImpl2* TextBoxImpl2::rootStyle() { return root; }

// The start-up slot of the root style.
void makeRootTextStyleObject() {
    if (root != nullptr) return;
    root = new TextBoxImpl2(nullptr);
    root->setFontSize(8, 8);
    root->setFontStyle("", 0);
    root->setFontAngle(0, false);
    root->setFontColor(kRootColor);
    root->setAlignment(kRootAlignment);
    root->setBackground(kRootBackground, -1, 0);
    // -1 means automatic and is a set value, unlike kUnset, so a margin walk stops here.
    root->setMargin(-1);
    root->setPos(0, 0);
    root->setSize(0, 0);
    root->setTruncate(kNoLimit, kNoLimit);
}

namespace ulm {
void makeRootTextStyle() { makeRootTextStyleObject(); }
void destroyRootTextStyle() {
    delete root;
    root = nullptr;
}
}  // namespace ulm

TextBoxImpl2::TextBoxImpl2(DrawArea* canvas) : canvas_(canvas) {}

// Members not listed keep their defaults; the layout cache stays null because each box destroys
// its own. A new setting has to be added here or copies lose it.
TextBoxImpl2::TextBoxImpl2(const TextBoxImpl2& o)
    : TextBox(),
      text_(o.text_),
      posX_(o.posX_), posY_(o.posY_),
      sizeWidth_(o.sizeWidth_), sizeHeight_(o.sizeHeight_),
      anchorDx_(o.anchorDx_), anchorDy_(o.anchorDy_), anchorAlignment_(o.anchorAlignment_),
      marginLeft_(o.marginLeft_), marginRight_(o.marginRight_),
      marginTop_(o.marginTop_), marginBottom_(o.marginBottom_),
      fontName_(o.fontName_), fontIndex_(o.fontIndex_),
      fontWidth_(o.fontWidth_), fontHeight_(o.fontHeight_),
      fontAngle_(o.fontAngle_), vertical_(o.vertical_),
      fontColor_(o.fontColor_), alignment_(o.alignment_), maxLines_(o.maxLines_),
      edgeColor_(o.edgeColor_), bgColor_(o.bgColor_), raisedEffect_(o.raisedEffect_),
      canvas_(o.canvas_), truncateWidth_(o.truncateWidth_) {}

TextBoxImpl2::~TextBoxImpl2() { resetLayout(); }

TextBox* TextBoxImpl2::create(DrawArea* canvas) { return new TextBoxImpl2(canvas); }

// Before the root exists a box is its own prototype, which chainAfter reads as the end of the
// chain; the root ends its own chain the same way.
const TextBoxImpl2* TextBoxImpl2::getPrototype() const { return root ? root : this; }

// Turns a prototype that is the link itself into null, since the walks would otherwise never
// finish.
const TextBoxImpl2* TextBoxImpl2::chainAfter(const TextBoxImpl2* link) const {
    const TextBoxImpl2* p = link->getPrototype();
    return p == link ? nullptr : p;
}

const TextBoxImpl2* TextBoxImpl2::truncateSource() const {
    for (const TextBoxImpl2* b = this; b != nullptr; b = chainAfter(b))
        if (b->truncateWidth_ != kUnset) return b;
    return nullptr;
}

void TextBoxImpl2::resetLayout() {
    if (layoutCache_) layoutCache_->destroy();
    layoutCache_ = nullptr;
}

// ---- Setters ----

void TextBoxImpl2::setPos(int x, int y) {
    posX_ = x;
    posY_ = y;
}

void TextBoxImpl2::setSize(int w, int h) {
    sizeWidth_ = w;
    sizeHeight_ = h;
}

void TextBoxImpl2::setBackground(int color, int edgeColor, int raisedEffect) {
    bgColor_ = color;
    edgeColor_ = edgeColor;
    raisedEffect_ = raisedEffect;
}

void TextBoxImpl2::setText(const char* text) {
    text_ = text ? text : "";
    resetLayout();
}

void TextBoxImpl2::setFontStyle(const char* font, int fontIndex) {
    fontName_ = font ? font : "";
    fontIndex_ = fontIndex;
    resetLayout();
}

void TextBoxImpl2::setFontSize(double height, double width) {
    fontHeight_ = height;
    fontWidth_ = width;
    resetLayout();
}

void TextBoxImpl2::setFontAngle(double angle, bool vertical) {
    // The marker stays as given so that it unsets the angle.
    if (angle != kUnsetDouble) {
        // fmod keeps the sign, so -90 stays -90 and then becomes 270; 450 becomes 90.
        // getOutlineCoords picks its quadrant by the range from 0 to below 360.
        angle = std::fmod(angle, 360.0);
        if (angle < 0) angle += 360;
        if (angle >= 360) angle = 0;  // a tiny negative remainder rounds up to 360
    }
    fontAngle_ = angle;
    vertical_ = vertical;
    resetLayout();
}

void TextBoxImpl2::setMargin2(int left, int right, int top, int bottom) {
    marginLeft_ = left;
    marginRight_ = right;
    marginTop_ = top;
    marginBottom_ = bottom;
    resetLayout();
}

void TextBoxImpl2::setWidth(int w) {
    sizeWidth_ = w;
    // A width of 0 or less unsets the own limit, so an inherited one applies. setMaxWidth also
    // stores 0x7fffffff as the line limit, hiding an inherited one; limit lines by calling
    // setTruncate afterwards.
    setMaxWidth(w > 0 ? w : kUnset);
}

void TextBoxImpl2::setTruncate(int maxWidth, int maxLines) {
    truncateWidth_ = maxWidth;
    maxLines_ = maxLines;
    resetLayout();
}

void TextBoxImpl2::setAnchor(int dx, int dy, int anchorAlignment) {
    anchorDx_ = dx;
    anchorDy_ = dy;
    anchorAlignment_ = anchorAlignment;
}

// ---- Settings through the chain ----

#define CHAIN_GETTER(Type, getter, field, marker, rootValue)                      \
    Type TextBoxImpl2::getter() const {                                           \
        for (const TextBoxImpl2* b = this; b != nullptr; b = chainAfter(b))       \
            if (b->field != marker) return b->field;                              \
        return rootValue;                                                         \
    }

// Each getter returns the first value in the chain that differs from the marker. The last argument
// answers for a chain that sets nothing, as before the root exists.
CHAIN_GETTER(int, getPosX, posX_, kUnset, 0)
CHAIN_GETTER(int, getPosY, posY_, kUnset, 0)
CHAIN_GETTER(int, getSizeWidth, sizeWidth_, kUnset, 0)
CHAIN_GETTER(int, getSizeHeight, sizeHeight_, kUnset, 0)
CHAIN_GETTER(int, getFontIndex, fontIndex_, kUnset, 0)
CHAIN_GETTER(int, getFontColor, fontColor_, kUnsetColor, kRootColor)
CHAIN_GETTER(int, getAlignment, alignment_, kUnset, kRootAlignment)
CHAIN_GETTER(int, getMaxLines, maxLines_, kUnset, kNoLimit)
CHAIN_GETTER(int, getBgColor, bgColor_, kUnsetColor, kRootBackground)
CHAIN_GETTER(int, getRaisedEffect, raisedEffect_, kUnset, 0)
CHAIN_GETTER(double, getFontAngle, fontAngle_, kUnsetDouble, 0.0)
#undef CHAIN_GETTER

int TextBoxImpl2::getTruncateWidth() const {
    // The rest of the search is left to the next box, so its own override and its own chain
    // decide, whereas the other getters keep walking by this box's chainAfter.
    if (truncateWidth_ != kUnset) return truncateWidth_;
    const TextBoxImpl2* p = chainAfter(this);
    return p ? p->getTruncateWidth() : kNoLimit;
}

// An empty name is a valid setting, so the index tells whether the style is set; name and index
// thus come from the same box.
const char* TextBoxImpl2::getFontName() const {
    for (const TextBoxImpl2* b = this; b != nullptr; b = chainAfter(b))
        if (b->fontIndex_ != kUnset) return b->fontName_.c_str();
    return "";
}

bool TextBoxImpl2::isVertical() const {
    for (const TextBoxImpl2* b = this; b != nullptr; b = chainAfter(b))
        if (b->fontAngle_ != kUnsetDouble) return b->vertical_;
    return false;
}

// The width's marker decides for both sizes. A size of 0 or less copies the other: setFontSize(0,
// 10) gives a height of 10.
double TextBoxImpl2::getFontHeight() const {
    for (const TextBoxImpl2* b = this; b != nullptr; b = chainAfter(b))
        if (b->fontWidth_ != kUnsetDouble) return b->fontHeight_ > 0 ? b->fontHeight_ : b->fontWidth_;
    return 8.0;
}

double TextBoxImpl2::getFontWidth() const {
    for (const TextBoxImpl2* b = this; b != nullptr; b = chainAfter(b))
        if (b->fontWidth_ != kUnsetDouble) return b->fontWidth_ > 0 ? b->fontWidth_ : b->fontHeight_;
    return 8.0;
}

// An edge of -1 is a set value that stands for the background of this box, not of the box that
// held the -1. A box that sets only its background thus gets a matching edge from the root.
int TextBoxImpl2::getEdgeColor() const {
    int edge = -1;
    for (const TextBoxImpl2* b = this; b != nullptr; b = chainAfter(b))
        if (b->edgeColor_ != kUnsetColor) {
            edge = b->edgeColor_;
            break;
        }
    return edge == -1 ? getBgColor() : edge;
}

int TextBoxImpl2::rawMargin(int TextBoxImpl2::*field) const {
    for (const TextBoxImpl2* b = this; b != nullptr; b = chainAfter(b))
        if (b->*field != kUnset) return b->*field;
    return -1;  // automatic
}

int TextBoxImpl2::getLeftMargin() const {
    // Only the raw value comes from the chain; an automatic margin is sized by the font, angle and
    // border this box ends up with, even when a prototype held the -1.
    return resolveMargin(*this, rawMargin(&TextBoxImpl2::marginLeft_), 3);
}
int TextBoxImpl2::getRightMargin() const {
    return resolveMargin(*this, rawMargin(&TextBoxImpl2::marginRight_), 1);
}
int TextBoxImpl2::getTopMargin() const {
    return resolveMargin(*this, rawMargin(&TextBoxImpl2::marginTop_), 0);
}
int TextBoxImpl2::getBottomMargin() const {
    return resolveMargin(*this, rawMargin(&TextBoxImpl2::marginBottom_), 2);
}

int TextBoxImpl2::getAngledMargin(int) const { return meanTextMargin(*this); }

// ---- Geometry and painting ----

TextBoxImpl2::Margins TextBoxImpl2::resolvedMargins() const {
    return {getLeftMargin(), getRightMargin(), getTopMargin(), getBottomMargin()};
}

TTFText* TextBoxImpl2::layOut(const Margins& m) const {
    if (layoutCache_ != nullptr || canvas_ == nullptr) return layoutCache_;
    // Text wraps in what the margins leave, at least 1: a limit of 100 with margins 4 and 3 gives
    // 93.
    const int64_t limit = int64_t(getTruncateWidth()) - m.left - m.right;
    layoutCache_ = canvas_->createText(text_.c_str(), getFontName(), getFontIndex(), getFontHeight(),
                                       getFontWidth(), getFontAngle(), isVertical(),
                                       limit < 1 ? 1 : saturateToInt(limit), getMaxLines());
    return layoutCache_;
}

TTFText* TextBoxImpl2::getTTFText() const {
    if (layoutCache_ != nullptr || canvas_ == nullptr) return layoutCache_;
    return layOut(resolvedMargins());
}

TextBoxImpl2::Geometry TextBoxImpl2::geometry() const {
    Geometry g{};
    const int sizeW = getSizeWidth(), sizeH = getSizeHeight();
    const bool empty = isEmpty();
    if (!empty) {
        g.m = resolvedMargins();
        g.text = layOut(g.m);
    }
    g.width = sizeW > 0 ? sizeW : g.text ? int64_t(g.m.left) + g.m.right + g.text->getWidth() : 0;
    g.height = sizeH > 0 ? sizeH : g.text ? int64_t(g.m.top) + g.m.bottom + g.text->getHeight() : 0;
    // Saturated here so that the int casts in the getters and the outline keep the value.
    g.width = saturateToInt(g.width);
    g.height = saturateToInt(g.height);
    g.left = int64_t(getPosX()) + anchorDx_;
    g.top = int64_t(getPosY()) + anchorDy_;
    if (!empty) {
        const int a = anchorAlignment_ == -1 ? getAlignment() : anchorAlignment_;
        // A fixed size without an anchor makes the position the edge.
        if (anchorAlignment_ != -1 || sizeW <= 0) g.left -= alignPointX(g.width, a);
        if (anchorAlignment_ != -1 || sizeH <= 0) g.top -= alignPointY(g.height, a);
    }
    g.left = saturateToInt(g.left);
    g.top = saturateToInt(g.top);
    return g;
}

// Each query works out the whole geometry and may create the layout.
int TextBoxImpl2::getWidth() const { return int(geometry().width); }
int TextBoxImpl2::getHeight() const { return int(geometry().height); }
int TextBoxImpl2::getLeftX() const { return int(geometry().left); }
int TextBoxImpl2::getTopY() const { return int(geometry().top); }

void TextBoxImpl2::paintBackground(DrawArea* d, int64_t x, int64_t y, int64_t w, int64_t h) {
    drawBox(d, saturateToInt(x), saturateToInt(y), saturateToInt(x + w - 1), saturateToInt(y + h - 1),
            getEdgeColor(), getBgColor(), getRaisedEffect());
}

void TextBoxImpl2::paintAt(DrawArea* d, int dx, int dy) {
    const Geometry g = geometry();
    if (isEmpty()) {
        const int w = getSizeWidth(), h = getSizeHeight();
        if (w >= 1 && h >= 1) paintBackground(d, dx + g.left, dy + g.top, w, h);
        return;
    }
    paintBackground(d, dx + g.left, dy + g.top, g.width, g.height);
    if (g.text == nullptr) return;
    const int a = getAlignment();
    const int64_t tx = dx + g.left + g.m.left + alignPointX(g.width - g.m.left - g.m.right, a);
    const int64_t ty = dy + g.top + g.m.top + alignPointY(g.height - g.m.top - g.m.bottom, a);
    g.text->draw(d, saturateToInt(tx), saturateToInt(ty), paintedFontColor(), a);
}

// Without an anchor or a fixed size the alignment also places the box, so the box may move with
// its text. The cached layout can stay, as it is made without the alignment.
void TextBoxImpl2::paintWithAlignment(DrawArea* d, int alignment) {
    const int saved = alignment_;
    alignment_ = alignment;
    paintAt(d, 0, 0);
    alignment_ = saved;
}

IntArray TextBoxImpl2::getOutlineCoords() {
    const Geometry g = geometry();
    const int64_t w = g.width, h = g.height;
    if (w < 1 || h < 1) return IntArray();
    const int64_t left = g.left, top = g.top;
    const double a = getFontAngle();
    const double within = std::fmod(a, 90.0);
    TTFText* t = g.text;
    // The band is used only from 10 to 80 degrees past a quarter turn: 95 leaves 5 and gives a
    // rectangle, 135 leaves 45 and gives a band. The negated test also sends NaN to the rectangle.
    if (t == nullptr || !(within >= 10 && within <= 80)) {
        outline_[0] = int(left);
        outline_[1] = int(top);
        outline_[2] = saturateToInt(left + w - 1);
        outline_[3] = saturateToInt(top + h - 1);
        return IntArray(outline_, 4);
    }
    const double rad = a * 3.14159265358979 / 180;
    const double c = std::cos(rad), s = std::sin(rad);
    const double ml = g.m.left, mr = g.m.right, mt = g.m.top, mb = g.m.bottom;
    const double tw = t->getWidth(), th = t->getHeight(), lw = t->getLineWidth();
    const int al = getAlignment();
    // e and k are the top left corner of the upright rectangle around the turned text, without
    // margins.
    const double e = double(left) + ml + double(alignPointX(int64_t(w - tw - mr - ml), al));
    const double k = double(top) + mt + double(alignPointY(int64_t(h - th - mb - mt), al));
    // m and n are the horizontal and vertical reach of one line: width 100 at 30 degrees gives
    // about 87 and 50. Up to 90 degrees the upper edge runs from (0, n) to (m, 0) inside that
    // rectangle.
    double m = std::fabs(lw * c), n = std::fabs(lw * s), o = 0, p = 0;
    if (a <= 90) {
    } else if (a <= 180) {
        // In the other quadrants (o, n) and (m, p) become the start and end of the upper edge. Old
        // values of m and n are read before they are overwritten, so the order matters.
        p = th - n, o = m, n = th, m = 0;
    } else if (a <= 270) {
        p = th, o = tw, m = tw - m, n = th - n;
    } else {
        p = n, n = 0, o = tw - m, m = tw;
    }
    // The corners run round the band: start and end of the text's upper edge, then end and start
    // of the lower one. The margins push each corner out along the axes of the turned text.
    const double pts[8] = {
        e - ml * c - mt * s + o,      k + ml * s - mt * c + n,
        e + mr * c - mt * s + m,      k - mr * s - mt * c + p,
        e + mr * c + mb * s + tw - o, k - mr * s + mb * c + th - n,
        e - ml * c + mb * s + tw - m, k + ml * s + mb * c + th - p,
    };
    // Rounds halves up for negative values too: -2.5 becomes -2.
    for (int i = 0; i < 8; ++i) outline_[i] = saturateToInt(std::floor(pts[i] + 0.5));
    return IntArray(outline_, 8);
}

// The text is kept in imageMapText_, so the pointer holds until the next call.
const char* TextBoxImpl2::getImageCoor(int offsetX, int offsetY) {
    imageMapText_ = ulm::formatAreaShape(getOutlineCoords(), offsetX, offsetY);
    return imageMapText_.c_str();
}
