/*
 * Checks how the comma-separated attribute list of a block tag becomes a BlockAttributes record.
 * Every parse starts from the defaults, reads the keywords it knows and skips the others, so a
 * test passes a list and compares the fields. The last test covers values outside the usable
 * range, which are capped or replaced by a default so that layout never sees them.
 */
#include <gtest/gtest.h>

#include <string>

#include "graphics/text/pwml_markup.h"

using namespace ulm;

namespace {

BlockAttributes parse(const std::u16string& list) {
    BlockAttributes a;
    a.angle = 33;  // reset by the parse
    parseBlockAttributes(a, list.data(), list.data() + list.size());
    return a;
}

int32_t align(const std::u16string& word) { return parseAlignment(word.data(), word.data() + word.size()); }

}  // namespace

TEST(PwmlBlockAttributes, AlignmentWordsMatchByPrefix) {
    struct Case {
        std::u16string word;
        int32_t code;
    };
    // Case and a leading space are ignored, and letters after a known word do no harm, as in
    // centered and rightmost. A word cut short, such as cent, does not match and falls back to
    // baseline like any unknown one.
    const Case cases[] = {
        {u"top", kAlignTop},         {u"TOP", kAlignTop},          {u"bottom", kAlignBottom},
        {u"center", kAlignCenter},   {u"centered", kAlignCenter},  {u"Middle", kAlignCenter},
        {u"abscenter", kAlignAbsCenter}, {u"absmiddle", kAlignAbsCenter}, {u"baseline", kAlignBaseline},
        {u"left", kAlignLeft},       {u"right", kAlignRight},      {u"rightmost", kAlignRight},
        {u"cent", kAlignBaseline},   {u"", kAlignBaseline},        {u"diagonal", kAlignBaseline},
        {u" center", kAlignCenter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word.begin(), c.word.end()));
        EXPECT_EQ(align(c.word), c.code);
    }
}

TEST(PwmlBlockAttributes, ReadsEveryKeyword) {
    // Keywords match in any case, and spaces around the commas are allowed. The four margins are
    // given in the order left, right, top, bottom, not clockwise.
    BlockAttributes a = parse(
        u"block, HALIGN=center , valign=bottom,angle=45.5,linespacing=1.5,width=100,height=50,"
        u"truncate=2,bgcolor=ff0000,edgecolor=0x00ff00,margin=1 2 3 4,rtl=1");
    EXPECT_EQ(a.halign, kAlignCenter);
    EXPECT_EQ(a.valign, kAlignBottom);
    EXPECT_DOUBLE_EQ(a.angle, 45.5);
    EXPECT_DOUBLE_EQ(a.lineSpacing, 1.5);
    EXPECT_EQ(a.width, 100);
    EXPECT_EQ(a.height, 50);
    EXPECT_EQ(a.maxWidth, 100);  // takes the width
    EXPECT_EQ(a.truncate, 2);
    EXPECT_EQ(a.bgColor, 0xff0000u);
    EXPECT_EQ(a.edgeColor, 0x00ff00u);
    EXPECT_EQ(a.marginLeft, 1);
    EXPECT_EQ(a.marginRight, 2);
    EXPECT_EQ(a.marginTop, 3);
    EXPECT_EQ(a.marginBottom, 4);
    // The direction is the rtl value plus one: rtl=1 gives 2, rtl=0 gives 1, and rtl=-1 gives 0,
    // the same as no rtl at all.
    EXPECT_EQ(a.direction, 2);
    EXPECT_FALSE(a.hasImage);
}

TEST(PwmlBlockAttributes, DefaultsAndSmallForms) {
    BlockAttributes a = parse(u"block");
    EXPECT_EQ(a.halign, kAlignLeft);
    EXPECT_EQ(a.valign, kAlignBaseline);
    // -1 means that no size was given, which keeps it apart from an explicit 0.
    EXPECT_EQ(a.width, -1);
    EXPECT_EQ(a.maxWidth, -1);
    EXPECT_EQ(a.angle, 0);
    EXPECT_EQ(a.bgColor, 0xff000000u);
    EXPECT_EQ(a.edgeColor, 0xffffffffu);
    EXPECT_EQ(a.direction, 0);

    struct Case {
        const char* name;
        std::u16string list;
        int32_t left, right, top, bottom;
    };
    // A single value goes to all four sides, but two values set only left and right and leave top
    // and bottom at 0. Fractions round to nearest, so 2.5 becomes 3 and 1.4 becomes 1.
    const Case margins[] = {
        {"one value for all", u"margin=5", 5, 5, 5, 5},
        {"two values", u"margin=5 6", 5, 6, 0, 0},
        {"rounded", u"margin=2.5 1.4", 3, 1, 0, 0},
        {"none", u"margin=", 0, 0, 0, 0},
    };
    for (const Case& c : margins) {
        SCOPED_TRACE(c.name);
        BlockAttributes m = parse(c.list);
        EXPECT_EQ(m.marginLeft, c.left);
        EXPECT_EQ(m.marginRight, c.right);
        EXPECT_EQ(m.marginTop, c.top);
        EXPECT_EQ(m.marginBottom, c.bottom);
    }

    EXPECT_EQ(parse(u"size=20").width, 20);
    EXPECT_EQ(parse(u"size=20").height, 20);
    // An explicit maxwidth is kept; without one it would have taken the 80 from the width.
    EXPECT_EQ(parse(u"width=80,maxwidth=40").maxWidth, 40);
    EXPECT_EQ(parse(u"rtl=0").direction, 1);
    EXPECT_EQ(parse(u"rtl=-1").direction, 0);
    EXPECT_EQ(parse(u"color=0000ff").bgColor, 0xffu);
    EXPECT_EQ(parse(u"colour=0000ff").bgColor, 0xff000000u);  // not a keyword
    // An img without a value leaves the name empty, so only hasImage tells that the tag asks for
    // an image.
    EXPECT_EQ(parse(u"img").image, u"");
    EXPECT_TRUE(parse(u"img").hasImage);
    EXPECT_EQ(parse(u"valign=sideways").valign, kAlignBaseline);
}

TEST(PwmlBlockAttributes, CapsSizesFromOutside) {
    struct Case {
        const char* name;
        std::u16string list;
        int32_t width, height;
        int32_t marginLeft;
        double lineSpacing, angle;
    };
    // Sizes above the limit are cut to it, even when the number itself overflows 32 bits. A
    // negative width or height counts as not given, and an infinite angle falls back to 0.
    const Case cases[] = {
        {"huge width", u"width=2000000000", kMarkupMaxPixels, -1, 0, 1, 0},
        {"overflowing width", u"width=99999999999999", kMarkupMaxPixels, -1, 0, 1, 0},
        {"negative width is none", u"width=-20,height=-5", -1, -1, 0, 1, 0},
        {"huge margin", u"margin=1e300", -1, -1, kMarkupMaxPixels, 1, 0},
        {"huge line spacing", u"linespacing=1e308", -1, -1, 0, kMarkupMaxLineSpacing, 0},
        {"infinite angle", u"angle=1e999", -1, -1, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BlockAttributes a = parse(c.list);
        EXPECT_EQ(a.width, c.width);
        EXPECT_EQ(a.height, c.height);
        EXPECT_EQ(a.marginLeft, c.marginLeft);
        EXPECT_EQ(a.lineSpacing, c.lineSpacing);
        EXPECT_EQ(a.angle, c.angle);
    }
}
