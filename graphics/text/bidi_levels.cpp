// Embedding levels of one paragraph without explicit embeddings: the weak
// and neutral rules of the bidirectional algorithm in a simplified form.
#include <vector>

#include "graphics/text/bidi.h"
#include "graphics/text_layout.h"

namespace ulm {

namespace {

bool isStrong(int32_t c) { return c == kBidiL || c == kBidiR || c == kBidiAL; }

// Numbers count as right-to-left when neutrals look at their neighbours.
int32_t asStrong(int32_t c) { return c == kBidiEN || c == kBidiAN ? kBidiR : c; }

// Calls f(first, end) for each maximal stretch of one class.
template <class F>
void forEachStretch(const std::vector<int32_t>& c, int32_t cls, F f) {
    const int32_t n = int32_t(c.size());
    for (int32_t i = 0; i < n;) {
        if (c[size_t(i)] != cls) {
            ++i;
            continue;
        }
        int32_t end = i;
        while (end < n && c[size_t(end)] == cls) ++end;
        f(i, end);
        i = end;
    }
}

}  // namespace

void resolveBidiLevels(const int32_t* classes, int32_t n, int32_t direction, int32_t* levels) {
    if (n <= 0) return;
    std::vector<int32_t> c(classes, classes + n);

    int32_t dir = direction;
    if (dir != 1 && dir != 2) {
        dir = 1;
        for (int32_t x : c)
            if (isStrong(x)) {
                dir = x == kBidiL ? 1 : 2;
                break;
            }
    }
    const int32_t dirClass = dir == 1 ? kBidiL : kBidiR;

    // W1: marks take the class of what they follow.
    if (c[0] == kBidiNSM) c[0] = dirClass;
    for (int32_t i = 1; i < n; ++i)
        if (c[i] == kBidiNSM) c[i] = c[i - 1];

    // W2: European digits after Arabic letters are Arabic numbers.
    for (int32_t i = 1; i < n; ++i) {
        if (c[i] != kBidiEN) continue;
        for (int32_t j = i - 1; j >= 0; --j) {
            if (c[j] == kBidiAL) {
                c[i] = kBidiAN;
                break;
            }
            if (c[j] == kBidiL || c[j] == kBidiR || c[j] == kBidiEN) break;
        }
    }

    // W3.
    for (int32_t& x : c)
        if (x == kBidiAL) x = kBidiR;

    // W4: one separator between two numbers of the same kind joins them.
    for (int32_t i = 1; i + 1 < n; ++i) {
        const int32_t before = c[i - 1], after = c[i + 1];
        if (c[i] == kBidiES && before == kBidiEN && after == kBidiEN) c[i] = kBidiEN;
        else if (c[i] == kBidiCS && before == kBidiEN && after == kBidiEN) c[i] = kBidiEN;
        else if (c[i] == kBidiCS && before == kBidiAN && after == kBidiAN) c[i] = kBidiAN;
    }

    // W5: terminators next to a European number belong to it.
    forEachStretch(c, kBidiET, [&](int32_t i, int32_t end) {
        if ((i > 0 && c[i - 1] == kBidiEN) || (end < n && c[end] == kBidiEN))
            for (int32_t j = i; j < end; ++j) c[j] = kBidiEN;
    });

    // W6.
    for (int32_t& x : c)
        if (x == kBidiES || x == kBidiET || x == kBidiCS) x = kBidiNeutral;

    // W7: European numbers in left-to-right context are left-to-right.
    int32_t lastStrong = dirClass;
    for (int32_t i = 0; i < n; ++i) {
        if (c[i] == kBidiL || c[i] == kBidiR) lastStrong = c[i];
        else if (c[i] == kBidiEN && lastStrong == kBidiL) c[i] = kBidiL;
    }

    // N1/N2: neutrals between two of one direction take it, else the paragraph's.
    forEachStretch(c, kBidiNeutral, [&](int32_t i, int32_t end) {
        const int32_t before = i > 0 ? asStrong(c[i - 1]) : dirClass;
        const int32_t after = end < n ? asStrong(c[end]) : dirClass;
        const int32_t resolved = before == after ? before : dirClass;
        for (int32_t j = i; j < end; ++j) c[j] = resolved;
    });

    for (int32_t i = 0; i < n; ++i) {
        if (c[i] == kBidiR) levels[i] = 1;
        else if (c[i] == kBidiEN || c[i] == kBidiAN) levels[i] = 2;
        else levels[i] = dir == 1 ? 0 : 2;
    }
}

void resolveBidiLevels(TTFTextImpl& run, int32_t direction) {
    const std::vector<CharRecord>& recs = run.records();
    std::vector<int32_t> classes(recs.size());
    for (size_t i = 0; i < recs.size(); ++i)
        classes[i] = recs[i].glyph && recs[i].ch != CharRecord::kSpacing ? bidiClass(recs[i].ch) : kBidiNeutral;
    std::vector<int32_t>& levels = run.levels();
    levels.assign(recs.size(), 0);
    resolveBidiLevels(classes.data(), int32_t(classes.size()), direction, levels.data());
}

}  // namespace ulm
