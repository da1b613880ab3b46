// A small streaming JSON writer for the chart model: callers open objects
// and arrays and write keys and values in order; the writer puts in the
// separating commas and produces pure ASCII text.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/arrays/arrays.h"
#include "core/io/ostream.h"

namespace ulm {

class JsonWriter {
public:
    JsonWriter();
    ~JsonWriter();
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    // Low-level writes, without separators.
    void writeRaw(const char* text);  // as it stands; null writes null
    void writeChar(char c);
    void writeInt(int32_t value);
    // '.' as decimal point whatever the locale, 20 significant digits so
    // that every double reads back exactly; null for NoValue, NaN and the
    // infinities.
    void writeDouble(double value);
    // A quoted string from UTF-8: '"', '\' and newline escaped by a
    // backslash, every other unit below 32 or from 128 up as \uXXXX (UTF-16,
    // so code points past U+FFFF become two escaped surrogates). A null
    // text writes the number 0.
    void writeString(const char* text);

    // Structure. Each item starts with separator(): a comma unless it is
    // the first of its object or array.
    void separator();
    void markFirst() { first_ = true; }
    void clearFirst() { first_ = false; }
    // True while nothing was written since the last key or opening bracket.
    bool atFirstItem() const { return first_; }
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // Key names are the library's own and are written unescaped.
    void key(const char* name);
    void numberKey(double value);
    void intItem(int32_t value);
    void doubleItem(double value);
    void stringItem(const char* text);
    void arrayItem(DoubleArray values);
    void intField(const char* name, int32_t value);
    void doubleField(const char* name, double value);
    void stringField(const char* name, const char* text);
    void arrayField(const char* name, DoubleArray values);

    // The text so far, NUL-terminated; valid until the writer is destroyed
    // or written again.
    const char* getText();

private:
    static constexpr int32_t kFirstBufferBytes = 65536;  // typical models never grow it
    static constexpr size_t kFirstScratchUnits = 32;

    bool first_ = true;
    ostrstream out_;
    uint16_t* wideScratch_;
    size_t wideScratchCapacity_;
};

}  // namespace ulm
