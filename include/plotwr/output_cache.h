/* The process-wide output cache: encoded outputs kept by name.
 *
 * CDrawArea_cacheOutput stores an entry holding one reference, which belongs
 * to whoever stored it: release it with one ZOzava_deRefCache once the entry
 * may expire. Every ZOzava_getCache adds a reference that its reader releases
 * the same way. An entry whose references are all released is dropped by a
 * later store once its time has passed; until then its bytes stay valid. */
#ifndef PLOTWR_OUTPUT_CACHE_H
#define PLOTWR_OUTPUT_CACHE_H

#include "plotwr/export.h"

PLOTWR_EXTERN_C_BEGIN

/* The entry's bytes and length ({null, 0} when absent); counts one reference,
 * which keeps the bytes valid until the matching ZOzava_deRefCache. */
PLOTWR_API void ZOzava_getCache(const char* name, const char** data, int* len);
/* Drops one reference and keeps the entry at least `seconds` from now. */
PLOTWR_API void ZOzava_deRefCache(const char* name, int seconds);
/* "name|address|length|expiry|references" per entry, joined by ','; valid
 * until the same thread's next call. */
PLOTWR_API const char* ZOzava_listCache(void);

PLOTWR_EXTERN_C_END

#endif
