// Text and pictures in the SVG document: laid-out character runs as text and
// tspan elements, pixel blocks and image files as base64 data images, and
// the image tiles of pattern colours.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "core/text/base64.h"
#include "graphics/text/bidi.h"
#include "graphics/text/char_record.h"
#include "graphics/svg/draw_svg_impl.h"
#include "graphics/codecs/png_codec.h"
#include "graphics/svg/svg_brushes.h"
#include "graphics/svg/svg_id.h"
#include "graphics/svg/svg_image_sniffing.h"

namespace {

// Text is split into runs of records that share colour, font and offsets, each run becoming a
// tspan, and the whole text is then painted by number like any shape. Pictures take another way:
// pixels are encoded as PNG, files keep their own format, and both end as base64 in an image
// element. Pattern tiles place such an image in a definition under the brush's id, where the brush
// later refers to it. Pictures that cannot be encoded are left out.
constexpr int32_t kTransparent = int32_t(0xff000000u);

// Base64 text of a block of bytes; empty when it is too large to encode.
std::string base64Of(const uint8_t* data, int32_t n) {
    const int32_t size = ulm::base64EncodedSize(n);
    if (size <= 0) return {};
    std::string text(size_t(size), '\0');
    ulm::base64Encode(text.data(), data, n);
    // The encoded size counts one byte beyond the text, which is cut off here.
    text.resize(size_t(size) - 1);
    return text;
}

// UTF-16 code units as UTF-8 text content: markup characters as references,
// characters XML does not allow dropped, a lone surrogate as U+FFFD.
void writeCodeUnits(SvgElementWriter& w, const std::vector<uint16_t>& units) {
    w.startContent();
    char buffer[8];
    for (size_t i = 0; i < units.size(); ++i) {
        uint32_t cp = units[i];
        if (cp >= 0xd800 && cp <= 0xdbff && i + 1 < units.size() && units[i + 1] >= 0xdc00 &&
            units[i + 1] <= 0xdfff) {
            // Joins the two halves of a surrogate pair: D83D and DE00 give 0x10000 + 0xF400 +
            // 0x200 = 1F600. The extra step of i skips the second half.
            cp = 0x10000 + ((cp - 0xd800) << 10) + (units[i + 1] - 0xdc00);
            ++i;
        } else if (cp >= 0xd800 && cp <= 0xdfff) {
            cp = 0xfffd;
        }
        switch (cp) {
        // continue belongs to the loop, not the switch, so the character itself is not written
        // after its reference.
        case '<': w.raw("&#60;"); continue;
        case '>': w.raw("&#62;"); continue;
        case '&': w.raw("&#38;"); continue;
        default: break;
        }
        // Of the control characters, XML 1.0 allows only tab, line feed and carriage return.
        if ((cp < 0x20 && cp != 0x9 && cp != 0xa && cp != 0xd) || cp == 0xfffe || cp == 0xffff)
            continue;
        int n = 0;
        if (cp < 0x80) {
            buffer[n++] = char(cp);
        } else if (cp < 0x800) {
            // The lead byte holds the top bits and each following byte six more: U+00E9 becomes C3
            // A9.
            buffer[n++] = char(0xc0 | cp >> 6);
            buffer[n++] = char(0x80 | (cp & 63));
        } else if (cp < 0x10000) {
            buffer[n++] = char(0xe0 | cp >> 12);
            buffer[n++] = char(0x80 | (cp >> 6 & 63));
            buffer[n++] = char(0x80 | (cp & 63));
        } else {
            buffer[n++] = char(0xf0 | cp >> 18);
            buffer[n++] = char(0x80 | (cp >> 12 & 63));
            buffer[n++] = char(0x80 | (cp >> 6 & 63));
            buffer[n++] = char(0x80 | (cp & 63));
        }
        w.raw(buffer, size_t(n));
    }
}

// Hebrew and Arabic letters, their shaped presentation forms included.
bool isRightToLeftLetter(uint16_t ch) {
    return ulm::needsBidi(ch) || (ch >= 0xFB1D && ch <= 0xFDFF) || (ch >= 0xFE70 && ch <= 0xFEFF);
}

const ulm::FontFace* faceOf(const ulm::CharRecord& r) { return r.style ? r.style->face : nullptr; }

// A record without a glyph counts as transparent, so that its run is not written. The value
// 0xffffffff stands for the colour of the whole drawing.
int32_t runColour(const ulm::CharRecord& r, int drawing) {
    if (!r.glyph) return kTransparent;
    return r.color == 0xffffffffu ? drawing : int32_t(r.color);
}

}  // namespace

