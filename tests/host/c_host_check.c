/* A C99 host linked against libplotwr.so: version, texts, boot log and an
 * image map read back. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "plotwr.h"

static int failures = 0;
/* Counts a failure and carries on, so one run reports each check that fails; the do-while makes
   the macro a single statement. */
#define CHECK(cond)                                                  \
    do {                                                             \
        if (!(cond)) {                                               \
            fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #cond); \
            ++failures;                                              \
        }                                                            \
    } while (0)

int main(int argc, char** argv) {
    char log[2048];
    /* Given NULL as its buffer, realpath allocates the result, which is freed at the end. */
    char* real = argc > 1 ? realpath(argv[1], NULL) : NULL;
    char expected[4096];

    /* The version the package is built as: major, minor, patch, build. */
    CHECK(ZOzava_getVersion() >> 8 ==
          (PLOTWR_VERSION_MAJOR << 16 | PLOTWR_VERSION_MINOR << 8 | PLOTWR_VERSION_PATCH));
    CHECK(strstr(ZOzava_getDescription(), "Plotwright") != NULL);
    CHECK(strstr(ZOzava_getCopyright(), "Plotwright authors") != NULL);

    ZOzava_getBootLog(log);
    CHECK(real != NULL);
    if (real) {
        snprintf(expected, sizeof expected, "> Plotwright at %s started\n", real);
        /* The first 19 characters of the line are not compared. The length test comes first so
           that log + 19 stays within the string, and strcmp to the end shows that nothing follows
           the start-up line yet. */
        CHECK(strlen(log) > 21 && strcmp(log + 19, expected) == 0);
    }
    ZOzava_putBootLog("from C");
    ZOzava_getBootLog(log);
    CHECK(strstr(log, "> from C\n") != NULL);
    ZOzava_setFontSearchPath(NULL);

    {
        ImageMapHandler* map = CImageMapHandler_create("<map><area coords=\"0,0,9,9\" href=\"a?b=%41\"></map>");
        CHECK(map != NULL);
        CHECK(CImageMapHandler_getHotSpot(map, 3, 3) == 2);
        /* The key is found regardless of case, and %41 in the query comes back decoded as A. */
        CHECK(CImageMapHandler_getValue(map, "B") != NULL && strcmp(CImageMapHandler_getValue(map, "B"), "A") == 0);
        CImageMapHandler_destroy(map);
        CImageMapHandler_destroy(NULL);
    }

    free(real);
    /* The whole program counts as one test, however many checks failed. */
    printf("%d passed, %d failed\n", failures ? 0 : 1, failures ? 1 : 0);
    return failures ? 1 : 0;
}
