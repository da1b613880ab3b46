#include "graphics/text/font_spec.h"

#include <gtest/gtest.h>

#include <string>

#include "graphics/text/font_face.h"

namespace {

TEST(FontSpec, SplitsNameFaceIndexAndStyleWords) {
    struct Case {
        const char* spec;
        const char* name;
        int32_t face;
        int32_t flags;
    };
    const Case cases[] = {
        {"arial.ttf", "arial.ttf", 7, 0},
        {"arial.ttf|2 bold italic", "arial.ttf", 2, 6},
        {"arial.ttf BOLD", "arial.ttf", 7, 2},
        {"arial.ttf\titalic", "arial.ttf", 7, 4},
        {"arial.ttf italic bold italic", "arial.ttf", 7, 6},
        {"arial.ttf  bold", "arial.ttf ", 7, 2},  // one separator per word
        {"arial.ttf bold  ", "arial.ttf", 7, 2},  // trailing blanks go first
        {"arial.ttf|0x1", "arial.ttf", 1, 0},
        {"arial.ttf|010", "arial.ttf", 8, 0},  // C octal
        {"arial.ttf|-3", "arial.ttf", -3, 0},
        {"a|b.ttc|3", "a|b.ttc", 3, 0},       // the last bar cuts
        {"|3", "|3", 7, 0},                   // a bar in front is part of the name
        {"x.ttc|zz", "x.ttc", 0, 0},          // not a number reads as 0
        {"x.ttc|123456789", "x.ttc", 1234567, 0},  // at most 7 characters
        {"bold", "bold", 7, 0},               // nothing precedes the word
        {"x.ttf bold|1", "x.ttf bold", 1, 0}, // the face index comes first
        {"x.ttf|1 bold", "x.ttf", 1, 2},
        {"x.ttfbold", "x.ttfbold", 7, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec);
        char work[ulm::kFontNameBufferSize];
        int32_t face = 7, flags = -1;
        const char* name = ulm::parseFontSpec(c.spec, face, flags, work);
        EXPECT_STREQ(name, c.name);
        EXPECT_EQ(face, c.face);
        EXPECT_EQ(flags, c.flags);
    }
}

TEST(FontSpec, ReturnsTheArgumentWhenNothingIsRemovedAndCutsLongNames) {
    char work[ulm::kFontNameBufferSize];
    int32_t face = 0, flags = 0;
    const char* spec = "plain.ttf";
    EXPECT_EQ(ulm::parseFontSpec(spec, face, flags, work), spec);

    std::string longName(3000, 'n');
    std::string longSpec = longName + " bold";
    const char* name = ulm::parseFontSpec(longSpec.c_str(), face, flags, work);
    EXPECT_EQ(name, work);
    EXPECT_EQ(std::string(name), longName.substr(0, 1023));
    EXPECT_EQ(flags, ulm::kStyleBold);
}

}  // namespace
