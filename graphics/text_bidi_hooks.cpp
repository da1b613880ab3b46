// Right-to-left runs until the bidirectional text code lands: runs keep no
// levels, so parts keep their logical order.
#include "graphics/text_layout.h"

namespace ulm {

void resolveRunDirection(TTFTextImpl&, int32_t) {}
void reorderRunPart(TTFTextImpl&) {}

}  // namespace ulm
