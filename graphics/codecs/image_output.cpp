#include "graphics/codecs/image_output.h"

#include <climits>
#include <cstring>

#include "core/ofstream.h"

namespace ulm {

namespace {

// Passes bytes on and remembers a write that the memory buffer dropped for
// want of room (the buffer drops them silently).
class DropWatch : public ostream {
public:
    explicit DropWatch(ostream& target) : target_(target) {}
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
    ostream& target_;
    bool dropped_ = false;
};

}  // namespace

bool hasExtension(const char* name, const char* extension) {
    if (name == nullptr || extension == nullptr) return false;
    size_t n = strlen(name), k = strlen(extension);
    if (n < k) return false;
    for (size_t i = 0; i < k; ++i) {
        char c = name[n - k + i], e = extension[i];
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (e >= 'A' && e <= 'Z') e = char(e - 'A' + 'a');
        if (c != e) return false;
    }
    return true;
}

bool writeImageFile(const char* fileName, const ImageEncoder& encode) {
    if (fileName == nullptr) return false;
    ofstream file(fileName);
    if (!file.isOpen()) return false;
    const bool encoded = encode(&file);
    const bool written = file.close();
    return encoded && written;
}

MemBlock writeImageMemory(ostrstream& output, const ImageEncoder& encode) {
    output.rewind();
    DropWatch watch(output);
    if (!encode(&watch) || watch.dropped()) return MemBlock();
    return MemBlock(output.data(), output.length());
}

bool blockToOutParameters(MemBlock block, const char** data, int* length) {
    if (data != nullptr) *data = block.data;
    if (length != nullptr) *length = block.len;
    return block.data != nullptr;
}

}  // namespace ulm
