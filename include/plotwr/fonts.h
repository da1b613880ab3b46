/* Fonts: the font test. */
#ifndef PLOTWR_FONTS_H
#define PLOTWR_FONTS_H

#include "plotwr/export.h"

PLOTWR_EXTERN_C_BEGIN

/* Looks for a font file ("arial.ttf", "file.ttc|1", "name bold") on the font
 * search path and writes one line per file tried into buffer, which must
 * hold 2048 bytes: at most 2047 characters and a terminating zero. Returns
 * nonzero when a file could be opened. Height, width and angle do not
 * influence the test. */
PLOTWR_API bool ZOzava_testFont(const char* font, int fontIndex, double fontHeight, double fontWidth,
                                double angle, char* buffer);

PLOTWR_EXTERN_C_END

#endif
