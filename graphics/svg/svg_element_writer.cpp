/*
 * Builds SVG markup in a growing text buffer while a small stack, indexed by depth_, remembers the
 * open elements. A start tag is left without its ">" so that attributes can still be appended; the
 * first child or text completes it through startContent. closeElement then reads started_ to
 * choose between "/>" and a full end tag. Attributes must therefore be written before any child or
 * text of the same element. Numbers are formatted into a stack buffer and copied unescaped, while
 * string values and text go through appendXmlEscaped.
 */
#include "graphics/svg/svg_element_writer.h"

#include <cstring>

#include "graphics/svg/svg_number_text.h"

namespace ulm {

namespace {

// Length of the well-formed UTF-8 sequence at p (at most n bytes), 0 when
// it is malformed, overlong, a surrogate or past U+10FFFF.
size_t utf8SequenceLength(const unsigned char* p, size_t n, uint32_t& cp) {
    // Reads p[0] unconditionally, so n must be at least 1; the loop in appendXmlEscaped guarantees
    // that.
    const unsigned char c = p[0];
    size_t len;
    uint32_t min;
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    // min is the smallest code point that needs this many bytes, which exposes overlong forms
    // later. For example, C0 AF decodes to 0x2F, below 0x80, and is refused.
    if ((c & 0xe0) == 0xc0) len = 2, cp = c & 0x1f, min = 0x80;
    else if ((c & 0xf0) == 0xe0) len = 3, cp = c & 0x0f, min = 0x800;
    else if ((c & 0xf8) == 0xf0) len = 4, cp = c & 0x07, min = 0x10000;
    else return 0;
    // Checked before the continuation bytes are read, so a sequence cut off at the end of the text
    // never reads past it.
    if (len > n) return 0;
    for (size_t i = 1; i < len; ++i) {
        if ((p[i] & 0xc0) != 0x80) return 0;
        cp = cp << 6 | (p[i] & 0x3f);
    }
    if (cp < min || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return 0;
    return len;
}

bool allowedInXml(uint32_t cp) {
    // Tab, line feed and carriage return are the control characters below 0x20 that XML 1.0
    // accepts. Surrogates need no test here because utf8SequenceLength has already refused them.
    if (cp < 0x20) return cp == 0x9 || cp == 0xa || cp == 0xd;
    return cp != 0xfffe && cp != 0xffff;
}

}  // namespace

void appendXmlEscaped(ostream& out, const char* utf8, size_t length) {
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    size_t i = 0;
    while (i < length) {
        const unsigned char c = p[i];
        // Each continue resumes the while loop, not the switch. The single quote has to be escaped
        // because attribute() uses it as the delimiter.
        switch (c) {
        case '<': out.writeString("&#60;"); ++i; continue;
        case '>': out.writeString("&#62;"); ++i; continue;
        case '&': out.writeString("&#38;"); ++i; continue;
        case '\'': out.writeString("&#39;"); ++i; continue;
        case '"': out.writeString("&#34;"); ++i; continue;
        default: break;
        }
        uint32_t cp = 0;
        const size_t len = utf8SequenceLength(p + i, length - i, cp);
        if (len == 0) {
            // Skips one byte and tries again from the next, so valid text after a bad byte
            // survives. E2 82 followed by 'A' gives two U+FFFD and then the 'A'.
            out.writeString("\xef\xbf\xbd");
            ++i;
            continue;
        }
        if (allowedInXml(cp)) out.write(utf8 + i, int32_t(len));
        i += len;
    }
}

}  // namespace ulm

void SvgElementWriter::startContent() {
    if (depth_ >= 0 && !started_[depth_]) {
        text_.put('>');
        started_[depth_] = true;
    }
}

// The parent's start tag is completed first, even when the depth limit then stops the new element.
// names_ keeps the pointer and not a copy, so name must stay valid until closeElement; string
// literals do.
void SvgElementWriter::openElement(const char* name, const char* id) {
    startContent();
    if (depth_ + 1 >= kMaxDepth) return;
    ++depth_;
    names_[depth_] = name;
    started_[depth_] = false;
    text_.put('<');
    text_.writeString(name);
    if (id && *id) attribute("id", id);
}

void SvgElementWriter::openElement(const char* name, char prefix, int64_t number) {
    if (number < 0) return openElement(name, nullptr);
    // One byte more than a number needs, for the prefix in front of it.
    char id[ulm::kSvgNumberSize + 1];
    id[0] = prefix;
    ulm::svgInt(id + 1, number);
    openElement(name, id);
}

void SvgElementWriter::closeElement() {
    if (depth_ < 0) return;
    // An element that never received content through openElement or text collapses to the short
    // form.
    if (started_[depth_]) {
        text_.writeString("</");
        text_.writeString(names_[depth_]);
        text_.put('>');
    } else {
        text_.writeString("/>");
    }
    --depth_;
}

void SvgElementWriter::closeAll() {
    while (depth_ >= 0) closeElement();
}

void SvgElementWriter::attribute(const char* name, const char* value) {
    text_.put(' ');
    text_.writeString(name);
    text_.writeString("='");
    if (value) ulm::appendXmlEscaped(text_, value, std::strlen(value));
    text_.put('\'');
}

namespace {
// format writes the number into the buffer it is given and returns the text. The result holds no
// markup characters, so it can go out through raw.
template <typename Format>
void numberAttribute(SvgElementWriter& w, const char* name, Format format) {
    char buffer[ulm::kSvgNumberSize];
    w.raw(' ');
    w.raw(name);
    w.raw("='");
    w.raw(format(buffer));
    w.raw('\'');
}
}  // namespace

void SvgElementWriter::attributeCoordinate(const char* name, double v) {
    numberAttribute(*this, name, [v](char* b) { return ulm::svgCoordinate(b, v); });
}
void SvgElementWriter::attributeReal(const char* name, double v) {
    numberAttribute(*this, name, [v](char* b) { return ulm::svgReal(b, v); });
}
void SvgElementWriter::attributeOpacity(const char* name, double v) {
    numberAttribute(*this, name, [v](char* b) { return ulm::svgOpacity(b, v); });
}
void SvgElementWriter::attributeNumber(const char* name, double v, int precision) {
    numberAttribute(*this, name, [v, precision](char* b) { return ulm::svgNumber(b, v, precision); });
}
void SvgElementWriter::attributeInt(const char* name, int64_t v) {
    numberAttribute(*this, name, [v](char* b) { return ulm::svgInt(b, v); });
}

void SvgElementWriter::attributeReference(const char* name, char prefix, int64_t number) {
    char buffer[ulm::kSvgNumberSize];
    raw(' ');
    raw(name);
    raw("='#");
    raw(prefix);
    raw(ulm::svgInt(buffer, number));
    raw('\'');
}

void SvgElementWriter::attributeUrl(const char* name, char prefix, int64_t number) {
    char buffer[ulm::kSvgNumberSize];
    raw(' ');
    raw(name);
    raw("='url(#");
    raw(prefix);
    raw(ulm::svgInt(buffer, number));
    raw(")'");
}

void SvgElementWriter::positionAndSize(double x, double y, double width, double height) {
    attributeCoordinate("x", x);
    attributeCoordinate("y", y);
    attributeReal("width", width);
    attributeReal("height", height);
}

// The raw functions do not touch started_. After a '>' written this way closeElement would still
// end the element with "/>", so use startContent when the writer is to close it.
void SvgElementWriter::raw(const char* text) { text_.writeString(text); }
void SvgElementWriter::raw(const char* text, size_t length) { text_.write(text, int32_t(length)); }

void SvgElementWriter::rawCoordinate(double v) {
    char b[ulm::kSvgNumberSize];
    raw(ulm::svgCoordinate(b, v));
}
void SvgElementWriter::rawReal(double v) {
    char b[ulm::kSvgNumberSize];
    raw(ulm::svgReal(b, v));
}
void SvgElementWriter::rawNumber(double v, int precision) {
    char b[ulm::kSvgNumberSize];
    raw(ulm::svgNumber(b, v, precision));
}
void SvgElementWriter::rawInt(int64_t v) {
    char b[ulm::kSvgNumberSize];
    raw(ulm::svgInt(b, v));
}

void SvgElementWriter::text(const char* utf8) {
    startContent();
    if (utf8) ulm::appendXmlEscaped(text_, utf8, std::strlen(utf8));
}

const char* SvgElementWriter::content() {
    text_.nullTerminate();
    // A buffer without storage reads as an empty string, so callers need no null check. Otherwise
    // the pointer leads into the writer's own buffer and is not a separate copy.
    return text_.data() ? text_.data() : "";
}

std::string SvgElementWriter::str() {
    return text_.data() ? std::string(text_.data(), size_t(text_.length())) : std::string();
}

void SvgElementWriter::reset() {
    // Old entries in names_ and started_ may stay, since openElement sets both again for each
    // level it enters.
    depth_ = -1;
    text_.rewind();
}
