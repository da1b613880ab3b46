// A block of lines: the items of a text (runs, nested blocks, pictures)
// filled into lines, aligned, spaced, framed and, at an angle, drawn through
// a rotated sub-canvas.
#include <algorithm>
#include <climits>
#include <cmath>

#include "core/runtime/core.h"
#include "graphics/align_offset.h"
#include "graphics/draw_area.h"
#include "graphics/canvas/draw_area_impl.h"
#include "graphics/font_driver_store.h"
#include "graphics/text_layout.h"

namespace {

constexpr int kUnlimited = INT_MAX;
constexpr int kMaxCallerWidth = 0x10000000;

double radians(double degrees) { return degrees * M_PI / 180; }

}  // namespace

// Builds the top-level block, which owns the style and line stores its nested blocks share. No
// lines are placed here: wrap must run before draw has anything to work with.
TTFBlocks::TTFBlocks(DrawArea* canvas, std::u16string text, const char* font, int32_t faceIndex, double height,
                     double width, double angle, bool vertical, int32_t renderKind)
    : canvas_(canvas),
      topLevel_(true),
      vertical_(vertical),
      styles_(std::make_unique<ulm::RunStyleStore>()),
      lineStore_(std::make_unique<ulm::LineRecordStore>()) {
    ulm::ScopedLock hold(ulm::fontLock());
    // Brings the angle into one turn from 0, so -30 becomes 330; the tests below and rotatedOrigin
    // count on angles that are not negative.
    double a = std::fmod(angle, 360.0);
    if (a < 0) a += 360.0;
    // At slanted angles auto gives way to grey, while quarter turns keep it. ClearType colour
    // drops to mono at any angle but 0, quarter turns included.
    if (renderKind == ulm::kRenderAuto && std::fmod(a, 90.0) != 0) renderKind = ulm::kRenderGrey;
    if (renderKind == ulm::kRenderClearTypeColor && a != 0) renderKind = ulm::kRenderClearTypeMono;
    // The scanner cuts the text in place; runs keep no pointer into it.
    ulm::BlockParser parser;
    parser.position = text.data();
    parser.attributes.reset(a);
    ulm::InlineStyle style;
    style.fontName = font ? font : "";
    style.faceIndex = faceIndex;
    style.height = height;
    style.width = width;
    style.renderKind = renderKind;
    // Copied before build goes on parsing, because from then on the parser's attributes describe
    // the tag just read, which is where nested blocks and pictures take theirs.
    attributes_ = parser.attributes;
    // A plain text has an item per line: room for them up front spares a
    // text of many short lines the copies of a doubling vector.
    items_.reserve(size_t(std::count(text.begin(), text.end(), u'\n')) + 1);
    build(*styles_, *lineStore_, parser, style, 0, std::fmod(a, 90.0) > 0.1);
    items_.shrink_to_fit();  // a text of many short lines holds an item per line
}

// A nested block borrows the top-level stores and reads on from the shared parser. It takes no
// lock, since build creates it while the outer constructor holds fontLock.
TTFBlocks::TTFBlocks(DrawArea* canvas, ulm::RunStyleStore& styles, ulm::LineRecordStore& lineStore,
                     ulm::BlockParser& parser, ulm::InlineStyle& style, int depth)
    : canvas_(canvas), topLevel_(false), attributes_(parser.attributes) {
    double a = std::fmod(attributes_.angle, 360.0);
    attributes_.angle = a < 0 ? a + 360.0 : a;
    build(styles, lineStore, parser, style, depth, false);
}

TTFBlocks::~TTFBlocks() {
    if (maker_) maker_->forgetMadeText(this);
    if (!topLevel_) return;
    // Nested blocks have returned above, as the clear below destroys them with the lock already
    // held. Items go first because runs from makeRun were built over records in lineStore_.
    ulm::ScopedLock hold(ulm::fontLock());
    items_.clear();
    lineStore_.reset();  // its glyphs before the styles' faces
    styles_.reset();
}

