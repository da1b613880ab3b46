// The file kind of ulm::ostream, used by the file forms of image output.
#pragma once

#include <cstdio>

#include "core/io/ostream.h"

namespace ulm {

// Writes to a file opened for the life of the stream. Unlike a bare FILE*,
// it remembers a short write so a full disk is reported, not taken for success.
class ofstream : public ostream {
public:
    ofstream() = default;
    // Opens with fopen(fileName, "wb"); a null name opens nothing.
    explicit ofstream(const char* fileName);
    ~ofstream() override;
    ofstream(const ofstream&) = delete;
    ofstream& operator=(const ofstream&) = delete;

    void write(const char* data, int32_t length) override;
    ofstream& put(char c) override;
    ofstream& writeString(const char* text) override;
    void flush() override;
    bool reserve(int32_t n) override { return true; }

    bool isOpen() const { return file_ != nullptr; }
    // Whether any write, flush or the close itself has failed.
    bool failed() const { return failed_; }
    // Closes the file; true when every byte reached it.
    bool close();

private:
    FILE* file_ = nullptr;
    bool failed_ = false;
};

}  // namespace ulm
