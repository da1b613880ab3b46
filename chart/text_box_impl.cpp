/*
 * Holds a box whose automatic margins and sizes are replaced by fixed numbers on the first layout.
 * Painting calls layout, which resolves negative margins, has the DrawArea create the text and
 * fits a missing width or height around it; the box is then drawn first and the text over it. The
 * box owns that layout and reuses it in later paints. Settings that shape the text have to be made
 * before the first paint, and the outline calls read the geometry stored at that moment.
 */
#include "chart/text_box_impl.h"

#include "chart/align_point.h"
#include "chart/saturate.h"
#include "chart/text_margins.h"
#include <cstdio>
#include "core/text/area_text.h"
#include "graphics/draw_area.h"
#include "graphics/ttf_text.h"

TextBoxImpl::TextBoxImpl(const TextBoxImpl& other) : TextBox() { copySettings(other); }

TextBoxImpl& TextBoxImpl::operator=(const TextBoxImpl& other) {
    if (this != &other) {
        if (laidOut_) laidOut_->destroy();
        laidOut_ = nullptr;
        copySettings(other);
    }
    return *this;
}

// The list is kept by hand, so a new setting needs a line here or copies lose it. laidOut_ is left
// out because each box destroys its own.
void TextBoxImpl::copySettings(const TextBoxImpl& o) {
    copyBoxSettings(&o);
    x_ = o.x_, y_ = o.y_, width_ = o.width_, height_ = o.height_;
    edgeColor_ = o.edgeColor_, bgColor_ = o.bgColor_, raisedEffect_ = o.raisedEffect_;
    text_ = o.text_, fontName_ = o.fontName_, fontIndex_ = o.fontIndex_;
    fontWidth_ = o.fontWidth_, fontHeight_ = o.fontHeight_, fontAngle_ = o.fontAngle_;
    vertical_ = o.vertical_, fontColor_ = o.fontColor_, alignment_ = o.alignment_;
    truncateWidth_ = o.truncateWidth_, maxLines_ = o.maxLines_;
    marginLeft_ = o.marginLeft_, marginRight_ = o.marginRight_;
    marginTop_ = o.marginTop_, marginBottom_ = o.marginBottom_;
}

TextBoxImpl::~TextBoxImpl() {
    if (laidOut_) laidOut_->destroy();
}

void TextBoxImpl::setPos(int x, int y) {
    x_ = x;
    y_ = y;
}

void TextBoxImpl::setSize(int w, int h) {
    width_ = w;
    height_ = h;
}

void TextBoxImpl::setBackground(int color, int edgeColor, int raisedEffect) {
    bgColor_ = color;
    edgeColor_ = edgeColor;
    raisedEffect_ = raisedEffect;
}

void TextBoxImpl::setFontStyle(const char* font, int fontIndex) {
    fontName_ = font ? font : "";
    fontIndex_ = fontIndex;
}

void TextBoxImpl::setFontSize(double height, double width) {
    fontHeight_ = height;
    fontWidth_ = width;
}

// The angle is kept as given: -90 still counts as no quarter turn for the
// automatic margins, which then take the mean.
void TextBoxImpl::setFontAngle(double angle, bool vertical) {
    fontAngle_ = angle;
    vertical_ = vertical;
}

void TextBoxImpl::setMargin2(int left, int right, int top, int bottom) {
    marginLeft_ = left;
    marginRight_ = right;
    marginTop_ = top;
    marginBottom_ = bottom;
}

void TextBoxImpl::setWidth(int w) {
    width_ = w;
    // setMaxWidth also resets the line limit to 0x7fffffff, so a limit on lines has to be set
    // after the width.
    setMaxWidth(w);
}

void TextBoxImpl::setTruncate(int maxWidth, int maxLines) {
    truncateWidth_ = maxWidth;
    maxLines_ = maxLines < 2 ? 1 : maxLines;
}

int TextBoxImpl::getAngledMargin(int) const { return meanTextMargin(*this); }

