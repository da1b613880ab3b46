// GIF and WBMP loading into the canvas and the choice of reader by name.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "graphics/canvas/draw_area_impl.h"
#include "graphics/image_check.h"
#include "plotwr.h"

namespace {

using Canvas = std::unique_ptr<DrawAreaImpl>;

// Paints the background, then ink on the pixels where x + y is a multiple of 3, which gives
// diagonal stripes one pixel wide. Pixel (0, 0) is ink, and in a row of 6 so is x = 3. Passing the
// same colour twice gives a plain canvas.
Canvas makeCanvas(int w, int h, uint32_t background, uint32_t ink) {
    Canvas c = std::make_unique<DrawAreaImpl>();
    c->setSize(w, h, int(background));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if ((x + y) % 3 == 0) c->pixel(x, y, int(ink));
    return c;
}

// Reads the canvas row by row, so pixel (x, y) ends up at index y * width + x. Comparing two
// results also compares the number of pixels, though not the shape.
std::vector<uint32_t> canvasWords(DrawAreaImpl& c) {
    std::vector<uint32_t> words;
    for (int y = 0; y < c.getHeight(); ++y)
        for (int x = 0; x < c.getWidth(); ++x) words.push_back(uint32_t(c.getPixel(x, y)));
    return words;
}

// Copies the bytes out of the canvas's output buffer, because the next output of the same canvas
// writes over them. A block with no data becomes an empty string.
std::string block(MemBlock b) { return b.data ? std::string(b.data, size_t(b.len)) : std::string(); }

struct TempDir : imagecheck::TempDir {
    TempDir() : imagecheck::TempDir("input") {}
};

TEST(CanvasImageInput, LoadChoosesTheReaderByName) {
    TempDir dir;
    // The three pictures have widths 6, 5 and 9, so the width after a load tells which picture was
    // read.
    Canvas gifSource = makeCanvas(6, 4, 0xffffff, 0xcc0000);
    Canvas pngSource = makeCanvas(5, 3, 0x00ff00, 0x0000ff);
    Canvas wbmpSource = makeCanvas(9, 2, 0xffffff, 0x000000);
    const std::string gif = block(gifSource->outGIF2());
    const std::string png = block(pngSource->outPNG2());
    const std::string jpeg = block(pngSource->outJPG2(90));
    const std::string wbmp = block(wbmpSource->outWMP2());
    const std::string bmp = block(gifSource->outBMP2());
    struct Case { const char* name; const std::string* bytes; int width; };  // width 0: refused
    // The last extension picks the reader whatever its case, and a name without one goes to the
    // GIF reader. The contents don't override the name: GIF bytes called gif.png are refused
    // although load() can read GIF. The BMP bytes are refused under their own extension.
    const Case cases[] = {
        {"a.gif", &gif, 6},     {"b.GIF", &gif, 6},      {"c.JPEG", &jpeg, 5}, {"d.jpg", &jpeg, 5},
        {"e.Png", &png, 5},     {"f.WMP", &wbmp, 9},     {"g.wbmp", &wbmp, 9}, {"noextension", &gif, 6},
        {"h.bmp", &bmp, 0},     {"gif.png", &gif, 0},    {"png.gif", &png, 0}, {"gif.wbmp", &gif, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        imagecheck::writeFile(dir / k.name, *k.bytes);
        // A new 2 x 2 canvas for each case: a refused load must leave the width at 2, which none
        // of the pictures has.
        Canvas c = makeCanvas(2, 2, 0x123456, 0x123456);
        EXPECT_EQ(c->load((dir / k.name).c_str()), k.width > 0);
        EXPECT_EQ(c->getWidth(), k.width > 0 ? k.width : 2);
    }
    Canvas c = makeCanvas(2, 2, 0, 0);
    EXPECT_FALSE(c->load(nullptr));
    EXPECT_FALSE(c->loadGIF(nullptr));
    EXPECT_FALSE(c->loadWMP(nullptr));
}

TEST(CanvasImageInput, GifAndWbmpComeBackAsWritten) {
    TempDir dir;
    Canvas source = makeCanvas(30, 20, 0xf0f0f0, 0x2050a0);
    source->setTransparentColor(0xf0f0f0);
    ASSERT_TRUE(source->out((dir / "p.gif").c_str()));
    Canvas d = makeCanvas(3, 3, 0, 0);
    ASSERT_TRUE(d->loadGIF((dir / "p.gif").c_str()));
    // The background was made the transparent colour before writing, so it can't come back as
    // 0xf0f0f0. The reader marks such pixels with 0xff000000, and the expected words are changed
    // to match.
    std::vector<uint32_t> expected = canvasWords(*source);
    for (uint32_t& w : expected)
        if (w == 0xf0f0f0) w = 0xff000000u;  // the transparent entry
    EXPECT_EQ(canvasWords(*d), expected);

    // WBMP holds one bit per pixel, so a picture survives unchanged if it is pure black and white.
    // A width of 13 also leaves each row ending inside its second byte.
    Canvas bw = makeCanvas(13, 7, 0xffffff, 0x000000);
    ASSERT_TRUE(bw->out((dir / "p.wbmp").c_str()));
    ASSERT_TRUE(d->loadWMP((dir / "p.wbmp").c_str()));
    EXPECT_EQ(canvasWords(*d), canvasWords(*bw));

    // Relative names go along the search path; leading blanks are ignored.
    d->setSearchPath((std::string("nowhere;;") + dir.path + "/").c_str());
    // The search path has a folder without the file, an empty entry and a folder ending in a
    // slash. The canvas is 13 wide before this load, so 30 and then 13 again show that both files
    // were really found and read.
    ASSERT_TRUE(d->load(" \tp.gif"));
    EXPECT_EQ(d->getWidth(), 30);
    ASSERT_TRUE(d->load("p.wbmp"));
    EXPECT_EQ(d->getWidth(), 13);
}

TEST(CanvasImageInput, FailedLoadsLeaveTheCanvas) {
    TempDir dir;
    Canvas source = makeCanvas(40, 30, 0xffffff, 0xc03020);
    const std::string gif = block(source->outGIF2());
    // The source has no transparent colour, so its header says GIF87a. Changing byte 4 makes it
    // GIF88a, with all other bytes still valid.
    std::string gif88 = gif;
    gif88[4] = '8';
    imagecheck::writeFile(dir / "cut.gif", gif.substr(0, gif.size() / 2));
    imagecheck::writeFile(dir / "88a.gif", gif88);
    // Ten bytes stop inside the 13-byte block of signature and screen description.
    imagecheck::writeFile(dir / "header.gif", gif.substr(0, 10));
    // Width, height and the four row bytes are right for a 4 x 4 picture, so the type byte 1 is
    // the sole reason to refuse it.
    imagecheck::writeFile(dir / "type1.wbmp", std::string("\x01\x00\x04\x04\xff\xff\xff\xff", 8));
    // In 0x84 the top bit says that another byte of the width follows, but the data ends there.
    imagecheck::writeFile(dir / "header.wbmp", std::string("\x00\x00\x84", 3));
    // Width 0 with height 5.
    imagecheck::writeFile(dir / "empty.wbmp", std::string("\x00\x00\x00\x05", 4));
    const char* names[] = {"none.gif", "cut.gif", "88a.gif", "header.gif", "type1.wbmp", "header.wbmp", "empty.wbmp"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        Canvas c = makeCanvas(7, 5, 0x336699, 0xffffff);
        // Interlace is switched on so that a failed load that resets the image settings shows up,
        // not just one that touches the pixels.
        c->setInterlace(true);
        const std::vector<uint32_t> before = canvasWords(*c);
        EXPECT_FALSE(c->load((dir / name).c_str()));
        EXPECT_EQ(c->getWidth(), 7);
        EXPECT_EQ(c->getHeight(), 5);
        EXPECT_EQ(canvasWords(*c), before);
        EXPECT_TRUE(c->imageSettings().interlace);
    }
}

// A file far longer than any picture within the canvas's load limits is
// read only as far as its format could need: the picture at its start
// loads (before, the whole file was read, up to 256 MB, and refused).
TEST(CanvasImageInput, LongFilesAreReadOnlyAsFarAsTheirFormatNeeds) {
    TempDir dir;
    Canvas source = makeCanvas(12, 9, 0xffffff, 0x000000);
    struct Case { const char* name; std::string bytes; };
    const Case cases[] = {{"long.gif", block(source->outGIF2())}, {"long.wbmp", block(source->outWMP2())},
                          {"long.png", block(source->outPNG2())}, {"long.jpg", block(source->outJPG2(90))}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        imagecheck::writeFile(dir / k.name, k.bytes);
        // A gigabyte of holes after the picture: no disk, but read it would be.
        ASSERT_EQ(truncate((dir / k.name).c_str(), off_t(1) << 30), 0);
        for (bool toSvg : {false, true}) {
            SCOPED_TRACE(toSvg ? "recorded for SVG" : "canvas only");
            Canvas c = makeCanvas(2, 2, 0, 0);
            // The picture has 12 * 9 = 108 pixels and fits both limits easily, so the length of
            // the file is all that could get it refused.
            c->limitImageLoads(64, 64 * 64);
            // Has to come before the load, so that the load itself runs with vector output on.
            if (toSvg) c->enableVectorOutput();
            ASSERT_TRUE(c->load((dir / k.name).c_str()));
            EXPECT_EQ(c->getWidth(), 12);
            EXPECT_EQ(c->getHeight(), 9);
        }
    }
}

TEST(CanvasImageInput, WbmpRowsCutShortLoadWhite) {
    TempDir dir;
    // 10 x 3, one row of data: the rest is white.
    imagecheck::writeFile(dir / "short.wbmp", std::string("\x00\x00\x0a\x03\x00\x00", 6));
    // Ten pixels need 10 bits, so a row takes 2 bytes. The two zero bytes after the four header
    // bytes are therefore row 0 in black, indexes 0 to 9, and rows 1 and 2 have no data.
    Canvas c = makeCanvas(2, 2, 0, 0);
    ASSERT_TRUE(c->loadWMP((dir / "short.wbmp").c_str()));
    std::vector<uint32_t> words = canvasWords(*c);
    ASSERT_EQ(words.size(), 30u);
    for (size_t i = 0; i < words.size(); ++i) EXPECT_EQ(words[i], i < 10 ? 0x000000u : 0xffffffu) << i;
}

TEST(CanvasImageInput, ThroughTheCInterface) {
    TempDir dir;
    DrawArea* d = CDrawArea_create();
    CDrawArea_setSize(d, 12, 8, 0x336699);
    const std::string path = dir / "c.gif";
    ASSERT_TRUE(CDrawArea_outGIF(d, path.c_str()));
    const char* data = nullptr;
    int length = 0;
    ASSERT_TRUE(CDrawArea_outGIF2(d, &data, &length));
    // The memory form and the file form must give identical bytes. They are compared before the
    // next output on this canvas reuses the buffer behind data.
    EXPECT_EQ(std::string(data, size_t(length)), imagecheck::readFile(path));
    DrawArea* e = CDrawArea_create();
    EXPECT_TRUE(CDrawArea_load(e, path.c_str()));
    EXPECT_TRUE(CDrawArea_loadGIF(e, path.c_str()));
    EXPECT_EQ(CDrawArea_getWidth(e), 12);
    EXPECT_EQ(CDrawArea_getPixel(e, 5, 5), 0x336699);
    ASSERT_TRUE(CDrawArea_outWMP(d, (dir / "c.wmp").c_str()));
    EXPECT_TRUE(CDrawArea_loadWMP(e, (dir / "c.wmp").c_str()));
    EXPECT_TRUE(CDrawArea_outBMP2(d, &data, &length));
    // 154 bytes: 54 of headers, one colour table entry of 4 bytes for the flat colour, and 8 rows
    // of 12 one-byte pixels. Since 12 is a multiple of 4, the rows need no padding.
    EXPECT_EQ(length, 54 + 4 + 12 * 8);
    EXPECT_TRUE(CDrawArea_outWMP2(d, &data, &length));
    EXPECT_TRUE(CDrawArea_outBMP(d, (dir / "c.bmp").c_str()));
    CDrawArea_destroy(e);
    CDrawArea_destroy(d);
}

}  // namespace
