/*
 * Walks marked-up text through nextBlockPart and checks where it is cut and which attributes the
 * ending tag leaves. Each call returns a zero-terminated piece, records in attributes.ended what
 * stopped it, and moves position to where the next call goes on, or to null when the text is used
 * up. The last test covers markupToUtf8, which turns UTF-16 names into UTF-8.
 */
#include <gtest/gtest.h>

#include <string>

#include "graphics/text/pwml_markup.h"

using namespace ulm;

namespace {

std::string narrow(const std::u16string& s) {
    std::string out;
    for (char16_t c : s) out += c < 128 ? char(c) : '?';
    return out;
}

// The scanner's pieces, each followed by what ended it in brackets:
// [>] block end, [n] line break, [<] nested block, [i] image.
std::string scan(const std::u16string& text) {
    // The scanner wants a writable pointer, so it gets a copy and the case's own text stays as
    // written.
    std::u16string buffer = text;
    BlockParser parser;
    parser.position = buffer.data();
    std::string out;
    // The bound turns a scanner that never finishes into a failed comparison instead of a hang.
    for (int guard = 0; guard < 100; ++guard) {
        char16_t* piece = nextBlockPart(parser);
        out += narrow(piece);
        char16_t e = parser.attributes.ended;
        out += e == kEndedLine ? "[n]" : e == kEndedNested ? "[<]" : e == kEndedImage ? "[i]" : "[>]";
        if (e == kEndedBlock && !parser.position) break;
    }
    return out;
}

}  // namespace

TEST(PwmlScanner, SplitsPiecesAtBreaksBlocksAndImages) {
    struct Case {
        const char* name;
        std::u16string text;
        const char* pieces;
    };
    // A break, block or image at the very end is still followed by one empty piece, as in
    // "ab[n][>]". Newlines inside an inline tag do not split, even when the tag is never closed.
    const Case cases[] = {
        {"plain", u"abc", "abc[>]"},
        {"empty", u"", "[>]"},
        {"newline", u"ab\ncd", "ab[n]cd[>]"},
        {"trailing newline", u"ab\n", "ab[n][>]"},
        {"br tag", u"ab<*br*>cd", "ab[n]cd[>]"},
        {"br with comma", u"ab<*br,*>cd", "ab[n]cd[>]"},
        {"br in capitals with blanks", u"ab<* BR *>cd", "ab[n]cd[>]"},
        {"br unterminated", u"ab<*br", "ab[n][>]"},
        {"brx is inline", u"ab<*brx*>cd", "ab<*brx*>cd[>]"},
        {"escaped tag", u"<<*br*>", "<<*br*>[>]"},
        {"escape after text", u"a<<*br*>b", "a<<*br*>b[>]"},
        {"inline tags stay", u"a<*color=ff0000*>b\nc", "a<*color=ff0000*>b[n]c[>]"},
        {"newline inside inline tag", u"a<*color=\nff*>b", "a<*color=\nff*>b[>]"},
        {"unterminated inline tag", u"a<*size=12\nb", "a<*size=12\nb[>]"},
        {"block and close", u"a<*block*>b<*/*>c", "a[<]b[>]c[>]"},
        {"close by /block", u"<*block*>b<*/block*>c", "[<]b[>]c[>]"},
        {"slash font is inline", u"a<*/font*>b", "a<*/font*>b[>]"},
        {"image", u"a<*img=@square*>b", "a[i]b[>]"},
        {"image in capitals", u"<*IMG=x.png,width=3*>", "[i][>]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(scan(c.text), c.pieces);
    }
}

TEST(PwmlScanner, ParsesTheAttributesOfBlockAndImageTags) {
    std::u16string text = u"x<*block,width=100,halign=right*>y<*img=@star(7),size=12,color=FF0000*>";
    BlockParser parser;
    parser.position = text.data();
    nextBlockPart(parser);
    EXPECT_EQ(parser.attributes.ended, kEndedNested);
    EXPECT_EQ(parser.attributes.width, 100);
    // A width given alone also sets the maximum width.
    EXPECT_EQ(parser.attributes.maxWidth, 100);
    EXPECT_EQ(parser.attributes.halign, kAlignRight);
    nextBlockPart(parser);
    EXPECT_EQ(parser.attributes.ended, kEndedImage);
    EXPECT_TRUE(parser.attributes.hasImage);
    EXPECT_EQ(parser.attributes.image, u"@star(7)");
    EXPECT_EQ(parser.attributes.width, 12);
    EXPECT_EQ(parser.attributes.halign, kAlignLeft);  // reset for each tag
    // The colour keyword of an image tag ends up in bgColor.
    EXPECT_EQ(parser.attributes.bgColor, 0xff0000u);
    EXPECT_EQ(*parser.position, 0);  // the tag was the end of the text
}

TEST(PwmlScanner, ConvertsNamesToUtf8) {
    std::u16string name = u"a\u00e9\u4e2d\U0001F600";
    // One, two, three and four bytes in turn; the last character is a surrogate pair in UTF-16 and
    // must become one sequence.
    EXPECT_EQ(markupToUtf8(name.data(), name.data() + name.size(), 100), "a\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80");
    std::u16string lone = u"x";
    lone += char16_t(0xD800);
    // A surrogate without its partner becomes U+FFFD, three bytes.
    EXPECT_EQ(markupToUtf8(lone.data(), lone.data() + lone.size(), 100), "x\xef\xbf\xbd");
    std::u16string longName(600, u'a');
    // The limit counts UTF-16 units; each a is one byte, so the byte length equals it.
    EXPECT_EQ(markupToUtf8(longName.data(), longName.data() + longName.size(), kMarkupMaxNameUnits).size(),
              size_t(kMarkupMaxNameUnits));
}
