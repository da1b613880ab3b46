// ZOzava_* functions of the output cache.
#include "api/c_guard.h"
#include "core/io/output_cache.h"
#include "plotwr.h"

// Gives C callers the ulm cache functions, splitting a returned block into an address and a
// length.
PLOTWR_API void ZOzava_getCache(const char* name, const char** data, int* len) {
    MemBlock block = PLOTWR_GUARD(MemBlock(), ulm::getCache(name));
    // Either out pointer may be null when the caller wants only the other value.
    if (data) *data = block.data;
    if (len) *len = block.len;
}
PLOTWR_API void ZOzava_deRefCache(const char* name, int seconds) { PLOTWR_GUARD_VOID(ulm::deRefCache(name, seconds)); }
PLOTWR_API const char* ZOzava_listCache(void) { return PLOTWR_GUARD("", ulm::listCache()); }
