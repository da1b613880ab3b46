// A run of characters on one line: built from the inline style, broken at
// blanks into parts, cut with "..." on the last allowed line, and drawn.
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "graphics/align_offset.h"
#include "graphics/text/bidi.h"
#include "graphics/draw_area.h"
#include "graphics/font_driver_store.h"
#include "graphics/text_layout.h"

using ulm::CharRecord;

namespace {

// Turns one piece of styled text into records, each a character with its glyph or a spacing, then
// lays them out and paints them. The constructor parses the piece; wrap() lets findBreak() choose
// where the part ends, then places and measures its records. nextPart() makes a part from what is
// left, and that part has no size until its own wrap(). Parts are index ranges into the first
// part's record vector, so the first part owns the later ones, and wrapping a part discards those
// after it. Drawing uses the stored positions without measuring again.
bool isBlank(uint16_t c) { return c == 9 || c == 32 || (c >= 0x2000 && c <= 0x200B); }

// A record owns one reference to its glyph; clearing the pointer makes a second release harmless.
void releaseRecord(CharRecord& r) {
    if (r.glyph) r.glyph->release();
    r.glyph = nullptr;
}

// Each metric is a maximum taken separately, so mixed faces can add up to more than either: ascent
// 12 with line height 18 and ascent 20 with line height 22 give ascent 20, gap 6 and a line
// distance of 26. A record without a face counts as 0.
void addMetrics(const CharRecord& r, int32_t& ascent, int32_t& descent, int32_t& gap) {
    const ulm::FontFace* f = r.style ? r.style->face : nullptr;
    ascent = std::max(ascent, f ? f->ascent : 0);
    descent = std::max(descent, f ? f->descent : 0);
    gap = std::max(gap, f ? f->lineHeight - f->ascent : 0);
}

}  // namespace

TTFTextImpl::TTFTextImpl(DrawArea* canvas, ulm::RunStyleStore& styles, ulm::InlineStyle& style,
                         int32_t direction, bool vertical, bool tightLast)
    : canvas_(canvas), owner_(this), vertical_(vertical), tightLast_(tightLast) {
    // The piece's length is room enough (a character or a tag makes at most
    // one record): a long line grown by doubling would briefly hold half as
    // much again. Plain characters fill it exactly, so nothing shrinks after.
    ownRecords_.reserve(std::char_traits<char16_t>::length(style.position));
    while (char16_t c = *style.position) {
        const char16_t* p = style.position;
        if (c == u'<' && p[1] == u'*') {
            ulm::parseInlineTag(style);
            continue;
        }
        // "<<*" is the escape for a literal "<*", so it yields two records and takes three
        // characters.
        if (c == u'<' && p[1] == u'<' && p[2] == u'*') {
            addChar(styles, style, u'<');
            addChar(styles, style, u'*');
            style.position += 3;
            continue;
        }
        uint32_t code = c;
        style.position += 1;
        // A surrogate pair is one character of the font.
        if (c >= 0xD800 && c < 0xDC00 && *style.position >= 0xDC00 && *style.position < 0xE000) {
            // For example D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            code = 0x10000 + ((c - 0xD800u) << 10) + (*style.position - 0xDC00u);
            style.position += 1;
        }
        addChar(styles, style, code);
    }
    // addChar() places a pending spacing before the next character; one left at the end of the
    // piece has no next character, so it gets its record here.
    if (style.advance >= 1 || style.advanceTo >= 1) addSpacing(styles, style);
    hasRtl_ = style.hasRtl;
    if (hasRtl_) {
        ulm::resolveBidiLevels(*this, direction);
        ulm::mirrorBrackets(*this);
        ulm::joinArabicRuns(*this);
    }
    // Texts of many short lines hold one run per line: no slack in each.
    ownRecords_.shrink_to_fit();
    end_ = int32_t(ownRecords_.size());
}

// The copies share glyphs with the source records, so each takes a reference of its own for the
// destructor to release.
TTFTextImpl::TTFTextImpl(DrawArea* canvas, const CharRecord* records, int32_t count)
    : canvas_(canvas), owner_(this), ownRecords_(records, records + count), end_(count), vertical_(false),
      tightLast_(false) {
    for (CharRecord& r : ownRecords_)
        if (r.glyph) r.glyph->addRef();
}

// Extras count even when their lists are empty, so a mere call of extras() on the first part, or
// of levels(), ends plainness.
bool TTFTextImpl::isPlain() const {
    return owner_ == this && !next_ && !extras_ && !hasRtl_ && !vertical_ && !tightLast_;
}

