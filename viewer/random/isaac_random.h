// The seeded generator behind every random table, series and price history:
// ISAAC with 16-word blocks. The same seed gives the same words on every
// platform, so demonstration data never change between runs.
#pragma once

#include <cstdint>

namespace ulm {

class IsaacRandom {
public:
    // Fills all 16 result words with the seed and mixes them in.
    void seed(int32_t seedValue);
    // The published initialisation; seeded is always true here.
    void init(bool seeded);
    // One block step: 16 fresh result words.
    void generate();

    // Words leave from the end of the block: 15, 14, ..., 0, then a new block.
    uint32_t nextWord();
    // A word scaled into [0, 1], both ends included.
    double nextUniform() { return nextWord() / 4294967295.0; }

private:
    static constexpr int kWords = 16;

    int32_t remaining_ = 0;
    uint32_t results_[kWords] = {};
    uint32_t memory_[kWords] = {};
    uint32_t aa_ = 0, bb_ = 0, cc_ = 0;
};

// The seed of a text: a 64-bit shift-xor over its bytes taken as signed
// chars, cut to 32 bits. Null gives 0.
int32_t seedFromString(const char* text);

}  // namespace ulm
