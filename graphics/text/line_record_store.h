// The laid-out records of a text's short plain lines, kept in large chunks
// shared by all the text's blocks: a line there costs its records and a
// small entry instead of a run object. A line's records stay contiguous and
// where they were put until the store dies.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "graphics/text/char_record.h"

namespace ulm {

class LineRecordStore {
public:
    // Longest line kept here; longer ones stay runs.
    static constexpr int32_t kMaxLineRecords = 256;

    LineRecordStore() = default;
    LineRecordStore(const LineRecordStore&) = delete;
    LineRecordStore& operator=(const LineRecordStore&) = delete;
    // Releases the glyphs: under fontLock.
    ~LineRecordStore();

    // Takes the records over (their glyph counts too) and says where they
    // now are; count is at most kMaxLineRecords.
    const CharRecord* add(const CharRecord* records, int32_t count);

private:
    // Chunks are filled in turn and never move. They grow from small ones,
    // so a text of a few lines does not pay for a large one.
    static constexpr int32_t kFirstChunkRecords = 64, kLargestChunkRecords = 4096;
    struct Chunk {
        std::unique_ptr<CharRecord[]> records;
        int32_t size;
    };
    std::vector<Chunk> chunks_;
    int32_t used_ = 0;  // in the last chunk
};

}  // namespace ulm
