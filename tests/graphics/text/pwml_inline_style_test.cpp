/*
 * Runs parseInlineTag over strings of tags and checks the InlineStyle it leaves behind: colours,
 * sizes, offsets, the stack of saved states, face references and caps. applyTags points the style
 * at the text and calls the parser until the position reaches the terminating zero. A style
 * carries over from one applyTags call to the next within a test, so later expectations build on
 * the earlier tags.
 */
#include <gtest/gtest.h>

#include <string>

#include "graphics/text/font_face.h"
#include "graphics/text/pwml_markup.h"

using namespace ulm;

namespace {

// A face that only counts its references.
class CountedFace : public FontFace {
public:
    FontGlyph* getGlyph(uint32_t, int32_t) override { return nullptr; }
    void addRef() override { ++refs; }
    void release() override { --refs; }
    bool isItalic() const override { return false; }
    bool isBold() const override { return false; }
    int32_t getPixelSize() const override { return 0; }
    const char* getFamilyName() const override { return ""; }
    // Starts at the one reference that the test hands to setFace, so a final count of 0 means that
    // takes and releases balanced.
    int refs = 1;
};

InlineStyle startStyle() {
    InlineStyle s;
    s.fontName = "arial.ttf";
    s.height = 8;
    s.width = 0;
    return s;
}

// Applies every inline tag of the text in turn.
void applyTags(InlineStyle& style, const std::u16string& tags) {
    // The style keeps a raw pointer into tags, often a temporary made from a literal, so position
    // must not be read once the calling statement has ended.
    style.position = tags.c_str();
    while (*style.position) {
        // A failed ASSERT returns from this helper only; the calling test goes on with its own
        // checks.
        ASSERT_EQ(style.position[0], u'<');
        parseInlineTag(style);
    }
}

}  // namespace

TEST(PwmlInlineStyle, ColoursAreTheSameWhicheverWayWritten) {
    for (const std::u16string tag : {u"<*color=FF0000*>", u"<*color=0xff0000*>", u"<*COLOR=ff0000*>",
                                     u"<* color = ff0000 *>"}) {
        InlineStyle s = startStyle();
        applyTags(s, tag);
        EXPECT_EQ(s.color, 0xff0000u);
    }
    InlineStyle s = startStyle();
    applyTags(s, u"<*colour=ff0000*>");
    EXPECT_EQ(s.color, 0xffffffffu);  // an unknown keyword changes nothing
    applyTags(s, u"<*colors=ff0000,col=ff0000*>");
    EXPECT_EQ(s.color, 0xffffffffu);  // keywords match by their whole length
}

TEST(PwmlInlineStyle, ReadsEveryKeyword) {
    InlineStyle s = startStyle();
    // Numbers are decimal unless they start with 0x, so yoffset=0x10 is 16 while advanceto=100
    // stays 100; colours are hexadecimal either way.
    applyTags(s, u"<*bgcolor=00ff00,underline=2,advance=5,advanceto=100,xoffset=-3,yoffset=0x10*>");
    EXPECT_EQ(s.bgColor, 0x00ff00u);
    EXPECT_EQ(s.underline, 2);
    EXPECT_EQ(s.advance, 5);
    EXPECT_EQ(s.advanceTo, 100);
    EXPECT_EQ(s.xOffset, -3);
    EXPECT_EQ(s.yOffset, 16);
    applyTags(s, u"<*size=12.5*><*width=6*>");
    EXPECT_EQ(s.height, 12.5);
    EXPECT_EQ(s.width, 6);
    applyTags(s, u"<*height=9*>");
    EXPECT_EQ(s.height, 9);
    EXPECT_EQ(s.width, 6);
    applyTags(s, u"<*size=10*>");
    EXPECT_EQ(s.width, 0);  // size sets both
}