// The part starts with everything up to the end of the records; wrap() shortens it.
TTFTextImpl::TTFTextImpl(Part, TTFTextImpl& owner, int32_t start)
    : canvas_(owner.canvas_), owner_(&owner), start_(start), end_(int32_t(owner.ownRecords_.size())),
      vertical_(owner.vertical_), tightLast_(false), hasRtl_(owner.hasRtl_) {}

TTFTextImpl::~TTFTextImpl() {
    // Parts of a long wrapped run form a long chain: free it without recursion.
    while (next_) {
        // The successor is detached before its predecessor is freed, so each part dies with an
        // empty next_.
        std::unique_ptr<TTFTextImpl> after = std::move(next_->next_);
        next_ = std::move(after);
    }
    for (CharRecord& r : ownRecords_) releaseRecord(r);  // empty in later parts
}

bool TTFTextImpl::fetchFace(ulm::InlineStyle& style) {
    if (style.face) return true;
    // Written as a negation so that a NaN height is refused too.
    if (!(style.height > 0)) return false;
    const char* name = canvas_->resolveFontName(style.fontName.c_str());
    style.setFace(ulm::acquireFontFace(name ? name : style.fontName.c_str(), style.faceIndex, style.height,
                                       style.width));
    return style.face != nullptr;
}

// Stores the relative advance in xOffset and the absolute target in yOffset, which place() reads
// back in that sense. Both pending values are cleared, or addChar() would insert the spacing again
// before the next character.
void TTFTextImpl::addSpacing(ulm::RunStyleStore& styles, ulm::InlineStyle& style) {
    CharRecord r;
    fetchFace(style);
    // Spacing neither renders, underlines nor paints a background; its face
    // gives the line metrics.
    r.style = styles.styleFor({style.face, 0, 0, 0xff000000u});
    r.ch = CharRecord::kSpacing;
    r.xOffset = style.advance;
    r.yOffset = style.advanceTo;
    style.advance = style.advanceTo = 0;
    ownRecords_.push_back(r);
}

// Appends nothing when there is no face, or when the face has neither the glyph nor glyph 0, so
// the record count can be lower than the character count. Characters above 0xFFFF are split again
// into ch and low.
void TTFTextImpl::addChar(ulm::RunStyleStore& styles, ulm::InlineStyle& style, uint32_t c) {
    if (style.advance >= 1 || style.advanceTo >= 1) addSpacing(styles, style);
    if (ulm::needsBidi(c)) style.hasRtl = true;
    if (!fetchFace(style)) return;
    CharRecord r;
    r.ch = c > 0xFFFF ? uint16_t(0xD800 + ((c - 0x10000) >> 10)) : uint16_t(c);
    if (c > 0xFFFF) r.low = uint16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
    if (r.ch == CharRecord::kSpacing) r.ch = 0xFFFD;  // never mistaken for a spacing record
    r.glyph = style.face->getGlyph(c, style.renderKind);
    if (!r.glyph) r.glyph = style.face->getGlyph(0, style.renderKind);
    if (!r.glyph) return;
    r.style = styles.styleFor({style.face, style.renderKind, style.underline, style.bgColor});
    r.color = style.color;
    r.xOffset = style.xOffset;
    r.yOffset = style.yOffset;
    ownRecords_.push_back(r);
}

// The old glyph's reference is given up first, and the new one comes from the record's own style.
// On false the record is left without a glyph.
bool TTFTextImpl::changeChar(CharRecord& r, uint16_t ch) {
    if (r.glyph) r.glyph->release();
    r.glyph = nullptr;
    r.ch = ch;
    r.low = 0;
    if (ch == CharRecord::kSpacing) {
        r.xOffset = r.yOffset = 0;  // no advance
        return true;
    }
    if (!r.style || !r.style->face) return false;
    r.glyph = r.style->face->getGlyph(ch, r.style->renderKind);
    if (!r.glyph) r.glyph = r.style->face->getGlyph(0, r.style->renderKind);
    return r.glyph != nullptr;
}

