// Identifier numbers of SVG documents, shapes, definitions and brushes. One
// process-wide counter, so a document embedded in another never clashes.
#pragma once

#include <cstdint>

namespace ulm {

// The counter's value, then adds 1 (under the SVG identifier lock).
int64_t nextSvgId();

}  // namespace ulm
