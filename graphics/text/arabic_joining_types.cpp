// Joining types of the Arabic block, one letter per character.
#include "graphics/text/bidi.h"

namespace ulm {

namespace {

// Rows U+0600 to U+06FF, sixteen characters each.
constexpr char kArabicBlock[] =
    "UUUUUUUUUUUUUUUU"
    "TTTTTTTTTTTUUUUU"
    "UURRRRDRDRDDDDDR"
    "RRRDDDDDDDDDDDDD"
    "CDDDDDDDRDDTTTTT"
    "TTTTTTTTTTTTTTTU"
    "UUUUUUUUUUUUUUDD"
    "TRRRURRRDDDDDDDD"
    "DDDDDDDDRRRRRRRR"
    "RRRRRRRRRRDDDDDD"
    "DDDDDDDDDDDDDDDD"
    "DDDDDDDDDDDDDDDD"
    "RDDRRRRRRRRRDRDR"
    "DDRRURTTTTTTTUTT"
    "TTTTTUUTTUTTTTRR"
    "UUUUUUUUUUDDDDUD";
static_assert(sizeof(kArabicBlock) == 0x100 + 1);

constexpr uint16_t kZeroWidthJoiner = 0x200D;

}  // namespace

char arabicJoiningType(uint16_t ch) {
    if (ch >= 0x0600 && ch <= 0x06FF) return kArabicBlock[ch - 0x0600];
    return ch == kZeroWidthJoiner ? 'C' : 'U';
}

}  // namespace ulm
