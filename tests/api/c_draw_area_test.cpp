// The canvas as a C host sees it.
#include <gtest/gtest.h>

#include <string>

#include "plotwr.h"

namespace {

TEST(CDrawArea, StoreThroughTheFlatInterface) {
    DrawArea* d = CDrawArea_create();
    ASSERT_NE(d, nullptr);
    // A new canvas is 1 pixel wide until setSize is called.
    EXPECT_EQ(CDrawArea_getWidth(d), 1);
    CDrawArea_setSize(d, 40, 30, 0xffffff);
    EXPECT_EQ(CDrawArea_getHeight(d), 30);
    const int palette[] = {0x00102030, 0x00405060};
    CDrawArea_setColorTable(d, palette, 2, 0);
    // The low part of the word is the table index: 0xffff0001 picks entry 1, the second colour.
    EXPECT_EQ(CDrawArea_getARGBColor(d, int(0xffff0001u)), 0x00405060);
    CDrawArea_pixel(d, 3, 4, int(0xffff0000u));
    // The pixel was written as a palette word but reads back as the colour it stood for.
    EXPECT_EQ(CDrawArea_getPixel(d, 3, 4), 0x00102030);
    // Columns run from 0 to 39, so 40 is the first one outside and gives -1.
    EXPECT_EQ(CDrawArea_getPixel(d, 40, 0), -1);
    CDrawArea_fill(d, 0, 0, 0x000000ff);
    // The corner opposite the start point shows that the fill spread over the canvas.
    EXPECT_EQ(CDrawArea_getPixel(d, 39, 29), 0x000000ff);
    // Each channel is halved on its own and rounded down: ff to 7f, 80 to 40, 40 to 20.
    EXPECT_EQ(CDrawArea_halfColor(d, 0x00ff8040), 0x007f4020);
    CDrawArea_destroy(d);
    CDrawArea_destroy(nullptr);
}

TEST(CDrawArea, OutParameterFormsHandOverTheImage) {
    DrawArea* d = CDrawArea_create();
    CDrawArea_setSize(d, 3, 2, 0x112233);
    const char* data = nullptr;
    int length = 0;
    ASSERT_TRUE(CDrawArea_outBMP2(d, &data, &length));
    ASSERT_NE(data, nullptr);
    // A BMP opens with a 14-byte file header and a 40-byte info header, 54 bytes before any
    // pixels.
    ASSERT_GE(length, 54);
    EXPECT_EQ(std::string(data, 2), "BM");
    // The file header's size field is the whole block.
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    // The size is stored low byte first. Reading through unsigned char keeps bytes from 0x80 up
    // from turning negative and spoiling the sum.
    EXPECT_EQ(bytes[2] | bytes[3] << 8 | bytes[4] << 16 | bytes[5] << 24, length);
    CDrawArea_destroy(d);
}

TEST(CDrawArea, OutParameterFormsClearTheirResultsOnFailure) {
    // JPEG has no room for a picture 70000 pixels wide: the encoder fails.
    DrawArea* d = CDrawArea_create();
    CDrawArea_setSize(d, 70000, 1, 0xffffff);
    // Both results start with values a failure must replace, so outputs left untouched would be
    // noticed.
    const char* data = "stale";
    int length = 7;
    EXPECT_FALSE(CDrawArea_outJPG2(d, &data, &length, 80));
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(length, 0);
    CDrawArea_destroy(d);
}

TEST(CSurface, EveryDestroyAcceptsNull) {
    CDrawArea_destroy(nullptr);
    CTTFText_destroy(nullptr);
    CArrayMath_destroy(nullptr);
    CImageMapHandler_destroy(nullptr);
}

// Every in-memory output reports by one rule: true with bytes, false with a
// null pointer and 0. SVG output of a canvas without a record is its picture.
TEST(CDrawArea, MemoryOutputsShareOneSuccessRule) {
    DrawArea* d = CDrawArea_create();
    CDrawArea_setSize(d, 8, 8, 0x336699);
    // One signature for all forms lets a single loop test them; the lambdas supply the extra
    // argument that SVG and JPEG take.
    struct Form { const char* name; bool (*out)(DrawArea*, const char**, int*); };
    const Form forms[] = {
        {"png", CDrawArea_outPNG2},
        {"gif", CDrawArea_outGIF2},
        {"bmp", CDrawArea_outBMP2},
        {"wbmp", CDrawArea_outWMP2},
        {"svg", [](DrawArea* c, const char** p, int* n) { return CDrawArea_outSVG2(c, p, n, nullptr); }},
        {"svgz", [](DrawArea* c, const char** p, int* n) { return CDrawArea_outSVG2(c, p, n, "compress"); }},
        {"jpeg", [](DrawArea* c, const char** p, int* n) { return CDrawArea_outJPG2(c, p, n, 80); }},
    };
    for (const Form& f : forms) {
        SCOPED_TRACE(f.name);
        const char* data = "stale";
        int length = -1;
        EXPECT_TRUE(f.out(d, &data, &length));
        EXPECT_NE(data, nullptr);
        EXPECT_GT(length, 0);
        // Both out parameters may be null: the call then still reports success.
        EXPECT_TRUE(f.out(d, nullptr, nullptr));
    }
    CDrawArea_destroy(d);
}

}  // namespace
