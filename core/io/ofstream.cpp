/*
 * Passes bytes to a C FILE and gathers failures in one flag, which close() reports. With no file
 * open, writes do nothing and leave the flag alone; isOpen() tells of a failed open.
 */
#include "core/io/ofstream.h"

#include <cstring>

namespace ulm {

ofstream::ofstream(const char* fileName) {
    if (fileName != nullptr) file_ = fopen(fileName, "wb");
}

ofstream::~ofstream() { close(); }

void ofstream::write(const char* data, int32_t length) {
    if (file_ == nullptr || data == nullptr || length <= 0) return;
    // One item of length bytes: fwrite returns 1 only when all were accepted.
    if (fwrite(data, static_cast<size_t>(length), 1, file_) != 1) failed_ = true;
}

ofstream& ofstream::put(char c) {
    if (file_ != nullptr && fputc(static_cast<unsigned char>(c), file_) == EOF) failed_ = true;
    return *this;
}

ofstream& ofstream::writeString(const char* text) {
    if (text != nullptr) {
        size_t n = strlen(text);
        if (n <= INT32_MAX) write(text, static_cast<int32_t>(n));
    }
    return *this;
}

void ofstream::flush() {
    if (file_ != nullptr && fflush(file_) != 0) failed_ = true;
}

bool ofstream::close() {
    if (file_ == nullptr) return !failed_;
    // Buffered bytes meet a full disk only here, so both results count.
    if (fflush(file_) != 0 || ferror(file_)) failed_ = true;
    if (fclose(file_) != 0) failed_ = true;
    // Lets the destructor call close() again after an explicit close.
    file_ = nullptr;
    return !failed_;
}

}  // namespace ulm