void TextBoxImpl::layout(DrawArea* d) {
    if (laidOut_ != nullptr || text_.empty() || d == nullptr) return;
    // The sides are numbered 0 top, 1 right, 2 bottom, 3 left. The results overwrite the negative
    // markers, so a later call finds them already fixed.
    marginTop_ = resolveMargin(*this, marginTop_, 0);
    marginRight_ = resolveMargin(*this, marginRight_, 1);
    marginBottom_ = resolveMargin(*this, marginBottom_, 2);
    marginLeft_ = resolveMargin(*this, marginLeft_, 3);
    const int64_t sides = int64_t(marginLeft_) + marginRight_;
    int64_t limit = 0x7fffffff;
    // The wrapping width covers the text alone: a limit of 100 with side margins 4 and 3 leaves
    // 93. An explicit limit wins over the box width.
    if (truncateWidth_ > 0) limit = truncateWidth_ - sides;
    else if (width_ >= 1) limit = width_ - sides;
    laidOut_ = d->createText(text_.c_str(), fontName_.c_str(), fontIndex_, fontHeight_, fontWidth_,
                             fontAngle_, vertical_, limit < 2 ? 1 : saturateToInt(limit), maxLines_);
    // Without a layout the sizes stay as set and the next paint tries again.
    if (laidOut_ == nullptr) return;
    if (width_ < 1) {
        const int64_t tw = laidOut_->getWidth();
        width_ = saturateToInt(tw + sides);
        // x_ was the alignment point and becomes the left edge. With x_ 100, margins 4 and 3 and
        // text 50 wide, the width is 57: centring gives 100 - 4 - 25 = 71, right alignment 100 + 1
        // - 57 = 44, whose last pixel is 100.
        if (isCentreColumn(alignment_)) x_ = saturateToInt(int64_t(x_) - marginLeft_ - tw / 2);
        else if (isRightColumn(alignment_)) x_ = saturateToInt(int64_t(x_) + 1 - width_);
    }
    if (height_ < 1) {
        const int64_t th = laidOut_->getHeight();
        height_ = saturateToInt(int64_t(marginTop_) + marginBottom_ + th);
        if (isBottomRow(alignment_)) y_ = saturateToInt(int64_t(y_) + 1 - height_);
        else if (isMiddleRow(alignment_)) y_ = saturateToInt(int64_t(y_) - marginTop_ - th / 2);
    }
}

void TextBoxImpl::paintBox(DrawArea* d, int dx, int dy) {
    const int64_t x0 = int64_t(x_) + dx, y0 = int64_t(y_) + dy;
    drawBox(d, saturateToInt(x0), saturateToInt(y0), saturateToInt(x0 + width_ - 1),
            saturateToInt(y0 + height_ - 1), edgeColor_ == -1 ? bgColor_ : edgeColor_, bgColor_,
            raisedEffect_);
}

void TextBoxImpl::paintAt(DrawArea* d, int dx, int dy) {
    layout(d);
    if (laidOut_ == nullptr) {
        // Without a laid-out text nothing can supply a missing size, so both must be positive.
        if (width_ > 0 && height_ > 0) paintBox(d, dx, dy);
        return;
    }
    paintBox(d, dx, dy);
    const int64_t innerW = int64_t(width_) - marginLeft_ - marginRight_;
    const int64_t innerH = int64_t(height_) - marginTop_ - marginBottom_;
    const int64_t tx = int64_t(dx) + x_ + marginLeft_ + alignPointX(innerW, alignment_);
    const int64_t ty = int64_t(dy) + y_ + marginTop_ + alignPointY(innerH, alignment_);
    laidOut_->draw(d, saturateToInt(tx), saturateToInt(ty), fontColor_, alignment_);
}

IntArray TextBoxImpl::getOutlineCoords() {
    outline_[0] = x_;
    outline_[1] = y_;
    outline_[2] = saturateToInt(int64_t(x_) + width_ - 1);
    outline_[3] = saturateToInt(int64_t(y_) + height_ - 1);
    return IntArray(outline_, 4);
}

const char* TextBoxImpl::getImageCoor(int offsetX, int offsetY) {
    const int64_t x0 = int64_t(x_) + offsetX, y0 = int64_t(y_) + offsetY;
    char text[96];
    // Four ints take at most 11 characters each, so the string needs at most 70 bytes with its
    // end.
    std::snprintf(text, sizeof text, "shape=\"rect\" coords=\"%d,%d,%d,%d\"", saturateToInt(x0),
                  saturateToInt(y0), saturateToInt(x0 + width_ - 1), saturateToInt(y0 + height_ - 1));
    imageMapText_ = text;
    return imageMapText_.c_str();
}
