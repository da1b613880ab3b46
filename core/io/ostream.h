// Output streams every encoder and text writer writes to.
#pragma once

#include <cstdint>

namespace ulm {

class ostream {
public:
    virtual ~ostream() = default;
    virtual void write(const char* data, int32_t length) = 0;
    virtual ostream& put(char c) = 0;
    virtual ostream& writeString(const char* text) = 0;
    virtual void flush() = 0;
    virtual bool reserve(int32_t n) = 0;
};

// A growable memory buffer. A failed growth drops the pending write and
// leaves the stream and its earlier content intact; the stream remembers
// the loss until it is rewound, so a text cut short is never handed out.
class ostrstream : public ostream {
public:
    static constexpr int32_t kFirstCapacity = 8000;

    ostrstream() = default;
    explicit ostrstream(int32_t initialCapacity);
    ~ostrstream() override;
    ostrstream(const ostrstream&) = delete;
    ostrstream& operator=(const ostrstream&) = delete;

    void write(const char* data, int32_t length) override;
    ostrstream& put(char c) override;
    ostrstream& writeString(const char* text) override;
    void flush() override {}
    bool reserve(int32_t n) override;
    // Stores a NUL after the content without counting it; false when a
    // write since the last rewind was dropped.
    virtual bool nullTerminate();
    // True while no write since the last rewind was dropped.
    bool complete() const { return complete_; }

    const char* data() const { return base_; }
    int32_t length() const { return static_cast<int32_t>(cur_ - base_); }
    int32_t capacity() const { return static_cast<int32_t>(end_ - base_); }
    void rewind() {
        cur_ = base_;
        complete_ = true;
    }
    // Hands the buffer (malloc'ed) to the caller; the stream is then empty
    // and without a buffer. length receives the content length.
    char* takeBuffer(int32_t* length);

private:
    char* base_ = nullptr;
    char* end_ = nullptr;
    char* cur_ = nullptr;
    bool complete_ = true;
};

// The stream's text, terminated; null when part of it was lost (a text that
// would pass 2 GB, or memory ran out), never a text cut short.
const char* completeText(ostrstream& out);

}  // namespace ulm
