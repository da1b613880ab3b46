/*
 * Collects legend keys, arranges them once and then paints them or describes them as image-map
 * areas. layout() sorts the keys, replaces automatic sizes, builds each text, places the keys in
 * rows or columns and finally fixes the box around them. Key positions are relative to the area
 * inside the margins, so painting and image maps add the box corner and margins themselves.
 * paintAt runs layout() itself, whereas the image-map methods read whatever positions are there
 * and need it to have run. Sums are made in 64 bits and saturated when stored as int.
 */
#include "chart/legend_box_impl.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "chart/align_point.h"
#include "chart/draw_area_shape.h"
#include "chart/legend_text.h"
#include "chart/saturate.h"
#include "chart/user_legend_text.h"
#include "core/text/area_text.h"
#include "core/text/label_template.h"
#include "graphics/draw_area.h"
#include "graphics/shape.h"
#include "graphics/ttf_text.h"

namespace {
constexpr int kLastPosition = 0x7fffffff;  // a key for the automatic size only
constexpr int kPaletteLine = int(0xffff0001u);
constexpr int kTransparent = int(0xff000000u);
constexpr int kItemColorEntry = 7;

// The low 16 bits are ignored, so 0xfffe0000 through 0xfffeffff all match.
bool isDynamicColor(int color) { return (uint32_t(color) & 0xffff0000u) == 0xfffe0000u; }
}  // namespace

LegendBoxImpl::LegendBoxImpl() {
    setFontSize(10, 0);
    setAlignment(7);
    setFontAngle(0, true);  // the vertical flag: keys in columns
}

LegendBoxImpl::~LegendBoxImpl() {
    for (Key& k : keys_) release(k);
    for (Key& k : sizingKeys_) release(k);
}

// Resetting the key clears its pointers, so a second release of the same key does nothing.
void LegendBoxImpl::release(Key& key) {
    if (key.layout) key.layout->destroy();
    if (key.text) key.text->destroy();
    delete key.icon;
    key = Key();
}

// The vertical flag must follow cols_, because layout() picks columns or rows by the flag and not
// by the count.
void LegendBoxImpl::setCols(int n) {
    cols_ = n;
    setFontAngle(getFontAngle(), n > 0 || n == -2);
}

// Ownership passes on entry: if the list cannot grow, the text and icon are freed before the
// exception goes on. Keys in keys_ thus have a text, which layout, keyText and the image map use
// without a null check.
void LegendBoxImpl::addKey(int pos, LegendText* text, int color, int lineWidth, ulm::Shape* icon) {
    Key key;
    key.order = pos;
    key.text = text;
    key.color = color;
    key.lineWidth = lineWidth;
    key.icon = icon;
    std::vector<Key>& list = pos != kLastPosition && text != nullptr ? keys_ : sizingKeys_;
    try {
        list.push_back(key);
    } catch (...) {
        release(key);
        throw;
    }
}

void LegendBoxImpl::addKey(int pos, LegendText* text, int color, int lineWidth,
                           const DrawArea* drawarea) {
    addKey(pos, text, color, lineWidth, DrawAreaShape::copyOf(drawarea));
}

void LegendBoxImpl::addKey2(int pos, const char* text, int color, int lineWidth,
                            const DrawArea* drawarea) {
    addKey(pos, new UserLegendText(text), color, lineWidth, drawarea);
}

void LegendBoxImpl::addKey(const char* text, int color, int lineWidth, const DrawArea* drawarea) {
    // Sizing keys are not counted: with three listed keys the new one gets position 4.
    addKey2(int(keys_.size()) + 1, text, color, lineWidth, drawarea);
}

// A value of -1 leaves that measure to resolveAutomaticValues.
void LegendBoxImpl::setKeySize(int width, int height, int gap) {
    keyWidth_ = width;
    keyHeight_ = height;
    keyGap_ = gap;
}

void LegendBoxImpl::setKeySpacing(int keySpacing, int lineSpacing) {
    keySpacing_ = keySpacing;
    lineSpacing_ = lineSpacing;
}

void LegendBoxImpl::setKeyBorder(int edgeColor, int raisedEffect) {
    keyBorderColor_ = edgeColor;
    keyBorderRaised_ = raisedEffect;
}

