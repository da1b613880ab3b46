/*
 * Checks the document as a whole and the text helpers beneath it: skeleton and frame, identifiers,
 * opacity, dashes, the shadow filter, number formatting and escaping. Most tests draw on a canvas
 * and search the SVG text it returns, while a few call the sink, the element writer or the number
 * functions directly. Output is also judged from outside, by xmllint for well-formed XML and by
 * Python's parser for the frame. Identifier numbers keep rising from one document to the next, so
 * tests either replace them by N or check that they never repeat.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <memory>
#include <cmath>
#include <random>
#include <string>

#include "graphics/draw_area.h"
#include "graphics/svg/draw_svg_impl.h"
#include "graphics/svg/svg_number_text.h"
#include "tests/core/text/comma_locale.h"
#include "graphics/svg/svg_check.h"
#include "support/run_python.h"

namespace {

// Owns the canvas for the length of a scope. Recording is switched on before setSize, so the
// recorder sees the size and the white background.
struct Canvas {
    DrawArea* d = createDrawArea();
    Canvas(int w, int h, bool vector = true) {
        if (vector) d->enableVectorOutput();
        d->setSize(w, h, 0xffffff);
    }
    ~Canvas() { d->destroy(); }
    std::string svg() { return svgcheck::svgOf(d); }
};

std::string documentOf(DrawSVG& sink) {
    ulm::ostrstream out;
    sink.writeDocument(out);
    return std::string(out.data(), size_t(out.length()));
}

TEST(SvgDocument, EmptyCanvasWritesTheSkeletonAndBackground) {
    // Nothing is drawn, yet the background rectangle must be there, defined once and filled
    // through a use like other shapes.
    Canvas c(200, 100);
    const std::string svg = c.svg();
    EXPECT_EQ(svgcheck::withoutNumbers(svg),
              "<?xml version='1.0' encoding='UTF-8' standalone='no'?>"
              "<!DOCTYPE svg PUBLIC '-//W3C//DTD SVG 20010904//EN' "
              "'http://www.w3.org/TR/2001/REC-SVG-20010904/DTD/svg10.dtd'>"
              "<svg viewBox='0 0 200 100' xmlns='http://www.w3.org/2000/svg' "
              "xmlns:xlink='http://www.w3.org/1999/xlink' xml:space='preserve'>"
              "<g font-family='Arial' font-size='11px' fill='none' fill-rule='evenodd' "
              "stroke-linecap='square'><rect id='bN' x='0' y='0' width='200' height='100'/>"
              "<use xlink:href='#bN' fill='#ffffff'/></g></svg>");
    EXPECT_WELL_FORMED(svg);
}

// The frame as python's XML parser reads it: the viewBox, then each
// rectangle drawn through a use as "width height fill".
std::string frameOf(const std::string& svg) {
    bool ok = false;
    // Going through a parser keeps the comparison free of attribute order and spacing. The script
    // drops the leading # of each reference to find its rectangle; a use of some other shape
    // prints nothing.
    const std::string out = testsupport::runPython(
        "import sys, xml.etree.ElementTree as ET\n"
        "S = '{http://www.w3.org/2000/svg}'\n"
        "root = ET.parse(sys.argv[1]).getroot()\n"
        "rects = {r.get('id'): r for r in root.iter(S + 'rect')}\n"
        "print(root.get('viewBox'))\n"
        "for u in root.iter(S + 'use'):\n"
        "    r = rects.get(u.get('{http://www.w3.org/1999/xlink}href', '')[1:])\n"
        "    if r is not None: print(r.get('width'), r.get('height'), u.get('fill'))\n",
        svg, &ok);
    // An EXPECT and not an ASSERT, because an ASSERT can't be used in a function that returns a
    // value.
    EXPECT_TRUE(ok) << out;
    return out;
}

// Recording may start before or after the canvas is sized or coloured: the
// document takes the canvas's last size and background either way.
TEST(SvgDocument, FrameFollowsTheCanvasWhicheverCallComesFirst) {
    enum Order { RecordFirst, SizeFirst, SizeColourThenRecord, RecordBetweenTwoSizes };
    struct Case {
        const char* name;
        Order order;
        const char* frame;
    };
    const Case cases[] = {
        {"record, then size", RecordFirst, "0 0 320 150\n320 150 #336699\n"},
        {"size, then record", SizeFirst, "0 0 320 150\n320 150 #336699\n"},
        {"size and colour, then record", SizeColourThenRecord, "0 0 320 150\n320 150 #ffcc00\n"},
        {"size, record, size again", RecordBetweenTwoSizes, "0 0 64 480\n64 480 #112233\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawArea* d = createDrawArea();
        if (c.order == RecordFirst) d->enableVectorOutput();
        d->setSize(320, 150, 0x336699);
        // Set before recording starts, so the recorder has to pick up the canvas's current colour,
        // not the one given to setSize.
        if (c.order == SizeColourThenRecord) d->setBgColor(0xffcc00);
        if (c.order != RecordFirst) d->enableVectorOutput();
        // The second size replaces both the frame and the background, and no rectangle of the
        // first size may remain in the output.
        if (c.order == RecordBetweenTwoSizes) d->setSize(64, 480, 0x112233);
        EXPECT_EQ(frameOf(svgcheck::svgOf(d)), c.frame);
        d->destroy();
    }
}

// Documents embedded in one page share a single space of identifiers, so a repeated one would make
// a shape in the second picture resolve to the first.
TEST(SvgDocument, IdentifiersNeverRepeatAcrossDocuments) {
    Canvas a(50, 50), b(50, 50);
    for (DrawArea* d : {a.d, b.d}) {
        d->line(1, 1, 40, 40, 0xff0000, 1);
        d->circle(25, 25, 10, 10, 0x0000ff, 0x00ff00);
        d->linearGradientColor(0, 0, 50, 0, 0xff0000, 0x0000ff, false);
    }
    const auto first = svgcheck::ids(a.svg()), second = svgcheck::ids(b.svg());
    std::set<std::string> seen;
    // The sets keep duplicates, so a failed insert reports a repeat within one document as well as
    // between the two.
    for (const auto& set : {first, second})
        for (const std::string& id : set) EXPECT_TRUE(seen.insert(id).second) << "repeated " << id;
    // Guards against passing on documents that yield hardly any identifiers.
    EXPECT_GT(seen.size(), 4u);
}

TEST(SvgDocument, ColourAttributeCarriesOpacity) {
    struct Case {
        const char* name;
        // The top byte is transparency: 0x80 leaves (255-128)/255 = 0.498. The last case is a
        // brush number that was never registered, which must write nothing.
        int colour;
        const char* expected;
    } const cases[] = {
        {"half transparent", int(0x80ff0000u), " fill='#ff0000' fill-opacity='0.498'"},
        {"opaque", 0xff0000, " fill='#ff0000'"},
        {"transparent", int(0xff000000u), ""},
        {"dynamic, unresolved", int(0xfffe0003u), ""},
    };
    Canvas c(10, 10);
    DrawSVGImpl sink(c.d);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SvgElementWriter w;
        // The return value tells whether an attribute was written, so it must be false exactly
        // when the expected text is empty.
        EXPECT_EQ(sink.writeColourAttribute(w, "fill", k.colour), *k.expected != 0);
        EXPECT_EQ(w.str(), k.expected);
    }
}

TEST(SvgDocument, DashWordsBecomeDashArrays) {
    // Bytes are read from the top as on and off lengths, with leading zero bytes skipped: 0x0505
    // is 5,5. A gap of zero joins its neighbours, so 0x00000300 is a solid line. In 0x0a010300 the
    // final 3 has no gap after it and runs into the 10 of the next repeat, giving 13,1.
    struct Case {
        int dash;
        const char* expected;  // null: no dash attributes
    } const cases[] = {{0x0505, "stroke-dasharray='5,5'"},
                       {0x01020304, "stroke-dasharray='1,2,3,4'"},
                       {0x00000300, nullptr},
                       {0x0a010300, "stroke-dasharray='13,1'"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.dash);
        Canvas c(40, 20);
        c.d->line(0, 5, 30, 5, c.d->dashLineColor(0xff0000, k.dash), 1);
        const std::string svg = c.svg();
        EXPECT_NE(svg.find("stroke='#ff0000'"), std::string::npos) << svg;
        if (k.expected) {
            EXPECT_NE(svg.find(k.expected), std::string::npos) << svg;
        }
        else EXPECT_EQ(svg.find("stroke-dasharray"), std::string::npos) << svg;
        EXPECT_WELL_FORMED(svg);
    }
}

TEST(SvgDocument, DropShadowGrowsTheViewBoxAndWritesItsFilter) {
    Canvas c(100, 100);
    DrawSVGImpl sink(c.d);
    sink.setSize(100, 100, 0xffffff);
    // The picture moves by 5 and its shadow by 5 more, hence offsets of 5 and 10, and the blur of
    // 10 is written as a deviation of half that.
    sink.dropShadow(0x808080, 5, 5, 10, 0xffffff);
    const std::string svg = documentOf(sink);
    EXPECT_NE(svg.find("viewBox='0 0 120 120'"), std::string::npos);
    EXPECT_NE(svg.find("<feOffset result='ofG' dx='5' dy='5'/>"), std::string::npos) << svg;
    EXPECT_NE(svg.find("<feOffset result='ofA' in='SourceAlpha' dx='10' dy='10'/>"),
              std::string::npos);
    EXPECT_NE(svg.find("stdDeviation='5'"), std::string::npos);
    // The grey is squared, (128/255)^2 = 0.251965, which approximates its value in the linear RGB
    // that filters blend in by default.
    EXPECT_NE(svg.find("values='0 0 0 0 0.251965 0 0 0 0 0.251965 0 0 0 0 0.251965 0 0 0 1 0'"),
              std::string::npos);
    EXPECT_NE(svg.find("<feBlend in='ofG' in2='cmR'/>"), std::string::npos);
    EXPECT_WELL_FORMED(svg);

    // A blurred alpha channel is already black, so a black shadow needs no colour matrix and the
    // blur result goes straight into the blend.
    DrawSVGImpl black(c.d);
    black.dropShadow(0, 5, 5, 10, 0xffffff);
    const std::string plain = documentOf(black);
    EXPECT_EQ(plain.find("feColorMatrix"), std::string::npos);
    EXPECT_NE(plain.find("<feBlend in='ofG' in2='brR'/>"), std::string::npos);
}

TEST(SvgDocument, NumbersUseAPointUnderAnyLocale) {
    std::string svg;
    {
        // The comma locale lasts for this block only; the text is copied out and checked after it
        // ends.
        plotwr_test::CommaLocale comma;
        PLOTWR_REQUIRE_COMMA_LOCALE(comma);
        Canvas c(40, 20);
        c.d->line(0.25, 1.125, 30.75, 5, 0xff0000, 1);
        // Never painted with: registering the colour is enough to put its stop opacity in the
        // document.
        c.d->linearGradientColor(0, 0, 3, 0, 0xff0000, int(0x80ff0000u), false);
        svg = c.svg();
    }
    EXPECT_NE(svg.find("x1='0.75' y1='1.625' x2='31.25' y2='5.5'"), std::string::npos) << svg;
    EXPECT_NE(svg.find("stop-opacity='0.498'"), std::string::npos) << svg;
}

TEST(SvgDocument, WritingTwiceChangesOnlyTheFrameNumbers) {
    Canvas c(60, 40);
    c.d->line(0, 0, 50, 30, 0x336699, 2);
    c.d->roundCorners(5, 5, 5, 5, 0xffffff);
    const std::string first = c.svg(), second = c.svg();
    // Each write takes fresh numbers for the frame, so the texts differ, but writing must not use
    // up or alter what was recorded.
    EXPECT_NE(first, second);
    EXPECT_EQ(svgcheck::withoutNumbers(first), svgcheck::withoutNumbers(second));
}

TEST(SvgDocument, CoordinatesAreRoundedToThreeDecimals) {
    char buffer[ulm::kSvgNumberSize];
    // Coordinates round to three decimals, so 0.00001 becomes 0 while the real form keeps 1e-05.
    // Large values fall back to six significant digits in both forms.
    struct Case {
        double v;
        const char* coordinate;
        const char* real;
    } const cases[] = {{0.12345, "0.123", "0.12345"},
                       {2.0005, "2.001", "2.0005"},
                       {-1.5, "-1.5", "-1.5"},
                       {1234567, "1.23457e+06", "1.23457e+06"},
                       {0.00001, "0", "1e-05"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.v);
        EXPECT_STREQ(ulm::svgCoordinate(buffer, k.v), k.coordinate);
        EXPECT_STREQ(ulm::svgReal(buffer, k.v), k.real);
    }
}

TEST(SvgDocument, FastCoordinatesAgreeWithTheReference) {
    // The fixed seed makes a failure repeatable.
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> small(-1000, 1000), wide(-2e6, 2e6);
    std::uniform_int_distribution<int> thousandths(-999999, 999999);
    char fast[ulm::kSvgNumberSize], reference[ulm::kSvgNumberSize];
    for (int i = 0; i < 200000; ++i) {
        // A third each of small values, wide values that reach the exponent form, and exact
        // thousandths.
        double v = i % 3 == 0 ? small(rng) : i % 3 == 1 ? wide(rng) : thousandths(rng) / 1000.0;
        // For example 3.2 becomes 3.0005, halfway between 3 and 3.001, where a shortcut is most
        // likely to round differently from the reference.
        if (i % 7 == 0) v = std::round(v * 2) / 2 + 0.0005;  // ties at the rounding digit
        ASSERT_STREQ(ulm::svgCoordinate(fast, v), ulm::svgCoordinateReference(reference, v))
            << std::hexfloat << v;
    }
    // Picked by hand: signed zeros, both sides of the first rounding step, carries such as
    // 999.9995 into a new digit, and extreme magnitudes.
    for (double v : {0.0, -0.0, 0.0004, -0.0004, 0.0005, -0.0005, 999.9994, 999.9995, -999.9996,
                     1e-300, -1e300, 123456.789}) {
        SCOPED_TRACE(v);
        EXPECT_STREQ(ulm::svgCoordinate(fast, v), ulm::svgCoordinateReference(reference, v));
    }
}

TEST(SvgDocument, WriterEscapesAttributeValuesAndKeepsUtf8Valid) {
    struct Case {
        const char* name;
        const char* value;
        // A broken sequence costs one replacement character and the valid byte after it is kept,
        // as with the bracket. Each of the three bytes of an encoded surrogate is replaced
        // separately.
        const char* expected;
    } const cases[] = {
        {"markup", "a<b>&'\"", "a&#60;b&#62;&#38;&#39;&#34;"},
        {"control characters dropped", "a\x01\x1f" "b\tc", "ab\tc"},
        {"valid UTF-8 kept", "\xc3\xa9\xe2\x82\xac", "\xc3\xa9\xe2\x82\xac"},
        {"malformed UTF-8 replaced", "a\xc3(\xff", "a\xef\xbf\xbd(\xef\xbf\xbd"},
        {"encoded surrogate replaced", "\xed\xa0\x80", "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        SvgElementWriter w;
        w.openElement("text");
        // The same value goes in as attribute and as text, since both must be escaped alike.
        w.attribute("font-family", k.value);
        w.text(k.value);
        w.closeAll();
        const std::string expected = std::string("<text font-family='") + k.expected + "'>" +
                                     k.expected + "</text>";
        EXPECT_EQ(w.str(), expected);
        EXPECT_WELL_FORMED("<svg xmlns='http://www.w3.org/2000/svg'>" + w.str() + "</svg>");
    }
}

TEST(SvgDocument, WriterNestsAtMostFourElements) {
    SvgElementWriter w;
    // The fifth element is dropped without a trace, and closeAll ends the four open ones from the
    // inside out.
    for (const char* name : {"a", "b", "c", "d", "e"}) w.openElement(name);
    w.closeAll();
    EXPECT_EQ(w.str(), "<a><b><c><d></d></c></b></a>");
}

}  // namespace