// Reads parts until this block ends. What ended a part decides the next step: a nested block or
// picture joins the same line, while a line end or block end closes it. Items sharing a line
// number stand side by side.
void TTFBlocks::build(ulm::RunStyleStore& styles, ulm::LineRecordStore& lineStore, ulm::BlockParser& parser,
                      ulm::InlineStyle& style, int depth, bool tightLast) {
    int32_t line = 1;
    bool lineHasItem = false;
    int flattened = 0;  // block tags past the depth limit, read as part of this block
    for (;;) {
        char16_t* piece = ulm::nextBlockPart(parser);
        char16_t ended = parser.attributes.ended;
        // The end found is this block's own when no flattened tag is open. A null parser position
        // also finishes the block, so unclosed tags past the depth limit cannot keep the loop
        // running.
        bool last = ended == ulm::kEndedBlock && (flattened == 0 || !parser.position);
        if (*piece) {
            style.position = piece;
            auto run = std::make_unique<TTFTextImpl>(canvas_, styles, style, attributes_.direction, vertical_,
                                                     tightLast && last && topLevel_);
            if (!lineHasItem && ended == ulm::kEndedLine)
                addLineRun(std::move(run), lineStore, line, false);
            else
                items_.push_back({std::move(run), line});
            lineHasItem = true;
        }
        if (ended == ulm::kEndedNested) {
            if (depth + 1 >= kMaxDepth) {
                // Too deep to nest: the contents go on as items of this block, and the count lets
                // the matching end tag be passed over below.
                ++flattened;
                continue;
            }
            ulm::InlineStyle copy(style);
            auto nested =
                std::unique_ptr<TTFBlocks>(new TTFBlocks(canvas_, styles, lineStore, parser, copy, depth + 1));
            nested->vertical_ = vertical_;
            items_.push_back({std::move(nested), line});
            lineHasItem = true;
        } else if (ended == ulm::kEndedImage) {
            items_.push_back({std::make_unique<TTFImage>(canvas_, parser.attributes), line});
            lineHasItem = true;
        } else {
            if (ended == ulm::kEndedBlock && !last) {
                --flattened;
                continue;
            }
            // An empty line gets a run of one space, so that it has something to take its height
            // from.
            if (!lineHasItem) {
                std::u16string space = u" ";
                style.position = space.c_str();
                auto run =
                    std::make_unique<TTFTextImpl>(canvas_, styles, style, attributes_.direction, vertical_, false);
                if (ended == ulm::kEndedLine)
                    addLineRun(std::move(run), lineStore, line, true);
                else
                    items_.push_back({std::move(run), line});
            }
            ++line;
            lineHasItem = false;
            if (ended == ulm::kEndedBlock) return;
        }
    }
}

namespace {

bool sameRecord(const ulm::CharRecord& a, const ulm::CharRecord& b) {
    return a.glyph == b.glyph && a.style == b.style && a.x == b.x && a.advance == b.advance && a.y == b.y &&
           a.color == b.color && a.xOffset == b.xOffset && a.yOffset == b.yOffset && a.ch == b.ch && a.low == b.low;
}

}  // namespace

// Stores a line of one plain run as records, width and an index to its metrics, and lets the run
// object go. A run that is not plain, is empty or has too many records stays a full item.
void TTFBlocks::addLineRun(std::unique_ptr<TTFTextImpl> run, ulm::LineRecordStore& lineStore, int32_t line,
                           bool blank) {
    std::vector<ulm::CharRecord>& recs = run->records();
    const int32_t count = int32_t(recs.size());
    if (!run->isPlain() || count < 1 || count > ulm::LineRecordStore::kMaxLineRecords) {
        items_.push_back({std::move(run), line});
        return;
    }
    run->wrap(0, kUnlimited, kUnlimited);
    const LineMetrics metrics{run->getHeight(), run->getAscent(), run->getDescent(), run->getLineDistance()};
    // Metrics are shared with the entry stored last: lines with metrics A, A, B, A store A, B, A
    // and get indexes 0, 0, 1, 2.
    if (plainMetrics_.empty() || !(plainMetrics_.back() == metrics)) plainMetrics_.push_back(metrics);
    PlainLine plain{nullptr, count, run->getWidth(), int32_t(plainMetrics_.size() - 1)};
    if (blank && lastBlankLine_ >= 0) {
        // Empty lines are alike unless the style changed between them.
        const PlainLine& b = plainLine(lastBlankLine_);
        if (b.count == count && count == 1 && sameRecord(b.records[0], recs[0]) && b.width == plain.width &&
            metricsOf(b) == metrics) {
            items_.push_back({nullptr, line, lastBlankLine_});
            return;
        }
    }
    plain.records = lineStore.add(recs.data(), count);
    recs.clear();  // the store holds their glyphs now
    if (!plainLines_) plainLines_ = std::make_unique<std::deque<PlainLine>>();
    const int32_t index = int32_t(plainLines_->size());
    plainLines_->push_back(plain);
    items_.push_back({nullptr, line, index});
    if (blank) lastBlankLine_ = index;
}

