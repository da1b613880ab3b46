/*
 * Exercises LibTTFFontDriver from the caller's side: a test builds a driver over a list of search
 * folders, asks for faces by file name plus style words, checks the family, style or glyphs that
 * come back and releases them. Time comes from a fake clock moved by hand, so the ten-second pause
 * after a miss and the sixty-second eviction run without waiting. A derived fixture drives
 * testFont, which writes a report of the files it tried into a caller's buffer.
 */
#include "graphics/text/lib_ttf_font_driver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "graphics/test_fonts.h"

namespace {

using test_fonts::FakeClock;
using test_fonts::TempFolder;

class FontDriverTest : public ::testing::Test {
protected:
    void SetUp() override { REQUIRE_FONTS(); }

    std::unique_ptr<ulm::LibTTFFontDriver> makeDriver(std::vector<std::string> folders) {
        return std::make_unique<ulm::LibTTFFontDriver>(std::move(folders), test_fonts::FakeClock::read, &clock);
    }

    // Handed to the drivers by address, so it has to outlive them; the tests keep their drivers in
    // local variables, which are gone before the fixture is.
    FakeClock clock;
    TempFolder temp;
};

TEST_F(FontDriverTest, MissingFontFallsBackAndIsSearchedAgainOnlyAfterTenSeconds) {
    auto driver = makeDriver({temp.path(), test_fonts::kLiberationDir});
    ulm::FontFace* face = driver->getFontFace("nosuch.ttf bold", 0, 10, 0);
    ASSERT_NE(face, nullptr);
    // The built-in fallback, Arial by its stand-in, without the style words.
    EXPECT_STREQ(face->getFamilyName(), "Liberation Sans");
    EXPECT_FALSE(face->isBold());
    face->release();

    int32_t opened = driver->openAttempts();
    // Nine seconds after the miss the pause still holds, so this request goes straight to the
    // fallback.
    clock.now += 9;
    driver->getFontFace("nosuch.ttf", 0, 10, 0)->release();
    EXPECT_EQ(driver->openAttempts(), opened) << "a missing file was looked for again within 10 s";

    // Ten seconds after the first miss the search runs again, which also shows that the request at
    // nine seconds did not restart the pause. The count grows by exactly the two search folders
    // because the fallback face is still cached and needs no opening.
    clock.now += 1;
    driver->getFontFace("nosuch.ttf", 0, 10, 0)->release();
    EXPECT_EQ(driver->openAttempts(), opened + 2) << "one try per search folder";
}

TEST_F(FontDriverTest, IdleSizesAndGlyphsAreEvictedAndTheFileReopenedByItsPath) {
    auto driver = makeDriver({"", test_fonts::kLiberationDir, test_fonts::kDejaVuDir});
    const char* sans = "LiberationSans-Regular.ttf";
    ulm::FontFace* face = driver->getFontFace(sans, 0, 12, 0);
    ASSERT_NE(face, nullptr);
    ulm::FontGlyph* a = face->getGlyph('A', ulm::kRenderGrey);
    ulm::FontGlyph* b = face->getGlyph('B', ulm::kRenderGrey);
    ASSERT_TRUE(a && b);
    a->release();
    face->release();  // b stays referenced

    // A released face stays in the driver's cache, so the pointer can still be used to look at its
    // glyphs. The reference on b keeps it alive through the first eviction; after the last one
    // below it must not be touched.
    auto* sized = static_cast<ulm::LibTTFSizedFontFace*>(face);
    ulm::FontFileEntry* entry = driver->cachedFile(sans, 0);
    ASSERT_NE(entry, nullptr);
    // Eviction happens inside a request to the driver. Asking for another font triggers it without
    // renewing the idle time of the font under test.
    auto touchOtherFont = [&] { driver->getFontFace("DejaVuSans.ttf", 0, 12, 0)->release(); };

    clock.now += 30;
    touchOtherFont();
    EXPECT_EQ(sized->glyphs.size(), 2u);

    // Now 60 seconds idle in total: A goes, and B stays because it is still referenced.
    clock.now += 30;
    touchOtherFont();
    EXPECT_EQ(sized->glyphs.size(), 1u) << "the idle glyph goes, the referenced one stays";
    EXPECT_NE(entry->face, nullptr);

    // With b released nothing holds the size any more, so after another 60 seconds the glyph and
    // the size both go, and the file is closed with its last size. The entry itself survives and
    // keeps the path.
    b->release();
    clock.now += 60;
    touchOtherFont();
    EXPECT_EQ(entry->face, nullptr) << "no sizes left: the file is closed";
    EXPECT_TRUE(entry->sizes.empty());

    // A fresh search would cost two attempts here, the empty folder first and then the Liberation
    // one, so a single attempt proves that the stored path was used.
    int32_t opened = driver->openAttempts();
    face = driver->getFontFace(sans, 0, 12, 0);
    EXPECT_EQ(driver->openAttempts(), opened + 1) << "reopened by its path, not searched";
    EXPECT_EQ(entry->path, test_fonts::kLiberationDir + sans);
    ulm::FontGlyph* again = face->getGlyph('A', ulm::kRenderGrey);
    ASSERT_NE(again, nullptr);
    EXPECT_GT(again->rows, 0);
    again->release();
    face->release();
}

TEST_F(FontDriverTest, WindowsCoreFontsFallBackToMetricCompatibleFreeFonts) {
    auto driver = makeDriver({temp.path()});
    struct Case {
        const char* name;
        const char* family;
        bool bold, italic;
    };
    const Case cases[] = {
        {"arial.ttf", "Liberation Sans", false, false},   {"ARIALBD.TTF", "Liberation Sans", true, false},
        {"timesi.ttf", "Liberation Serif", false, true},  {"courbi.ttf", "Liberation Mono", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ulm::FontFace* face = driver->getFontFace(c.name, 0, 10, 0);
        ASSERT_NE(face, nullptr);
        EXPECT_STREQ(face->getFamilyName(), c.family);
        EXPECT_EQ(face->isBold(), c.bold);
        EXPECT_EQ(face->isItalic(), c.italic);
        face->release();
    }

    // A font installed under the real name wins over the stand-in.
    TempFolder user;
    // DejaVu Sans is put under the name arial.ttf so that the family name tells which file was
    // opened.
    user.link("arial.ttf", test_fonts::kDejaVuSans);
    auto userDriver = makeDriver({user.path()});
    ulm::FontFace* face = userDriver->getFontFace("arial.ttf", 0, 10, 0);
    ASSERT_NE(face, nullptr);
    EXPECT_STREQ(face->getFamilyName(), "DejaVu Sans");
    face->release();
}

TEST_F(FontDriverTest, TypeOneFilesRenderGreyWhatever) {
    // The driver tells Type 1 files by their extension.
    temp.link("outline.pfb", test_fonts::kSans);
    // The linked file is an ordinary sans font, so only its .pfb name can make the driver treat it
    // as Type 1.
    auto driver = makeDriver({temp.path()});
    ulm::FontFace* face = driver->getFontFace("outline.pfb", 0, 9, 0);
    ASSERT_NE(face, nullptr);
    for (int32_t kind : {ulm::kRenderAuto, ulm::kRenderClearTypeMono, ulm::kRenderClearTypeColor}) {
        ulm::FontGlyph* glyph = face->getGlyph('e', kind);
        ASSERT_NE(glyph, nullptr);
        EXPECT_EQ(glyph->kind, ulm::kRenderGrey);
        // A value strictly between 0 and 255 proves antialiasing; a monochrome glyph holds nothing
        // but those two.
        bool hasGrey = false;
        for (uint8_t v : glyph->coverage) hasGrey |= v != 0 && v != 255;
        EXPECT_TRUE(hasGrey) << "kind " << kind;
        glyph->release();
    }
    face->release();
}

TEST_F(FontDriverTest, RefusesSizesNoTextCanHave) {
    auto driver = makeDriver({test_fonts::kLiberationDir});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Pairs of height and width. The limit is 4096 inclusive, so 4097 is refused and 4096 below is
    // accepted. A refused size gives null, not the fallback face.
    const double sizes[][2] = {{nan, 0}, {10, nan}, {-100, 0}, {1e9, 0}, {1e300, 0}, {4097, 0}};
    for (auto& s : sizes) EXPECT_EQ(driver->getFontFace("LiberationSans-Regular.ttf", 0, s[0], s[1]), nullptr);
    ulm::FontFace* largest = driver->getFontFace("LiberationSans-Regular.ttf", 0, 4096, 0);
    ASSERT_NE(largest, nullptr);
    largest->release();
    // A negative face index is no face of the file: the fallback answers.
    ulm::FontFace* face = driver->getFontFace("DejaVuSans.ttf|-1", 0, 10, 0);
    ASSERT_NE(face, nullptr);
    EXPECT_STREQ(face->getFamilyName(), "Liberation Sans");
    face->release();
}

class FontTestReport : public FontDriverTest {
protected:
    // Gives testFont 2048 bytes for its report, followed by 64 guard bytes of 'Z' that must come
    // back unchanged. The last report byte has to be zero even after a short report. The returned
    // string ends at the first zero.
    std::string run(ulm::LibTTFFontDriver& driver, const char* spec, bool& opened) {
        std::vector<char> buffer(2048 + 64, 'Z');
        opened = driver.testFont(buffer.data(), buffer.data() + 2048, spec, 0, 10, 0, 0);
        for (size_t i = 2048; i < buffer.size(); ++i) EXPECT_EQ(buffer[i], 'Z') << "written past the report";
        EXPECT_EQ(buffer[2047], 0);
        return buffer.data();
    }
};

TEST_F(FontTestReport, OneLinePerFileTriedInSearchOrder) {
    std::string junk = temp.path() + "junk.ttf";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the driver looks at it.
    std::ofstream(junk) << "not a font";
    auto driver = makeDriver({"/no/such/", temp.path(), "", test_fonts::kLiberationDir});
    bool opened = true;
    EXPECT_EQ(run(*driver, "nosuch.ttf", opened),
              "Searching for /no/such/nosuch.ttf - No such file or directory [err code = 2]\n"
              "Searching for " + temp.path() + "nosuch.ttf - No such file or directory [err code = 2]\n"
              "Searching for nosuch.ttf - No such file or directory [err code = 2]\n"
              "Searching for " + test_fonts::kLiberationDir + "nosuch.ttf - No such file or directory [err code = 2]\n");
    EXPECT_FALSE(opened);

    // Leading spaces, the face index and the style word are not part of the file name. A file that
    // exists but fails to load does not end the search; the remaining folders are still tried.
    EXPECT_EQ(run(*driver, "  junk.ttf|0 bold", opened),
              "Searching for /no/such/junk.ttf - No such file or directory [err code = 2]\n"
              "Error loading " + junk + " [FT err code = 2]\n"
              "Searching for junk.ttf - No such file or directory [err code = 2]\n"
              "Searching for " + test_fonts::kLiberationDir + "junk.ttf - No such file or directory [err code = 2]\n");

    // A full path is opened as it stands, so the report has no line for the search folders.
    EXPECT_EQ(run(*driver, test_fonts::kSans.c_str(), opened), "Successfully opened " + test_fonts::kSans + "\n");
    EXPECT_TRUE(opened);
    EXPECT_EQ(driver->cachedFile(test_fonts::kSans.c_str(), 0), nullptr) << "the test bypasses the cache";
}

TEST_F(FontTestReport, EmptySpecTestsArialAndLongReportsAreCut) {
    auto driver = makeDriver({temp.path()});
    bool opened = false;
    std::string report = run(*driver, "", opened);
    EXPECT_TRUE(opened);
    // The stand-in is looked for on the search list, then in the system folders.
    std::string start = "Searching for " + temp.path() + "arial.ttf - No such file or directory [err code = 2]\n"
                        "Searching for " + temp.path() + "LiberationSans-Regular.ttf - No such file or directory [err code = 2]\n";
    std::string end = "Successfully opened " + test_fonts::kSans + "\n";
    EXPECT_EQ(report.substr(0, start.size()), start);
    ASSERT_GE(report.size(), end.size());
    EXPECT_EQ(report.substr(report.size() - end.size()), end);

    // Each report line takes 115 characters here, so 200 folders would need 23000. The report is
    // cut to 2047 characters plus the terminating zero.
    std::vector<std::string> many(200, "/a/rather/long/folder/name/that/does/not/exist/");
    auto longDriver = makeDriver(many);
    report = run(*longDriver, "nosuch.ttf", opened);
    EXPECT_EQ(report.size(), 2047u);
    EXPECT_FALSE(opened);

    // Nothing tried: only the terminating zero.
    auto emptyDriver = makeDriver({});
    // An absolute path is tried even with no search folders, and a directory cannot be loaded as a
    // font.
    EXPECT_EQ(run(*emptyDriver, "/", opened).substr(0, 15), "Error loading /");
    EXPECT_EQ(run(*emptyDriver, "nosuch.ttf", opened), "");
}

}  // namespace