// Leaves the image element open; appendBody or addDefinition closes it. The base64 text goes in
// unescaped, as its alphabet has no markup characters.
void DrawSVGImpl::writeImage(SvgElementWriter& w, double x, double y, double iw, double ih,
                             const char* mimeType, const char* base64Text) {
    w.openElement("image");
    w.positionAndSize(x, y, iw, ih);
    w.raw(" xlink:href='data:");
    w.raw(mimeType);
    w.raw(";base64,");
    w.raw(base64Text);
    w.raw('\'');
}

void DrawSVGImpl::drawGlyphs(const ulm::CharRecord* records, int first, int end, int originX,
                             int originY, int color) {
    if (!records || first >= end) return;
    const int64_t n = ulm::nextSvgId();
    SvgElementWriter w;
    w.openElement("text", 'b', n);
    auto writeRun = [&](int start, int stop, int runColor) {
        // Font and position come from the first record alone, so the records of a run must agree
        // in them; the loop below sees to that.
        const ulm::CharRecord& r = records[start];
        const ulm::FontFace* f = faceOf(r);
        w.openElement("tspan");
        w.raw(" style='font:");
        if (f && f->isItalic()) w.raw("italic ");
        if (f && f->isBold()) w.raw("bold ");
        // Without a font face the size is 0 and no family is named.
        w.rawInt(f ? f->getPixelSize() : 0);
        w.raw("px ");
        // Family names come from font files: escaped like any other text.
        if (f && f->getFamilyName()) {
            ulm::ostrstream name;
            const char* family = f->getFamilyName();
            ulm::appendXmlEscaped(name, family, std::strlen(family));
            w.raw(name.data() ? name.data() : "", size_t(name.length()));
        }
        w.raw(";'");
        w.attributeInt("x", int64_t(originX) + int64_t(std::floor(r.x + r.xOffset + 0.5)));
        // Record heights count upwards, so they are taken from originY. floor(v + 0.5) rounds
        // halves up: 2.5 becomes 3 and -2.5 becomes -2.
        w.attributeInt("y", int64_t(originY) - int64_t(std::floor(double(r.y) + r.yOffset + 0.5)));
        // -1 leaves the fill out, and the run takes the colour of the use element that paints the
        // text.
        if (runColor != -1) writeColourAttribute(w, "fill", runColor);
        std::vector<uint16_t> units;
        bool rightToLeft = false;
        for (int i = start; i < stop; ++i) {
            units.push_back(records[i].ch);
            // low is the second half of a surrogate pair, and 0 for a character of one unit.
            if (records[i].low) units.push_back(records[i].low);
            rightToLeft = rightToLeft || isRightToLeftLetter(records[i].ch);
        }
        // The layout has already put the characters in the order they show:
        // a renderer that ordered them again would mirror the words.
        if (rightToLeft) w.raw(" direction='ltr' unicode-bidi='bidi-override'");
        writeCodeUnits(w, units);
        w.closeElement();
    };
    int start = first;
    int32_t colour = runColour(records[first], color);
    const ulm::FontFace* face = faceOf(records[first]);
    int32_t xOffset = records[first].xOffset;
    double level = double(records[first].y) + records[first].yOffset;
    for (int i = first + 1; i < end; ++i) {
        const ulm::CharRecord& r = records[i];
        // Inside a tspan the renderer advances by itself from the first x and y, so a change of
        // offset or level needs a new run. A record without a glyph never joins one: it starts a
        // transparent run that is passed over.
        if (r.glyph && runColour(r, color) == colour && faceOf(r) == face && r.xOffset == xOffset &&
            double(r.y) + r.yOffset == level)
            continue;
        if (colour != kTransparent) writeRun(start, i, colour);
        // The record that broke the run opens the next, with its own values as the new standard.
        start = i;
        colour = runColour(r, color);
        face = faceOf(r);
        xOffset = r.xOffset;
        level = double(r.y) + r.yOffset;
    }
    if (start < end && colour != kTransparent) writeRun(start, end, colour == color ? -1 : colour);
    w.closeAll();
    appendBody(w);
    appendPaintShape(n, kTransparent, color);
}