// While the width is still automatic this answers with the rounded font height, 12.6 giving 13;
// layout() then stores a width from font width and icons, so the answer can change.
int LegendBoxImpl::getKeyWidth() const {
    return keyWidth_ >= 0 ? keyWidth_ : saturateToInt(std::floor(getFontHeight() + 0.5));
}

int LegendBoxImpl::getKeyHeight() const {
    return keyHeight_ >= 0 ? keyHeight_ : saturateToInt(std::floor(getFontHeight() + 0.5));
}

// kNotPlaced is -8388607, far below the limit of -1048574. Both coordinates must be above it.
bool LegendBoxImpl::isPlaced() const { return getLeftX() >= -0xffffe && getTopY() >= -0xffffe; }

// Before the text is built its width counts as 0, leaving key and gap only.
int LegendBoxImpl::keyBoxWidth(const Key& key) const {
    const int64_t text = key.layout ? key.layout->getWidth() : 0;
    return saturateToInt(text + keyWidth_ + keyGap_);
}

int LegendBoxImpl::keyBoxHeight(const Key& key) const {
    const int64_t text = key.layout ? key.layout->getLineDistance() : 0;
    // The extra pixel applies when the key decides: key height 10 gives 11 beside a line distance
    // of 8, but 14 beside one of 14.
    return saturateToInt(std::max<int64_t>(int64_t(keyHeight_) + 1, text));
}

const char* LegendBoxImpl::keyText(int i) {
    if (i < 0 || i >= int(keys_.size())) return nullptr;
    return keys_[i].text->getText(getText(), 0);
}

// ---- Layout ----

void LegendBoxImpl::resolveAutomaticValues(DrawArea* d) {
    const double fw = getFontWidth(), fh = getFontHeight();
    // The font size is the least a key gets; icons can only enlarge it. With font width 8, height
    // 10, no icons and line style, the key is 16 by 10, the gap 4, the line spacing 2 and the key
    // spacing 16 in columns or 24 in rows.
    int64_t w = saturateToInt(fw), h = saturateToInt(fh);
    bool iconSeen = false, lineSeen = false;
    auto scan = [&](const Key& k) {
        const int64_t iw = k.icon ? k.icon->getWidth() : 0, ih = k.icon ? k.icon->getHeight() : 0;
        // An icon with zero width or height counts as no icon here.
        if (iw != 0 && ih != 0) {
            w = std::max(w, iw);
            h = std::max(h, ih);
            iconSeen = true;
        }
        if (k.lineWidth > 0) lineSeen = true;
        // An icon on one key and a line on another are enough to switch all keys to line style.
        // The flag is only ever raised here, so a caller's true stays.
        lineStyleKey_ = lineStyleKey_ || (iconSeen && lineSeen) ||
                        (k.lineWidth >= 1 && isDynamicColor(d->getARGBColor(k.color)));
    };
    for (const Key& k : sizingKeys_) scan(k);
    for (const Key& k : keys_) scan(k);

    const bool columns = isVertical();
    // This must follow both scans, since the width depends on the final line style. Values other
    // than -1 came from the caller and are kept.
    if (keyWidth_ == -1) keyWidth_ = saturateToInt(lineStyleKey_ ? 2 * w : w);
    if (keyHeight_ == -1) keyHeight_ = saturateToInt(h);
    if (keyGap_ == -1) keyGap_ = saturateToInt(fw * 0.5);
    if (keySpacing_ == -1) keySpacing_ = saturateToInt(fw * (columns ? 2 : 3));
    if (lineSpacing_ == -1) lineSpacing_ = saturateToInt(fh * 0.2);
    const int mw = saturateToInt(fw), mh = saturateToInt(fh);
    setMargin2(getMarginLeft() == -1 ? mw : getMarginLeft(), getMarginRight() == -1 ? mw : getMarginRight(),
               getMarginTop() == -1 ? mh : getMarginTop(), getMarginBottom() == -1 ? mh : getMarginBottom());
}

