// Arabic letters take their contextual presentation forms (isolated,
// final, initial, medial) and lam followed by alef becomes one ligature.
#include <algorithm>
#include <vector>

#include "graphics/text/bidi.h"
#include "graphics/text_layout.h"

namespace ulm {

namespace {

constexpr uint16_t kNone = 0;
// Has the same value as CharRecord::kSpacing, so a removed letter written back to its record reads
// as a spacing.
constexpr uint16_t kRemoved = 0xFFFF;

// Isolated presentation form of U+0622 to U+064A (0: none); final, initial
// and medial follow it at +1, +2 and +3.
constexpr uint16_t kIsolated[] = {
    0xFE81, 0xFE83, 0xFE85, 0xFE87, 0xFE89, 0xFE8D, 0xFE8F, 0xFE93, 0xFE95,  // U+0622..U+062A
    0xFE99, 0xFE9D, 0xFEA1, 0xFEA5, 0xFEA9, 0xFEAB, 0xFEAD, 0xFEAF, 0xFEB1,  // U+062B..U+0633
    0xFEB5, 0xFEB9, 0xFEBD, 0xFEC1, 0xFEC5, 0xFEC9, 0xFECD,                  // U+0634..U+063A
    kNone,  kNone,  kNone,  kNone,  kNone,  kNone,                           // U+063B..U+0640
    0xFED1, 0xFED5, 0xFED9, 0xFEDD, 0xFEE1, 0xFEE5, 0xFEE9, 0xFEED, 0xFEEF,  // U+0641..U+0649
    0xFEF1};                                                                 // U+064A
static_assert(sizeof(kIsolated) / sizeof(kIsolated[0]) == 0x064A - 0x0622 + 1);

enum Form { kIsolatedForm = 0, kFinalForm = 1, kInitialForm = 2, kMedialForm = 3 };

// Returns kNone for characters without an entry, which callers take as "leave it alone". Beh,
// U+0628, is entry 6: 0xFE8F isolated, 0xFE90 final, 0xFE91 initial, 0xFE92 medial.
uint16_t presentationForm(uint16_t ch, Form form) {
    if (ch < 0x0622 || ch > 0x064A) return kNone;
    uint16_t isolated = kIsolated[ch - 0x0622];
    if (isolated == kNone) return kNone;
    // Alef maksura has no initial or medial form in the same block: the
    // isolated + 2 and + 3 slots belong to yeh. Its own forms live in
    // Presentation Forms-A.
    if (ch == 0x0649 && form == kInitialForm) return 0xFBE8;
    if (ch == 0x0649 && form == kMedialForm) return 0xFBE9;
    return uint16_t(isolated + form);
}

// Expects letters that are already shaped: lam in its initial or medial form and alef in its final
// form. A medial lam is joined to the letter before it, so the ligature takes its final form, one
// code above the isolated one.
uint16_t lamAlef(uint16_t lam, uint16_t alef) {
    if (lam != 0xFEDF && lam != 0xFEE0) return kNone;
    const int medial = lam == 0xFEE0;
    switch (alef) {
        case 0xFE82: return uint16_t(0xFEF5 + medial);
        case 0xFE84: return uint16_t(0xFEF7 + medial);
        case 0xFE88: return uint16_t(0xFEF9 + medial);
        case 0xFE8E: return uint16_t(0xFEFB + medial);
        default: return kNone;
    }
}

bool joinsToLeft(char type) { return type == 'D' || type == 'C'; }
bool joinsToRight(char type) { return type == 'D' || type == 'R' || type == 'C'; }

}  // namespace

void shapeArabic(uint16_t* codes, int32_t start, int32_t end) {
    if (!codes || end - start < 1) return;
    // Joining types are read from this copy, because a shaped code lies outside the Arabic block
    // and would count as non-joining.
    const std::vector<uint16_t> original(codes + start, codes + end);
    auto at = [&](int32_t i) { return original[size_t(i - start)]; };
    auto transparent = [&](int32_t i) { return arabicJoiningType(at(i)) == 'T'; };

    int32_t next = -1;  // nearest non-transparent character after cur
    // Runs backwards so that the alef after a lam already has its final form when lamAlef looks at
    // it. For lam and alef alone, alef becomes 0xFE8E, lam becomes 0xFEDF, and the pair turns into
    // 0xFEFB in the alef's place.
    for (int32_t i = end - 1; i >= start; --i) {
        // Marks neither change nor break a join: both neighbour searches pass over them, so a lam
        // and an alef with a mark between them still merge.
        if (transparent(i)) continue;
        int32_t prev = i - 1;
        while (prev >= start && transparent(prev)) --prev;
        const uint16_t cur = at(i);
        const char type = arabicJoiningType(cur);
        const bool prevJoins = prev >= start && joinsToLeft(arabicJoiningType(at(prev)));
        const bool nextJoins = next >= 0 && joinsToRight(arabicJoiningType(at(next)));
        uint16_t shaped = kNone;
        // A letter that joins on neither side keeps its plain code, as does one without a table
        // entry, though its type still lets its neighbours join to it.
        if (presentationForm(cur, kIsolatedForm) != kNone) {
            if (type == 'R' && prevJoins) shaped = presentationForm(cur, kFinalForm);
            else if (type == 'D' && prevJoins) shaped = presentationForm(cur, nextJoins ? kMedialForm : kFinalForm);
            else if (type == 'D' && nextJoins) shaped = presentationForm(cur, kInitialForm);
        }
        if (shaped != kNone) {
            codes[i] = shaped;
            if (next >= 0)
                if (uint16_t ligature = lamAlef(shaped, codes[next])) {
                    codes[next] = ligature;
                    codes[i] = kRemoved;
                }
        }
        next = i;
    }
}

// Works on a copy of the codes and touches only records whose code changed. Even levels, such as
// numbers, end a stretch, so letters on either side do not join across them. Spacing records
// inside a stretch are non-joining and separate letters too.
void joinArabicRuns(TTFTextImpl& run) {
    std::vector<CharRecord>& recs = run.records();
    const std::vector<int32_t>& levels = run.levels();
    const int32_t n = int32_t(std::min(recs.size(), levels.size()));
    std::vector<uint16_t> codes(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) codes[size_t(i)] = recs[size_t(i)].ch;
    for (int32_t i = 0; i < n;) {
        if (levels[size_t(i)] % 2 == 0) {
            ++i;
            continue;
        }
        int32_t end = i;
        while (end < n && levels[size_t(end)] % 2 == 1) ++end;
        // A single character has no neighbour to join, so shaping could not change it.
        if (end - i >= 2) shapeArabic(codes.data(), i, end);
        i = end;
    }
    for (int32_t i = 0; i < n; ++i)
        if (codes[size_t(i)] != recs[size_t(i)].ch) TTFTextImpl::changeChar(recs[size_t(i)], codes[size_t(i)]);
}

}  // namespace ulm
