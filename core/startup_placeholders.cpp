// Start-up steps whose owners have not landed yet. Each moves to its owner,
// which then defines it for real; the order in startup.cpp stays as it is.
#include "core/startup_steps.h"

namespace ulm {

void makeScriptTables() {}
void destroyScriptTables() {}
void buildScriptMethodTable() {}
void teardownScriptMethodTable() {}

}  // namespace ulm