// Turns a stored line back into a full run over the same records, so that it can be broken. The
// PlainLine itself stays, since other blank items may share it.
void TTFBlocks::makeRun(Item& item) {
    const PlainLine& p = plainLine(item.plainLine);
    item.text = std::make_unique<TTFTextImpl>(canvas_, p.records, p.count);
    item.plainLine = -1;
}

int TTFBlocks::getLineHeight() {
    if (lines_.empty()) return height_;
    const Placed& p = lines_.front();
    return p.text ? p.text->getLineHeight() : metricsOf(plainLine(p.plainLine)).height;
}

bool TTFBlocks::wrap(int startX, int maxWidth, int maxLines) {
    // The top-level call takes the lock; nested blocks are wrapped from inside the outer layout,
    // which already holds it.
    if (topLevel_) {
        ulm::ScopedLock hold(ulm::fontLock());
        return layout(maxWidth, maxLines);
    }
    return layout(maxWidth, maxLines);
}

// Works in three steps: places the items on output lines, aligns each line around a reference
// point at 0, then moves everything into the final box and measures it, rotated if need be.
// Returns true when content was cut off by the line limit.
bool TTFBlocks::layout(int maxWidth, int maxLines) {
    const ulm::BlockAttributes& at = attributes_;
    lines_.clear();
    bool cut = false;
    // The block's own width wins over the caller's. This block's line limit applies in this branch
    // alone, where a truncate of -1 leaves the caller's maxLines in force.
    if (at.maxWidth > 0 || (maxWidth > 0 && maxWidth <= kMaxCallerWidth)) {
        const int limit = at.maxWidth > 0 ? at.maxWidth : maxWidth;
        const int lineLimit = at.truncate != -1 ? at.truncate : maxLines;
        int32_t outLine = 0, parseLine = -1, x = 0;
        for (Item& item : items_) {
            if (item.line != parseLine) {
                parseLine = item.line;
                ++outLine;
                x = 0;
                if (outLine > lineLimit) {
                    cut = true;
                    break;
                }
            }
            if (!item.text) {
                const PlainLine& p = plainLine(item.plainLine);
                // Laid out from x = 0 without a limit: it stays so when every
                // character ends inside the limit (it is alone on its line).
                bool fits = true;
                for (int32_t i = 0; i < p.count && fits; ++i) fits = p.records[i].xEnd() <= double(limit);
                if (fits) {
                    lines_.push_back({nullptr, x, 0, outLine, item.plainLine});
                    x += p.width;
                    continue;
                }
                makeRun(item);
            }
            bool partCut = item.text->wrap(x, limit, lineLimit - outLine + 1);
            // Still too wide after the items before it, so it moves to the next line: with limit
            // 100 and x 70, a width of 40 exceeds the 30 left.
            if (x > 0 && item.text->getWidth() > limit - x) {
                ++outLine;
                x = 0;
                if (outLine > lineLimit) {
                    cut = true;
                    break;
                }
            }
            lines_.push_back({item.text.get(), x, 0, outLine, -1});
            TTFText* part = item.text.get();
            // Each further part takes a line of its own from x = 0. The next item on the same
            // parsed line follows the last part: if that is 35 wide, it starts at 35.
            while (!partCut) {
                TTFText* next = part->nextPart();
                if (!next) break;
                ++outLine;
                if (outLine > lineLimit) {
                    partCut = true;
                    break;
                }
                partCut = next->wrap(0, limit, lineLimit - outLine + 1);
                lines_.push_back({next, 0, 0, outLine, -1});
                x = 0;
                part = next;
            }
            x += part->getWidth();
            if (partCut) {
                cut = true;
                break;
            }
        }
    } else {
        lines_.reserve(items_.size());
        int32_t parseLine = -1, x = 0;
        for (Item& item : items_) {
            if (item.line != parseLine) {
                parseLine = item.line;
                x = 0;
            }
            if (!item.text) {
                lines_.push_back({nullptr, x, 0, item.line, item.plainLine});
                x += plainLine(item.plainLine).width;
                continue;
            }
            item.text->wrap(x, kUnlimited, kUnlimited);
            lines_.push_back({item.text.get(), x, 0, item.line, -1});
            x += item.text->getWidth();
        }
    }

    // Lines: horizontal order by halign, vertical offsets by valign.
    int64_t minStart = 0, maxEnd = 0;
    int32_t lineTop = 0, lastBottom = 0;
    descent_ = 0;
    // Sized exactly up front: a text of many short lines would otherwise
    // hold half as much again while the vector doubles.
    size_t lineCount = 0;
    for (size_t i = 0; i < lines_.size(); ++i) lineCount += i == 0 || lines_[i].line != lines_[i - 1].line;
    lineWidths_.clear();
    lineWidths_.reserve(lineCount);
    std::vector<int32_t> offsets;
    for (size_t first = 0; first < lines_.size();) {
        size_t last = first;
        int64_t total = 0;
        while (last < lines_.size() && lines_[last].line == lines_[first].line) total += widthOf(lines_[last++]);
        int64_t start = at.halign == ulm::kAlignCenter ? -total / 2 : at.halign == ulm::kAlignRight ? -total : 0;
        minStart = std::min(minStart, start);
        maxEnd = std::max(maxEnd, start + total);
        lineWidths_.push_back(int32_t(std::min<int64_t>(total, INT_MAX)));
        int32_t topOffset = 0, bottom = 0, advance = 0;
        offsets.clear();
        int64_t x = start;
        for (size_t i = first; i < last; ++i) {
            const Placed& placed = lines_[i];
            const LineMetrics* plain = placed.text ? nullptr : &metricsOf(plainLine(placed.plainLine));
            lines_[i].x = int32_t(x);
            x += widthOf(placed);
            int32_t h = plain ? plain->height : placed.text->getHeight();
            int32_t a = plain ? plain->ascent : placed.text->getAscent();
            // The offset is the item's top relative to the line's reference level. On a baseline,
            // items with height 16, ascent 12 and height 30, ascent 24 get -12 and -24; topOffset
            // is then -24 and bottom 6, so at lineTop 0 they land at y 12 and 0.
            int32_t offset = at.valign == ulm::kAlignTop            ? 0
                             : at.valign == ulm::kAlignBottom       ? -h
                             : at.valign == ulm::kAlignCenter       ? -a / 2
                             : at.valign == ulm::kAlignAbsCenter    ? -h / 2
                                                                    : -a;
            offsets.push_back(offset);
            topOffset = std::min(topOffset, offset);
            bottom = std::max(bottom, offset + h);
            double spaced = std::floor((plain ? plain->lineDistance : placed.text->getLineDistance()) * at.lineSpacing + 0.5);
            // The clamp keeps the conversion within int range. Since advance starts at 0, tight
            // spacing has a floor: height 16, ascent 12, distance 16 at spacing 0.5 gives 8 - 12 =
            // -4, so the next line starts 12 lower, not 8.
            advance = std::max(advance, int32_t(std::clamp(spaced, -1e9, 1e9)) + offset);
        }
        for (size_t i = first; i < last; ++i) lines_[i].y = offsets[i - first] + lineTop - topOffset;
        lastBottom = lineTop - topOffset + bottom;
        lineTop += advance - topOffset;
        descent_ = at.valign == ulm::kAlignBaseline ? bottom : 0;
        first = last;
    }
    lineWidths_.shrink_to_fit();

    int32_t w = at.width > 0 ? at.width : 0, h = at.height > 0 ? at.height : 0;
    // A set width moves the reference point to its middle or right edge; a negative one fits the
    // box to the text. Centred lines of 100 and 60 start at -50 and -30, so minStart -50 moves
    // them to 0 and 20.
    if (at.width >= 0) {
        int32_t shift = at.halign == ulm::kAlignCenter ? at.width / 2 : at.halign == ulm::kAlignRight ? at.width : 0;
        for (Placed& p : lines_) p.x += shift;
    } else {
        for (Placed& p : lines_) p.x -= int32_t(minStart);
        w = int32_t(std::min<int64_t>(maxEnd - minStart, INT_MAX / 4));
    }
    // Measured to the bottom of the last line, without the spacing lineTop adds after it. Text
    // taller than a set height shifts up: bottom alignment with height 20 and content 30 gives
    // -10.
    const int32_t content = lastBottom;
    if (at.height >= 0) {
        int32_t shift = at.valign == ulm::kAlignBottom                                           ? h - content
                        : at.valign == ulm::kAlignCenter || at.valign == ulm::kAlignAbsCenter ? (h - content) / 2
                                                                                                : 0;
        for (Placed& p : lines_) p.y += shift;
    } else {
        h = content;
    }
    ascent_ = h - descent_;
    boxWidth_ = w + at.marginLeft + at.marginRight;
    boxHeight_ = h + at.marginTop + at.marginBottom;
    width_ = boxWidth_;
    height_ = boxHeight_;
    lineDistance_ = lineTop;
    if (at.angle != 0) {
        double c = std::fabs(std::cos(radians(at.angle))), s = std::fabs(std::sin(radians(at.angle)));
        // Size of the upright box around the rotated one. Taking off 0.1 keeps rounding noise from
        // adding a pixel: 100 x 20 at 90 degrees gives 20 x 100, though the computed cosine is not
        // exactly 0.
        width_ = int32_t(std::ceil(boxWidth_ * c + boxHeight_ * s - 0.1));
        height_ = ascent_ = lineDistance_ = int32_t(std::ceil(boxHeight_ * c + boxWidth_ * s - 0.1));
        descent_ = 0;
    }
    return cut;
}