TEST(PwmlInlineStyle, SubAndSuperscriptShrinkAndShift) {
    struct Case {
        const char* name;
        double height, width;
        std::u16string tags;
        double newHeight, newWidth;
        int32_t yOffset;
    };
    // The sizes fit two thirds rounded to half points: 12 gives 8, 30 gives 20, and 8 gives 5.33,
    // so 5.5. In the "twice" case 12 shrinks to 8 and then to 5.5, and the offset is the -2 that
    // belongs to 8, not -3 and -2 added up. A width of 0 stays 0.
    const Case cases[] = {
        {"8 points down", 8, 0, u"<*sub*>", 5.5, 0, -2},
        {"8 points up", 8, 0, u"<*super*>", 5.5, 0, 2},
        {"12 points", 12, 12, u"<*sub*>", 8, 8, -3},
        {"twice does not add offsets", 12, 0, u"<*sub*><*sub*>", 5.5, 0, -2},
        {"width when no height", 0, 12, u"<*super*>", 0, 8, 3},
        {"30 points", 30, 0, u"<*super*>", 20, 0, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InlineStyle s = startStyle();
        s.height = c.height;
        s.width = c.width;
        applyTags(s, c.tags);
        EXPECT_EQ(s.height, c.newHeight);
        EXPECT_EQ(s.width, c.newWidth);
        EXPECT_EQ(s.yOffset, c.yOffset);
    }
}

TEST(PwmlInlineStyle, FontStackRestoresTheOlderState) {
    InlineStyle s = startStyle();
    // The font keyword saves the style as it was before the tag, so the size and colour that
    // follow it in the same tag are undone by the matching /font too. Blanks and tabs around the
    // name are dropped.
    applyTags(s, u"<*font=  arialbd.ttf\t,size=12,color=ff*>");
    EXPECT_EQ(s.fontName, "arialbd.ttf");
    EXPECT_EQ(s.height, 12);
    EXPECT_EQ(s.color, 0xffu);
    applyTags(s, u"<*font,underline=1*>");
    EXPECT_EQ(s.fontName, "arialbd.ttf");  // a font tag without a value only pushes
    applyTags(s, u"<*/font*>");
    EXPECT_EQ(s.underline, 0);
    EXPECT_EQ(s.fontName, "arialbd.ttf");
    applyTags(s, u"<*/font*>");
    EXPECT_EQ(s.fontName, "arial.ttf");
    EXPECT_EQ(s.height, 8);
    EXPECT_EQ(s.color, 0xffffffffu);
    applyTags(s, u"<*/font*><*/font*>");  // an empty stack: nothing
    EXPECT_EQ(s.fontName, "arial.ttf");
    applyTags(s, u"<*font=*>");
    EXPECT_EQ(s.fontName, "");  // an empty value is the canvas's normal font

    InlineStyle r = startStyle();
    applyTags(r, u"<*font=\u05d0.ttf*>");
    r.hasRtl = true;
    applyTags(r, u"<*/font*>");
    EXPECT_TRUE(r.hasRtl);  // not part of the stack
}

TEST(PwmlInlineStyle, FaceReferencesAreCounted) {
    CountedFace face;
    {
        InlineStyle s = startStyle();
        // Takes over the reference the face was created with: the count is still 1 here, and the
        // push below makes it 2, one for the style and one for the saved state.
        s.setFace(&face);  // takes the first reference
        applyTags(s, u"<*font*>");
        EXPECT_EQ(face.refs, 2);
        applyTags(s, u"<*font*>");
        EXPECT_EQ(face.refs, 3);
        applyTags(s, u"<*/font*>");
        EXPECT_EQ(face.refs, 2);
        applyTags(s, u"<*size=20*>");  // drops the current face
        EXPECT_EQ(face.refs, 1);
        // The pop hands the saved state's reference back to the style, so the face returns while
        // the count stays 1.
        applyTags(s, u"<*/font*>");
        EXPECT_EQ(s.face, &face);
        EXPECT_EQ(face.refs, 1);
        InlineStyle copy(s);
        EXPECT_EQ(face.refs, 2);
    }
    EXPECT_EQ(face.refs, 0);
}

TEST(PwmlInlineStyle, DeepFontStackIsFreedWithoutRecursion) {
    std::u16string tags;
    // Each tag pushes one more saved state. Freeing a chain of 200000 by nested destructor calls
    // could exhaust the call stack, so the test passes by getting through the end of its scope.
    for (int i = 0; i < 200000; ++i) tags += u"<*font*>";
    InlineStyle s = startStyle();
    applyTags(s, tags);
    EXPECT_NE(s.saved, nullptr);
}

TEST(PwmlInlineStyle, CapsSizesFromOutside) {
    InlineStyle s = startStyle();
    // Several of these values do not fit 32 bits or sit at the edge, so they must be capped rather
    // than wrapped. Offsets are capped on both sides; a negative size or underline becomes 0.
    applyTags(s, u"<*size=1e300,underline=99999999999,advance=2147483647,xoffset=-99999999*>");
    EXPECT_EQ(s.height, kMarkupMaxFontPoints);
    EXPECT_EQ(s.underline, kMarkupMaxPixels);
    EXPECT_EQ(s.advance, kMarkupMaxPixels);
    EXPECT_EQ(s.xOffset, -kMarkupMaxPixels);
    applyTags(s, u"<*size=-5*>");
    EXPECT_EQ(s.height, 0);
    applyTags(s, u"<*underline=-4*>");
    EXPECT_EQ(s.underline, 0);
}

TEST(PwmlInlineStyle, UnterminatedTagTakesTheRest) {
    InlineStyle s = startStyle();
    // A named string, because position is read after the parser returns: it must stop on the
    // terminating zero, with the last keyword still applied.
    std::u16string text = u"<*color=ff,size=20";
    s.position = text.c_str();
    parseInlineTag(s);
    EXPECT_EQ(*s.position, 0);
    EXPECT_EQ(s.color, 0xffu);
    EXPECT_EQ(s.height, 20);
}
