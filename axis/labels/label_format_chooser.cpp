/*
 * Walks the format list in order, so earlier records get first pick of the positions. A condition
 * record looks at all values together and switches the formats after it on or off; an active
 * format then takes the positions its filter selects, unless a label already placed is too near. A
 * last pass lets one label borrow the format of a level above.
 */
#include "axis/labels/label_format_chooser.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "axis/labels/label_position_filter.h"

namespace {

// No values give 0, and a NaN is passed over because it never compares greater than m.
double largestMagnitude(const std::vector<double>& values) {
    double m = 0;
    for (double v : values) m = std::max(m, std::fabs(v));
    return m;
}

// The value of a condition record, given the value of the one before.
bool evaluateCondition(const LabelFormatRecord& r, bool cond, const std::vector<double>& values) {
    const char* word = r.text.c_str();
    if (std::strcmp(word, "align") == 0)
        return std::all_of(values.begin(), values.end(), [&](double v) { return isAlignedTo(v, r.operand); });
    // Negates the running condition, so a second "else" in a row switches back.
    if (std::strcmp(word, "else") == 0) return !cond;
    if (std::strcmp(word, "true") == 0) return true;
    if (std::strcmp(word, "false") == 0) return false;
    // Compares by size without sign: for values from -50 to 20 and an operand of 30, x is 20 and
    // ">" holds.
    double x = largestMagnitude(values) - r.operand;
    if (std::strcmp(word, ">") == 0) return x > 0;
    if (std::strcmp(word, "<") == 0) return x < 0;
    if (std::strcmp(word, ">=") == 0) return x >= 0;
    if (std::strcmp(word, "<=") == 0) return x <= 0;
    if (std::strcmp(word, "=") == 0 || std::strcmp(word, "==") == 0) return x == 0;
    if (std::strcmp(word, "<>") == 0 || std::strcmp(word, "!=") == 0) return x != 0;
    // An unknown word leaves the following formats on.
    return true;
}

// False for both special results: kNoFormat is negative and kBlockedByNeighbour lies beyond the
// list.
bool isRecordIndex(int32_t r, size_t count) { return r >= 0 && size_t(r) < count; }

}  // namespace

std::vector<int32_t> chooseLabelFormats(const std::vector<LabelFormatRecord>& records,
                                        const std::vector<double>& values) {
    size_t n = values.size(), m = records.size();
    std::vector<int32_t> out(n, kNoFormat);
    std::vector<bool> claimed(n, false), active(m, false);
    bool cond = true;
    for (size_t r = 0; r < m; ++r) {
        const LabelFormatRecord& rec = records[r];
        if (rec.isCondition()) {
            cond = evaluateCondition(rec, cond, values);
            continue;
        }
        if (!cond) continue;
        // Set before the test for empty text: an empty format serves no position itself, but the
        // promotion below can still land on it.
        active[r] = true;
        if (rec.text.empty()) continue;
        std::optional<std::vector<bool>> sel = selectLabelPositions(rec.filter, values);
        size_t span = size_t(std::max(rec.labelSpan, 1));
        for (size_t i = 0; i < n; ++i) {
            if (sel && !(*sel)[i]) continue;
            // A blocked position is tried again, since a later format with a shorter span may fit
            // where a wider one did not.
            if (out[i] != kNoFormat && out[i] != kBlockedByNeighbour) continue;
            // A span of 3 at position 5 covers positions 3 to 7; near the start lo stops at 0
            // instead of wrapping below it.
            size_t lo = i + 1 >= span ? i + 1 - span : 0, hi = std::min(n, i + span);
            // Looks both ways: claimed holds the reach of labels already placed, the loop tests
            // this format's own reach against them. Labels of the same format block each other
            // too.
            bool crowded = claimed[i];
            for (size_t k = lo; k < hi && !crowded; ++k) crowded = isRecordIndex(out[k], m);
            if (crowded) {
                out[i] = kBlockedByNeighbour;
                continue;
            }
            out[i] = int32_t(r);
            for (size_t k = lo; k < hi; ++k) claimed[k] = true;
        }
        // A format for every position leaves nothing to the later ones.
        if (!sel) break;
    }
    // The first label of a promoting format takes the format of the level
    // above it.
    for (size_t i = 0; i < n; ++i) {
        int32_t r = out[i];
        if (!isRecordIndex(r, m) || !records[size_t(r)].promoteFirst) continue;
        // Steps back to the nearest active format that does not promote; condition records are
        // never active and are passed over. If the walk ends on an inactive record 0, the next
        // loop moves forward again, at the latest to r.
        int32_t j = r;
        while (j >= 1 && (!active[size_t(j)] || records[size_t(j)].promoteFirst)) --j;
        while (!active[size_t(j)] && j < r) ++j;
        out[i] = j;
        break;
    }
    return out;
}