// Uses the sizes and lines of the last wrap. Once the corner is known, it draws straight, through
// one rotated sub-canvas or, past maxWholeRotatedPixels, through a window of that picture.
void TTFBlocks::draw(DrawArea* canvas, int x, int y, int color, int alignment,
                     int64_t maxWholeRotatedPixels) {
    if (!canvas || !ulm::alignedCorner(x, y, width_, height_, alignment, x, y)) return;
    const double angle = attributes_.angle;
    if (angle == 0) {
        drawUnrotated(canvas, x, y, color, alignment);
        return;
    }
    // Leaves five pixels of room on each side. The corner moves back by their rotated share so
    // that the text itself stays put: at 90 degrees cy is y - 5 and cx is x.
    const int64_t w = int64_t(boxWidth_) + 10, h = std::max(boxHeight_, 1);
    double c = std::fabs(std::cos(radians(angle))), s = std::fabs(std::sin(radians(angle)));
    int cx = x - int(std::floor(5 * c + 0.5)), cy = y - int(std::floor(5 * s + 0.5));
    if (w * h <= maxWholeRotatedPixels) {
        DrawArea* sub = canvas->createSubArea(int(w), int(h));
        if (!sub) return;
        drawUnrotated(sub, 5, 0, color, alignment);
        sub->commitToParent(cx, cy, angle);
        sub->destroy();
        return;
    }
    drawRotatedWindow(canvas, cx, cy, int32_t(w), int32_t(h), color, alignment);
}