// Sets the record's position and advance; the return value matters to vertical layout, while
// horizontal callers ignore it.
double TTFTextImpl::place(CharRecord& r, double x, double y, double startX) const {
    r.x = x;
    r.y = float(y);
    if (r.glyph) {
        r.advance = float(r.glyph->advance);
        return y + r.glyph->cellHeight;
    }
    if (r.ch == CharRecord::kSpacing) {
        // The target counts from the line's origin but x from the part's start, hence the startX
        // term: target 100, startX 20 and x 30 give an advance of 50. A target already passed
        // falls back to the relative advance.
        r.advance = float(std::max(double(r.xOffset), double(r.yOffset) - startX - x));
        return std::max(y + r.xOffset, double(r.yOffset));
    }
    r.advance = 0;
    return y;
}

TTFTextImpl::Extras& TTFTextImpl::extras() {
    if (!extras_) extras_ = std::make_unique<Extras>();
    return *extras_;
}

// Reads this part's own extras, not the first part's: each part is reordered by itself.
const std::vector<int32_t>& TTFTextImpl::visualOrderOfPart() const {
    static const std::vector<int32_t> none;
    return extras_ ? extras_->visualOrder : none;
}

void TTFTextImpl::setVisualOrder(std::vector<int32_t> order) {
    // Clearing an order that was never set must not allocate extras, since that would make a plain
    // run count as not plain.
    if (order.empty() && !extras_) return;
    extras().visualOrder = std::move(order);
}

void TTFTextImpl::undoTruncation() {
    if (!extras_) return;
    Extras& e = *extras_;
    std::vector<CharRecord>& recs = records();
    if (e.recordsBeforeTruncation >= 0) {
        for (size_t i = size_t(e.recordsBeforeTruncation); i < recs.size(); ++i) releaseRecord(recs[i]);
        recs.resize(size_t(e.recordsBeforeTruncation));
        e.recordsBeforeTruncation = -1;
    }
    // Goes backwards because a position can be listed twice, first with its text and later with a
    // dot that was tried there; the oldest entry has to be applied last.
    for (auto it = e.truncated.rbegin(); it != e.truncated.rend(); ++it) changeChar(recs[size_t(it->first)], it->second);
    e.truncated.clear();
}

// Returns the index after the part's last record. With characters 10 wide and a limit of 35, "ab
// cd" overflows at "d" minus one, index 3, and breaks at the blank, index 2; nextPart() then skips
// the blank and starts at "c".
int32_t TTFTextImpl::findBreak(int startX, int maxWidth, bool truncate) {
    std::vector<CharRecord>& recs = records();
    const int32_t n = int32_t(recs.size());
    if (vertical_) return n;
    const double limit = double(maxWidth) - startX;
    int32_t breakAt = start_, restartAt = start_, overflow = -1;
    double x = 0;
    for (int32_t i = start_; i < n; ++i) {
        place(recs[size_t(i)], x, 0, startX);
        bool blank = isBlank(recs[size_t(i)].ch);
        // Remembers the first blank after a word, and does so before the overflow test, so a blank
        // that itself passes the limit still ends the line right after its word.
        if (blank && i > start_ && !isBlank(recs[size_t(i - 1)].ch)) breakAt = i;
        if (blank) restartAt = i + 1;
        if (recs[size_t(i)].xEnd() > limit) {
            overflow = i;
            break;
        }
        x = recs[size_t(i)].xEnd();
    }
    if (overflow < 0) return n;

    if (truncate) {
        Extras& undo = owner_->extras();
        // Steps back from the overflow until three dots fit, trying a dot at each place and
        // keeping the first record. With characters 10 wide, dots 5 wide and a limit of 42,
        // overflow is at 4; 40 + 15 and 30 + 15 are too wide, 20 + 15 fits, so the dots take 2 to
        // 4 and 5 is returned.
        for (int32_t j = overflow; j >= start_ + 1; --j) {
            CharRecord& r = recs[size_t(j)];
            undo.truncated.push_back({j, r.ch});
            if (!changeChar(r, '.')) return j;
            double dot = r.glyph->advance;
            if (r.x + 3 * dot <= limit) {
                // A copy: r moves when the run grows.
                const CharRecord dotRecord = r;
                for (int32_t k = j + 1; k <= j + 2; ++k) {
                    // Each dot record releases its glyph separately, so each needs its own
                    // reference.
                    dotRecord.glyph->addRef();
                    if (k < int32_t(recs.size())) {
                        undo.truncated.push_back({k, recs[size_t(k)].ch});
                        releaseRecord(recs[size_t(k)]);
                        recs[size_t(k)] = dotRecord;
                    } else {
                        // Noted before the first appended dot; the test keeps the second from
                        // replacing the length.
                        if (undo.recordsBeforeTruncation < 0) undo.recordsBeforeTruncation = int32_t(recs.size());
                        recs.push_back(dotRecord);
                    }
                }
                return j + 3;
            }
        }
        return start_ + 1;
    }
    // When the part starts further along the line and has no break, this returns start_: an empty
    // part, whose nextPart() offers the same text again for a fresh line.
    if (breakAt > start_ || startX > 0) return breakAt;
    if (restartAt > start_) return restartAt;
    // At least one record is taken even if it is too wide, or wrapping would never advance.
    return std::max(overflow, start_ + 1);
}

