// The process-wide list of folders in which font files are looked for.
#pragma once

#include <string>
#include <vector>

namespace ulm {

// Appends the folders of one semicolon-separated text, each ending in a
// slash; empty pieces are skipped and a colon does not split.
void addFontFolders(std::vector<std::string>& list, const char* text);

// Fills list from the host's path when it has one ("%PATH%" in it stands
// for the default list), else the default list: $FONTPATH, the empty entry
// (the name as given), the system font folders when $FONTPATH gave none,
// and the folder beside the library.
void buildFontSearchList(std::vector<std::string>& list, const char* defaultFolder, const char* hostPath);

// Every folder that holds font files under the user's font folders,
// /usr/local/share/fonts and /usr/share/fonts, in that order, each ending
// in a slash. The file search itself does not descend into sub-folders.
std::vector<std::string> systemFontFolders();

}  // namespace ulm
