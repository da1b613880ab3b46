// ZOzava_* library-level functions.
#include "api/c_guard.h"
#include "core/runtime/core.h"
#include "plotwr.h"

// Passes library-wide queries and settings straight to ulm; no object handle is involved, so there
// is no handle test.
PLOTWR_API int ZOzava_getVersion(void) { return ulm::getVersion(); }
PLOTWR_API const char* ZOzava_getDescription(void) { return ulm::getDescription(); }
PLOTWR_API const char* ZOzava_getCopyright(void) { return ulm::getCopyright(); }
PLOTWR_API void ZOzava_getBootLog(char* buffer) { ulm::getBootLog(buffer); }
PLOTWR_API void ZOzava_putBootLog(const char* text) { ulm::putBootLog(text); }
PLOTWR_API void ZOzava_setFontSearchPath(const char* path) {
    // An exception is swallowed here, and the caller gets no sign that the call failed.
    PLOTWR_GUARD_VOID(ulm::setFontSearchPath(path));
}
