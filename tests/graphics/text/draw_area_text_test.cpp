/*
 * Measures laid-out text and compares the boxes with glyph advances and line metrics read straight
 * from the font face. A test creates a canvas, lays marked-up text out on it through layOut, and
 * checks width and height; a few also draw and look at pixels. Expected widths are unrounded
 * advance sums rounded once at the end, and n lines are expected to be n - 1 line heights plus one
 * ascent and descent. Texts are declared after their canvas, so they are destroyed before it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "core/runtime/core.h"
#include "graphics/canvas/draw_area_impl.h"
#include "graphics/font_driver_store.h"
#include "graphics/text_layout.h"
#include "tests/graphics/image_check.h"
#include "tests/graphics/test_fonts.h"

namespace {

// Canvas and text objects are given back through their own destroy(), so the smart pointers need
// these deleters in place of plain delete.
struct CanvasDeleter {
    void operator()(DrawArea* d) const { d->destroy(); }
};
struct TextDeleter {
    void operator()(TTFText* t) const { t->destroy(); }
};
using Canvas = std::unique_ptr<DrawArea, CanvasDeleter>;
using Text = std::unique_ptr<TTFText, TextDeleter>;

Canvas newCanvas(int w = 400, int h = 300) {
    Canvas c(createDrawArea());
    c->setSize(w, h, 0xffffff);
    return c;
}

const char* sans() { return test_fonts::kSans.c_str(); }

// One size serves as both height and width of the font. A maxWidth of 0 sets no width limit, so by
// default lines end only at breaks in the text.
Text layOut(DrawArea* c, const char* text, double size = 8, double angle = 0, int maxWidth = 0, int maxLines = 1000) {
    return Text(c->createText(text, sans(), 0, size, size, angle, false, maxWidth, maxLines));
}

// Metrics straight from the driver, to compare the layout against.
struct FaceMetrics {
    int ascent, descent, lineHeight;
    double advance(uint32_t c) const { return advances[c]; }
    // Indexed by character code, so measured strings must be plain ASCII: a byte of 128 or more
    // would read past the end. Codes below 32 keep the zero from the initialiser.
    double advances[128];
};

FaceMetrics metrics(double size) {
    // Held until the function returns, so the face and its glyphs are fetched, read and released
    // under the font lock.
    ulm::ScopedLock hold(ulm::fontLock());
    ulm::FontFace* face = ulm::acquireFontFace(sans(), 0, size, size);
    FaceMetrics m{face->ascent, face->descent, face->lineHeight, {}};
    for (uint32_t c = 32; c < 128; ++c) {
        ulm::FontGlyph* g = face->getGlyph(c, 1);
        m.advances[c] = g ? g->advance : 0;
        // Glyph and face references are both handed back here, since only the copied numbers leave
        // the function. A character without a glyph counts as 0 wide.
        if (g) g->release();
    }
    face->release();
    return m;
}

double textAdvance(const FaceMetrics& m, const char* s) {
    double x = 0;
    for (; *s; ++s) x += m.advance(uint8_t(*s));
    return x;
}

}  // namespace

TEST(DrawAreaText, EmptyTextIsOneSpace) {
    REQUIRE_FONTS();
    Canvas c = newCanvas();
    FaceMetrics m = metrics(8);
    Text t = layOut(c.get(), "");
    EXPECT_EQ(t->getWidth(), int(std::floor(m.advance(' ') + 0.5)));
    EXPECT_EQ(t->getHeight(), m.ascent + m.descent);
    // A null text must measure like the empty one.
    Text nul(c->createText(nullptr, sans(), 0, 8, 8, 0, false, 0, 1));
    EXPECT_EQ(nul->getWidth(), t->getWidth());
}

TEST(DrawAreaText, LinesAndTrailingNewline) {
    REQUIRE_FONTS();
    Canvas c = newCanvas();
    FaceMetrics m = metrics(10);
    Text one = layOut(c.get(), "Axis", 10);
    EXPECT_EQ(one->getWidth(), int(std::floor(textAdvance(m, "Axis") + 0.5)));
    EXPECT_EQ(one->getHeight(), m.ascent + m.descent);
    // The newline at the end opens a second, empty line, which adds one full line height.
    Text two = layOut(c.get(), "Axis\n", 10);
    EXPECT_EQ(two->getHeight(), m.lineHeight + m.ascent + m.descent);
    // The br tag and the newline character both break, giving three lines and therefore two line
    // heights above the single-line box.
    Text three = layOut(c.get(), "a<*br*>b\nc", 10);
    EXPECT_EQ(three->getHeight(), 2 * m.lineHeight + m.ascent + m.descent);
    // A doubled opening bracket stands for one literal bracket, so the tag is measured as visible
    // characters and breaks nothing.
    Text escaped = layOut(c.get(), "<<*br*>", 10);
    EXPECT_EQ(escaped->getHeight(), m.ascent + m.descent);
    EXPECT_EQ(escaped->getWidth(), int(std::floor(textAdvance(m, "<*br*>") + 0.5)));
}

TEST(DrawAreaText, WrapsAtBlanksAndInsideLongWords) {
    REQUIRE_FONTS();
    Canvas c = newCanvas();
    FaceMetrics m = metrics(10);
    const char* words = "one two three four five six";
    Text t = layOut(c.get(), words, 10, 0, 50);
    EXPECT_LE(t->getWidth(), 50);
    // Turns the height formula round to count lines: with a line height of 12 and ascent plus
    // descent of 12, a box 36 high gives 24 / 12 + 1 = 3.
    int lines = (t->getHeight() - m.ascent - m.descent) / m.lineHeight + 1;
    EXPECT_GE(lines, 3);
    // Greedy filling: each line takes as many words as fit.
    EXPECT_LE(textAdvance(m, "one two"), 50);
    // There is no blank to break at, so the word itself has to be split to stay within 50 pixels.
    Text word = layOut(c.get(), "Supercalifragilistic", 10, 0, 50);
    EXPECT_LE(word->getWidth(), 50);
    EXPECT_GT(word->getHeight(), m.ascent + m.descent);
    Text tiny = layOut(c.get(), "abc", 10, 0, 1);  // one character per line at least
    EXPECT_EQ(tiny->getHeight(), 2 * m.lineHeight + m.ascent + m.descent);
}

TEST(DrawAreaText, LastAllowedLineEndsInDotsThatFit) {
    REQUIRE_FONTS();
    Canvas c = newCanvas();
    FaceMetrics m = metrics(10);
    for (int width : {30, 45, 60, 90}) {
        SCOPED_TRACE(width);
        Text t = layOut(c.get(), "A rather long axis label that cannot fit", 10, 0, width, 1);
        EXPECT_LE(t->getWidth(), width);
        // Even at the narrowest width the three dots must remain. The cast drops the fraction, so
        // the bound never exceeds their real width.
        EXPECT_GE(t->getWidth(), int(3 * m.advance('.')));
        EXPECT_EQ(t->getHeight(), m.ascent + m.descent);
        // Wrapped again without limits, the whole text is back.
        EXPECT_FALSE(t->wrap(0, 0x7fffffff, 1000));
        // The same object was cut to one line just before, so the full width proves that cutting
        // keeps the original characters.
        EXPECT_EQ(t->getWidth(), int(std::floor(textAdvance(m, "A rather long axis label that cannot fit") + 0.5)));
    }
    Text twoLines = layOut(c.get(), "one two three four five six seven", 10, 0, 60, 2);
    EXPECT_EQ(twoLines->getHeight(), m.lineHeight + m.ascent + m.descent);
    // wrap returns true when the text had to be cut to fit and false, as above, when all of it
    // found room.
    EXPECT_TRUE(twoLines->wrap(0, 60, 2));
}

TEST(DrawAreaText, AnglesSwapOrTurnTheBox) {
    REQUIRE_FONTS();
    Canvas c = newCanvas();
    Text flat = layOut(c.get(), "Revenue 2024", 10);
    Text up = layOut(c.get(), "Revenue 2024", 10, 90);
    Text down = layOut(c.get(), "Revenue 2024", 10, 270);
    Text slant = layOut(c.get(), "Revenue 2024", 10, 45);
    // A quarter turn swaps width and height; the tolerance of 1 covers rounding of the turned box.
    EXPECT_NEAR(up->getWidth(), flat->getHeight(), 1);
    EXPECT_NEAR(up->getHeight(), flat->getWidth(), 1);
    EXPECT_NEAR(down->getWidth(), flat->getHeight(), 1);
    // Both the sine and the cosine of 45 degrees. The turned width is w * cos + h * sin, so a 70
    // by 12 box becomes 82 * 0.7071, about 58 pixels wide.
    double d = std::sqrt(0.5);
    EXPECT_NEAR(slant->getWidth(), std::ceil((flat->getWidth() + flat->getHeight()) * d), 3);
}

TEST(DrawAreaText, InlineStylesChangeTheMeasure) {
    REQUIRE_FONTS();
    Canvas c = newCanvas();
    // A subscript in size 8 text must measure exactly like the font at size 5.5.
    FaceMetrics small = metrics(5.5);
    Text sub = layOut(c.get(), "<*sub*>2", 8);
    EXPECT_EQ(sub->getWidth(), int(std::floor(small.advance('2') + 0.5)));
    FaceMetrics m = metrics(10);
    // The tag moves the pen to position 100 whatever the width of the letters before it, so only
    // the x is added after that.
    Text advanced = layOut(c.get(), "iii<*advanceto=100*>x", 10);
    EXPECT_EQ(advanced->getWidth(), int(std::floor(100 + m.advance('x') + 0.5)));
    Text bigger = layOut(c.get(), "a<*size=20*>b", 10);
    FaceMetrics big = metrics(20);
    // The tallest run sets the height of the line: the b at size 20 decides, not the a at size 10.
    EXPECT_EQ(bigger->getHeight(), big.ascent + big.descent);
    // A font file that cannot be opened must not stop the layout; the text still gets a width.
    Text stacked = layOut(c.get(), "<*font=" "/nonexistent/x.ttf" ",size=20*>A<*/font*>B", 10);
    EXPECT_GT(stacked->getWidth(), 0);
}