namespace {

// Where a rotated picture of w x h committed with its bounding box at the
// origin puts its own origin (the sub-canvas commit's placement).
void rotatedOrigin(double a, double w, double h, double& ox, double& oy) {
    double s = std::sin(radians(a)), k = std::cos(radians(a));
    // In each quarter turn other corners touch the left and top edges. A picture of 100 x 20 gets
    // (0, 100) at 90 degrees and (100, 20) at 180.
    if (a <= 90) ox = 0, oy = s * w;
    else if (a <= 180) ox = -k * w, oy = s * w - k * h;
    else if (a <= 270) ox = -k * w - s * h, oy = -k * h;
    else ox = -s * h, oy = 0;
}

}  // namespace

// A large rotated block: only the window of it that can land on the canvas
// is drawn, so a long text never asks for a huge picture.
void TTFBlocks::drawRotatedWindow(DrawArea* canvas, int x, int y, int32_t w, int32_t h, int color, int alignment) {
    const double a = attributes_.angle;
    const double s = std::sin(radians(a)), k = std::cos(radians(a));
    double bx, by;
    rotatedOrigin(a, w, h, bx, by);
    bx += x;
    by += y;
    // The canvas's corners in picture coordinates.
    double u0 = 1e300, v0 = 1e300, u1 = -1e300, v1 = -1e300;
    const double pw = canvas->getWidth(), ph = canvas->getHeight();
    for (double j : {0.0, pw})
        for (double i : {0.0, ph}) {
            // This undoes the rotation; the extremes over the four corners bound the part of the
            // picture the canvas can show.
            double u = k * (j - bx) - s * (i - by), v = s * (j - bx) + k * (i - by);
            u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
        }
    int64_t wx = std::max<int64_t>(0, int64_t(std::floor(u0)) - 2), wy = std::max<int64_t>(0, int64_t(std::floor(v0)) - 2);
    int64_t wx1 = std::min<int64_t>(w, int64_t(std::ceil(u1)) + 2), wy1 = std::min<int64_t>(h, int64_t(std::ceil(v1)) + 2);
    if (wx1 <= wx || wy1 <= wy) return;
    const int32_t ww = int32_t(wx1 - wx), wh = int32_t(wy1 - wy);
    DrawArea* sub = canvas->createSubArea(ww, wh);
    if (!sub) return;
    drawUnrotated(sub, 5 - int(wx), -int(wy), color, alignment);
    double ox, oy;
    rotatedOrigin(a, ww, wh, ox, oy);
    // Takes the window's corner through the rotation, then steps back by the window's own origin
    // to reach its bounding box. At 90 degrees with by 100, a window 30 wide from wx 40 has its
    // corner at y 60 and is committed at y 30.
    double nbx = bx + k * double(wx) + s * double(wy), nby = by - s * double(wx) + k * double(wy);
    sub->commitToParent(int(std::floor(nbx - ox + 0.5)), int(std::floor(nby - oy + 0.5)), a);
    sub->destroy();
}

