// Texts that reach the JSON chart model: any bytes, written as strings,
// keys' values and arrays. The model must stay pure ASCII with every
// string closed, whatever the bytes (ill-formed UTF-8 included).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/text/json_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.c_str();
    ulm::JsonWriter writer;
    writer.beginObject();
    writer.stringField("label", text.c_str());
    writer.key("items");
    writer.beginArray();
    writer.stringItem(text.c_str());
    writer.stringItem(nullptr);
    writer.endArray();
    writer.endObject();
    const char* json = writer.getText();
    bool inString = false, escaped = false;
    for (const char* p = json; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c >= 0x80 || (inString && c < 0x20)) std::abort();
        if (escaped) {
            escaped = false;
        } else if (inString && c == '\\') {
            escaped = true;
        } else if (c == '"') {
            inString = !inString;
        }
    }
    if (inString) std::abort();
    return 0;
}
