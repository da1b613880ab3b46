/*
 * Checks how a setting string becomes an antialiasing mode word, how the process default is taken
 * from the environment and cached, and which render kind a mode word leads to. The default
 * survives changes of the variable until resetDefaultTextAntiAlias is called.
 */
#include "graphics/effect_codes.h"
#include "graphics/text/text_antialias.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(TextAntiAlias, SettingWordsAndGamma) {
    struct Case {
        const char* setting;
        int32_t mode;
    };
    // Case and surrounding blanks do not matter, and an unknown word or null falls back to 5. A
    // gamma after plain antialias is ignored.
    const Case cases[] = {
        {"", 5},
        {"noantialias", 0},
        {"  AntiAlias\t", 1},
        {"autoantialias", 2},
        {"compatantialias", 2},
        {"CLEARTYPE", 3},
        {"cleartypemono , 1.8", ulm::ClearTypeMono(1.8)},
        {"cleartypecolor,2.2", ulm::ClearTypeColor(2.2)},
        {"cleartypecolor,", 5},
        {"cleartypecolor,abc", 5},  // a malformed gamma reads as 0
        {"cleartypemono", 4},
        {"something else", 5},
        {"antialias,1.5", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        EXPECT_EQ(ulm::parseTextAntiAliasSetting(c.setting), c.mode);
    }
    EXPECT_EQ(ulm::parseTextAntiAliasSetting(nullptr), 5);
}

TEST(TextAntiAlias, ProcessDefaultIsReadOnceFromTheEnvironment) {
    const char* old = getenv(ulm::kTextAntiAliasVariable);
    // Copied at once, because setenv may invalidate the string getenv returned; afterwards old
    // serves only as a null test.
    std::string saved = old ? old : "";
    setenv(ulm::kTextAntiAliasVariable, "antialias", 1);
    ulm::resetDefaultTextAntiAlias();
    EXPECT_EQ(ulm::getDefaultTextAntiAlias(), 1);
    setenv(ulm::kTextAntiAliasVariable, "noantialias", 1);
    EXPECT_EQ(ulm::getDefaultTextAntiAlias(), 1) << "read once";
    EXPECT_EQ(ulm::renderKindForMode(ulm::kTextAutoAntiAlias), 1);

    unsetenv(ulm::kTextAntiAliasVariable);
    ulm::resetDefaultTextAntiAlias();
    EXPECT_EQ(ulm::getDefaultTextAntiAlias(), 5) << "unset: ClearType colour";
    if (old) setenv(ulm::kTextAntiAliasVariable, saved.c_str(), 1);
    // Drops the cached value again, so later tests in this process read the restored variable.
    ulm::resetDefaultTextAntiAlias();
}

TEST(TextAntiAlias, RenderKindOfAModeWord) {
    struct Case {
        int32_t mode;
        int32_t kind;
    };
    // Gamma sits above the low six bits and does not change the kind. Taking 2 from a colour word
    // turns mode 5 into 3, hence kind 4.
    const Case cases[] = {
        {0, 0}, {1, 1}, {3, 4}, {4, 4}, {5, 5}, {6, 2},
        {ulm::ClearTypeColor(2.2), 5}, {ulm::ClearTypeColor(2.2) - 2, 4},
        {(220 << 6) | 2, 2},  // gamma bits with mode 2: automatic by size
    };
    for (const Case& c : cases) EXPECT_EQ(ulm::renderKindForMode(c.mode), c.kind) << c.mode;
}

}  // namespace
