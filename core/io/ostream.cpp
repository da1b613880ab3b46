/*
 * Keeps output in one malloc'ed block: content runs from base_ to cur_, free room from there to
 * end_. Writes get room through reserve, which may move the block, so a pointer from data() holds
 * only until the next growth. A write without room is dropped whole and clears complete_.
 */
#include "core/io/ostream.h"

#include <cstdlib>
#include <cstring>

namespace ulm {

ostrstream::ostrstream(int32_t initialCapacity) {
    if (initialCapacity <= 0) return;
    base_ = static_cast<char*>(malloc(static_cast<size_t>(initialCapacity)));
    if (base_ == nullptr) return;
    cur_ = base_;
    end_ = base_ + initialCapacity;
}

ostrstream::~ostrstream() { free(base_); }

bool ostrstream::reserve(int32_t n) {
    if (n < 0) return false;
    int64_t used = cur_ - base_;
    int64_t capacity = end_ - base_;
    if (capacity - used >= n) return true;
    // Doubling keeps repeated small writes cheap. With 7900 of 8000 bytes used, 200 more give
    // 16000, while 20000 more give 8000 + 20000 = 28000.
    int64_t proposed = capacity == 0 ? kFirstCapacity : 2 * capacity;
    if (proposed - used < n) proposed = capacity + n;
    // Content lengths are 32-bit everywhere; never grow past what they count.
    if (proposed > INT32_MAX) {
        if (used + n > INT32_MAX) return false;
        proposed = INT32_MAX;
    }
    char* grown = static_cast<char*>(realloc(base_, static_cast<size_t>(proposed)));
    // A failed realloc leaves the old block valid, so the members change only after this test.
    if (grown == nullptr) return false;
    base_ = grown;
    cur_ = grown + used;
    end_ = grown + proposed;
    return true;
}

void ostrstream::write(const char* data, int32_t length) {
    if (length <= 0 || data == nullptr) return;
    if (!reserve(length)) {
        complete_ = false;
        return;
    }
    memcpy(cur_, data, static_cast<size_t>(length));
    cur_ += length;
}

ostrstream& ostrstream::put(char c) {
    if (cur_ < end_ || reserve(1))
        *cur_++ = c;
    else
        complete_ = false;
    return *this;
}

ostrstream& ostrstream::writeString(const char* text) {
    if (text != nullptr) {
        size_t n = strlen(text);
        if (n <= INT32_MAX)
            write(text, static_cast<int32_t>(n));
        else
            complete_ = false;
    }
    return *this;
}

bool ostrstream::nullTerminate() {
    // The NUL needs room too, and the next write overwrites it because cur_ stays put.
    if (!reserve(1)) return false;
    *cur_ = '\0';
    return complete_;
}

const char* completeText(ostrstream& out) {
    if (!out.nullTerminate()) return nullptr;
    return out.data() ? out.data() : "";
}

// The caller releases the buffer with free(); it has no NUL unless nullTerminate ran before.
char* ostrstream::takeBuffer(int32_t* length) {
    if (length != nullptr) *length = this->length();
    char* buffer = base_;
    base_ = end_ = cur_ = nullptr;
    return buffer;
}

}  // namespace ulm