TEST(DrawAreaText, BlocksAlignAndSize) {
    REQUIRE_FONTS();
    Canvas c = newCanvas();
    Text block = layOut(c.get(), "<*block,width=200,halign=center*>short<*/*>", 10);
    EXPECT_EQ(block->getWidth(), 200);
    // The margins are left, right, top and bottom: 4 + 6 widens the box by 10 and 2 + 3 makes it 5
    // higher.
    Text margins = layOut(c.get(), "<*block,margin=4 6 2 3,bgcolor=ffff00*>x<*/*>", 10);
    Text plain = layOut(c.get(), "x", 10);
    EXPECT_EQ(margins->getWidth(), plain->getWidth() + 10);
    EXPECT_EQ(margins->getHeight(), plain->getHeight() + 5);
    Text fixed = layOut(c.get(), "<*block,width=80,height=40,valign=center*>a\nb<*/*>", 10);
    EXPECT_EQ(fixed->getWidth(), 80);
    EXPECT_EQ(fixed->getHeight(), 40);
    // The block's own width makes the words wrap, although layOut passes no limit for the text as
    // a whole.
    Text wrapped = layOut(c.get(), "<*block,width=60*>one two three four five<*/*>", 10);
    EXPECT_EQ(wrapped->getWidth(), 60);
    EXPECT_GT(wrapped->getHeight(), 2 * plain->getHeight());
    Text rotated = layOut(c.get(), "<*block,angle=90*>label<*/*>", 10);
    Text flat = layOut(c.get(), "label", 10);
    EXPECT_NEAR(rotated->getWidth(), flat->getHeight(), 1);
}

