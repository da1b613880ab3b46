/*
 * Draws small pictures on a canvas, writes them as PNG, JPEG, GIF, BMP and WBMP, and checks the
 * bytes, the decoded pixels and the canvas settings that shape them. The encoded picture goes into
 * one memory buffer owned by the canvas, from which block() copies it for comparison with files or
 * for decoding. That copy must be taken before the next output, which rewinds the buffer, and
 * before cacheOutput(), which hands the buffer to the cache. The loading tests run the other way,
 * from written files back into a canvas, and also check that a failed load changes nothing.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

#include <memory>
#include <string>

#include "core/io/output_cache.h"
#include "plotwr.h"
#include "graphics/canvas/draw_area_impl.h"
#include "graphics/image_check.h"
#include "graphics/codecs/jpeg_codec.h"
#include "graphics/codecs/png_codec.h"
#include "tests/graphics/canvas_words.h"

namespace {

using Canvas = std::unique_ptr<DrawAreaImpl>;

// A small picture of flat colours: bands with a half-transparent stripe.
Canvas makePicture(int w = 40, int h = 30) {
    // At the default 40 x 30, rows 0 to 9 are red, and below them columns 0 to 19 are blue and the
    // rest stays white. Row 28 is drawn over in half-strength black. So few colours fit a palette,
    // while the stripe gives the alpha tests something to keep.
    Canvas c = std::make_unique<DrawAreaImpl>();
    c->setSize(w, h, 0xffffff);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (y < h / 3) c->pixel(x, y, 0xc03020);
            else if (x < w / 2) c->pixel(x, y, 0x2050a0);
            if (y == h - 2) c->pixel(x, y, 0x80000000);  // black at half strength
        }
    return c;
}

// Returns a copy that stays valid when the canvas writes its next output. A block without data
// gives an empty string.
std::string block(MemBlock b) { return b.data ? std::string(b.data, size_t(b.len)) : std::string(); }

std::vector<uint32_t> canvasWords(DrawAreaImpl& c) {
    std::vector<uint32_t> words;
    for (int y = 0; y < c.getHeight(); ++y)
        for (int x = 0; x < c.getWidth(); ++x) words.push_back(uint32_t(c.getPixel(x, y)));
    return words;
}

// Uses EXPECT because ASSERT can't be used in a function that returns a value. After a failed
// decode the caller still goes on with whatever pixels there are.
std::vector<uint32_t> decodedWords(const std::string& png) {
    ulm::DecodedImage image;
    EXPECT_TRUE(ulm::decodePNG(reinterpret_cast<const uint8_t*>(png.data()), png.size(), image));
    return image.pixels;
}

// Compares the eight signature bytes and asks for at least one byte more, so a bare signature
// doesn't count.
bool isPng(const std::string& b) { return b.size() > 8 && b.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0; }
// The casts matter where char is signed: there the byte 0xff would read as -1 and never equal
// 0xff.
bool isJpeg(const std::string& b) { return b.size() > 3 && uint8_t(b[0]) == 0xff && uint8_t(b[1]) == 0xd8; }

struct TempDir : imagecheck::TempDir {
    TempDir() : imagecheck::TempDir("out") {}
};

TEST(CanvasOutput, FileFormatFollowsTheExtension) {
    TempDir dir;
    Canvas c = makePicture();
    // The memory forms supply the expected bytes. Each is copied at once, since all five outputs
    // share the canvas's buffer.
    const std::string png = block(c->outPNG2());
    const std::string jpeg80 = block(c->outJPG2(80));
    const std::string gif = block(c->outGIF2());
    const std::string bmp = block(c->outBMP2());
    const std::string wbmp = block(c->outWMP2());
    struct Case { const char* name; const std::string* expected; };
    // Case doesn't matter and just the last extension counts, so x.svg.txt isn't taken for SVG.
    // Names with an unknown extension or none become PNG, whereas load() takes a name without one
    // for GIF. A JPEG written by name gets quality 80.
    const Case cases[] = {
        {"a.png", &png},   {"b.PNG", &png},         {"c.tif", &png}, {"noextension", &png},
        {"x.svg.txt", &png}, {"d.jpg", &jpeg80},    {"e.JPEG", &jpeg80}, {"f.Jpg", &jpeg80},
        {"g.Gif", &gif},     {"h.bmp", &bmp},       {"i.wbmp", &wbmp},   {"j.WMP", &wbmp},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        std::string path = dir / k.name;
        EXPECT_TRUE(c->out(path.c_str()));
        EXPECT_EQ(imagecheck::readFile(path), *k.expected);
    }
    EXPECT_TRUE(c->outJPG((dir / "q.jpg").c_str(), 30));
    EXPECT_EQ(imagecheck::readFile(dir / "q.jpg"), block(c->outJPG2(30)));
}

TEST(CanvasOutput, FailedFilesAreReportedForEveryForm) {
    TempDir dir;
    Canvas c = makePicture();
    // Kept in a variable of its own because the table below stores a pointer into it.
    const std::string missing = dir / "no-such-folder/x.png";
    struct Case { const char* name; const char* path; };
    // The cases fail at different stages: no name at all, an empty name, a folder that doesn't
    // exist, and /dev/full, which opens normally and then refuses the written data. The last one
    // catches a writer that checks just the opening.
    const Case cases[] = {{"null", nullptr}, {"empty", ""}, {"unwritable", missing.c_str()}, {"full disk", "/dev/full"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_FALSE(c->out(k.path));
        EXPECT_FALSE(c->outPNG(k.path));
        EXPECT_FALSE(c->outJPG(k.path, 80));
        EXPECT_FALSE(c->outGIF(k.path));
        EXPECT_FALSE(c->outBMP(k.path));
        EXPECT_FALSE(c->outWMP(k.path));
    }
}

TEST(CanvasOutput, MemoryFormsShareTheCanvasBuffer) {
    Canvas c = makePicture();
    MemBlock first = c->outPNG2();
    // Checked before the second output, after which first.data points at JPEG bytes.
    ASSERT_TRUE(isPng(block(first)));
    MemBlock second = c->outJPG2(-1);
    EXPECT_TRUE(isJpeg(block(second)));
    EXPECT_EQ(second.data, first.data);  // the same buffer, rewound

    const char* data = nullptr;
    int length = -1;
    EXPECT_TRUE(c->outPNG2(&data, &length));
    // The form with out-parameters hands out the same buffer, not a copy for the caller to free.
    EXPECT_EQ(data, first.data);
    EXPECT_TRUE(isPng(std::string(data, size_t(length))));
    EXPECT_TRUE(c->outJPG2(&data, &length, 50));
    EXPECT_TRUE(isJpeg(std::string(data, size_t(length))));
    EXPECT_TRUE(c->outPNG2(nullptr, nullptr));  // out-parameters may be left out
}

TEST(CanvasOutput, PngMatchesTheCanvasSettings) {
    // A transparent value of -1 asks for an alpha channel, 0xff000000 for no transparency, and a
    // plain colour such as 0xffffff makes that colour transparent. Palette mode 2 forces RGB
    // although the picture has few colours.
    struct Case { const char* name; int transparent; int paletteMode; bool interlace; int colorType, interlaceMethod; };
    const Case cases[] = {
        {"defaults", int(0xff000000), 0, false, PNG_COLOR_TYPE_PALETTE, 0},
        {"alpha", -1, 0, false, PNG_COLOR_TYPE_RGB_ALPHA, 0},
        {"no palette, interlaced", int(0xff000000), 2, true, PNG_COLOR_TYPE_RGB, 1},
        {"colour key", 0xffffff, 0, true, PNG_COLOR_TYPE_PALETTE, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Canvas c = makePicture();
        c->setTransparentColor(k.transparent);
        c->setPaletteMode(k.paletteMode);
        c->setInterlace(k.interlace);
        std::string png = block(c->outPNG2());
        imagecheck::PngChunks chunks = imagecheck::readPngChunks(png);
        EXPECT_EQ(chunks.colorType, k.colorType);
        EXPECT_EQ(chunks.interlace, k.interlaceMethod);
        std::vector<uint32_t> words = canvasWords(*c), got = decodedWords(png);
        for (size_t i = 0; i < words.size(); ++i) {
            // Without an alpha channel the file can't hold the top byte of a canvas word, so that
            // byte is left out of the comparison.
            uint32_t expected = k.colorType == PNG_COLOR_TYPE_RGB_ALPHA ? words[i] : words[i] & 0xffffff;
            // White was the transparent colour here, and the decoder returns such pixels as
            // 0xff000000 rather than as white.
            if (k.transparent == 0xffffff && (words[i] & 0xffffff) == 0xffffff) expected = 0xff000000u;
            ASSERT_EQ(got[i], expected) << i;
        }
    }
}

TEST(CanvasOutput, EncodersNeverSeeCellWords) {
    Canvas c = makePicture(8, 4);
    // A pixel half covered by black over white: a two-colour cell.
    wordSpan(*c)[5] = c->store().makeTwoColorCell(0x00ffffff, 0x00000000, 0x00ff);
    // Words from 0xff800000 up stand for cells and not for colours. This makes sure the canvas
    // really holds one before the encoder runs, as the test would otherwise prove nothing.
    ASSERT_GE(uint32_t(c->getPixel(5, 0)), 0xff800000u);
    std::string png = block(c->outPNG2());
    std::vector<uint32_t> got = decodedWords(png);
    // Half of the 16 mask bits are set in 0x00ff, so white and black mix evenly, which rounds to
    // 0x7f, 0x7f and 0x80.
    EXPECT_EQ(got[5], 0x7f7f80u);
    EXPECT_LT(uint32_t(c->getPixel(5, 0)), 0xff800000u);  // resolved in place

    Canvas d = makePicture(8, 8);
    // Index 9 on a canvas 8 wide is pixel (1, 1). The full mask 0xffff makes the pixel wholly the
    // second colour, black.
    wordSpan(*d)[9] = d->store().makeTwoColorCell(0x00ffffff, 0x00000000, 0xffff);
    ulm::DecodedImage image;
    std::string jpeg = block(d->outJPG2(100));
    ASSERT_TRUE(ulm::decodeJPEG(reinterpret_cast<const uint8_t*>(jpeg.data()), jpeg.size(), image));
    // JPEG is lossy even at quality 100, so the test asks for a dark value instead of exactly 0.
    EXPECT_LT(image.pixels[9] & 0xff, 0x40u);  // black, not the cell word's colour bits
}

TEST(CanvasOutput, JpegFollowsInterlace) {
    Canvas c = makePicture();
    std::string baseline = block(c->outJPG2(80));
    // The one setting that changes between the two outputs, so the difference in the files must
    // come from it.
    c->setInterlace(true);
    std::string progressive = block(c->outJPG2(80));
    ulm::DecodedImage a, b;
    ASSERT_TRUE(ulm::decodeJPEG(reinterpret_cast<const uint8_t*>(baseline.data()), baseline.size(), a));
    ASSERT_TRUE(ulm::decodeJPEG(reinterpret_cast<const uint8_t*>(progressive.data()), progressive.size(), b));
    EXPECT_FALSE(a.progressive);
    EXPECT_TRUE(b.progressive);
}

TEST(CanvasOutput, ReduceColorsPosterisesTheCanvas) {
    Canvas c = std::make_unique<DrawAreaImpl>();
    c->setSize(64, 64, 0);
    // Red runs with x and green with y in steps of 4 up to 252, so each of the 4096 pixels has its
    // own colour and the reduction has real work to do.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) c->pixel(x, y, (x * 4) << 16 | (y * 4) << 8 | 0x40);
    c->setDitherMethod(2);
    int n = c->reduceColors(8, false);
    EXPECT_GE(n, 2);
    EXPECT_LE(n, 8);
    std::vector<uint32_t> words = canvasWords(*c);
    std::sort(words.begin(), words.end());
    // unique() removes just neighbouring duplicates, hence the sort. The number of colours left on
    // the canvas may be below the returned count but not above it.
    EXPECT_LE(std::unique(words.begin(), words.end()) - words.begin(), n);
}

TEST(CanvasOutput, CacheOutputMovesTheBuffer) {
    Canvas c = makePicture();
    // The process id keeps the name from clashing with one already in use, because cacheOutput()
    // refuses a name that is taken.
    std::string name = "canvas-output-test-" + std::to_string(getpid());
    c->cacheOutput(name.c_str());  // nothing written yet: nothing stored
    EXPECT_EQ(ulm::getCache(name.c_str()).data, nullptr);

    std::string png = block(c->outPNG2());
    c->cacheOutput("");  // refused: the canvas keeps its buffer
    EXPECT_EQ(block(MemBlock(c->memoryOutput().data(), c->memoryOutput().length())), png);
    c->cacheOutput(name.c_str());
    // The buffer now belongs to the cache and the canvas has none, so cached output isn't copied.
    EXPECT_EQ(c->memoryOutput().data(), nullptr);
    MemBlock cached = ulm::getCache(name.c_str());
    EXPECT_EQ(block(cached), png);

    // The next output starts a new buffer and leaves the cached bytes alone.
    std::string jpeg = block(c->outJPG2(80));
    EXPECT_TRUE(isJpeg(jpeg));
    EXPECT_EQ(block(cached), png);
    c->cacheOutput(name.c_str());  // name taken: the canvas keeps its buffer
    EXPECT_EQ(block(MemBlock(c->memoryOutput().data(), c->memoryOutput().length())), jpeg);
    // The entry is released after the last read of cached, with two releases for the one lookup
    // that found it.
    ulm::deRefCache(name.c_str(), 0);
    ulm::deRefCache(name.c_str(), 0);
}

// ---- loading ------------------------------------------------------------

TEST(CanvasInput, LoadsWhatItWrites) {
    TempDir dir;
    Canvas c = makePicture();
    // With -1 the PNG keeps its alpha channel, which the exact comparison of words needs because
    // of the half-strength stripe.
    c->setTransparentColor(-1);
    ASSERT_TRUE(c->out((dir / "p.png").c_str()));
    ASSERT_TRUE(c->out((dir / "p.jpg").c_str()));

    Canvas d = std::make_unique<DrawAreaImpl>();
    ASSERT_TRUE(d->loadPNG((dir / "p.png").c_str()));
    EXPECT_EQ(canvasWords(*d), canvasWords(*c));
    // JPEG changes pixel values, so size and settings are compared but not the words.
    ASSERT_TRUE(d->loadJPG((dir / "p.jpg").c_str()));
    EXPECT_EQ(d->getWidth(), 40);
    EXPECT_EQ(d->getHeight(), 30);
    EXPECT_FALSE(d->imageSettings().interlace);

    // Relative names go along the search path.
    d->setSearchPath((std::string("nowhere;;") + dir.path).c_str());
    // The canvas holds the JPEG's pixels at this point, so equal words prove that the PNG was
    // found and loaded again. Unlike a path ending in a slash, this folder needs a separator put
    // before the name.
    ASSERT_TRUE(d->loadPNG("p.png"));
    EXPECT_EQ(canvasWords(*d), canvasWords(*c));
}

TEST(CanvasInput, ProgressiveJpegStaysProgressive) {
    TempDir dir;
    Canvas c = makePicture();
    c->setInterlace(true);
    ASSERT_TRUE(c->outJPG((dir / "p.jpg").c_str(), 90));
    Canvas d = std::make_unique<DrawAreaImpl>();
    ASSERT_TRUE(d->loadJPG((dir / "p.jpg").c_str()));
    // Interlace was never set on this canvas: it comes from the loaded file, and the next JPEG
    // output follows it.
    EXPECT_TRUE(d->imageSettings().interlace);
    std::string again = block(d->outJPG2(90));
    ulm::DecodedImage image;
    ASSERT_TRUE(ulm::decodeJPEG(reinterpret_cast<const uint8_t*>(again.data()), again.size(), image));
    EXPECT_TRUE(image.progressive);
}

TEST(CanvasInput, FailedLoadsLeaveTheCanvas) {
    TempDir dir;
    Canvas source = makePicture();
    std::string png = block(source->outPNG2());
    std::string jpeg = block(source->outJPG2(80));
    // A PNG ends in a 12-byte end chunk, so cutting 20 bytes also damages the chunk before it.
    imagecheck::writeFile(dir / "cut.png", png.substr(0, png.size() - 20));
    // Still begins like a JPEG, so the decoder starts on it and has to give up partway.
    imagecheck::writeFile(dir / "cut.jpg", jpeg.substr(0, 60));
    imagecheck::writeFile(dir / "text.png", "not an image");
    // A whole, valid PNG: loadJPG() must refuse it by its contents, whatever its name.
    imagecheck::writeFile(dir / "png.jpg", png);
    struct Case { const char* name; bool jpeg; std::string path; };
    const Case cases[] = {
        {"missing", false, dir / "none.png"}, {"cut PNG", false, dir / "cut.png"},
        {"text", false, dir / "text.png"},    {"cut JPEG", true, dir / "cut.jpg"},
        {"PNG named JPEG", true, dir / "png.jpg"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Canvas c = makePicture(7, 5);
        // Set so that a failed load that overwrites the settings is noticed as well as one that
        // changes size or pixels.
        c->setInterlace(true);
        std::vector<uint32_t> before = canvasWords(*c);
        EXPECT_FALSE(k.jpeg ? c->loadJPG(k.path.c_str()) : c->loadPNG(k.path.c_str()));
        EXPECT_EQ(c->getWidth(), 7);
        EXPECT_EQ(canvasWords(*c), before);
        EXPECT_TRUE(c->imageSettings().interlace);
    }
    Canvas c = makePicture(7, 5);
    EXPECT_FALSE(c->loadPNG(nullptr));
    EXPECT_FALSE(c->loadJPG(nullptr));
}

TEST(CanvasOutput, ThroughTheCInterface) {
    DrawArea* d = CDrawArea_create();
    CDrawArea_setSize(d, 30, 20, 0x336699);
    CDrawArea_setInterlace(d, true);
    const char* data = nullptr;
    int length = 0;
    ASSERT_TRUE(CDrawArea_outPNG2(d, &data, &length));
    // Copied right away because the JPEG output below reuses the memory that data points to.
    std::string png(data, size_t(length));
    EXPECT_EQ(imagecheck::readPngChunks(png).interlace, 1);
    ASSERT_TRUE(CDrawArea_outJPG2(d, &data, &length, 70));
    EXPECT_TRUE(isJpeg(std::string(data, size_t(length))));

    std::string name = "c-interface-output-" + std::to_string(getpid());
    CDrawArea_cacheOutput(d, name.c_str());
    const char* cached = nullptr;
    int cachedLength = 0;
    ZOzava_getCache(name.c_str(), &cached, &cachedLength);
    // The cache receives the latest output, the JPEG, and length still holds the size of that one.
    EXPECT_EQ(cachedLength, length);
    ZOzava_deRefCache(name.c_str(), 0);
    ZOzava_deRefCache(name.c_str(), 0);
    CDrawArea_destroy(d);
}

}  // namespace
