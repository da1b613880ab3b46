#include "graphics/font_driver_store.h"

#include <cstring>
#include <type_traits>

#include "core/runtime/core.h"
#include "core/runtime/startup_steps.h"
#include "graphics/text/font_search_list.h"
#include "graphics/text/lib_ttf_font_driver.h"
#include "graphics/text/multi_font_face.h"

namespace ulm {

namespace {

// Constant-initialised and trivially destroyed: the lock exists before any
// initialiser runs and after unload, so no text layout or start-up step can
// reach it before it is made or after it is gone.
constinit ProcessLock fontLockObject;
static_assert(std::is_trivially_destructible_v<ProcessLock>);
FontDriver* fontDriver = nullptr;

}  // namespace

ProcessLock& fontLock() { return fontLockObject; }

// The lock needs no making; the steps keep their place in the start-up order.
void makeFontLock() {}
void destroyFontLock() {}

void makeFontDriverSlot() {
    ScopedLock hold(fontLock());
    fontDriver = nullptr;
}

void destroyFontDriver() {
    ScopedLock hold(fontLock());
    delete fontDriver;
    fontDriver = nullptr;
}

FontDriver* sharedFontDriver() {
    if (!fontDriver) {
        std::vector<std::string> folders;
        buildFontSearchList(folders, getDefaultFontDir().c_str(), getFontSearchPath().c_str());
        fontDriver = new LibTTFFontDriver(std::move(folders));
    }
    return fontDriver;
}

FontFace* acquireFontFace(const char* fontName, int32_t faceIndex, double height, double width) {
    FontDriver* driver = sharedFontDriver();
    if (!fontName || !strchr(fontName, ';')) return driver->getFontFace(fontName, faceIndex, height, width);
    auto* chain = new MultiFontFace(*driver, fontName, faceIndex, height, width);
    if (!chain->hasFace()) {
        delete chain;
        return nullptr;
    }
    chain->addRef();
    return chain;
}

bool testFont(const char* font, int32_t faceIndex, double height, double width, double angle, char* buffer) {
    if (!buffer) return false;
    ScopedLock hold(fontLock());
    bool opened = sharedFontDriver()->testFont(buffer, buffer + kFontTestReportSize, font, faceIndex, height,
                                               width, angle);
    buffer[kFontTestReportSize - 1] = 0;
    return opened;
}

}  // namespace ulm
