/*
 * Produces a repeatable stream of 32-bit words from one integer seed. Seeding spreads the seed
 * over the state words and computes a first block; nextWord hands that out and calls generate when
 * it runs out. State carries over from block to block, so users sharing one generator shift each
 * other's values. A separate hash turns text into such a seed.
 */
#include "viewer/random/isaac_random.h"

#include <cstring>

namespace ulm {

namespace {

// The eight-word scramble of the initialisation.
void mix(uint32_t (&v)[8]) {
    uint32_t& a = v[0];
    uint32_t& b = v[1];
    uint32_t& c = v[2];
    uint32_t& d = v[3];
    uint32_t& e = v[4];
    uint32_t& f = v[5];
    uint32_t& g = v[6];
    uint32_t& h = v[7];
    a ^= b << 11, d += a, b += c;
    b ^= c >> 2, e += b, c += d;
    c ^= d << 8, f += c, d += e;
    d ^= e >> 16, g += d, e += f;
    e ^= f << 10, h += e, f += g;
    f ^= g >> 4, a += f, g += h;
    g ^= h << 8, b += g, h += a;
    h ^= a >> 9, c += h, a += b;
}

}  // namespace

void IsaacRandom::seed(int32_t seedValue) {
    for (uint32_t& word : results_) word = uint32_t(seedValue);
    init(true);
}

void IsaacRandom::init(bool seeded) {
    aa_ = bb_ = cc_ = 0;
    uint32_t v[8];
    for (uint32_t& x : v) x = 0x9e3779b9;  // the golden ratio
    for (int i = 0; i < 4; ++i) mix(v);
    // The second pass feeds the state back through the mixer, so the last seed words also affect
    // the first state words.
    for (int pass = 0; pass < (seeded ? 2 : 1); ++pass) {
        const uint32_t* source = pass == 0 ? results_ : memory_;
        for (int i = 0; i < kWords; i += 8) {
            if (seeded)
                for (int j = 0; j < 8; ++j) v[j] += source[i + j];
            mix(v);
            for (int j = 0; j < 8; ++j) memory_[i + j] = v[j];
        }
    }
    generate();
    remaining_ = kWords;
}

void IsaacRandom::generate() {
    constexpr int half = kWords / 2;
    uint32_t a = aa_, b = bb_ + (++cc_);
    for (int i = 0; i < kWords; ++i) {
        switch (i % 4) {
        case 0: a ^= a << 13; break;
        case 1: a ^= a >> 6; break;
        case 2: a ^= a << 2; break;
        default: a ^= a >> 16; break;
        }
        uint32_t x = memory_[i];
        a += memory_[(i + half) % kWords];
        uint32_t y = memory_[(x >> 2) % kWords] + a + b;
        // Stored before b is computed, because the next lookup may land on this very word.
        memory_[i] = y;
        b = memory_[(y >> 6) % kWords] + x;
        results_[i] = b;
    }
    aa_ = a;
    bb_ = b;
}

uint32_t IsaacRandom::nextWord() {
    // After seeding the first index is 15. At 0 the decrement leaves -1, which the refill replaces
    // with 15.
    if (remaining_-- == 0) {
        generate();
        remaining_ = kWords - 1;
    }
    return results_[remaining_];
}

// The text "A" starts with h = 1, its length, and gives 32 ^ 0 ^ 65 = 97.
int32_t seedFromString(const char* text) {
    if (!text) return 0;
    size_t length = std::strlen(text);
    int64_t h = int64_t(length);
    for (size_t i = 0; i < length; ++i) {
        int64_t c = static_cast<signed char>(text[i]);
        // Shift left on the unsigned pattern: the bits shifted out are lost.
        h = int64_t(uint64_t(h) << 5) ^ (h >> 27) ^ c;
    }
    return int32_t(uint32_t(uint64_t(h)));
}

}  // namespace ulm
