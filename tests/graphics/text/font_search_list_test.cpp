/*
 * Checks how the ordered list of font folders is built from the FONTPATH variable, the system
 * folders, the library folder and an optional host path. Folder strings are split and given a
 * closing slash, and an empty entry stands for the font name as given. Expected lists are compared
 * whole, so order and duplicates count. Tests that depend on FONTPATH set it through a scoped
 * guard.
 */
#include "graphics/text/font_search_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "graphics/test_fonts.h"

namespace {

using List = std::vector<std::string>;

// Sets or clears an environment variable for one test, then restores it.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string because changing the environment may invalidate
        // the pointer from getenv. The flag tells a variable set to nothing from one that was not
        // set.
        if (const char* old = getenv(name)) old_ = old, hadOld_ = true;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~EnvVar() {
        if (hadOld_) setenv(name_, old_.c_str(), 1);
        else unsetenv(name_);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; string literals do.
    const char* name_;
    std::string old_;
    bool hadOld_ = false;
};

List concat(List a, const List& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(FontSearchList, FoldersAreSplitAtSemicolonsOnly) {
    struct Case {
        const char* text;
        List folders;
    };
    // Empty pieces vanish, a slash is added unless the piece ends in a slash or backslash, and
    // blanks are kept. A colon does not split, which leaves drive letters whole.
    const Case cases[] = {
        {"/a;;/b/", {"/a/", "/b/"}},
        {";/a;", {"/a/"}},
        {"c:\\fonts\\;d:x", {"c:\\fonts\\", "d:x/"}},
        {" spaced ", {" spaced /"}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        List list;
        ulm::addFontFolders(list, c.text);
        EXPECT_EQ(list, c.folders);
    }
    List list;
    ulm::addFontFolders(list, nullptr);
    EXPECT_TRUE(list.empty());
}

TEST(FontSearchList, DefaultListIsFontPathThenNameAsGivenThenSystemThenLibraryFolder) {
    List system = ulm::systemFontFolders();
    {
        EnvVar fontPath("FONTPATH", "/one;;/two/");
        List list;
        ulm::buildFontSearchList(list, "/lib/fonts", nullptr);
        // System folders only come in when FONTPATH gives none.
        EXPECT_EQ(list, (List{"/one/", "/two/", "", "/lib/fonts/"}));
    }
    {
        EnvVar fontPath("FONTPATH", nullptr);
        List list;
        // An empty host path counts as none, just like the null above.
        ulm::buildFontSearchList(list, "/lib/fonts", "");
        EXPECT_EQ(list, concat(concat({""}, system), {"/lib/fonts/"}));
    }
    {
        EnvVar fontPath("FONTPATH", ";");  // set, but names no folder
        List list;
        // Without a library folder nothing follows the system folders.
        ulm::buildFontSearchList(list, nullptr, nullptr);
        EXPECT_EQ(list, concat({""}, system));
    }
}

TEST(FontSearchList, HostPathReplacesTheDefaultListAndExpandsPathOnce) {
    EnvVar fontPath("FONTPATH", "/env");
    // FONTPATH names a folder here, so the system folders stay out of the default list.
    List defaults{"/env/", "", "/lib/fonts/"};
    struct Case {
        const char* hostPath;
        List list;
    };
    // Only the first %PATH% is replaced by the default list; a second one is taken as a folder
    // name and gets a slash. Right after %PATH% a colon also separates.
    const Case cases[] = {
        {"/host", {"/host/"}},  // no empty entry: never the current folder
        {"/a;%PATH%;/b", concat(concat({"/a/"}, defaults), {"/b/"})},
        {"%PATH%:/b", concat(defaults, {"/b/"})},
        {"%PATH%;%PATH%", concat(defaults, {"%PATH%/"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hostPath);
        List list;
        ulm::buildFontSearchList(list, "/lib/fonts", c.hostPath);
        EXPECT_EQ(list, c.list);
    }
}

TEST(FontSearchList, SystemFoldersHoldTheInstalledFonts) {
    REQUIRE_FONTS();
    List system = ulm::systemFontFolders();
    EXPECT_NE(std::find(system.begin(), system.end(), test_fonts::kLiberationDir), system.end());
    EXPECT_NE(std::find(system.begin(), system.end(), test_fonts::kDejaVuDir), system.end());
    // The closing slash lets a file name be appended directly.
    for (const std::string& folder : system) EXPECT_EQ(folder.back(), '/');
}

}  // namespace
