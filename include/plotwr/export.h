/* Linkage and visibility of the flat C interface. */
#ifndef PLOTWR_EXPORT_H
#define PLOTWR_EXPORT_H

#include <stdbool.h>

#if defined(__GNUC__)
#define PLOTWR_API __attribute__((visibility("default")))
#else
#define PLOTWR_API
#endif

#ifdef __cplusplus
#define PLOTWR_EXTERN_C_BEGIN extern "C" {
#define PLOTWR_EXTERN_C_END }
#else
#define PLOTWR_EXTERN_C_BEGIN
#define PLOTWR_EXTERN_C_END
#endif

/* Public classes are opaque to C hosts; C++ sees the library's own classes
 * (in the global namespace). */
#ifdef __cplusplus
#define PLOTWR_OPAQUE(Name) class Name;
#else
#define PLOTWR_OPAQUE(Name) typedef struct Name Name;
#endif

#endif