void DrawSVGImpl::putPixels(IntArray pixels, int pw, int x, int y) {
    if (pw < 1 || !pixels.data || pixels.len < pw) return;
    // Only whole rows count: 10 pixels at a width of 4 make 2 rows, and the last 2 pixels are
    // ignored. The check above guarantees at least one row.
    const int ph = pixels.len / pw;
    ulm::ostrstream png;
    if (!ulm::encodeRgbaPNG(&png, pixels.data, pw, ph) || png.length() == 0) return;
    const std::string text =
        base64Of(reinterpret_cast<const uint8_t*>(png.data()), png.length());
    if (text.empty()) return;
    SvgElementWriter w;
    // A picture brings its own colours, so it needs neither a number nor a use element.
    writeImage(w, x, y, pw, ph, "image/png", text.c_str());
    appendBody(w);
}

// Starts the body anew with the file as its only picture, and the document takes the picture's
// size.
void DrawSVGImpl::loadImageFile(MemBlock bytes) {
    body.clear();
    // Dropped, not completed: otherwise the appendBody below would write the old line into the new
    // document.
    pendingPoints.clear();
    clipOpen = false;
    width = height = 0;
    background = kTransparent;
    outsideColour = kTransparent;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data);
    // A null block or a length that is not positive counts as empty, which avoids a negative
    // length turning into a huge size_t.
    const size_t n = bytes.data && bytes.len > 0 ? size_t(bytes.len) : 0;
    const ulm::ImageSize size = ulm::imageFileSize(data, n);
    width = size.width, height = size.height;
    if (size.width == 0 || size.height == 0) return;
    const std::string text = base64Of(data, int32_t(n));
    SvgElementWriter w;
    writeImage(w, 0, 0, size.width, size.height, ulm::imageMimeType(data, n), text.c_str());
    appendBody(w);
}

namespace {
// The pattern definition of an image tile.
void addPatternDefinition(DrawSVGImpl& sink, int64_t id, int startX, int startY, int w, int h,
                          const char* mimeType, const std::string& text) {
    SvgElementWriter def;
    def.openElement("pattern", 'b', id);
    // Position and size are in the drawing's coordinates, so tiles line up across shapes instead
    // of scaling with each one.
    def.attribute("patternUnits", "userSpaceOnUse");
    def.positionAndSize(startX, startY, w, h);
    sink.writeImage(def, 0, 0, w, h, mimeType, text.c_str());
    sink.addDefinition(def);
}
}  // namespace

int DrawSVGImpl::patternColor(int number, IntArray pixels, int pw, int ph, int startX,
                              int startY) {
    auto brush = std::make_unique<SVGPatternBrush>();
    // The limits and the 64-bit product guard the size check: 65536 times 65536 is 2^32, which
    // would overflow an int.
    if (pw >= 1 && pw <= 65536 && ph >= 1 && ph <= 65536 && pixels.data &&
        int64_t(pixels.len) >= int64_t(pw) * ph) {
        ulm::ostrstream png;
        if (ulm::encodeRgbaPNG(&png, pixels.data, pw, ph) && png.length() > 0) {
            const std::string text =
                base64Of(reinterpret_cast<const uint8_t*>(png.data()), png.length());
            if (!text.empty())
                addPatternDefinition(*this, brush->id(), startX, startY, pw, ph, "image/png", text);
        }
    }
    // The number is registered even when no tile could be made, so it is still found as a brush.
    return registerBrush(number, std::move(brush));
}

int DrawSVGImpl::patternColor2(int number, const char* fileName, int startX, int startY) {
    auto brush = std::make_unique<SVGPatternBrush>();
    std::vector<uint8_t> bytes;
    if (std::FILE* file = fileName ? resolvePath(fileName, "rb") : nullptr) {
        uint8_t block[8192];
        size_t got;
        // Pattern files are small tiles; a huge one is not embedded.
        constexpr size_t kMaxBytes = size_t(64) << 20;
        // Reading stops soon after the limit is passed, so memory stays bounded whatever the
        // file's length. The partial data is then thrown away below, since a cut-off picture would
        // be of no use.
        while ((got = std::fread(block, 1, sizeof block, file)) > 0 && bytes.size() <= kMaxBytes)
            bytes.insert(bytes.end(), block, block + got);
        std::fclose(file);
        if (bytes.size() > kMaxBytes) bytes.clear();
    }
    const ulm::ImageSize size = ulm::imageFileSize(bytes.data(), bytes.size());
    // A file that could not be opened leaves no bytes and so no size; the brush is then registered
    // without a tile.
    if (size.width > 0 && size.height != 0) {
        const std::string text = base64Of(bytes.data(), int32_t(bytes.size()));
        if (!text.empty())
            addPatternDefinition(*this, brush->id(), startX, startY, size.width, size.height,
                                 ulm::imageMimeType(bytes.data(), bytes.size()), text);
    }
    return registerBrush(number, std::move(brush));
}
