/* The script bridge: one entry point through which script bindings call any
 * registered operation by its script name ("DrawArea.setSize", "getVersion").
 *
 * The host supplies a table of converters over its own values. The library
 * reads every argument and writes every result through them; values are
 * opaque to it. Texts and arrays that a reading converter gives are copied
 * and handed back through the matching freeing converter before the
 * operation runs. Results go to the setters, which copy what they are given.
 *
 * Objects cross as handle texts ("$$pointer$$class DrawArea * __ptr64@55d0c3a0");
 * "$$pointer$$null" passes a null object. A handle is accepted only while
 * its object lives. */
#ifndef PLOTWR_SCRIPT_BRIDGE_H
#define PLOTWR_SCRIPT_BRIDGE_H

#include "plotwr/export.h"

PLOTWR_EXTERN_C_BEGIN

/* Reading converters and setters return nonzero on success. */
typedef struct ValueConverterTable {
    int (*toDouble)(void* value, double* out);
    int (*toInt)(void* value, int* out);
    int (*toBool)(void* value, int* out);
    /* A zero-terminated text owned by the host until freeString. */
    int (*toString)(void* value, char** out);
    void (*freeString)(char* text);
    int (*toStringArray)(void* value, char*** elements, int* count);
    void (*freeStringArray)(char** elements, int count);
    int (*toDoubleArray)(void* value, double** elements, int* count);
    void (*freeDoubleArray)(double* elements, int count);
    int (*toIntArray)(void* value, int** elements, int* count);
    void (*freeIntArray)(int* elements, int count);
    int (*setDouble)(double v, void* result);
    int (*setInt)(int v, void* result);
    int (*setBool)(int v, void* result);
    /* text may be null: the host stores an empty text then. */
    int (*setString)(const char* text, void* result);
    int (*setBinary)(const char* data, int length, void* result);
    int (*setDoubleArray)(const double* elements, int count, void* result);
} ValueConverterTable;

/* Size of the error buffer runMethod writes: at most 1023 characters and a
 * terminating zero. */
#define PLOTWR_SCRIPT_ERROR_SIZE 1024

/* argv[0] is the script name, argv[1] the object handle for a method, then
 * the arguments; argc counts them all. result may be null (the result is
 * dropped). Returns nonzero on success; on failure errorText holds an
 * English message. */
PLOTWR_API int runMethod(const ValueConverterTable* converters, int argc, void* const* argv, void* result,
                         char* errorText);

PLOTWR_EXTERN_C_END

#endif /* PLOTWR_SCRIPT_BRIDGE_H */