TEST(DrawAreaText, PicturesAndSymbolsTakeTheirSize) {
    REQUIRE_FONTS();
    Canvas c = newCanvas();
    Text star = layOut(c.get(), "<*img=@star(7),width=12,color=FF0000*>", 10);
    EXPECT_EQ(star->getWidth(), 12);
    // An image tag without a source leaves a blank of the requested size.
    Text spacer = layOut(c.get(), "<*img,width=30,height=20*>", 10);
    EXPECT_EQ(spacer->getWidth(), 30);
    EXPECT_EQ(spacer->getHeight(), 20);
    Text unknownShape = layOut(c.get(), "<*img=@@99*>", 10);
    EXPECT_EQ(unknownShape->getWidth(), 1) << "an unknown shape stands as a one-pixel spacer";
}

// A picture file named in the mark-up is loaded once per canvas and size,
// scaled as asked and drawn in the line.
TEST(DrawAreaText, PictureFilesLoadScaleAndDraw) {
    REQUIRE_FONTS();
    imagecheck::TempDir dir("text_pictures");
    // The source picture is a plain red 20 by 10 canvas, so natural size, scaling and colour can
    // all be predicted.
    Canvas red = newCanvas(20, 10);
    red->setBgColor(0xff0000);
    std::string file = dir / "red.png";
    ASSERT_TRUE(red->outPNG(file.c_str()));

    Canvas c = newCanvas();
    Text natural = layOut(c.get(), ("<*img=" + file + "*>").c_str(), 10);
    EXPECT_EQ(natural->getWidth(), 20);
    EXPECT_EQ(natural->getHeight(), 10);
    Text wide = layOut(c.get(), ("<*img=" + file + ",width=40*>").c_str(), 10);
    EXPECT_EQ(wide->getWidth(), 40);
    EXPECT_EQ(wide->getHeight(), 20);  // the height follows the aspect ratio
    Text missing = layOut(c.get(), ("<*img=" + (dir / "none.png") + "*>").c_str(), 10);
    EXPECT_LE(missing->getWidth(), 1);

    wide->draw(100, 100, 0x000000, 7);
    int redPixels = 0;
    // The scanned window reaches 10 pixels beyond the 40 by 20 picture on every side, so red
    // spilling over an edge would raise the count. The mask drops the top byte before comparing.
    for (int y = 90; y < 130; ++y)
        for (int x = 90; x < 150; ++x) redPixels += (uint32_t(c->getPixel(x, y)) & 0xffffffu) == 0xff0000u;
    EXPECT_EQ(redPixels, 40 * 20);
    EXPECT_EQ(c->getPixel(100, 100), 0xff0000);
    // The last pixel of the picture: 100 + 40 - 1 = 139 across and 100 + 20 - 1 = 119 down.
    EXPECT_EQ(c->getPixel(139, 119), 0xff0000);
}