// A truncation width wins over a set box width, and that over the canvas. A centred legend can
// grow equally to both sides: at x 200 on a 500 wide canvas that is 2 * min(300, 200) = 400.
int64_t LegendBoxImpl::availableWidth(DrawArea* d) const {
    if (getTruncateWidth() > 0) return getTruncateWidth();
    if (TextBoxImpl::getWidth() > 0) return TextBoxImpl::getWidth();
    const int64_t cw = d->getWidth(), x = getLeftX();
    const int a = getAlignment();
    if (isCentreColumn(a)) return 2 * std::min(cw - x, x);
    if (isRightColumn(a)) return x;
    return cw - x;
}

void LegendBoxImpl::arrangeRows(int64_t available, int64_t& contentW, int64_t& contentH) {
    const int64_t room = available - getMarginRight() - getMarginLeft();
    int64_t s = 0, rowTop = 0, rowHeight = 0;
    contentW = 0;
    for (size_t i = 0; i < keys_.size(); ++i) {
        const int64_t w = keyBoxWidth(keys_[i]), h = keyBoxHeight(keys_[i]);
        if (i > 0) {
            // The comparison is strict: with room 100, a row filled to 40, spacing 10 and a key of
            // 50, the sum is 100 and the key wraps. The first key is never tested, so one wider
            // than the room still gets a place.
            if (keySpacing_ + w + s < room) {
                s += keySpacing_;
            } else {
                rowTop += rowHeight + lineSpacing_;
                s = 0;
                rowHeight = 0;
            }
        }
        keys_[i].x = saturateToInt(s);
        keys_[i].y = saturateToInt(rowTop);
        s += w;
        contentW = std::max(contentW, s);
        rowHeight = std::max(rowHeight, h);
    }
    contentH = rowTop + rowHeight;
}

void LegendBoxImpl::arrangeColumns(int64_t available, int64_t& contentW, int64_t& contentH) {
    const int64_t room = available - getMarginRight() - getMarginLeft();
    int64_t widest = 0;
    for (const Key& k : keys_) widest = std::max<int64_t>(widest, keyBoxWidth(k));
    int64_t c = cols_;
    if (cols_ < 1) {
        // Nothing to divide by (no keys, no spacing, negative spacings): one column.
        const int64_t step = widest + keySpacing_;
        // n columns need n * widest + (n - 1) * spacing. Room 100, widest 40 and spacing 10 give
        // 110 / 50 = 2 columns, which take 90.
        c = step > 0 ? std::max<int64_t>(1, (keySpacing_ + room) / step) : 1;
    }
    double e = double(widest);
    if (const int boxWidth = TextBoxImpl::getWidth(); boxWidth > 0) {
        // A set box width is shared out evenly: 200 wide, two columns, spacing 10 and margins of
        // 10 give (200 - 10 - 20) / 2 = 85 each.
        e = (double(boxWidth) - double(keySpacing_) * double(c - 1) - getMarginRight() - getMarginLeft()) /
            double(c);
        if (!(e > 1)) e = 1;
    }
    int64_t rowTop = 0, rowHeight = 0;
    for (size_t i = 0; i < keys_.size(); ++i) {
        // Keys fill each row from left to right before the next row starts.
        const int64_t col = int64_t(i) % c;
        if (i > 0 && col == 0) {
            rowTop += rowHeight + lineSpacing_;
            rowHeight = 0;
        }
        keys_[i].x = saturateToInt(std::floor((keySpacing_ + e) * double(col) + 0.5));
        keys_[i].y = saturateToInt(rowTop);
        rowHeight = std::max<int64_t>(rowHeight, keyBoxHeight(keys_[i]));
    }
    // With fewer keys than columns only the occupied columns count towards the content width.
    const double used = double(std::min<int64_t>(c, int64_t(keys_.size())));
    // Without keys the formula would give minus the spacing, hence the separate 0.
    contentW = keys_.empty() ? 0 : int64_t(std::floor(used * (keySpacing_ + e) - keySpacing_ + 0.5));
    contentH = rowTop + rowHeight;
}

