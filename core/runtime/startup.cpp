// The one place that orders the library's process-wide objects: made in
// this order when the library is loaded, destroyed in the reverse order when
// it is unloaded.
#include <cstdio>
#include <exception>
#include <string>

#include "core/runtime/boot_log.h"
#include "core/runtime/library_info.h"
#include "core/runtime/library_path.h"
#include "core/runtime/startup_steps.h"

namespace ulm {

namespace {

struct StartupStep {
    void (*make)();
    void (*destroy)();  // null: nothing to destroy
};

constexpr StartupStep kStartupSteps[] = {
    {makeLogConstants, nullptr},
    {makeScriptTables, destroyScriptTables},
    {buildScriptMethodTable, teardownScriptMethodTable},
    {makeRootTextStyle, destroyRootTextStyle},
    {makeDateRange, nullptr},
    {makeBootLogLock, destroyBootLogLock},
    {makeOutputCache, destroyOutputCache},
    {makeDefaultFontDir, destroyDefaultFontDir},
    {makeFontSearchPath, destroyFontSearchPath},
    {makeFontLock, destroyFontLock},
    {makeFontDriverSlot, destroyFontDriver},
    {makeSvgIdLock, destroySvgIdLock},
};

// The library's own static object: its construction is the load, its
// destruction the unload. Priority 101 puts it before every other static
// initialiser of the library, so nothing can see the objects half made.
struct LibraryLifetime {
    LibraryLifetime() {
        try {
            startLibrary();
        } catch (...) {
            // Loading never fails; a step that could not finish leaves its
            // store empty.
        }
    }
    ~LibraryLifetime() {
        try {
            stopLibrary();
        } catch (...) {
        }
    }
};

__attribute__((init_priority(101))) LibraryLifetime libraryLifetime;

}  // namespace

void startLibrary() {
    for (const StartupStep& step : kStartupSteps) step.make();
    onProcessAttach();
}

void stopLibrary() {
    for (size_t i = std::size(kStartupSteps); i-- > 0;)
        if (kStartupSteps[i].destroy) kStartupSteps[i].destroy();
}

void onProcessAttach() {
    std::string path;
    int errorCode = 0;
    if (!queryLibraryPath(path, errorCode)) {
        char line[128];
        snprintf(line, sizeof line, "Error determining Plotwright DLL's own path name [error code = %d]",
                 errorCode);
        putBootLog(line);
        return;
    }
    std::string line = "Plotwright at " + path + " started";
    putBootLog(line.c_str());
    setDefaultFontDir(siblingPath(path, "fonts").c_str());
}

}  // namespace ulm
