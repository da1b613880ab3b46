// Font search paths from outside: FONTPATH and the host's path, folders
// separated by ';' with "%PATH%" standing for the default list. Every
// folder made is a non-empty piece of the text ending in a slash.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/text/font_search_list.h"

namespace {

void checkFolder(const std::string& folder) {
    if (folder.empty() || folder.find(';') != std::string::npos) __builtin_trap();
    if (folder.back() != '/' && folder.back() != '\\') __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const char* path = text.c_str();  // ends at the first NUL, as for C callers
    const std::string given(path);

    std::vector<std::string> folders;
    ulm::addFontFolders(folders, path);
    if (folders.size() > size_t(std::count(given.begin(), given.end(), ';')) + 1) __builtin_trap();
    for (const std::string& folder : folders) checkFolder(folder);

    // As FONTPATH: its folders, then the name as given, then the folder
    // beside the library. (Without folders the system font folders would
    // be walked: skipped here to keep each run short.)
    if (!folders.empty()) {
        setenv("FONTPATH", path, 1);
        std::vector<std::string> list;
        ulm::buildFontSearchList(list, "/lib/fonts", nullptr);
        std::vector<std::string> expected = folders;
        expected.emplace_back();
        expected.emplace_back("/lib/fonts/");
        if (list != expected) __builtin_trap();
    }

    // As the host's path; "%PATH%" brings in the default list, here with a
    // FONTPATH of one folder.
    setenv("FONTPATH", "/fonts", 1);
    std::vector<std::string> list;
    ulm::buildFontSearchList(list, "/lib/fonts", path);
    size_t blanks = 0;
    for (const std::string& folder : list) {
        if (folder.empty()) {
            ++blanks;
            continue;
        }
        if (folder.back() != '/' && folder.back() != '\\') __builtin_trap();
    }
    if (blanks > 1) __builtin_trap();  // the name as given is tried once
    return 0;
}
