/*
 * Checks the SVG a drawing area produces, both as text and as a picture. A canvas without vector
 * output must embed its raster image, which is decoded and compared pixel by pixel; one with
 * vector output is rendered by rsvg-convert and compared with its own raster within a limit. The
 * compressed forms are unpacked and compared with the plain document. The helpers at the top undo
 * base64 and gzip independently of the code under test.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <cmath>
#include <functional>
#include <string>

#include "graphics/draw_area.h"
#include "graphics/svg/svg_check.h"

namespace {

// The top byte of a colour holds its transparency: 0xff hides it completely, 0x80 lets about half
// through. The cast is needed because the literal does not fit a signed int.
constexpr int kTransparent = int(0xff000000u);

// Collects six bits per character and emits a byte once eight are waiting. Decoding stops at the
// first character outside the alphabet, such as the = padding, and left-over bits are dropped:
// "TWE=" holds 18 bits and gives the two bytes "Ma".
std::string base64Decode(const std::string& text) {
    auto value = [](char c) -> int {
        if (c >= 'A' && c <= 'Z') return c - 'A';
        if (c >= 'a' && c <= 'z') return c - 'a' + 26;
        if (c >= '0' && c <= '9') return c - '0' + 52;
        if (c == '+') return 62;
        if (c == '/') return 63;
        return -1;
    };
    std::string out;
    int bits = 0, buffer = 0;
    for (char c : text) {
        const int v = value(c);
        if (v < 0) break;
        buffer = buffer << 6 | v;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(char(buffer >> bits & 0xff));
        }
    }
    return out;
}

// Returns an empty string unless the stream reaches its proper end, so truncated or damaged data
// cannot pass for a document.
std::string gunzip(const std::string& data) {
    z_stream z{};
    // Adding 16 to the window bits makes zlib expect a gzip header and trailer, not a zlib one.
    if (inflateInit2(&z, 16 + MAX_WBITS) != Z_OK) return {};
    std::string out;
    char chunk[16384];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = uInt(data.size());
    int rc;
    do {
        z.next_out = reinterpret_cast<Bytef*>(chunk);
        z.avail_out = sizeof chunk;
        rc = inflate(&z, Z_NO_FLUSH);
        // avail_out is the room left in the chunk, so the difference is the number of bytes this
        // round produced.
        out.append(chunk, sizeof chunk - z.avail_out);
    } while (rc == Z_OK);
    inflateEnd(&z);
    return rc == Z_STREAM_END ? out : std::string();
}

struct Canvas {
    DrawArea* d = createDrawArea();
    Canvas(int w, int h, bool vector) {
        // Vector output is switched on before the size is set, so the recording starts with an
        // empty canvas and not with a picture already painted.
        if (vector) d->enableVectorOutput();
        d->setSize(w, h, 0xffffff);
    }
    ~Canvas() { d->destroy(); }
};

TEST(DrawAreaSvgOutput, CanvasWithoutVectorOutputEmbedsItsPicture) {
    Canvas c(40, 30, false);
    c.d->line(0, 0, 39, 29, 0xff0000, 3);
    c.d->circle(20, 15, 8, 8, 0x0000ff, int(0x8000ff00u));
    const std::string svg = svgcheck::svgOf(c.d);
    EXPECT_WELL_FORMED(svg);
    EXPECT_NE(svg.find("viewBox='0 0 40 30'"), std::string::npos);
    EXPECT_EQ(svgcheck::count(svg, "<image "), 1u);
    EXPECT_NE(svg.find("<image x='0' y='0' width='40' height='30' "
                       "xlink:href='data:image/png;base64,"),
              std::string::npos)
        << svg.substr(0, 600);
    EXPECT_EQ(svg.find("<rect"), std::string::npos);  // transparent background
    // Skips the seven characters of "base64,"; the data then runs to the single quote that closes
    // the attribute.
    const size_t at = svg.find("base64,") + 7;
    const imagecheck::RgbaImage png =
        imagecheck::readPngWithLibpng(base64Decode(svg.substr(at, svg.find('\'', at) - at)));
    ASSERT_TRUE(png.ok);
    ASSERT_EQ(png.width, 40);
    ASSERT_EQ(png.height, 30);
    // The area's own PNG is the reference. Both images go through the same reader, so only a real
    // pixel difference fails.
    const MemBlock raster = c.d->outPNG2();
    const imagecheck::RgbaImage picture =
        imagecheck::readPngWithLibpng(std::string(raster.data, size_t(raster.len)));
    ASSERT_TRUE(picture.ok);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x) ASSERT_EQ(png.at(x, y), picture.at(x, y)) << x << "," << y;
}

TEST(DrawAreaSvgOutput, CompressedFormsAreGzipMembersOfTheDocument) {
    Canvas c(60, 40, true);
    c.d->line(5, 5, 50, 30, 0x336699, 2);
    const std::string plain = svgcheck::svgOf(c.d);
    const MemBlock block = c.d->outSVG2("compress");
    const std::string packed(block.data, size_t(block.len));
    // A gzip header takes ten bytes, so anything shorter cannot be a valid member.
    ASSERT_GE(packed.size(), 10u);
    // The length is passed explicitly because the fourth byte is zero and would end a plain C
    // string early.
    EXPECT_EQ(packed.substr(0, 4), std::string("\x1f\x8b\x08\x00", 4));
    // Numbers are stripped from both sides, so the check covers the structure of the document and
    // not its values.
    EXPECT_EQ(svgcheck::withoutNumbers(gunzip(packed)), svgcheck::withoutNumbers(plain));

    // The mixed case checks that the file extension is recognised whatever its capitals.
    const std::string svgz = svgcheck::tempPath(".SvGz"), svgName = svgcheck::tempPath(".svg");
    ASSERT_TRUE(c.d->out(svgz.c_str()));
    ASSERT_TRUE(c.d->out(svgName.c_str()));
    const std::string file = svgcheck::readFile(svgz);
    EXPECT_EQ(file.substr(0, 2), "\x1f\x8b");
    std::string text;
    // gzip -t also verifies the checksum and length stored at the end of the file.
    EXPECT_EQ(svgcheck::run("gzip -t < " + svgz, text), 0) << text;
    EXPECT_EQ(svgcheck::readFile(svgName).substr(0, 5), "<?xml");
    EXPECT_WELL_FORMED(svgcheck::readFile(svgName));
    std::remove(svgz.c_str());
    std::remove(svgName.c_str());
    // An empty or null file name must be reported as failure.
    EXPECT_FALSE(c.d->outSVG("", nullptr));
    EXPECT_FALSE(c.d->outSVG(nullptr, "compress"));
}

// Drawings made both ways: the raster canvas, and its SVG rendered by
// rsvg-convert. Antialiasing differs a little at edges; shapes must agree.
TEST(DrawAreaSvgOutput, RenderedDocumentMatchesTheRasterPicture) {
    ASSERT_TRUE(svgcheck::haveTool("rsvg-convert")) << "rsvg-convert not installed";
    const int W = 160, H = 120;
    struct Case {
        const char* name;
        std::function<void(DrawArea*)> draw;
        // The measured difference must stay strictly below this value, which is set for each
        // drawing.
        double limit;
    } const cases[] = {
        {"lines",
         [](DrawArea* d) {
             d->line(10, 10, 150, 20, 0xff0000, 1);
             d->line(10, 40, 150, 100, 0x0000ff, 3);
             // Each segment starts where the last one ended: the first goes from (10, 110) to (24,
             // 80), the next from there to (38, 110), so the joins are compared too.
             for (int i = 0; i < 10; ++i)
                 d->joinedLine(10 + i * 14, 110 - (i % 2) * 30, 24 + i * 14, 110 - ((i + 1) % 2) * 30,
                               0x008000, 3);
         },
         12},
        {"shapes",
         [](DrawArea* d) {
             const double x[] = {10, 70, 40}, y[] = {10, 20, 70};
             d->polygon(DoubleArray(x, 3), DoubleArray(y, 3), 0x000000, 0xffcc00);
             d->circle(110, 40, 30, 20, 0x0000ff, 0x88ccff);
             d->sector(50, 90, 25, 25, 30, 200, 0x000000, 0xcc3366);
             d->rect(90, 75, 150, 110, 0x333333, 0x66cc66, 0);
         },
         14},
        {"gradient and translucent fill",
         [](DrawArea* d) {
             // The gradient is created on the same area that uses it, because the returned value
             // serves as a fill colour there.
             const int g = d->linearGradientColor(10, 0, 150, 0, 0xff0000, 0x0000ff, false);
             d->rect(10, 10, 150, 50, kTransparent, g, 0);
             d->rect(30, 60, 130, 110, kTransparent, int(0x80008000u), 0);
         },
         12},
        {"shaded triangles",
         [](DrawArea* d) {
             // The number after each corner is its light level. The first triangle varies from 0.3
             // to 1.8, while the second is evenly lit at 1.
             d->shadedTriangle(10, 10, 0.3, 150, 10, 1, 10, 110, 1.8, 0x3366cc);
             d->shadedTriangle(150, 10, 1, 150, 110, 1, 10, 110, 1, 0xcc6633);
         },
         16},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Canvas c(W, H, true);
        k.draw(c.d);
        const std::string svg = svgcheck::svgOf(c.d);
        EXPECT_WELL_FORMED(svg);
        std::string name = k.name;
        for (char& ch : name) if (ch == ' ') ch = '_';
        EXPECT_LT(svgcheck::rasterVersusRendered(c.d, svg, name), k.limit);
    }
}

}  // namespace

// Vector output enabled after painting: the document starts from the
// picture painted so far, then records what follows.
TEST(DrawAreaSvgOutput, RecordingBegunAfterPaintingKeepsThePaintedPicture) {
    ASSERT_TRUE(svgcheck::haveTool("rsvg-convert")) << "rsvg-convert not installed";
    // The canvas starts without vector output, so the first two shapes exist only as pixels when
    // recording begins.
    Canvas c(160, 120, false);
    c.d->rect(10, 10, 80, 60, 0x000000, 0xcc3366, 0);
    c.d->circle(110, 40, 30, 20, 0x0000ff, 0x88ccff);
    c.d->enableVectorOutput();
    c.d->rect(40, 70, 150, 110, 0x333333, 0x66cc66, 0);
    const std::string svg = svgcheck::svgOf(c.d);
    EXPECT_WELL_FORMED(svg);
    // The whole picture is compared, so losing either the earlier shapes or the later rectangle
    // would raise the difference.
    EXPECT_LT(svgcheck::rasterVersusRendered(c.d, svg, "recording_after_painting"), 12);
}
