// SvgElementWriter: builds the text of a few nested SVG elements. Every SVG
// piece of the library is written with one, then handed over as text.
// Attribute values and text content are escaped for XML, so names and texts
// from a chart never break the document.
#pragma once

#include <cstdint>
#include <string>

#include "core/io/ostream.h"

class SvgElementWriter {
public:
    static constexpr int kMaxDepth = 4;

    // Closes the start tag of the open element first when it has none yet.
    // With kMaxDepth elements open nothing is opened.
    void openElement(const char* name, const char* id = nullptr);
    // An element with the identifier prefix + number; a negative number
    // gives no id attribute.
    void openElement(const char* name, char prefix, int64_t number);
    void closeElement();
    void closeAll();
    // Closes the start tag of the innermost element with ">" (it will have
    // content), leaving the element open.
    void startContent();

    // name='value', the value escaped.
    void attribute(const char* name, const char* value);
    void attributeCoordinate(const char* name, double v);
    void attributeReal(const char* name, double v);
    void attributeOpacity(const char* name, double v);
    void attributeNumber(const char* name, double v, int precision);
    void attributeInt(const char* name, int64_t v);
    // name='#' prefix number ' and name='url(#' prefix number ")'.
    void attributeReference(const char* name, char prefix, int64_t number);
    void attributeUrl(const char* name, char prefix, int64_t number);
    // x, y as coordinates, width, height as real values.
    void positionAndSize(double x, double y, double width, double height);

    // Text written as it stands (fixed attribute texts, numbers, closed
    // pieces the caller built). Must already be valid XML.
    void raw(const char* text);
    void raw(const char* text, size_t length);
    void raw(char c) { text_.put(c); }
    void rawCoordinate(double v);
    void rawReal(double v);
    void rawNumber(double v, int precision);
    void rawInt(int64_t v);

    // UTF-8 text escaped for XML; starts content first.
    void text(const char* utf8);

    // The text so far, NUL-terminated.
    const char* content();
    std::string str();
    size_t length() const { return size_t(text_.length()); }
    // Empties the writer: no element open, no text.
    void reset();
    int depth() const { return depth_; }

private:
    const char* names_[kMaxDepth] = {};
    bool started_[kMaxDepth] = {};
    int depth_ = -1;
    // Most pieces are one short element: start small.
    ulm::ostrstream text_{256};
};

namespace ulm {
// Appends UTF-8 text escaped for an XML attribute value or text content:
// markup characters become character references, characters XML 1.0 does
// not allow are dropped and malformed UTF-8 becomes U+FFFD.
void appendXmlEscaped(ostream& out, const char* utf8, size_t length);
}  // namespace ulm
