/*
 * Builds the ordered list of folders for the font search from the host's path, the environment and
 * a walk of the usual font directories. buildFontSearchList decides which sources count and in
 * what order, and addFontFolders splits each semicolon-separated text. systemFontFolders is
 * consulted only when FONTPATH yields nothing, because it reads whole directory trees. Everything
 * is appended, so entries already in the list keep their place ahead of new ones.
 */
#include "graphics/text/font_search_list.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>
#include <strings.h>

namespace ulm {

void addFontFolders(std::vector<std::string>& list, const char* text) {
    if (!text) return;
    const char* p = text;
    while (*p) {
        const char* semicolon = strchr(p, ';');
        // Without a further semicolon the piece runs to the end of the text. For "/a;;/b" the
        // lengths are 2, 0 and 2, and the empty middle piece adds nothing.
        size_t n = semicolon ? size_t(semicolon - p) : strlen(p);
        if (n > 0) {
            std::string folder(p, n);
            if (folder.back() != '/' && folder.back() != '\\') folder += '/';
            list.push_back(std::move(folder));
        }
        if (!semicolon) break;
        p = semicolon + 1;
    }
}

void buildFontSearchList(std::vector<std::string>& list, const char* defaultFolder, const char* hostPath) {
    if (hostPath && *hostPath) {
        // Only the first marker is expanded. "/a;%PATH%;/b" gives "/a/", then the default list,
        // then "/b/".
        const char* marker = strstr(hostPath, "%PATH%");
        if (!marker) {
            addFontFolders(list, hostPath);
            return;
        }
        addFontFolders(list, std::string(hostPath, marker).c_str());
        // The null host path sends this call to the default branch below, so the recursion is one
        // level deep.
        buildFontSearchList(list, defaultFolder, nullptr);
        // Steps over the six characters of the marker and one separator. The colon is accepted
        // only here; later ones stay part of a folder name.
        const char* rest = marker + 6;
        if (*rest == ';' || *rest == ':') ++rest;
        addFontFolders(list, rest);
        return;
    }
    // Comparing sizes, rather than testing the variable, makes a FONTPATH of ";;" count as giving
    // no folders.
    size_t before = list.size();
    addFontFolders(list, getenv("FONTPATH"));
    bool fontPathGaveFolders = list.size() != before;
    list.emplace_back();
    if (!fontPathGaveFolders) {
        for (std::string& folder : systemFontFolders()) list.push_back(std::move(folder));
    }
    addFontFolders(list, defaultFolder);
}

namespace {

bool isFontFileName(const char* name) {
    static const char* const kExtensions[] = {".ttf", ".ttc", ".otf", ".otc", ".pfb", ".pfa",
                                              ".pfm", ".afm", ".pcf", ".bdf", ".fon", ".gz"};
    // Only the last extension counts and case is ignored, so "a.pcf.gz" matches through ".gz" and
    // "A.TTF" through ".ttf".
    const char* dot = strrchr(name, '.');
    if (!dot) return false;
    for (const char* known : kExtensions)
        if (strcasecmp(dot, known) == 0) return true;
    return false;
}

// Adds folder when it directly holds a font file, then its sub-folders in
// name order. Symbolic links are not followed, so a loop cannot trap the
// walk; plain directory reads keep library-internal templates out of the
// exported symbols.
void addFoldersHoldingFonts(std::vector<std::string>& out, const std::string& folder, int depth) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) return;
    bool holdsFonts = false;
    std::vector<std::string> subFolders;
    while (dirent* e = readdir(dir)) {
        // Skips "." and "..", which would make the walk loop, along with hidden entries.
        if (e->d_name[0] == '.') continue;
        std::string path = folder + e->d_name;
        struct stat st;
        if (lstat(path.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode))
            subFolders.push_back(path + "/");
        else if (S_ISREG(st.st_mode) && isFontFileName(e->d_name))
            holdsFonts = true;
    }
    // Closed before descending, so the recursion holds one directory handle open at a time.
    closedir(dir);
    if (holdsFonts) out.push_back(folder);
    // A folder at depth 16 is still listed itself, but its sub-folders are not visited.
    if (depth >= 16) return;
    // readdir gives no fixed order; sorting keeps the search order the same from run to run.
    std::sort(subFolders.begin(), subFolders.end());
    for (const std::string& sub : subFolders) addFoldersHoldingFonts(out, sub, depth + 1);
}

}  // namespace

std::vector<std::string> systemFontFolders() {
    std::vector<std::string> roots;
    const char* home = getenv("HOME");
    const char* dataHome = getenv("XDG_DATA_HOME");
    // A relative or empty XDG_DATA_HOME is ignored in favour of the folder under HOME.
    if (dataHome && *dataHome == '/')
        roots.push_back(std::string(dataHome) + "/fonts");
    else if (home && *home)
        roots.push_back(std::string(home) + "/.local/share/fonts");
    if (home && *home) roots.push_back(std::string(home) + "/.fonts");
    roots.push_back("/usr/local/share/fonts");
    roots.push_back("/usr/share/fonts");

    std::vector<std::string> folders;
    for (const std::string& root : roots) addFoldersHoldingFonts(folders, root + "/", 0);
    return folders;
}

}  // namespace ulm
