/* ImageMapHandler: reads an HTML image map back and answers clicks on the
 * chart picture without a browser.
 *
 * Hot spots count every tag of the map from 1, the opening map tag
 * included. After a hit, the area's key and value pairs are, in order:
 * "path" (the link up to '?'), the query parameters (names lower-cased; a
 * repeated name, "path" too, joins its values with the byte 0x1F),
 * "coords" and "title". Numeric character references in the link and title
 * are decoded; %XX escapes in parameter values are decoded byte by byte as
 * Latin-1 characters, so the URL-escaped UTF-8 "%C3%A9" reads back as two
 * characters. Texts are UTF-8 owned by the handler, valid until another
 * area's pairs are read or the handler is destroyed. */
#ifndef PLOTWR_IMAGE_MAP_HANDLER_H
#define PLOTWR_IMAGE_MAP_HANDLER_H

#include "plotwr/export.h"

PLOTWR_OPAQUE(ImageMapHandler)

PLOTWR_EXTERN_C_BEGIN

/* A handler over a copy of the map text (null reads as an empty map);
 * release it with CImageMapHandler_destroy. Null when memory runs out. */
PLOTWR_API ImageMapHandler* CImageMapHandler_create(const char* imageMap);
/* Accepts null. */
PLOTWR_API void CImageMapHandler_destroy(ImageMapHandler* h);
/* The 1-based number of the tag whose area holds the pixel, 0 for none. */
PLOTWR_API int CImageMapHandler_getHotSpot(ImageMapHandler* h, int x, int y);
/* Key and value of pair i of the area hit last; null without a current hit
 * or when i names no pair. */
PLOTWR_API const char* CImageMapHandler_getKey(ImageMapHandler* h, int i);
PLOTWR_API const char* CImageMapHandler_getValue2(ImageMapHandler* h, int i);
/* The value of the first pair with that key, ASCII case ignored. */
PLOTWR_API const char* CImageMapHandler_getValue(ImageMapHandler* h, const char* key);

PLOTWR_EXTERN_C_END

#endif
