/*
 * Appends each line's records to the last chunk and opens another when they do not fit; the
 * destructor later drops one reference to the glyph of each record that has one.
 */
#include "graphics/text/line_record_store.h"

#include <algorithm>

namespace ulm {

LineRecordStore::~LineRecordStore() {
    // The unused tail of a chunk holds records without glyphs.
    for (Chunk& c : chunks_)
        for (int32_t i = 0; i < c.size; ++i)
            if (FontGlyph* g = c.records[size_t(i)].glyph) g->release();
}

const CharRecord* LineRecordStore::add(const CharRecord* records, int32_t count) {
    if (chunks_.empty() || chunks_.back().size - used_ < count) {
        int32_t size = chunks_.empty() ? kFirstChunkRecords : std::min(2 * chunks_.back().size, kLargestChunkRecords);
        // A first line of 200 records gets a chunk of 200, not 64, so it still lies in one piece.
        size = std::max(size, count);
        chunks_.push_back({std::make_unique<CharRecord[]>(size_t(size)), size});
        used_ = 0;
    }
    CharRecord* at = &chunks_.back().records[size_t(used_)];
    std::copy(records, records + count, at);
    used_ += count;
    return at;
}

}  // namespace ulm
