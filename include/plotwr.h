/* Plotwright: the flat C interface of libplotwr.so.
 *
 * Functions are named after their class and method (CXYChart_addLineLayer);
 * free functions carry the prefix ZOzava_. Arrays pass as a pointer followed
 * by a count; array results come back through a pointer and a count
 * out-parameter. Texts are zero-terminated UTF-8. */
#ifndef PLOTWR_H
#define PLOTWR_H

#include <stdbool.h>

#if defined(__GNUC__)
#define PLOTWR_API __attribute__((visibility("default")))
#else
#define PLOTWR_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Library-level free functions */
PLOTWR_API int ZOzava_getVersion(void);
PLOTWR_API const char* ZOzava_getDescription(void);
PLOTWR_API const char* ZOzava_getCopyright(void);
/* buffer must hold 2048 bytes */
PLOTWR_API void ZOzava_getBootLog(char* buffer);
PLOTWR_API void ZOzava_putBootLog(const char* text);
PLOTWR_API void ZOzava_setFontSearchPath(const char* path);

#ifdef __cplusplus
}
#endif

#endif /* PLOTWR_H */
