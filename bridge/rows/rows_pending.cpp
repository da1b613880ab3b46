// Row blocks of classes that have not landed yet: empty until their class
// lands, when each moves to its own bridge/rows/rows_<class>.cpp.
#include "bridge/method_registry.h"

namespace ulm {}  // namespace ulm
