// The canvas's PNG and JPEG output to files and to its own memory buffer,
// the choice of encoder by file name, colour reduction and the hand-over of
// the last in-memory output to the output cache.
#include <climits>
#include <cstring>

#include "core/ofstream.h"
#include "core/output_cache.h"
#include "graphics/draw_area_impl.h"
#include "graphics/jpeg_codec.h"
#include "graphics/palette_builder.h"
#include "graphics/png_codec.h"

namespace {

// The file name ends in the extension, ASCII case ignored.
bool hasExtension(const char* name, const char* extension) {
    size_t n = strlen(name), k = strlen(extension);
    if (n < k) return false;
    for (size_t i = 0; i < k; ++i) {
        char c = name[n - k + i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (c != extension[i]) return false;
    }
    return true;
}

// Passes bytes on to the canvas's buffer and remembers a write that the
// buffer dropped for want of memory (it does so silently): a block cut
// short must not be handed out as an image.
class DropWatch : public ulm::ostream {
public:
    explicit DropWatch(ulm::ostream& target) : target_(target) {}
    void write(const char* data, int32_t length) override {
        if (length <= 0 || data == nullptr) return;
        if (target_.reserve(length)) target_.write(data, length);
        else dropped_ = true;
    }
    DropWatch& put(char c) override {
        if (target_.reserve(1)) target_.put(c);
        else dropped_ = true;
        return *this;
    }
    DropWatch& writeString(const char* text) override {
        if (text != nullptr) write(text, int32_t(strnlen(text, INT32_MAX)));
        return *this;
    }
    void flush() override { target_.flush(); }
    bool reserve(int32_t n) override { return target_.reserve(n); }
    bool dropped() const { return dropped_; }

private:
    ulm::ostream& target_;
    bool dropped_ = false;
};

ulm::ImageSettings settingsOf(const DrawAreaImpl& d) {
    ulm::ImageSettings s;
    s.transparentColor = d.transparentColor;
    s.hasTransparency = d.hasTransparency;
    s.paletteMode = d.paletteMode;
    s.ditherMethod = d.ditherMethod;
    s.interlace = d.interlace;
    return s;
}

// The pixels as plain colours: encoders never see antialias cell words.
ulm::PixelRows flatRows(DrawAreaImpl& d) {
    d.flattenAntiAlias();
    return ulm::PixelRows(d.pixels.data(), d.width, d.height);
}

bool encodePng(DrawAreaImpl& d, ulm::ostream* stream) { return ulm::encodePNG(flatRows(d), settingsOf(d), stream); }

bool encodeJpeg(DrawAreaImpl& d, ulm::ostream* stream, int quality) {
    return ulm::encodeJPEG(flatRows(d), d.interlace, stream, quality);
}

// Opens, encodes and closes; a full disk or a failed close fails the output
// whatever the encoder said. A partly written file stays.
template <typename Encode>
bool toFile(const char* fileName, Encode encode) {
    if (fileName == nullptr) return false;
    ulm::ofstream file(fileName);
    if (!file.isOpen()) return false;
    const bool encoded = encode(static_cast<ulm::ostream*>(&file));
    const bool written = file.close();
    return encoded && written;
}

// Rewinds the canvas's buffer and encodes into it; the block is the buffer
// itself, valid until the next in-memory output or cacheOutput.
template <typename Encode>
MemBlock toMemory(ulm::ostrstream& output, Encode encode) {
    output.rewind();
    DropWatch watch(output);
    if (!encode(static_cast<ulm::ostream*>(&watch)) || watch.dropped()) return MemBlock();
    return MemBlock(output.data(), output.length());
}

bool toOutParameters(MemBlock block, const char** data, int* length) {
    if (data != nullptr) *data = block.data;
    if (length != nullptr) *length = block.len;
    return block.data != nullptr;
}

}  // namespace

bool DrawAreaImpl::out(const char* fileName) {
    if (fileName == nullptr) return false;
    if (hasExtension(fileName, ".gif")) return outGIF(fileName);
    if (hasExtension(fileName, ".jpg") || hasExtension(fileName, ".jpeg")) return outJPG(fileName, 80);
    if (hasExtension(fileName, ".png")) return outPNG(fileName);
    if (hasExtension(fileName, ".wbmp") || hasExtension(fileName, ".wmp")) return outWMP(fileName);
    if (hasExtension(fileName, ".bmp")) return outBMP(fileName);
    if (hasExtension(fileName, ".svg")) return outSVG(fileName, nullptr);
    if (hasExtension(fileName, ".svgz")) return outSVG(fileName, "compress");
    return outPNG(fileName);
}

MemBlock DrawAreaImpl::outPNG2() {
    return toMemory(output, [this](ulm::ostream* s) { return encodePng(*this, s); });
}

bool DrawAreaImpl::outPNG2(const char** data, int* length) { return toOutParameters(outPNG2(), data, length); }

bool DrawAreaImpl::outPNG(const char* fileName) {
    return toFile(fileName, [this](ulm::ostream* s) { return encodePng(*this, s); });
}

MemBlock DrawAreaImpl::outJPG2(int quality) {
    return toMemory(output, [this, quality](ulm::ostream* s) { return encodeJpeg(*this, s, quality); });
}

bool DrawAreaImpl::outJPG2(const char** data, int* length, int quality) {
    return toOutParameters(outJPG2(quality), data, length);
}

bool DrawAreaImpl::outJPG(const char* fileName, int quality) {
    return toFile(fileName, [this, quality](ulm::ostream* s) { return encodeJpeg(*this, s, quality); });
}

void DrawAreaImpl::cacheOutput(const char* name) { ulm::cacheStreamOutput(name, output); }

int DrawAreaImpl::reduceColors(int colorCount, bool grey) {
    return ulm::reduceColors(flatRows(*this), colorCount, grey, ditherMethod);
}