// a and b are the content's width and height. On entry the box position is the anchor point; on
// return it is the top left corner.
void LegendBoxImpl::sizeBox(int64_t a, int64_t b) {
    const int al = getAlignment();
    const int64_t ml = getMarginLeft(), mr = getMarginRight(), mt = getMarginTop(), mb = getMarginBottom();
    int64_t x = getLeftX(), y = getTopY(), w = TextBoxImpl::getWidth(), h = TextBoxImpl::getHeight();
    int64_t shiftX = 0, shiftY = 0;
    if (w > 0) {
        x -= alignPointX(w, al);
        // In a box of set width the content moves within the spare space according to the
        // alignment.
        shiftX = alignPointX(w - mr - ml - a, al);
    } else {
        // Otherwise the box wraps the content. Right alignment keeps the anchor as the last pixel:
        // x 300 and width 100 give 201. Centring puts the middle of the content, not of the box
        // with its margins, on the anchor.
        w = ml + mr + a;
        if (isCentreColumn(al)) x -= ml + a / 2;
        else if (isRightColumn(al)) x += 1 - w;
    }
    if (h > 0) {
        y -= alignPointY(h, al);
        shiftY = alignPointY(h - mb - mt - b, al);
    } else {
        h = mt + mb + b;
        if (isBottomRow(al)) y += 1 - h;
        else if (isMiddleRow(al)) y -= mt + b / 2;
    }
    setPos(saturateToInt(x), saturateToInt(y));
    setSize(saturateToInt(w), saturateToInt(h));
    for (Key& k : keys_) {
        k.x = saturateToInt(k.x + shiftX);
        k.y = saturateToInt(k.y + shiftY);
    }
}

void LegendBoxImpl::layout(DrawArea* d) {
    if (laidOut_ || d == nullptr) return;
    // Set before the placement test, so a legend must have its position before the first call. The
    // guard also keeps the text layouts from being created twice and the earlier ones lost.
    laidOut_ = true;
    // Stable, so keys with equal positions stay in the order they were added. Reversal comes after
    // sorting, and from here on key indexes mean the displayed order.
    std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.order < b.order; });
    if (reverse_) std::reverse(keys_.begin(), keys_.end());
    if (*getText() == 0) setText("{dataSetName}");
    if (getEdgeColor() == -1)
        setBackground(getBgColor(), isVertical() ? kPaletteLine : kTransparent, getRaisedEffect());
    // Done even for a legend that is not placed, so its key size can still be asked for.
    resolveAutomaticValues(d);
    if (!isPlaced()) return;

    const int64_t available = availableWidth(d);
    const int64_t sides = int64_t(getMarginLeft()) + getMarginRight();
    int64_t limit;
    // Several columns share the width: available 220, margins 20, three columns and spacing 10
    // give (200 - 20) / 3 = 60 per key. A single column is limited only by a truncation width.
    if (cols_ != 0 && cols_ != 1) {
        limit = available - sides;
        if (isVertical() && cols_ > 1) limit = (limit - int64_t(cols_ - 1) * keySpacing_) / cols_;
    } else {
        limit = getTruncateWidth() > 0 ? getTruncateWidth() - sides : 0x3fffffff;
    }
    // The symbol and gap come off the limit; at least 1 is left for the text.
    const int64_t textLimit = std::max<int64_t>(limit - keyWidth_ - keyGap_, 1);
    const std::string tmpl = getText();
    for (Key& k : keys_)
        k.layout = d->createText(k.text->getText(tmpl.c_str(), 0), getFontName().c_str(), getFontIndex(),
                                 getFontHeight(), getFontWidth(), 0, false, saturateToInt(textLimit),
                                 getMaxLines());

    int64_t contentW = 0, contentH = 0;
    if (isVertical()) arrangeColumns(available, contentW, contentH);
    else arrangeRows(available, contentW, contentH);
    sizeBox(contentW, contentH);
}

// ---- Painting and image maps ----

