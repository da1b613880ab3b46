// The converter table over PHP values. Every reader works on a copy: the
// script's variables and arrays are never changed by a call. Blocks go out
// in engine request memory and come back through the freeing slots.
#pragma once

#include "plotwr/script_bridge.h"

namespace plotwr_php {

// The table, filled once at module start-up.
const ValueConverterTable& converterTable();

}  // namespace plotwr_php
