// Brackets and quotes inside right-to-left text are drawn as their mirror
// image: the partner character takes their place.
#include "graphics/text/bidi.h"
#include "graphics/text_layout.h"

namespace ulm {

namespace {

constexpr uint16_t kPairs[][2] = {{'(', ')'},       {'<', '>'},       {'[', ']'},       {'{', '}'},
                                  {0x00AB, 0x00BB}, {0x2039, 0x203A}, {0x2264, 0x2265}};

}  // namespace

uint16_t mirroredChar(uint16_t ch) {
    for (const auto& p : kPairs) {
        if (ch == p[0]) return p[1];
        if (ch == p[1]) return p[0];
    }
    return ch;
}

void mirrorBrackets(TTFTextImpl& run) {
    std::vector<CharRecord>& recs = run.records();
    const std::vector<int32_t>& levels = run.levels();
    for (size_t i = 0; i < recs.size() && i < levels.size(); ++i) {
        if (levels[i] % 2 == 0 || !recs[i].glyph) continue;
        uint16_t partner = mirroredChar(recs[i].ch);
        if (partner != recs[i].ch) TTFTextImpl::changeChar(recs[i], partner);
    }
}

}  // namespace ulm