void TTFBlocks::drawUnrotated(DrawArea* canvas, int x, int y, int color, int alignment) {
    const ulm::BlockAttributes& at = attributes_;
    uint32_t edge = at.edgeColor == 0xffffffffu ? at.bgColor : at.edgeColor;
    if (at.bgColor != 0xff000000u || edge != at.bgColor)
        canvas->rect(x, y, x + boxWidth_ - 1, y + boxHeight_ - 1, int(edge), int(at.bgColor), 0);
    size_t lineIndex = 0;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Placed& p = lines_[i];
        if (i > 0 && p.line != lines_[i - 1].line) ++lineIndex;
        int32_t lineWidth = lineIndex < lineWidths_.size() ? lineWidths_[lineIndex] : 0;
        int shift = alignment == 7 ? 0 : ulm::alignOffsetX(boxWidth_ - lineWidth + 1, alignment);
        int px = p.x;
        if (at.direction == 2) {
            // Right to left: the items of each line in mirror order.
            size_t first = i;
            while (first > 0 && lines_[first - 1].line == p.line) --first;
            // On a line from 10 with items 30 and 20 wide, the first moves from 10 to 30 and the
            // second from 40 to 10, so the line keeps its extent.
            px = lineWidth + 2 * lines_[first].x - p.x - widthOf(p);
        }
        const int ox = x + at.marginLeft + px + shift, oy = y + at.marginTop + p.y;
        if (p.text) {
            // The alignment is already worked into ox, so the item gets 7 instead of the caller's
            // value.
            p.text->draw(canvas, ox, oy, color, 7);
            continue;
        }
        const PlainLine& plain = plainLine(p.plainLine);
        const LineMetrics& m = metricsOf(plain);
        TTFTextImpl::drawRecords(canvas, plain.records, 0, plain.count, ox, oy, color, 7, plain.width, m.height,
                                 m.descent);
    }
}
