/*
 * Checks how an img tag is sorted into a drawn symbol, a shape, an empty spacer or an image file.
 * The tag goes through the block attribute parser first, and parseInlineImage then works from the
 * record, so sizes and colours follow the same rules as in a block.
 */
#include <gtest/gtest.h>

#include <string>

#include "graphics/text/pwml_markup.h"

using namespace ulm;

namespace {

InlineImageSpec image(const std::u16string& tag) {
    BlockAttributes a;
    parseBlockAttributes(a, tag.data(), tag.data() + tag.size());
    return parseInlineImage(a);
}

}  // namespace

TEST(PwmlInlineImage, SymbolsByName) {
    struct Case {
        std::u16string tag;
        int32_t code, width, height;
        uint32_t fill, edge;
    };
    // The code is the symbol's number plus 4096 times its parameter, so a seven-pointed star is 7
    // * 4096 + 13 = 28685. Star counts drop their fraction and are held between 0 and 100. A cross
    // takes a fraction in 4096ths, 0.25 being 1024, capped at 4095. One given size serves for both
    // directions, with 7 if there is none, and the edge takes the fill colour unless it has its
    // own.
    const Case cases[] = {
        {u"img=@star(7),width=12,color=FF0000", 7 * 4096 + 13, 12, 12, 0xff0000u, 0xff0000u},
        {u"img=@star(500)", 100 * 4096 + 13, 7, 7, 0xff000000u, 0xff000000u},
        {u"img=@star", 5 * 4096 + 13, 7, 7, 0xff000000u, 0xff000000u},
        {u"img=@ STAR 3.9", 3 * 4096 + 13, 7, 7, 0xff000000u, 0xff000000u},
        {u"img=@star(-4)", 13, 7, 7, 0xff000000u, 0xff000000u},
        {u"img=@triangle", 3, 7, 7, 0xff000000u, 0xff000000u},
        {u"img=@circle,height=9,edgecolor=ff", 7, 9, 9, 0xff000000u, 0xffu},
        {u"img=@square,width=4,height=6", 1, 4, 6, 0xff000000u, 0xff000000u},
        {u"img=@glasssphere2", 16, 7, 7, 0xff000000u, 0xff000000u},
        {u"img=@polygon2(6)", 6 * 4096 + 12, 7, 7, 0xff000000u, 0xff000000u},
        {u"img=@cross", 2048 * 4096 + 8, 7, 7, 0xff000000u, 0xff000000u},
        {u"img=@cross2(0.25)", 1024 * 4096 + 9, 7, 7, 0xff000000u, 0xff000000u},
        {u"img=@cross(7)", 4095 * 4096 + 8, 7, 7, 0xff000000u, 0xff000000u},
        {u"img=@cross(-1)", 8, 7, 7, 0xff000000u, 0xff000000u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.tag.begin(), c.tag.end()));
        InlineImageSpec s = image(c.tag);
        ASSERT_EQ(s.kind, InlineImageSpec::kSymbol);
        EXPECT_EQ(s.symbolCode, c.code);
        EXPECT_EQ(s.width, c.width);
        EXPECT_EQ(s.height, c.height);
        EXPECT_EQ(s.fillColor, c.fill);
        EXPECT_EQ(s.edgeColor, c.edge);
    }
}

TEST(PwmlInlineImage, ShapesSpacersAndFiles) {
    InlineImageSpec shape = image(u"img=@@3");
    EXPECT_EQ(shape.kind, InlineImageSpec::kShape);
    EXPECT_EQ(shape.shape, 3);

    InlineImageSpec spacer = image(u"img,width=20");
    EXPECT_EQ(spacer.kind, InlineImageSpec::kSpacer);
    EXPECT_EQ(spacer.width, 20);
    EXPECT_EQ(spacer.height, 1);
    struct Narrow { std::u16string tag; int32_t height; };
    // A symbol whose width is zero or negative turns into a spacer one pixel wide. A usable height
    // is kept, and any other becomes 1.
    const Narrow narrow[] = {
        {u"img=@star,width=0", 1},
        {u"img=@square,width=-3,height=8,color=000000", 8},
        {u"img=@circle,width=-2,color=000000", 1},
        {u"img=@circle,size=-5", 1},
    };
    for (const Narrow& n : narrow) {
        SCOPED_TRACE(std::string(n.tag.begin(), n.tag.end()));
        InlineImageSpec s = image(n.tag);  // too small for a symbol
        EXPECT_EQ(s.kind, InlineImageSpec::kSpacer);
        EXPECT_EQ(s.width, 1);
        EXPECT_EQ(s.height, n.height);
    }

    struct Case {
        std::u16string tag;
        const char* file;
        bool shared;
        const char* key;
    };
    // The key joins the name and the requested size, with -1 for a size not given, so the same
    // picture at two sizes has two keys. A leading star makes the image unshared and leaves the
    // key empty. A backslash lets a file name begin with @; it is dropped from the name but stays
    // in the key. A symbol word must match whole, so @starfish is a file. Names are converted to
    // UTF-8.
    const Case files[] = {
        {u"img=logo.png", "logo.png", true, "logo.png:-1,-1"},
        {u"img=logo.png,width=30", "logo.png", true, "logo.png:30,-1"},
        {u"img=*logo.png", "logo.png", false, ""},
        {u"img=\\@logo.png", "@logo.png", true, "\\@logo.png:-1,-1"},
        {u"img=@unknown.png", "@unknown.png", true, "@unknown.png:-1,-1"},
        {u"img=@starfish", "@starfish", true, "@starfish:-1,-1"},
        {u"img=caf\u00e9.png", "caf\xc3\xa9.png", true, "caf\xc3\xa9.png:-1,-1"},
    };
    for (const Case& c : files) {
        SCOPED_TRACE(c.file);
        InlineImageSpec s = image(c.tag);
        ASSERT_EQ(s.kind, InlineImageSpec::kFile);
        EXPECT_EQ(s.fileName, c.file);
        EXPECT_EQ(s.shared, c.shared);
        EXPECT_EQ(s.key, c.key);
    }
}
