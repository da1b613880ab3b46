// The three kinds of laid-out text behind TTFText: a block of lines
// (TTFBlocks, the whole text is one), a run of characters on one line that
// can be broken into parts (TTFTextImpl) and an inline picture, symbol or
// shape (TTFImage). Construction, wrapping of a top-level block and
// destruction run under fontLock().
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "graphics/text/char_record.h"
#include "graphics/text/line_record_store.h"
#include "graphics/text/pwml_markup.h"
#include "graphics/text/run_style_store.h"
#include "graphics/ttf_text.h"

class DrawArea;
class DrawAreaImpl;

namespace ulm {
class Shape;
class DataSymbol;
}

// A run of characters, or a part of one after a line break. Parts share the
// first part's records; the records' styles live in the text's store.
class TTFTextImpl : public TTFText {
public:
    // Builds the run from the style's position to the end of the piece; the
    // store must outlive the run.
    TTFTextImpl(DrawArea* canvas, ulm::RunStyleStore& styles, ulm::InlineStyle& style, int32_t direction,
                bool vertical, bool tightLast);
    ~TTFTextImpl() override;

    void destroy() override { delete this; }
    int getWidth() override { return width_; }
    int getHeight() override { return height_; }
    int getLineWidth() override { return width_; }
    int getLineHeight() override { return height_; }
    int getLineDistance() override { return lineDistance_; }
    int getAscent() override { return ascent_; }
    int getDescent() override { return descent_; }
    bool wrap(int startX, int maxWidth, int maxLines) override;
    TTFText* nextPart() override;
    void draw(int x, int y, int color, int alignment) override { draw(canvas_, x, y, color, alignment); }
    void draw(DrawArea* canvas, int x, int y, int color, int alignment) override;

    std::vector<ulm::CharRecord>& records() { return owner_->ownRecords_; }
    // Bidi embedding levels, one per record; empty when the run is all
    // left to right.
    std::vector<int32_t>& levels() { return owner_->extras().levels; }
    int32_t start() const { return start_; }
    int32_t end() const { return end_; }
    bool hasRtl() const { return hasRtl_; }
    // Gives the record another character (its glyph from the record's face);
    // 0xFFFF leaves it without glyph and advance. False when the face has no
    // glyph for it (nor a box).
    static bool changeChar(ulm::CharRecord& r, uint16_t ch);
    // The logical index of each of the part's records in drawing order,
    // while the part is reordered (empty otherwise).
    const std::vector<int32_t>& visualOrderOfPart() const;
    void setVisualOrder(std::vector<int32_t> order);
    // A plain run (horizontal, left to right, not broken, nothing cut and
    // not trimmed to its ink) lays out from its records alone: a block may
    // keep it as records and metrics, and make it a run again from copies
    // of them when it has to break it.
    bool isPlain() const;
    TTFTextImpl(DrawArea* canvas, const ulm::CharRecord* records, int32_t count);
    // Backgrounds, glyphs and underlines of laid-out records.
    static void drawRecords(DrawArea* canvas, const ulm::CharRecord* records, int32_t start, int32_t end, int x,
                            int y, int color, int alignment, int32_t width, int32_t height, int32_t descent);

private:
    struct Part {};
    TTFTextImpl(Part, TTFTextImpl& owner, int32_t start);
    void addChar(ulm::RunStyleStore& styles, ulm::InlineStyle& style, uint32_t c);
    void addSpacing(ulm::RunStyleStore& styles, ulm::InlineStyle& style);
    bool fetchFace(ulm::InlineStyle& style);
    // Returns the pen's vertical position after the character.
    double place(ulm::CharRecord& r, double x, double y, double startX) const;
    int32_t findBreak(int startX, int maxWidth, bool truncate);
    void undoTruncation();
    void layoutVertical();

    DrawArea* canvas_;
    TTFTextImpl* owner_;  // the first part, which owns the records
    std::unique_ptr<TTFTextImpl> next_;
    // Filled in the first part only; later parts use the first's.
    std::vector<ulm::CharRecord> ownRecords_;
    // What few runs need, made on first use: a text of many short lines
    // holds one run per line.
    struct Extras {
        // Characters the ellipsis overwrote, and the run's length before it,
        // so that a later wrap starts from the text itself.
        std::vector<std::pair<int32_t, uint16_t>> truncated;
        int32_t recordsBeforeTruncation = -1;
        std::vector<int32_t> visualOrder;
        std::vector<int32_t> levels;  // the first part's
    };
    Extras& extras();
    std::unique_ptr<Extras> extras_;
    int32_t start_ = 0, end_ = 0;
    int32_t width_ = 0, height_ = 0, ascent_ = 0, descent_ = 0, lineDistance_ = 0;
    bool vertical_;
    bool tightLast_;
    bool hasRtl_ = false;
};

// A block of lines: the whole text, or a nested "block" tag.
class TTFBlocks : public TTFText {
public:
    // The top-level block of a text.
    TTFBlocks(DrawArea* canvas, std::u16string text, const char* font, int32_t faceIndex, double height,
              double width, double angle, bool vertical, int32_t renderKind);
    ~TTFBlocks() override;

    void destroy() override { delete this; }
    int getWidth() override { return width_; }
    int getHeight() override { return height_; }
    int getLineWidth() override { return width_; }
    int getLineHeight() override;
    int getLineDistance() override { return lineDistance_; }
    int getAscent() override { return ascent_; }
    int getDescent() override { return descent_; }
    bool wrap(int startX, int maxWidth, int maxLines) override;
    TTFText* nextPart() override { return nullptr; }
    void draw(int x, int y, int color, int alignment) override { draw(canvas_, x, y, color, alignment); }
    void draw(DrawArea* canvas, int x, int y, int color, int alignment) override {
        draw(canvas, x, y, color, alignment, kMaxWholeRotatedPixels);
    }
    // Rotated blocks up to maxWholeRotatedPixels are drawn whole through a
    // sub-canvas, larger ones window by window; tests pass a small limit to
    // reach the windowed path with a small text.
    void draw(DrawArea* canvas, int x, int y, int color, int alignment, int64_t maxWholeRotatedPixels);