void LegendBoxImpl::paintKey(DrawArea* d, int x, int y, int color, int lineWidth, ulm::Shape* icon,
                             TTFText* text, int fontColor) {
    // Reads the stored size directly, so automatic values must have been resolved by layout()
    // first.
    const int64_t kw = keyWidth_, kh = keyHeight_;
    const int64_t lh = text ? text->getLineHeight() : 0;
    // The taller of text line and key stays at y and the other is centred on it. A line of 16
    // moves a key box of 10 down by 3; a key of 20 moves a line of 12 down by 4.
    const bool onLine = text != nullptr && lh >= kh;
    // The symbol's middle: the first text line's, or the key height's.
    const int64_t mid = y + (onLine ? lh / 2 : kh / 2);
    // An icon brings this branch even without line style, and is drawn over the line.
    if ((lineWidth > 0 && lineStyleKey_) || icon != nullptr) {
        d->line(double(x), double(mid), double(x + kw - 1), double(mid), color, lineWidth);
        if (icon) {
            const int64_t iw = icon->getWidth(), ih = icon->getHeight();
            icon->draw(d, saturateToInt(x + (kw - iw) / 2), saturateToInt(mid - ih / 2));
        }
    } else {
        const int64_t top = onLine ? y + (lh - kh) / 2 : y;
        d->rect(x, saturateToInt(top), saturateToInt(x + kw - 1), saturateToInt(top + kh - 1), keyBorderColor_,
                color, keyBorderRaised_);
    }
    if (text == nullptr) return;
    const int64_t ty = onLine ? y : y + (kh - lh) / 2;
    text->draw(d, saturateToInt(int64_t(x) + kw + keyGap_), saturateToInt(ty), fontColor, 7);
}

void LegendBoxImpl::paintAt(DrawArea* d, int dx, int dy) {
    layout(d);
    if (!isPlaced()) return;
    paintBox(d, dx, dy);
    const int64_t left = int64_t(getLeftX()) + getMarginLeft() + dx;
    const int64_t top = int64_t(getTopY()) + getMarginTop() + dy;
    for (Key& k : keys_) {
        // Sets the table entry to this key's colour before the key is painted, so each key needs
        // its own call.
        d->setColorTable(&k.color, 1, kItemColorEntry);
        paintKey(d, saturateToInt(left + k.x), saturateToInt(top + k.y), k.color, k.lineWidth, k.icon,
                 k.layout, getFontColor());
    }
}

// i counts in the current list order. The corners are inclusive, hence the -1: left 10 and width
// 50 give 10 to 59. The text is kept in keyCoor_ and replaced by the next call.
const char* LegendBoxImpl::getImageCoor(int i, int offsetX, int offsetY) {
    if (i < 0 || i >= int(keys_.size())) return nullptr;
    const Key& k = keys_[i];
    const int64_t left = int64_t(getLeftX()) + getMarginLeft() + k.x + offsetX;
    const int64_t top = int64_t(getTopY()) + getMarginTop() + k.y + offsetY;
    // Four ints of up to 11 characters and the fixed text need 70 bytes with the terminator.
    char text[96];
    std::snprintf(text, sizeof text, "shape=\"rect\" coords=\"%d,%d,%d,%d\"", saturateToInt(left),
                  saturateToInt(top), saturateToInt(left + keyBoxWidth(k) - 1),
                  saturateToInt(top + keyBoxHeight(k) - 1));
    keyCoor_ = text;
    return keyCoor_.c_str();
}

const char* LegendBoxImpl::getHTMLImageMap(const char* url, const char* queryFormat,
                                           const char* extraAttr, int offsetX, int offsetY) {
    if (!isPlaced()) return nullptr;
    if (queryFormat == nullptr || *queryFormat == 0)
        queryFormat = "dataSet={dataSet}&dataSetName={dataSetName}";
    const std::string hrefTemplate = ulm::mergeUrlQuery(url, queryFormat);
    const std::string extra = ulm::replaceAll(extraAttr, "{none}", "");
    // The stream is a member, so each call starts over instead of adding to the previous map.
    imageMap_.rewind();
    for (int i = 0; i < int(keys_.size()); ++i) {
        const char* coor = getImageCoor(i, offsetX, offsetY);
        if (coor == nullptr) continue;
        const std::string shape = coor;
        // The entry keeps one result text: copy the attributes before the
        // same entry is asked for the link.
        const std::string attributes = keys_[i].text->getText(extra.c_str(), 1);
        // Attributes and link are filled with different escape flags, 1 and 2, so one result
        // cannot serve for both.
        const std::string href = keys_[i].text->getText(hrefTemplate.c_str(), 2);
        ulm::writeAreaTag(imageMap_, shape.c_str(), href, attributes);
    }
    return ulm::completeText(imageMap_);
}
