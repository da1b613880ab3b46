#include "core/library_info.h"

#include "core/startup_steps.h"

namespace ulm {

namespace {
std::string* defaultFontDir = nullptr;
std::string* fontSearchPath = nullptr;
}  // namespace

int getVersion() { return kLibraryVersion; }

const char* getDescription() {
    return "Plotwright chart-drawing library 5.1 for Linux x86-64";
}

const char* getCopyright() { return "Copyright (c) 2026 the Plotwright authors. All rights reserved."; }

void makeDefaultFontDir() { defaultFontDir = new std::string; }
void destroyDefaultFontDir() {
    delete defaultFontDir;
    defaultFontDir = nullptr;
}
void makeFontSearchPath() { fontSearchPath = new std::string; }
void destroyFontSearchPath() {
    delete fontSearchPath;
    fontSearchPath = nullptr;
}

void setDefaultFontDir(const char* dir) { defaultFontDir->assign(dir ? dir : ""); }
std::string getDefaultFontDir() { return *defaultFontDir; }

// Written without a lock: hosts set it before drawing any text, and the font
// driver copies it once, under its own lock, when it is made.
void setFontSearchPath(const char* path) { fontSearchPath->assign(path ? path : ""); }
std::string getFontSearchPath() { return *fontSearchPath; }

}  // namespace ulm
