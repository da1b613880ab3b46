// ZOzava_testFont.
#include "api/c_guard.h"
#include "graphics/font_driver_store.h"
#include "plotwr.h"

// Forwards a font test to ulm::testFont; false can mean that the call threw as well as that it
// returned false.
PLOTWR_API bool ZOzava_testFont(const char* font, int fontIndex, double fontHeight, double fontWidth,
                                double angle, char* buffer) {
    return PLOTWR_GUARD(false, ulm::testFont(font, fontIndex, fontHeight, fontWidth, angle, buffer));
}
