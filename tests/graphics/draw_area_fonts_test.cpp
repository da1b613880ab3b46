/*
 * Checks two pieces of text state on a canvas: the font table behind role names and the render
 * kind that follows from the antialias mode. Each test makes its own canvas and must end with
 * destroy().
 */
#include <gtest/gtest.h>

#include "graphics/draw_area_impl.h"
#include "graphics/effect_codes.h"
#include "graphics/text_antialias.h"

namespace {

TEST(DrawAreaFonts, CanvasFontTableResolvesRoleNames) {
    DrawArea* canvas = createDrawArea();
    EXPECT_STREQ(canvas->resolveFontName("bold"), "arialbd.ttf");
    EXPECT_STREQ(canvas->resolveFontName("font2"), "ariali.ttf");
    canvas->setDefaultFonts("times.ttf", "", nullptr, "timesbi.ttf");
    EXPECT_STREQ(canvas->resolveFontName(nullptr), "times.ttf");
    EXPECT_STREQ(canvas->resolveFontName("boldItalic"), "timesbi.ttf");
    canvas->setFontTable(7, "cour.ttf");
    EXPECT_STREQ(canvas->resolveFontName("font7"), "cour.ttf");
    // Slot 6 was not set here; it must give an empty string rather than null, which EXPECT_STREQ
    // tells apart.
    EXPECT_STREQ(canvas->resolveFontName("font6"), "");
    canvas->destroy();
}

TEST(DrawAreaFonts, RenderKindFollowsTheTextMode) {
    auto* canvas = static_cast<DrawAreaImpl*>(createDrawArea());
    struct Case {
        int mode;
        int32_t kind;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {3, 4}, {6, 2}, {ulm::ClearTypeColor(2.2), 5}};
    for (const Case& c : cases) {
        canvas->setAntiAliasText(c.mode);
        EXPECT_EQ(canvas->renderKindForText(), c.kind) << c.mode;
    }
    // Mode 2 defers to the current default, so the expected kind is computed from that default.
    canvas->setAntiAliasText(2);
    EXPECT_EQ(canvas->renderKindForText(), ulm::renderKindForMode(ulm::getDefaultTextAntiAlias()));
    canvas->destroy();
}

}  // namespace