    // The canvas that laid the text out keeps a list of its live texts and
    // detaches them when it dies: the text then draws nothing by itself.
    void setMaker(DrawAreaImpl* maker) { maker_ = maker; }
    void detachCanvas() {
        canvas_ = nullptr;
        maker_ = nullptr;
    }

    // Deeper "block" tags are read as part of the block at this depth.
    static constexpr int kMaxDepth = 16;
    static constexpr int64_t kMaxWholeRotatedPixels = int64_t(1) << 20;

private:
    // A short plain line that a line break ends: its records in the text's
    // line store, laid out without a width limit. Empty lines of one style
    // share one.
    struct PlainLine {
        const ulm::CharRecord* records;
        int32_t count, width;
        int32_t metrics;  // index into plainMetrics_
    };
    // Lines of one style share their vertical metrics: a text of many short
    // lines keeps one entry for a run of alike lines.
    struct LineMetrics {
        int32_t height, ascent, descent, lineDistance;
        bool operator==(const LineMetrics&) const = default;
    };
    // An item is a text, or a plain line (text null).
    struct Item {
        std::unique_ptr<TTFText> text;
        int32_t line;
        int32_t plainLine = -1;
    };
    struct Placed {
        TTFText* text;  // null for a plain line
        int32_t x, y, line;
        int32_t plainLine;
    };
    const PlainLine& plainLine(int32_t index) const { return (*plainLines_)[size_t(index)]; }
    const LineMetrics& metricsOf(const PlainLine& p) const { return plainMetrics_[size_t(p.metrics)]; }
    int32_t widthOf(const Placed& p) const { return p.text ? p.text->getWidth() : plainLine(p.plainLine).width; }
    // Keeps a run that a line break ends as a plain line when it can.
    void addLineRun(std::unique_ptr<TTFTextImpl> run, ulm::LineRecordStore& lineStore, int32_t line, bool blank);
    // Makes a plain line a run again before it is broken.
    void makeRun(Item& item);
    // A nested block.
    TTFBlocks(DrawArea* canvas, ulm::RunStyleStore& styles, ulm::LineRecordStore& lineStore,
              ulm::BlockParser& parser, ulm::InlineStyle& style, int depth);
    void build(ulm::RunStyleStore& styles, ulm::LineRecordStore& lineStore, ulm::BlockParser& parser,
               ulm::InlineStyle& style, int depth, bool tightLast);
    bool layout(int maxWidth, int maxLines);
    void drawUnrotated(DrawArea* canvas, int x, int y, int color, int alignment);
    void drawRotatedWindow(DrawArea* canvas, int x, int y, int32_t w, int32_t h, int color, int alignment);

    DrawArea* canvas_;
    DrawAreaImpl* maker_ = nullptr;
    bool topLevel_;
    bool vertical_ = false;
    ulm::BlockAttributes attributes_;
    // The top-level block's, for every run of the text: freed after the items.
    std::unique_ptr<ulm::RunStyleStore> styles_;
    std::unique_ptr<ulm::LineRecordStore> lineStore_;
    std::vector<Item> items_;
    // A deque leaves no slack to copy as a text of many lines grows; made on
    // first use, since an empty one already holds a block of entries.
    std::unique_ptr<std::deque<PlainLine>> plainLines_;
    std::vector<LineMetrics> plainMetrics_;
    int32_t lastBlankLine_ = -1;        // the plain line of the last empty line
    std::vector<Placed> lines_;
    std::vector<int32_t> lineWidths_;
    int32_t width_ = 0, height_ = 0, ascent_ = 0, descent_ = 0, lineDistance_ = 0;
    int32_t boxWidth_ = 0, boxHeight_ = 0;
};

// An inline picture, data symbol or canvas shape.
class TTFImage : public TTFText {
public:
    TTFImage(DrawArea* canvas, const ulm::BlockAttributes& attributes);
    ~TTFImage() override;

    void destroy() override { delete this; }
    int getWidth() override { return width_; }
    int getHeight() override { return height_; }
    int getLineWidth() override { return width_; }
    int getLineHeight() override { return height_; }
    int getLineDistance() override { return height_; }
    int getAscent() override { return height_; }
    int getDescent() override { return 0; }
    bool wrap(int, int, int) override { return false; }
    TTFText* nextPart() override { return nullptr; }
    void draw(int x, int y, int color, int alignment) override { draw(canvas_, x, y, color, alignment); }
    void draw(DrawArea* canvas, int x, int y, int color, int alignment) override;

private:
    DrawArea* canvas_;
    DrawArea* picture_ = nullptr;
    bool ownsPicture_ = false;
    ulm::Shape* shape_ = nullptr;
    std::unique_ptr<ulm::DataSymbol> symbol_;  // its picture is picture_
    ulm::InlineImageSpec spec_;
    int32_t width_ = 1, height_ = 1;
};

namespace ulm {

// Largest side of an inline picture file after resizing.
constexpr int32_t kMarkupMaxImageSide = 4096;
// Largest picture file a text loads (before resizing): 16 MB of pixels.
constexpr int64_t kMarkupMaxImagePixels = int64_t(1) << 22;

}  // namespace ulm