bool TTFTextImpl::wrap(int startX, int maxWidth, int maxLines) {
    // Breaking works on the logical order: undo the visual order of this
    // part and of the parts that followed it.
    for (TTFTextImpl* p = this; p; p = p->next_.get()) ulm::restoreLogicalOrder(*p);
    // The undo entries are indices in logical order, so this has to follow the loop above. It may
    // shorten the shared records, which is why it is left to the first part, whose wrap drops all
    // the others.
    if (owner_ == this) undoTruncation();
    width_ = height_ = ascent_ = descent_ = lineDistance_ = 0;
    // Later parts began at the old end_. Pointers that nextPart() returned earlier are invalid
    // from here on.
    next_.reset();
    end_ = findBreak(startX, maxWidth, maxLines <= 1);
    std::vector<CharRecord>& recs = records();
    const int32_t n = int32_t(recs.size());
    if (vertical_) {
        layoutVertical();
        return false;
    }
    int32_t gap = 0;
    // Reversed extremes: if no record has a glyph, top stays below bottom and the tight case below
    // is not taken.
    int32_t left = 32000, right = -32000, top = -32000, bottom = 32000;
    double x = 0;
    for (int32_t i = start_; i < end_; ++i) {
        CharRecord& r = recs[size_t(i)];
        place(r, x, 0, startX);
        addMetrics(r, ascent_, descent_, gap);
        if (r.glyph) {
            int32_t gx = int32_t(std::floor(r.x)) + r.glyph->left;
            left = std::min(left, gx);
            right = std::max(right, gx + r.glyph->rowBytes);
            top = std::max(top, r.glyph->top);
            bottom = std::min(bottom, r.glyph->top - r.glyph->rows);
        } else {
            left = std::min(left, int32_t(r.xEnd()));
            right = std::max(right, int32_t(r.xEnd()));
        }
        x = r.xEnd();
    }
    bool onlyBlanksFollow = true;
    for (int32_t i = end_; i < n && onlyBlanksFollow; ++i) onlyBlanksFollow = isBlank(recs[size_t(i)].ch);
    int32_t baseline;
    // Trims to the ink when nothing but blanks follows: top 12 and bottom -3 give height 15 with
    // descent 0, and the baseline lies 12 below the top edge.
    if (tightLast_ && onlyBlanksFollow && right > left && top > bottom) {
        width_ = right - left;
        height_ = top - bottom;
        ascent_ = lineDistance_ = height_;
        descent_ = 0;
        baseline = top;
    } else {
        width_ = int32_t(std::floor(x + 0.5));
        height_ = ascent_ + descent_;
        lineDistance_ = ascent_ + gap;
        baseline = ascent_;
    }
    // hasRtl_ is tested first because levels() creates the first part's extras when they do not
    // exist.
    if (hasRtl_ && !levels().empty()) {
        ulm::reorderPart(*this);
        double at = 0;
        for (int32_t i = start_; i < end_; ++i) {
            CharRecord& r = recs[size_t(i)];
            // Reordering moved the records, so x is summed anew. The advances are kept rather than
            // placed again, because a spacing's advance depends on where it stood in logical
            // order.
            r.x = at;
            at += double(r.advance);
        }
    }
    // Positive y is up, so this puts the baseline below the top edge from which drawing starts.
    for (int32_t i = start_; i < end_; ++i) recs[size_t(i)].y -= float(baseline);
    return end_ < n && maxLines <= 1;
}

