/*
 * Opens fonts by file name in two ways: through the C interface, which writes a readable search
 * report into the caller's buffer, and through the driver store, which returns a face or null.
 * Faces and glyphs are used under the font lock and released by the test.
 */
#include "graphics/font_driver_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime/core.h"
#include "plotwr.h"
#include "graphics/test_fonts.h"

namespace {

TEST(FontDriverStore, TestFontWritesAtMost2047CharactersThroughTheCInterface) {
    REQUIRE_FONTS();
    // The 32 bytes after the first 2048 are guards: they must still hold Z after the report and
    // its terminating null are written.
    std::vector<char> buffer(2048 + 32, 'Z');
    std::string file = "LiberationSans-Regular.ttf";
    EXPECT_TRUE(ZOzava_testFont(file.c_str(), 0, 10, 0, 0, buffer.data()));
    for (size_t i = 2048; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], 'Z');
    std::string report = buffer.data();
    std::string last = "Successfully opened " + test_fonts::kLiberationDir + file + "\n";
    ASSERT_GE(report.size(), last.size());
    EXPECT_EQ(report.substr(report.size() - last.size()), last) << report;

    EXPECT_FALSE(ZOzava_testFont("nosuch-font-file.ttf", 0, 10, 0, 0, buffer.data()));
    EXPECT_NE(std::string(buffer.data()).find("Searching for nosuch-font-file.ttf - "), std::string::npos);
    EXPECT_FALSE(ZOzava_testFont("x", 0, 10, 0, 0, nullptr));
}

TEST(FontDriverStore, SemicolonListsBecomeFallbackChains) {
    REQUIRE_FONTS();
    ulm::ScopedLock hold(ulm::fontLock());
    ulm::FontFace* chain = ulm::acquireFontFace("LiberationSans-Regular.ttf;DejaVuSans.ttf", 0, 12, 0);
    ASSERT_NE(chain, nullptr);
    // The snowman may come from either font in the list.
    ulm::FontGlyph* snow = chain->getGlyph(0x2603, ulm::kRenderGrey);
    ASSERT_NE(snow, nullptr);
    snow->release();
    chain->release();

    ulm::FontFace* plain = ulm::acquireFontFace("DejaVuSans.ttf", 0, 12, 0);
    ASSERT_NE(plain, nullptr);
    EXPECT_STREQ(plain->getFamilyName(), "DejaVu Sans");
    plain->release();
    // A negative height yields no face, even for a font that opened just before.
    EXPECT_EQ(ulm::acquireFontFace("DejaVuSans.ttf", 0, -40, 0), nullptr);
}

}  // namespace
