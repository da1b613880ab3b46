/*
 * Checks that a canvas resolves role names through its own font table, which starts with defaults
 * and can be changed as a whole or by slot. A null name gives the first font, an unset slot an
 * empty string.
 */
#include <gtest/gtest.h>

#include "graphics/canvas/draw_area_impl.h"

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
    EXPECT_STREQ(canvas->resolveFontName("font6"), "");
    canvas->destroy();
}

}  // namespace
