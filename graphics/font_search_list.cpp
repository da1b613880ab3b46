/*
 * Builds the ordered list of folder prefixes to search for fonts from a host path, the FONTPATH
 * variable, the system's font folders and a default folder. buildFontSearchList decides the order
 * and calls itself once when the host path asks for the usual list in its middle; addFontFolders
 * turns semicolon text into entries ending in a slash. The system part walks the font roots on
 * disk and keeps the folders that directly hold a font file. Entries are appended and existing
 * ones stay, so call order is search order.
 */
#include "graphics/font_search_list.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <strings.h>
#include <system_error>

namespace ulm {

// Appends to the list without clearing it. Empty pieces are skipped, so "a;;b/" adds "a/" and
// "b/"; null adds nothing.
void addFontFolders(std::vector<std::string>& list, const char* text) {
    if (!text) return;
    const char* p = text;
    while (*p) {
        const char* semicolon = strchr(p, ';');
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

// A host path without %PATH% replaces the usual list entirely. With it, the usual list goes where
// the marker stands: "/a;%PATH%;/b" gives /a/, the usual entries, then /b/.
void buildFontSearchList(std::vector<std::string>& list, const char* defaultFolder, const char* hostPath) {
    if (hostPath && *hostPath) {
        const char* marker = strstr(hostPath, "%PATH%");
        if (!marker) {
            addFontFolders(list, hostPath);
            return;
        }
        addFontFolders(list, std::string(hostPath, marker).c_str());
        // A null host path sends the inner call to the part below, so the recursion is one level
        // deep.
        buildFontSearchList(list, defaultFolder, nullptr);
        const char* rest = marker + 6;
        // Skips the separator right after the marker; a colon left there would become part of the
        // next folder's name.
        if (*rest == ';' || *rest == ':') ++rest;
        addFontFolders(list, rest);
        return;
    }
    // The list may already hold the folders before the marker, so growth is measured instead of
    // testing for empty. The check comes before the empty entry is added, which would otherwise
    // count as a folder.
    size_t before = list.size();
    addFontFolders(list, getenv("FONTPATH"));
    bool fontPathGaveFolders = list.size() != before;
    list.emplace_back();
    // Folders from FONTPATH replace the disk walk; a value of separators alone adds nothing and
    // leaves the walk on.
    if (!fontPathGaveFolders) {
        for (std::string& folder : systemFontFolders()) list.push_back(std::move(folder));
    }
    addFontFolders(list, defaultFolder);
}

namespace {

bool isFontFileName(const std::filesystem::path& file) {
    static const char* const kExtensions[] = {".ttf", ".ttc", ".otf", ".otc", ".pfb", ".pfa",
                                              ".pfm", ".afm", ".pcf", ".bdf", ".fon", ".gz"};
    // This is the last extension only, so "x.pcf.gz" is matched by its ".gz".
    std::string ext = file.extension().string();
    for (const char* known : kExtensions)
        if (strcasecmp(ext.c_str(), known) == 0) return true;
    return false;
}

// The folders at or under root that directly hold a font file, sorted.
void addFoldersHoldingFonts(std::vector<std::string>& out, const std::string& root) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (!fs::is_directory(root, error)) return;
    std::vector<std::string> found;
    auto holdsFonts = [](const fs::path& folder) {
        std::error_code e;
        for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, e), end;
             !e && it != end; it.increment(e)) {
            // The increment overwrites e before the loop tests it, so one unreadable entry does
            // not end the scan.
            if (it->is_regular_file(e) && isFontFileName(it->path())) return true;
        }
        return false;
    };
    if (holdsFonts(root)) found.push_back(root);
    // Symbolic links to folders are not followed, so a loop cannot trap the walk.
    fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error), end;
    for (; !error && it != end; it.increment(error)) {
        // Entries directly in root have depth 0. Anything at depth 17 is neither tested nor
        // entered, which bounds the walk.
        if (it.depth() > 16) {
            it.disable_recursion_pending();
            continue;
        }
        // A separate error code, so a failed check on one entry does not stop the outer walk.
        std::error_code e;
        if (it->is_directory(e) && !it->is_symlink(e) && holdsFonts(it->path()))
            found.push_back(it->path().string());
    }
    // Directory order is unspecified, so sorting makes the search order repeatable. A root that
    // holds fonts itself stays first.
    std::sort(found.begin() + (found.empty() || found[0] != root ? 0 : 1), found.end());
    for (std::string& folder : found) {
        if (folder.back() != '/') folder += '/';
        out.push_back(std::move(folder));
    }
}

}  // namespace

// The user's folders come before the machine's. XDG_DATA_HOME counts only as an absolute path and
// then replaces the .local/share folder under HOME.
std::vector<std::string> systemFontFolders() {
    std::vector<std::string> roots;
    const char* home = getenv("HOME");
    const char* dataHome = getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome == '/')
        roots.push_back(std::string(dataHome) + "/fonts");
    else if (home && *home)
        roots.push_back(std::string(home) + "/.local/share/fonts");
    if (home && *home) roots.push_back(std::string(home) + "/.fonts");
    roots.push_back("/usr/local/share/fonts");
    roots.push_back("/usr/share/fonts");

    std::vector<std::string> folders;
    for (const std::string& root : roots) addFoldersHoldingFonts(folders, root);
    return folders;
}

}  // namespace ulm