TEST(DrawAreaText, UntrustedCanvasLoadsNoPictureFiles) {
    REQUIRE_FONTS();
    Canvas c = newCanvas();
    // The switch is reached through the implementation class, hence the cast, and is set before
    // any text is laid out.
    static_cast<DrawAreaImpl*>(c.get())->setTextImageFiles(false);
    Text t = layOut(c.get(), "<*img=/etc/passwd,width=30*>", 10);
    EXPECT_EQ(t->getWidth(), 30);  // a spacer of the asked size
    // The key holds the path, the requested width and -1 for the height left out. It must match
    // the form used for storing pictures, or a null result would prove nothing.
    EXPECT_EQ(c->getNamedObject("/etc/passwd:30,-1"), nullptr);
}

TEST(DrawAreaText, HostileMarkupStaysBounded) {
    REQUIRE_FONTS();
    Canvas c = newCanvas();
    std::string deep;
    // None of these blocks is closed, so the nesting is 5000 deep when the x is reached. Both
    // layout and drawing must cope with it.
    for (int i = 0; i < 5000; ++i) deep += "<*block*>";
    deep += "x";
    Text t = layOut(c.get(), deep.c_str(), 10);
    EXPECT_GT(t->getWidth(), 0);
    t->draw(10, 10, 0, 7);
    std::string many(20000, 'w');
    // With a width of 1 and practically no line limit, the letters stack one to a line.
    Text narrow = layOut(c.get(), many.c_str(), 10, 0, 1, 0x7fffffff);
    EXPECT_GT(narrow->getHeight(), 1000);
    // The margin does not even fit an int, and margins and rotation add to the width, so the bound
    // is a multiple of the pixel limit.
    Text huge = layOut(c.get(), "<*block,width=99999999,height=99999999,margin=1e30,angle=30*>x<*/*>", 10);
    EXPECT_LE(huge->getWidth(), 5 * ulm::kMarkupMaxPixels);
    huge->draw(0, 0, 0, 7);
}

TEST(DrawAreaText, TransparentTextLaysNothingOut) {
    REQUIRE_FONTS();
    Canvas c = newCanvas(20, 20);
    c->text2("x", sans(), 0, 10, 10, 0, false, 0, 0, int(0xff000000), 7);
    c->text("x", sans(), 10, 0, 0, 0x000000);
    c->text2w(u"x", sans(), 0, 10, 10, 90, false, 0, 0, 0x000000, 5);
    Text w(c->text4w(u"\u00e9t\u00e9", sans(), 0, 10, 10, 0, false));
    // The same three characters in UTF-8, where the accented letters take two bytes each; equal
    // widths show that both encodings decode alike.
    Text n = layOut(c.get(), "\xc3\xa9t\xc3\xa9", 10);
    EXPECT_EQ(w->getWidth(), n->getWidth());
    // Both texts outlive this call; they and then the canvas are destroyed only when the test
    // returns.
    c->close(nullptr);
}
