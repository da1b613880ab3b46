/* The process-wide output cache: encoded outputs kept by name. */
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
 * until the next call. */
PLOTWR_API const char* ZOzava_listCache(void);

PLOTWR_EXTERN_C_END

#endif
