/* Library-level free functions (ZOzava_*). */
#ifndef PLOTWR_LIBRARY_H
#define PLOTWR_LIBRARY_H

#include "plotwr/export.h"

PLOTWR_EXTERN_C_BEGIN

PLOTWR_API int ZOzava_getVersion(void);
PLOTWR_API const char* ZOzava_getDescription(void);
PLOTWR_API const char* ZOzava_getCopyright(void);
/* buffer must hold 2048 bytes */
PLOTWR_API void ZOzava_getBootLog(char* buffer);
PLOTWR_API void ZOzava_putBootLog(const char* text);
/* null sets the empty path */
PLOTWR_API void ZOzava_setFontSearchPath(const char* path);

PLOTWR_EXTERN_C_END

#endif
