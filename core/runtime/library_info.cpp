#include "core/runtime/library_info.h"

#include <mutex>

#include "core/runtime/startup_steps.h"

namespace ulm {

namespace {
// A host may set the search path while another thread lays out its first
// text and reads it. The lock is constant-initialised, so it exists before
// start-up makes the strings and after unload destroys them.
constinit std::mutex fontLocationLock;
std::string* defaultFontDir = nullptr;
std::string* fontSearchPath = nullptr;

void assignLocation(std::string* location, const char* text) {
    std::lock_guard<std::mutex> hold(fontLocationLock);
    if (location) location->assign(text ? text : "");
}

std::string readLocation(const std::string* location) {
    std::lock_guard<std::mutex> hold(fontLocationLock);
    return location ? *location : std::string();
}

void replaceLocation(std::string*& location, std::string* with) {
    std::string* old;
    {
        std::lock_guard<std::mutex> hold(fontLocationLock);
        old = location;
        location = with;
    }
    delete old;
}
}  // namespace

int getVersion() { return kLibraryVersion; }

const char* getDescription() {
    return "Plotwright chart-drawing library 5.1 for Linux x86-64";
}

const char* getCopyright() { return "Copyright (c) 2026 the Plotwright authors. All rights reserved."; }

void makeDefaultFontDir() { replaceLocation(defaultFontDir, new std::string); }
void destroyDefaultFontDir() { replaceLocation(defaultFontDir, nullptr); }
void makeFontSearchPath() { replaceLocation(fontSearchPath, new std::string); }
void destroyFontSearchPath() { replaceLocation(fontSearchPath, nullptr); }

// The font driver copies both once, when it is made; a later change reaches
// only a driver made after it.
void setDefaultFontDir(const char* dir) { assignLocation(defaultFontDir, dir); }
std::string getDefaultFontDir() { return readLocation(defaultFontDir); }
void setFontSearchPath(const char* path) { assignLocation(fontSearchPath, path); }
std::string getFontSearchPath() { return readLocation(fontSearchPath); }

}  // namespace ulm
