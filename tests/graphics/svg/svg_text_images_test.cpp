/*
 * Checks text and images in SVG output. TextFixture builds character records by hand, with fake
 * fonts and glyphs, and passes them to drawGlyphs to compare the tspans exactly. The image tests
 * cover embedded pixels, a loaded PNG that replaces the earlier drawing, and sizes read from file
 * headers. The remaining tests go through the real text layout, then read the document back with
 * an XML parser or render it with rsvg-convert and compare pictures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "graphics/text/char_record.h"
#include "graphics/draw_area.h"
#include "graphics/svg/draw_svg_impl.h"
#include "graphics/svg/svg_image_sniffing.h"
#include "graphics/svg/svg_check.h"
#include "tests/graphics/test_fonts.h"

namespace {

constexpr int kRed = 0xff0000, kBlue = 0x0000ff;

// Supplies just the style facts that end up in the font attribute: family, bold, italic and a size
// of 14 pixels. Reference counting does nothing because the tests own the faces as members or
// locals. The family name is a borrowed pointer, so the string must outlive the face.
class FakeFace : public ulm::FontFace {
public:
    explicit FakeFace(const char* family, bool bold = false) : family_(family), bold_(bold) {}
    ulm::FontGlyph* getGlyph(uint32_t, int32_t) override { return nullptr; }
    void addRef() override {}
    void release() override {}
    bool isItalic() const override { return false; }
    bool isBold() const override { return bold_; }
    int32_t getPixelSize() const override { return 14; }
    const char* getFamilyName() const override { return family_; }

private:
    const char* family_;
    bool bold_;
};

class FakeGlyph : public ulm::FontGlyph {
public:
    void addRef() override {}
    void release() override {}
};

struct TextFixture : ::testing::Test {
    DrawArea* canvas = createDrawArea();
    DrawSVGImpl sink{canvas};
    FakeFace face{"Liberation Sans"};
    FakeGlyph glyph;
    std::vector<ulm::CharRecord> records;
    // Records hold plain pointers to these styles. Keeping every style in its own allocation means
    // the pointers stay valid when the vector grows.
    std::vector<std::unique_ptr<ulm::RunStyle>> styles;
    ~TextFixture() override { canvas->destroy(); }

    // Appends one UTF-16 unit, 8 pixels to the right of the one before. The default colour
    // 0xffffffff makes the character take the colour passed to drawGlyphs, and a positive yOffset
    // raises it.
    void add(uint16_t ch, uint32_t colour = 0xffffffffu, int yOffset = 0, ulm::FontFace* f = nullptr) {
        ulm::CharRecord r;
        r.ch = ch;
        styles.push_back(std::make_unique<ulm::RunStyle>());
        styles.back()->face = f ? f : &face;
        r.style = styles.back().get();
        r.glyph = &glyph;
        r.color = colour;
        r.x = 8.0 * double(records.size());
        r.yOffset = yOffset;
        records.push_back(r);
    }
    void addText(const std::u16string& text) {
        // Surrogate pairs are not joined here: an emoji becomes two records, and it is up to
        // drawGlyphs to combine them.
        for (char16_t c : text) add(uint16_t(c));
    }
    // Draws all records with the origin at 10,30 and returns everything the sink holds. A second
    // call would draw again and return both copies, so a test should call it once.
    std::string drawn(int colour = kRed) {
        sink.drawGlyphs(records.data(), 0, int(records.size()), 10, 30, colour);
        std::string all;
        for (const std::string& piece : sink.bodyPieces()) all += piece;
        return svgcheck::withoutNumbers(all);
    }
    std::string document() { return svgcheck::documentOf(sink); }
};

TEST_F(TextFixture, OneRunIsOneTspanWithEscapedMarkup) {
    // The three letters share style, offset and colour, so they form one run placed at the first
    // letter's position, 10,30.
    addText(u"A<B");
    EXPECT_EQ(drawn(), "<text id='bN'><tspan style='font:14px Liberation Sans;' x='10' y='30'>"
                       "A&#60;B</tspan></text><use xlink:href='#bN' fill='#ff0000'/>");
    EXPECT_WELL_FORMED(document());
}

TEST_F(TextFixture, CharactersBecomeValidUtf8) {
    struct Case {
        const char* name;
        std::u16string text;
        std::string expected;
    } const cases[] = {
        {"two-byte", u"\u00e9", "\xc3\xa9"},
        {"three-byte", u"\u20ac", "\xe2\x82\xac"},
        {"surrogate pair", u"\U0001F600", "\xf0\x9f\x98\x80"},
        {"lone high surrogate", std::u16string(1, char16_t(0xd83d)) + u"x", "\xef\xbf\xbdx"},
        {"lone low surrogate", std::u16string(1, char16_t(0xde00)), "\xef\xbf\xbd"},
        {"control characters dropped", u"a\u0001\u001b\tb", "a\tb"},
        {"quotes kept", u"'\"&>", "'\"&#38;&#62;"},
    };
    // The surrogate cases use the two halves of one emoji: 0xd83d and 0xde00 together give
    // U+1F600, four bytes in UTF-8. Either half alone becomes the replacement character, EF BF BD,
    // and the x after the lone high half must survive.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        DrawSVGImpl s(canvas);
        // Clearing the records also restarts x at 0. The old styles stay in the fixture, which
        // does no harm as nothing refers to them by index.
        records.clear();
        addText(k.text);
        s.drawGlyphs(records.data(), 0, int(records.size()), 0, 0, kRed);
        const std::string text = s.bodyPieces()[0];
        // The text lies between the last '> before the closing tag and the tag itself. This holds
        // even for the quotes case, because > is escaped in text and so cannot form a '> inside
        // it.
        const size_t to = text.find("</tspan>"), from = text.rfind("'>", to) + 2;
        EXPECT_EQ(text.substr(from, to - from), k.expected);
        ulm::ostrstream out;
        s.writeDocument(out);
        EXPECT_WELL_FORMED(std::string(out.data(), size_t(out.length())));
    }
}

TEST_F(TextFixture, RunsSplitAtOffsetsAndColours) {
    addText(u"x");
    // The offset of 5 lifts the baseline from 30 to 25, which needs a tspan of its own. As the
    // second record it sits at x 10 + 8 = 18.
    add('2', 0xffffffffu, 5);   // superscript
    add('y', uint32_t(kBlue));  // own colour
    addText(u"z");
    // The last run has no fill attribute and inherits red from the use element; the blue y must
    // state its own.
    EXPECT_EQ(drawn(),
              "<text id='bN'><tspan style='font:14px Liberation Sans;' x='10' y='30' "
              "fill='#ff0000'>x</tspan><tspan style='font:14px Liberation Sans;' x='18' y='25' "
              "fill='#ff0000'>2</tspan><tspan style='font:14px Liberation Sans;' x='26' y='30' "
              "fill='#0000ff'>y</tspan><tspan style='font:14px Liberation Sans;' x='34' y='30'>"
              "z</tspan></text><use xlink:href='#bN' fill='#ff0000'/>");
}

TEST_F(TextFixture, FamilyNamesAreEscaped) {
    // The style attribute is delimited by single quotes, so a quote in the name has to become
    // &#39; or it would end the attribute early. In tspan text quotes can stay as they are. The
    // control character is dropped, as XML 1.0 does not allow it.
    FakeFace hostile("Evil' onload='x&y<\x01", true);
    add('a', 0xffffffffu, 0, &hostile);
    const std::string text = drawn();
    EXPECT_NE(text.find("font:bold 14px Evil&#39; onload=&#39;x&#38;y&#60;;'"), std::string::npos)
        << text;
    EXPECT_WELL_FORMED(document());
}

TEST(SvgImages, PixelBlockIsAnEmbeddedPng) {
    DrawArea* canvas = createDrawArea();
    DrawSVGImpl sink(canvas);
    const int pixels[] = {0xff0000, int(0x800000ffu)};
    // Two pixels at a row width of 2 make one row, hence height 1; the block is placed at 10,20
    // without a half-pixel shift.
    sink.putPixels(IntArray(pixels, 2), 2, 10, 20);
    ASSERT_EQ(sink.bodyPieces().size(), 1u);
    const std::string& image = sink.bodyPieces()[0];
    // Searching backwards from position 0 can match only at the start, so this compares a prefix
    // and leaves the rest of the encoded data unchecked.
    EXPECT_EQ(image.rfind("<image x='10' y='20' width='2' height='1' "
                          "xlink:href='data:image/png;base64,iVBORw0KGgo",
                          0),
              0u)
        << image;
    canvas->destroy();
}

TEST(SvgImages, LoadedFileReplacesTheRecord) {
    DrawArea* source = createDrawArea();
    source->setSize(64, 48, 0x3366cc);
    const std::string path = svgcheck::tempPath(".png");
    // The file must exist before the second canvas can load it; its size, 64 by 48, differs from
    // that canvas's 200 by 100 so that the two can be told apart in the viewBox.
    ASSERT_TRUE(source->outPNG(path.c_str()));
    source->destroy();

    DrawArea* d = createDrawArea();
    d->enableVectorOutput();
    d->setSize(200, 100, 0xffffff);
    d->line(0, 0, 100, 100, kRed, 1);
    EXPECT_FALSE(d->loadPNG("/nonexistent/file.png"));
    EXPECT_NE(svgcheck::svgOf(d).find("<line"), std::string::npos);  // a failed load keeps it
    ASSERT_TRUE(d->loadPNG(path.c_str()));
    // After a successful load the document takes the picture's size, the earlier line is gone, and
    // the picture is the only matching image.
    const std::string svg = svgcheck::svgOf(d);
    EXPECT_NE(svg.find("viewBox='0 0 64 48'"), std::string::npos);
    EXPECT_EQ(svg.find("<line"), std::string::npos);
    EXPECT_EQ(svgcheck::count(svg, "<image x='0' y='0' width='64' height='48' "
                                   "xlink:href='data:image/png;base64,"),
              1u);
    EXPECT_WELL_FORMED(svg);
    std::remove(path.c_str());
    d->destroy();
}

TEST(SvgImages, FileSizesFromHeaders) {
    // Takes ints so that character literals and values above 127 can share one list without
    // narrowing errors.
    auto bytes = [](std::initializer_list<int> list) {
        std::vector<uint8_t> v;
        for (int b : list) v.push_back(uint8_t(b));
        return v;
    };
    // PNG sizes are big-endian: 0,0,2,128 is 2 * 256 + 128 = 640, and 0,0,1,224 is 256 + 224 =
    // 480.
    std::vector<uint8_t> png = bytes({137, 'P', 'N', 'G', 13, 10, 26, 10, 0, 0, 0, 13, 'I', 'H',
                                      'D', 'R', 0, 0, 2, 128, 0, 0, 1, 224});
    // GIF sizes are little-endian 16-bit values straight after the six signature bytes: 16,0 and
    // 8,0.
    std::vector<uint8_t> gif = bytes({'G', 'I', 'F', '8', '9', 'a', 16, 0, 8, 0});
    std::vector<uint8_t> bmp(26, 0);
    // The height bytes fb ff ff ff are -5 as a little-endian signed number. A negative height
    // marks rows stored top-down, so the size must be reported as 5.
    bmp[0] = 'B', bmp[1] = 'M', bmp[18] = 10, bmp[22] = 0xfb, bmp[23] = bmp[24] = bmp[25] = 0xff;
    // An APP1 segment, then a baseline frame of 300 x 200.
    std::vector<uint8_t> jpeg = bytes({255, 216, 255, 225, 0, 4, 'E', 'x', 255, 192, 0, 11, 8, 0,
                                       200, 1, 44, 3, 0, 0, 0});
    // The scan marker 255,218 arrives before any frame, so the size is 0 by 0, while the type is
    // still recognised as JPEG.
    std::vector<uint8_t> noFrame = bytes({255, 216, 255, 224, 0, 4, 0, 0, 255, 218, 0, 4, 0, 0});
    struct Case {
        const char* name;
        // A reference, so the vectors above must outlive the cases.
        const std::vector<uint8_t>& data;
        int w, h;
        const char* mime;
    } const cases[] = {{"png", png, 640, 480, "image/png"},
                       {"gif", gif, 16, 8, "image/gif"},
                       {"bmp stored top-down", bmp, 10, 5, "image/bmp"},
                       {"jpeg after an Exif segment", jpeg, 300, 200, "image/jpeg"},
                       {"jpeg without a frame", noFrame, 0, 0, "image/jpeg"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        const ulm::ImageSize size = ulm::imageFileSize(k.data.data(), k.data.size());
        EXPECT_EQ(size.width, k.w);
        EXPECT_EQ(size.height, k.h);
        EXPECT_STREQ(ulm::imageMimeType(k.data.data(), k.data.size()), k.mime);
        // Tries every shorter length from 0 up to one byte less than the full data. The results
        // are ignored; the calls only have to cope with headers cut off at any point.
        for (size_t n = 0; n < k.data.size(); ++n) ulm::imageFileSize(k.data.data(), n);  // short data
    }
}

// The text of every tspan of a document, read by an XML parser.
std::vector<std::string> tspanTexts(const std::string& svg) {
    const std::string in = svgcheck::tempPath(".svg");
    svgcheck::writeFile(in, svg);
    std::string out;
    // The parser reports tags with their namespace, so the search has to name it too. Printing hex
    // keeps one line per tspan, whatever bytes or line breaks the text contains.
    svgcheck::run("python3 -c \"import sys, xml.etree.ElementTree as E\n"
                  "for t in E.parse(sys.argv[1]).iter('{http://www.w3.org/2000/svg}tspan'):\n"
                  "    print(t.text.encode('utf-8').hex())\" " + in,
                  out);
    std::remove(in.c_str());
    std::vector<std::string> texts;
    size_t at = 0;
    for (size_t end; (end = out.find('\n', at)) != std::string::npos; at = end + 1) {
        std::string hex = out.substr(at, end - at), bytes;
        // Two hex digits make one byte, so c3a9 becomes the two bytes of a single accented letter.
        for (size_t i = 0; i + 1 < hex.size(); i += 2) bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
        texts.push_back(bytes);
    }
    return texts;
}

// Characters outside the basic plane, from UTF-8 or from a UTF-16 pair, come
// out of the layout and into the document whole; a lone surrogate does not.
TEST(SvgTextFromLayout, CharactersOutsideTheBasicPlaneStayWhole) {
    REQUIRE_FONTS();
    const std::string font = test_fonts::kDejaVuSans;
    struct Case { const char* name; bool wide; std::string utf8; std::u16string utf16; std::string expected; };
    // The literals are split before "b" because b is a hex digit: written together, \x80b would be
    // read as one escape. The last case is U+10FFFD, close to the upper end of Unicode.
    const Case cases[] = {
        {"utf-8", false, "a\xF0\x9F\x98\x80" "b", u"", "a\xF0\x9F\x98\x80" "b"},
        {"utf-16 pair", true, "", u"a\U0001F600b", "a\xF0\x9F\x98\x80" "b"},
        {"utf-16 lone surrogate", true, "", std::u16string(u"a") + char16_t(0xD83D) + u"b", "a\xEF\xBF\xBD" "b"},
        {"last plane", false, "\xF4\x8F\xBF\xBD", u"", "\xF4\x8F\xBF\xBD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawArea* d = createDrawArea();
        d->enableVectorOutput();
        d->setSize(200, 40, 0xffffff);
        if (c.wide) d->textw(c.utf16.c_str(), font.c_str(), 12, 5, 5, 0x000000);
        else d->text(c.utf8.c_str(), font.c_str(), 12, 5, 5, 0x000000);
        const std::string svg = svgcheck::svgOf(d);
        EXPECT_WELL_FORMED(svg);
        std::string all;
        // The tspans are joined first, so the check does not depend on how the layout divides the
        // text into runs.
        for (const std::string& t : tspanTexts(svg)) all += t;
        EXPECT_EQ(all, c.expected);
        d->destroy();
    }
}

// A renderer given the document must show right-to-left words as the canvas
// drew them: rsvg-convert's picture of our document matches its picture of
// the same words in logical order left to its own bidi, and not the picture
// it makes when it reorders our visual order once more.
TEST(SvgTextRendering, RightToLeftWordsKeepTheCanvasOrder) {
    REQUIRE_FONTS();
    ASSERT_TRUE(svgcheck::haveTool("rsvg-convert"));
    const int W = 220, H = 50;
    DrawArea* d = createDrawArea();
    d->enableVectorOutput();
    d->setSize(W, H, 0xffffff);
    const std::string logical = "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D \xD7\xA2\xD7\x95\xD7\x9C\xD7\x9D";  // shalom olam
    d->text(logical.c_str(), test_fonts::kDejaVuSans.c_str(), 20, 10, 10, 0x000000);
    const std::string svg = svgcheck::svgOf(d);
    d->destroy();
    EXPECT_WELL_FORMED(svg);
    // The document stores the letters in visual order, and this attribute pair tells a renderer
    // not to reorder them. The test needs its exact spelling to find and remove it.
    const std::string override = " direction='ltr' unicode-bidi='bidi-override'";
    const size_t attr = svg.find(override);
    ASSERT_NE(attr, std::string::npos) << svg;
    std::string reordered = svg;  // what a renderer sees without the override
    reordered.erase(attr, override.size());
    // Starts from the copy without the override, so the renderer's own bidi handles the logical
    // text. Font, size and position stay the same, and only the order of the letters can make the
    // pictures differ.
    std::string reference = reordered;  // the words in logical order
    const size_t to = reference.find("</tspan>"), from = reference.rfind("'>", to) + 2;
    reference.replace(from, to - from, logical);

    const imagecheck::RgbaImage ours = svgcheck::render(svg, W, H);
    const imagecheck::RgbaImage expected = svgcheck::render(reference, W, H);
    const imagecheck::RgbaImage mirrored = svgcheck::render(reordered, W, H);
    ASSERT_TRUE(ours.ok && expected.ok && mirrored.ok);
    EXPECT_LT(svgcheck::rmse(ours, expected), 1.0);
    // Shows that the comparison above means something: if the mirrored words looked like the
    // correct ones, a small difference would prove nothing.
    EXPECT_GT(svgcheck::rmse(mirrored, expected), 10.0) << "the words read the same both ways";
}

}  // namespace

namespace {

// Starts inside out, so the first dark pixel sets all four edges; right stays at -1 when there is
// no ink.
struct InkBox {
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
};

// Where the dark pixels are (text on white).
InkBox inkOf(const imagecheck::RgbaImage& image, int x0, int x1) {
    InkBox box;
    for (int y = 0; y < image.height; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint32_t p = image.at(x, y);
            const double a = (p >> 24) / 255.0;
            // Blends the low colour channel over white by its alpha, since a rendered background
            // may be transparent. Black at alpha 0.6 gives 102 and counts as ink; at 0.4 it gives
            // 153 and is skipped. One channel is enough for black text.
            const double g = (p & 0xff) * a + 255 * (1 - a);
            if (g > 110) continue;
            box.left = std::min(box.left, x), box.right = std::max(box.right, x);
            box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
        }
    return box;
}

// Text drawn on the canvas and the same text rendered by rsvg-convert from
// the document cover the same places: each text's ink box agrees within a
// few pixels (glyph outlines and hinting differ between the two renderers).
TEST(SvgTextRendering, TextLandsWhereTheRasterPutsIt) {
    REQUIRE_FONTS();
    ASSERT_TRUE(svgcheck::haveTool("rsvg-convert")) << "rsvg-convert not installed";
    const int W = 260, H = 120;
    DrawArea* d = createDrawArea();
    d->enableVectorOutput();
    d->setSize(W, H, 0xffffff);
    const std::string sans = test_fonts::kSans;
    d->text("Revenue 2024", sans.c_str(), 16, 10, 10, 0x000000);
    d->text("x<y & z>0", sans.c_str(), 12, 10, 60, 0x000000);
    d->text2("Units", sans.c_str(), 0, 14, 14, 90, false, 230, 60, 0x000000, 5);
    const std::string svg = svgcheck::svgOf(d);
    EXPECT_WELL_FORMED(svg);
    EXPECT_NE(svg.find("x&#60;y &#38; z&#62;0"), std::string::npos) << svg;
    // Has to run before the two reads below, which pick up the pictures by the name "text" passed
    // here, and while the canvas still exists.
    svgcheck::rasterVersusRendered(d, svg, "text");
    const imagecheck::RgbaImage rendered = imagecheck::readPngWithLibpng(
        svgcheck::readFile(imagecheck::tempPath("compare_text_svg.png")));
    const imagecheck::RgbaImage picture = imagecheck::readPngWithLibpng(
        svgcheck::readFile(imagecheck::tempPath("compare_text_raster.png")));
    ASSERT_TRUE(rendered.ok && picture.ok);
    // The horizontal texts lie left of column 200 and the rotated one right of it, so a misplaced
    // text cannot hide inside a box shared by all three.
    for (const auto& [x0, x1] : {std::pair{0, 200}, std::pair{200, W}}) {
        SCOPED_TRACE(x0);
        const InkBox a = inkOf(picture, x0, x1), b = inkOf(rendered, x0, x1);
        // Without this, two pictures with no ink at all would agree perfectly.
        ASSERT_GE(a.right, 0);
        EXPECT_NEAR(a.left, b.left, 3);
        EXPECT_NEAR(a.top, b.top, 3);
        // Differences in glyph width add up along a line, so the right edge gets twice the
        // tolerance of the others.
        EXPECT_NEAR(a.right, b.right, 6);
        EXPECT_NEAR(a.bottom, b.bottom, 3);
    }
    d->destroy();
}

}  // namespace
