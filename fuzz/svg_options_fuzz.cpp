// The outSVG option string from outside. Whatever it holds, the output is
// the canvas's document: gzip-compressed exactly when it asks for
// "compress", and the same document either way.
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "graphics/draw_area.h"

namespace {

std::string gunzip(const std::string& packed) {
    z_stream z{};
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return {};
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = uInt(packed.size());
    std::string out;
    char chunk[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        rc = inflate(&z, Z_NO_FLUSH);
        out.append(chunk, sizeof chunk - z.avail_out);
    }
    inflateEnd(&z);
    return rc == Z_STREAM_END ? out : std::string();
}

// The document without digits: each write numbers its background anew.
std::string shape(const std::string& svg) {
    std::string out;
    for (char c : svg)
        if (c < '0' || c > '9') out += c;
    return out;
}

std::string text(const MemBlock& block) { return std::string(block.data ? block.data : "", size_t(block.len)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static DrawArea* canvas = [] {
        DrawArea* c = createDrawArea();
        c->enableVectorOutput();
        c->setSize(40, 30, 0xffffff);
        c->rect(5, 5, 30, 20, 0x000000, 0x3366cc, 0);
        return c;
    }();
    const std::string options(reinterpret_cast<const char*>(data), size);
    static const std::string plain = shape(text(canvas->outSVG2(nullptr)));
    const std::string out = text(canvas->outSVG2(options.c_str()));
    if (std::strstr(options.c_str(), "compress")) {
        if (out.size() < 2 || out[0] != '\x1f' || out[1] != '\x8b') __builtin_trap();
        if (shape(gunzip(out)) != plain) __builtin_trap();
    } else if (shape(out) != plain) {
        __builtin_trap();
    }
    return 0;
}
