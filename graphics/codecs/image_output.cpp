#include "graphics/codecs/image_output.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/io/ofstream.h"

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

// The permissions fopen would have given: an existing file keeps its own,
// a new one gets 0666 less the process umask (read without changing it).
mode_t newFileMode(const char* fileName) {
    struct stat existing;
    if (stat(fileName, &existing) == 0) return existing.st_mode & 0777;
    mode_t mask = 022;
    if (FILE* status = fopen("/proc/self/status", "r")) {
        char line[128];
        unsigned value = 0;
        while (fgets(line, sizeof line, status))
            if (sscanf(line, "Umask: %o", &value) == 1) mask = mode_t(value);
        fclose(status);
    }
    return 0666 & ~mask;
}

bool writeInPlace(const char* fileName, const ImageEncoder& encode) {
    ofstream file(fileName);
    if (!file.isOpen()) return false;
    const bool encoded = encode(&file);
    const bool written = file.close();
    return encoded && written;
}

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
    if (fileName == nullptr || fileName[0] == '\0') return false;
    // A device, pipe or link is written where it is: a rename would replace
    // the node itself.
    struct stat node;
    if (lstat(fileName, &node) == 0 && !S_ISREG(node.st_mode)) return writeInPlace(fileName, encode);
    // Encoded beside the target and renamed over it only when complete, so
    // a failed or interrupted output never leaves a truncated picture (and a
    // web server never serves half of one).
    std::string temporary = std::string(fileName) + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return false;
    fchmod(fd, newFileMode(fileName));
    close(fd);
    ofstream file(temporary.c_str());
    bool ok = file.isOpen();
    if (ok) ok = encode(&file);
    if (file.isOpen()) ok = file.close() && ok;
    if (ok) ok = rename(temporary.c_str(), fileName) == 0;
    if (!ok) unlink(temporary.c_str());
    return ok;
}

MemBlock writeImageMemory(ostrstream& output, const ImageEncoder& encode) {
    output.rewind();
    DropWatch watch(output);
    if (!encode(&watch) || watch.dropped()) return MemBlock();
    return MemBlock(output.data(), output.length());
}

}  // namespace ulm
