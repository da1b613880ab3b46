/*
 * Builds JSON text piece by piece in one output stream. The single flag first_ decides the commas:
 * separator() writes one unless the flag is set, then clears it, and an opening bracket or a key
 * sets it again. Items and fields are put together from keys, separators and the low-level writes.
 * No stack of open objects is held, so correct nesting rests on the order of the caller's calls.
 */
#include "core/text/json_writer.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/text/number_text.h"
#include "core/text/utf8.h"

namespace ulm {

JsonWriter::JsonWriter()
    : out_(kFirstBufferBytes), wideScratch_(new uint16_t[kFirstScratchUnits]),
      wideScratchCapacity_(kFirstScratchUnits) {}

JsonWriter::~JsonWriter() { delete[] wideScratch_; }

void JsonWriter::writeRaw(const char* text) { out_.writeString(text ? text : "null"); }

void JsonWriter::writeChar(char c) { out_.put(c); }

void JsonWriter::writeInt(int32_t value) {
    // The longest value, -2147483648, takes 11 characters and the NUL.
    char buffer[16];
    snprintf(buffer, sizeof buffer, "%d", value);
    out_.writeString(buffer);
}

void JsonWriter::writeDouble(double value) {
    // JSON has no spelling for NaN or the infinities, and a missing value is shown the same way.
    if (value == NoValue || !std::isfinite(value)) {
        out_.writeString("null");
        return;
    }
    char buffer[64];
    snprintf(buffer, sizeof buffer, "%.20g", value);
    // snprintf follows the locale of the process, which may print a decimal comma.
    out_.writeString(normalizeDecimalPoint(buffer));
}

void JsonWriter::writeString(const char* text) {
    if (text == nullptr) {
        writeInt(0);
        return;
    }
    out_.put('"');
    // Ill-formed UTF-8 is written as U+FFFD, never decoded in disguise.
    std::string cleaned;
    if (!isWellFormedUtf8(text)) {
        cleaned = cleanUtf8(text);
        text = cleaned.c_str();
    }
    // UTF-16 never needs more units than UTF-8 has bytes, so the byte length and a terminator are
    // always enough.
    size_t needed = strlen(text) + 1;
    if (needed > wideScratchCapacity_) {
        // Only ever enlarged; the old content is not needed.
        uint16_t* larger = new uint16_t[needed];
        delete[] wideScratch_;
        wideScratch_ = larger;
        wideScratchCapacity_ = needed;
    }
    static const char kHexDigits[] = "0123456789abcdef";
    for (const uint16_t* u = toUtf16(wideScratch_, text); *u; ++u) {
        switch (*u) {
            case '"': out_.writeString("\\\""); break;
            case '\\': out_.writeString("\\\\"); break;
            case '\n': out_.writeString("\\n"); break;
            default:
                if (*u >= 32 && *u < 128) {
                    out_.put(static_cast<char>(*u));
                } else {
                    const char escaped[6] = {'\\', 'u', kHexDigits[*u >> 12], kHexDigits[(*u >> 8) & 15],
                                             kHexDigits[(*u >> 4) & 15], kHexDigits[*u & 15]};
                    // The array has no NUL, so it is written by its size.
                    out_.write(escaped, sizeof escaped);
                }
        }
    }
    out_.put('"');
}

void JsonWriter::separator() {
    if (!first_) out_.put(',');
    first_ = false;
}

void JsonWriter::beginObject() {
    separator();
    out_.put('{');
    markFirst();
}

void JsonWriter::endObject() {
    out_.put('}');
    // An empty object leaves the flag set by its opening bracket; clearing it here gives the next
    // sibling its comma, as in [{},1].
    clearFirst();
}

void JsonWriter::beginArray() {
    separator();
    out_.put('[');
    markFirst();
}

void JsonWriter::endArray() {
    out_.put(']');
    clearFirst();
}

void JsonWriter::key(const char* name) {
    separator();
    out_.put('"');
    writeRaw(name);
    out_.writeString("\":");
    // The value that follows calls separator() too, and the flag keeps a comma from landing
    // between the colon and the value.
    markFirst();
}

void JsonWriter::numberKey(double value) {
    separator();
    // Object names in JSON must be strings, so the number 1.5 is written as "1.5" in quotes.
    out_.put('"');
    writeDouble(value);
    out_.writeString("\":");
    markFirst();
}

void JsonWriter::intItem(int32_t value) {
    separator();
    writeInt(value);
}

void JsonWriter::doubleItem(double value) {
    separator();
    writeDouble(value);
}

void JsonWriter::stringItem(const char* text) {
    separator();
    writeString(text);
}

void JsonWriter::arrayItem(DoubleArray values) {
    // Writes the separator for the array as a whole; the elements then start afresh behind the
    // bracket.
    beginArray();
    for (int32_t i = 0; i < values.len; ++i) doubleItem(values[i]);
    endArray();
}

void JsonWriter::intField(const char* name, int32_t value) {
    key(name);
    intItem(value);
}

void JsonWriter::doubleField(const char* name, double value) {
    key(name);
    doubleItem(value);
}

void JsonWriter::stringField(const char* name, const char* text) {
    key(name);
    stringItem(text);
}

void JsonWriter::arrayField(const char* name, DoubleArray values) {
    key(name);
    arrayItem(values);
}

const char* JsonWriter::getText() {
    // If the terminator cannot be added, the caller gets the empty text and not an unterminated
    // buffer.
    if (!out_.nullTerminate()) return "";
    return out_.data();
}

}  // namespace ulm
