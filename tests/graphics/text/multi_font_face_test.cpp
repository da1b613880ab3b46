/*
 * Tests a chain of fonts built from a semicolon-separated list: the first face supplies the names
 * and metrics, and a character it lacks is taken from a later member. One test uses real fonts and
 * follows the reference counts until the chain is gone; the other uses a driver that has no fonts
 * at all.
 */
#include "graphics/text/multi_font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include "graphics/text/lib_ttf_font_driver.h"
#include "graphics/test_fonts.h"

namespace {

// Asks FreeType directly, without the driver. Closing the library also frees the face opened from
// it, so the face needs no call of its own.
bool fontHas(const std::string& file, uint32_t ch) {
    FT_Library lib;
    FT_Face face;
    if (FT_Init_FreeType(&lib)) return false;
    bool has = FT_New_Face(lib, file.c_str(), 0, &face) == 0 && FT_Get_Char_Index(face, ch) != 0;
    FT_Done_FreeType(lib);
    return has;
}

TEST(MultiFontFace, LaterMembersSupplyWhatTheFirstLacks) {
    REQUIRE_FONTS();
    const uint32_t snowman = 0x2603;
    ASSERT_FALSE(fontHas(test_fonts::kSans, snowman));
    ASSERT_TRUE(fontHas(test_fonts::kDejaVuSans, snowman));

    ulm::LibTTFFontDriver driver({test_fonts::kLiberationDir, test_fonts::kDejaVuDir});
    auto* chain = new ulm::MultiFontFace(driver, "LiberationSans-Regular.ttf;DejaVuSans.ttf bold", 0, 15, 0);
    ASSERT_TRUE(chain->hasFace());
    // A new chain starts without references. This one makes the release at the end delete it,
    // which is why it is created with new.
    chain->addRef();
    EXPECT_STREQ(chain->getFamilyName(), "Liberation Sans");
    EXPECT_EQ(chain->getPixelSize(), 20);

    auto* sans = static_cast<ulm::LibTTFSizedFontFace*>(driver.getFontFace("LiberationSans-Regular.ttf", 0, 15, 0));
    // Gives back the test's own reference at once, so the count checked below is the chain's
    // alone.
    sans->release();
    EXPECT_EQ(chain->ascent, sans->ascent);
    EXPECT_EQ(sans->refCount, 1) << "the chain holds its first face";

    ulm::FontGlyph* a = chain->getGlyph('A', ulm::kRenderGrey);
    ulm::FontGlyph* snow = chain->getGlyph(snowman, ulm::kRenderGrey);
    ASSERT_TRUE(a && snow);
    EXPECT_EQ(a, sans->getGlyph('A', ulm::kRenderGrey));
    EXPECT_EQ(chain->getGlyph(0xE000, ulm::kRenderGrey), nullptr);

    chain->release();  // the last reference destroys the chain
    // The face can still be read at count zero because the driver keeps it in its cache.
    EXPECT_EQ(sans->refCount, 0);
}

class NoFonts : public ulm::FontDriver {
public:
    ulm::FontFace* getFontFace(const char*, int32_t, double, double) override {
        ++asked;
        return nullptr;
    }
    bool testFont(char*, char*, const char*, int32_t, double, double, double) override { return false; }
    int asked = 0;
};

TEST(MultiFontFace, AChainWithoutAnyFaceIsNotUsable) {
    NoFonts driver;
    // The list splits into a.ttf, an empty name and b.ttf; the final semicolon adds no fourth
    // member.
    ulm::MultiFontFace chain(driver, "a.ttf;;b.ttf;", 0, 10, 0);
    EXPECT_FALSE(chain.hasFace());
    EXPECT_EQ(driver.asked, 3) << "every member tried once, the empty one too";
}

}  // namespace
