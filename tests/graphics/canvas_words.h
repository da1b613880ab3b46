// A canvas's pixel words as one block, for tests that compare or prepare
// whole pictures.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "graphics/canvas/draw_area_impl.h"

// A copy of the words.
inline std::vector<uint32_t> wordsOf(const DrawAreaImpl& c) {
    const ulm::PixelStore& s = c.store();
    return std::vector<uint32_t>(s.words(), s.words() + s.wordCount());
}

// The words in place, for writing.
inline std::span<uint32_t> wordSpan(DrawAreaImpl& c) {
    return std::span<uint32_t>(c.store().row(0), c.store().wordCount());
}

// Replaces the words of a canvas of the same size.
inline void setWords(DrawAreaImpl& c, const std::vector<uint32_t>& words) {
    std::copy(words.begin(), words.end(), wordSpan(c).begin());
}
