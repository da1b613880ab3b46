// CImageMapHandler_* functions.
#include "api/c_guard.h"
#include "chart/image_map_handler.h"
#include "plotwr/image_map_handler.h"

// Wraps an ImageMapHandler from create to destroy: a point is looked up for an int result, and
// keys and values are read by index or by key, with a null handler giving 0 or a null string.
PLOTWR_API ImageMapHandler* CImageMapHandler_create(const char* imageMap) {
    return PLOTWR_GUARD(static_cast<ImageMapHandler*>(nullptr), ImageMapHandler::create(imageMap));
}
PLOTWR_API void CImageMapHandler_destroy(ImageMapHandler* h) {
    if (h) h->destroy();
}
PLOTWR_API int CImageMapHandler_getHotSpot(ImageMapHandler* h, int x, int y) {
    if (!h) return {};
    return h->getHotSpot(x, y);
}
PLOTWR_API const char* CImageMapHandler_getKey(ImageMapHandler* h, int i) {
    if (!h) return {};
    return PLOTWR_GUARD(static_cast<const char*>(nullptr), h->getKey(i));
}
PLOTWR_API const char* CImageMapHandler_getValue2(ImageMapHandler* h, int i) {
    if (!h) return {};
    // The C name differs from the method: an int argument picks the index overload of getValue, a
    // const char* the key overload.
    return PLOTWR_GUARD(static_cast<const char*>(nullptr), h->getValue(i));
}
PLOTWR_API const char* CImageMapHandler_getValue(ImageMapHandler* h, const char* key) {
    if (!h) return {};
    return PLOTWR_GUARD(static_cast<const char*>(nullptr), h->getValue(key));
}