// Characters stacked downwards, each a line height below the last, their
// ink starting at x = 0.
void TTFTextImpl::layoutVertical() {
    std::vector<CharRecord>& recs = records();
    int32_t left = 32000, right = -32000, gap = 0, ascent = 0;
    double y = 0;
    for (int32_t i = start_; i < end_; ++i) {
        CharRecord& r = recs[size_t(i)];
        double step = place(r, 0, y, 0) - y;
        r.y = float(-y);  // positive y is up in the records
        y += step;
        // descent_ is accumulated in the member itself and relies on wrap() having set it to 0.
        addMetrics(r, ascent, descent_, gap);
        if (r.glyph) {
            left = std::min(left, r.glyph->left);
            right = std::max(right, r.glyph->left + r.glyph->rowBytes);
        }
    }
    if (right < left) left = right = 0;
    for (int32_t i = start_; i < end_; ++i) {
        recs[size_t(i)].x = -left;
        // A spacing got a vertical step, but place() also gave it a horizontal advance; zero keeps
        // that from widening its background or underline.
        recs[size_t(i)].advance = recs[size_t(i)].glyph ? float(recs[size_t(i)].glyph->advance) : 0.0f;
        recs[size_t(i)].y -= float(ascent);
    }
    width_ = right - left;
    height_ = int32_t(std::floor(y + 0.5));
    ascent_ = height_ - descent_;
    lineDistance_ = ascent_ + gap;
}

// The part stays owned by this one, and repeated calls return the same one until the next wrap().
// Null means that nothing but blanks is left.
TTFText* TTFTextImpl::nextPart() {
    if (next_) return next_.get();
    std::vector<CharRecord>& recs = records();
    int32_t at = end_;
    while (at < int32_t(recs.size()) && isBlank(recs[size_t(at)].ch)) ++at;
    if (at >= int32_t(recs.size())) return nullptr;
    next_.reset(new TTFTextImpl(Part{}, *owner_, at));
    return next_.get();
}

void TTFTextImpl::draw(DrawArea* canvas, int x, int y, int color, int alignment) {
    if (end_ <= start_ || !canvas) return;
    drawRecords(canvas, records().data(), start_, end_, x, y, color, alignment, width_, height_, descent_);
}

// Works in three passes, backgrounds, glyphs, underlines, so that one record's background cannot
// cover a neighbour's glyph. It needs no run object, just records that are already laid out.
void TTFTextImpl::drawRecords(DrawArea* canvas, const CharRecord* recs, int32_t start, int32_t end, int x, int y,
                              int color, int alignment, int32_t width, int32_t height, int32_t descent) {
    if (end <= start || !canvas) return;
    int drawColor = canvas->getARGBColor(color);
    int ox, oy;
    if (!ulm::alignedCorner(x, y, width, height, alignment, ox, oy)) return;
    for (int32_t i = start; i < end; ++i) {
        const CharRecord& r = recs[size_t(i)];
        const uint32_t bg = r.style ? r.style->bgColor : 0xff000000u;
        if (bg == 0xff000000u) continue;
        // Both edges are rounded the same way and the right one is inclusive, so neighbours
        // neither overlap nor leave a gap: if one ends at 10.4 it fills up to 9 and the next
        // starts at 10.
        int x0 = ox + int(std::floor(r.x + 0.5)), x1 = ox + int(std::floor(r.xEnd() + 0.5)) - 1;
        if (x1 >= x0) canvas->rect(x0, oy, x1, oy + height - 1, int(bg), int(bg), 0);
    }
    canvas->drawGlyphs(recs, start, end, ox, oy, drawColor);

    // Underlines: touching segments of one colour and thickness join.
    struct Segment {
        int x0, x1, y, thickness;
        // Starts as an empty run: x1 below x0 makes flush() draw nothing, and thickness 0 matches
        // no real segment.
        uint32_t color;
    } run{0, -2, 0, 0, 0xff000000u};
    auto flush = [&] {
        if (run.x1 >= run.x0 && run.color != 0xff000000u)
            canvas->line(run.x0, run.y, run.x1, run.y, int(run.color), run.thickness);
    };
    for (int32_t i = start; i < end; ++i) {
        const CharRecord& r = recs[size_t(i)];
        const int32_t underline = r.style ? r.style->underline : 0;
        if (underline <= 0) continue;
        Segment s{ox + int(std::floor(r.x + 0.5)), ox + int(std::floor(r.xEnd() + 0.5)) - 1,
                  oy + height - descent + underline / 2 + 1, underline,
                  r.color == 0xffffffffu ? uint32_t(drawColor) : r.color};
        if (s.x0 == run.x1 + 1 && s.color == run.color && s.y == run.y && s.thickness == run.thickness) {
            run.x1 = s.x1;
            continue;
        }
        flush();
        run = s;
    }
    flush();
}
