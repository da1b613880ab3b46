// Right-to-left text of a run: bidi classes, embedding levels, mirrored
// brackets, Arabic contextual forms and the visual order of a line part.
// Runs hold UTF-16 code units; characters above U+FFFF are not seen as such.
#pragma once

#include <cstdint>
#include <vector>

class TTFTextImpl;

namespace ulm {

// Bidi class codes (the simplified set: everything else is neutral, 0).
enum BidiClass : int32_t {
    kBidiNeutral = 0,
    kBidiL = 1,
    kBidiR = 2,
    kBidiAL = 3,
    kBidiNSM = 4,
    kBidiEN = 5,
    kBidiAN = 6,
    kBidiES = 7,
    kBidiET = 8,
    kBidiCS = 9,
};

// The class of a character; from U+2580 up everything counts as L.
int32_t bidiClass(uint16_t ch);

// Whether a run holding this character needs the right-to-left passes.
inline bool needsBidi(uint32_t ch) { return ch >= 0x0590 && ch <= 0x08FF; }

// Levels for classes[0..n): 0 left-to-right text of a left-to-right
// paragraph, 1 right-to-left, 2 numbers and left-to-right text inside a
// right-to-left paragraph. Direction 1 or 2 forces the paragraph direction,
// anything else takes it from the first strong character.
void resolveBidiLevels(const int32_t* classes, int32_t n, int32_t direction, int32_t* levels);
// The same over a run's records, filling the run's levels.
void resolveBidiLevels(TTFTextImpl& run, int32_t direction);

// The partner of a mirrored bracket, or the character itself.
uint16_t mirroredChar(uint16_t ch);
// Records at odd levels show their bracket's partner.
void mirrorBrackets(TTFTextImpl& run);

// Joining type of a character: 'U' non-joining, 'T' transparent, 'R' right
// only, 'D' dual, 'C' join-causing.
char arabicJoiningType(uint16_t ch);
// Contextual forms and lam-alef ligatures over codes[start..end), in logical
// order; a character merged into a ligature becomes 0xFFFF.
void shapeArabic(uint16_t* codes, int32_t start, int32_t end);
// Shapes every right-to-left stretch of the run.
void joinArabicRuns(TTFTextImpl& run);

// Visual order of a line from its levels: the logical index of each record
// from left to right.
std::vector<int32_t> visualOrder(const int32_t* levels, int32_t n);
// Moves a part's records into visual order (undone by restoreLogicalOrder
// before the run is broken again).
void reorderPart(TTFTextImpl& part);
void restoreLogicalOrder(TTFTextImpl& part);

}  // namespace ulm
