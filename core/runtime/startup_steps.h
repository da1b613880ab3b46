// The steps that make and destroy the library's process-wide objects. Each
// owner defines its pair; startup.cpp runs them in one fixed order at load
// and in the reverse order at unload.
#pragma once

namespace ulm {

// Logarithm constants of the tick generators (nothing to destroy).
void makeLogConstants();
// The script bridge's three lookup tables (handle type to cast entries,
// methods by name, class to base classes).
void makeScriptTables();
void destroyScriptTables();
// The script method table, which fills those tables.
void buildScriptMethodTable();
void teardownScriptMethodTable();
// The root text style every text style inherits from.
void makeRootTextStyle();
void destroyRootTextStyle();
// The chart-time bounds inside which numbers are taken as dates.
void makeDateRange();
// The boot-log lock.
void makeBootLogLock();
void destroyBootLogLock();
// The output cache with its lock.
void makeOutputCache();
void destroyOutputCache();
// The font location strings.
void makeDefaultFontDir();
void destroyDefaultFontDir();
void makeFontSearchPath();
void destroyFontSearchPath();
// The font lock and the (lazily made) shared font driver's slot.
void makeFontLock();
void destroyFontLock();
void makeFontDriverSlot();
void destroyFontDriver();
// The lock of the SVG identifier counter.
void makeSvgIdLock();
void destroySvgIdLock();

// Runs the steps in order, then the process-attach step; and the reverse.
// Both run once, from the library's own static initialiser; tests may call
// them again to check the order.
void startLibrary();
void stopLibrary();
void onProcessAttach();

}  // namespace ulm
