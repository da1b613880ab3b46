// Start-up steps whose owners have not landed yet. Each moves to its owner,
// which then defines it for real; the order in startup.cpp stays as it is.
#include "core/process_values.h"
#include "core/startup_steps.h"

namespace ulm {

void makeScriptTables() {}
void destroyScriptTables() {}
void buildScriptMethodTable() {}
void teardownScriptMethodTable() {}
void makeRootTextStyle() {}
void destroyRootTextStyle() {}

// Seconds from 0001-01-01 to 1800-01-01 and to 2200-01-01, proleptic Gregorian.
void makeDateRange() {
    dateRangeLow = 56770934400.0;
    dateRangeHigh = 69393715200.0;
}

void makeOutputCache() {}
void destroyOutputCache() {}
void makeSvgIdLock() {}
void destroySvgIdLock() {}

}  // namespace ulm
