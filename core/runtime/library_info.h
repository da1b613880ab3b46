// Library-level free functions: version, fixed texts and the font locations.
#pragma once

#include <string>

namespace ulm {

constexpr int kLibraryVersion = 0x05010001;

int getVersion();
const char* getDescription();
const char* getCopyright();

// The "fonts" folder beside the library file, set once while loading.
void setDefaultFontDir(const char* dir);
std::string getDefaultFontDir();

// The host's font search path; empty means none. Null sets the empty path.
void setFontSearchPath(const char* path);
std::string getFontSearchPath();

}  // namespace ulm
