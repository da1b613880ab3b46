// Object handle texts from scripts: read as the receiver of a method, as a
// handle argument, and spliced after a live handle's type part.
#include <cstddef>
#include <cstdint>
#include <string>

#include "tests/support/plain_script_host.h"

namespace {

using plain_host::Value;

bool call(std::vector<Value> values, std::string* result) {
    Value out;
    const bool ok = plain_host::call(std::move(values), result ? &out : nullptr);
    if (result) *result = out.text;
    return ok;
}

// One live canvas for the whole run, destroyed at exit.
struct LiveCanvas {
    std::string handle;
    LiveCanvas() { call({{"DrawArea.create"}}, &handle); }
    ~LiveCanvas() { call({{"DrawArea.destroy"}, {handle}}, nullptr); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static LiveCanvas live;
    const std::string& canvas = live.handle;
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.c_str();
    std::string out;
    call({{"DrawArea.getWidth"}, {text}}, &out);
    call({{"DrawArea.tile"}, {canvas}, {text}, {"0"}}, &out);
    std::string spliced = canvas.substr(0, canvas.rfind('@') + 1) + text;
    call({{"DrawArea.getHeight"}, {spliced}}, &out);
    return 0;
}
