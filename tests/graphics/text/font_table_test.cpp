/*
 * Checks how a canvas turns font names into file names through a table of numbered entries. Role
 * words and names such as font2 select an entry, and other names pass through unchanged. Entries
 * may themselves hold role words, so resolving can take several steps, and the table grows when a
 * higher entry is set.
 */
#include "graphics/text/font_table.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FontTable, ResolvesRoleNamesOnAFreshCanvas) {
    ulm::FontTable table;
    struct Case {
        const char* name;
        const char* result;
    };
    // A number beyond the four starting entries, or a negative one, falls back to entry 0, while
    // font03 reads as 3. Case matters, so Bold is not a role word.
    const Case cases[] = {
        {"", "arial.ttf"},          {"normal", "arial.ttf"},    {"bold", "arialbd.ttf"},
        {"italic", "ariali.ttf"},   {"boldItalic", "arialbi.ttf"}, {"font2", "ariali.ttf"},
        {"font9", "arial.ttf"},     {"font0", "arial.ttf"},     {"font03", "arialbi.ttf"},
        {"fontA", "fontA"},         {"font", "font"},           {"Bold", "Bold"},
        {"font-1", "arial.ttf"},    {"font99999999999999999999", "arial.ttf"},
        {"times.ttf", "times.ttf"}, {"font1;x.ttf", "font1;x.ttf"}, {"font1;other", "arialbd.ttf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(table.resolveFontName(c.name), c.result);
    }
    EXPECT_STREQ(table.resolveFontName(nullptr), "arial.ttf");
}

TEST(FontTable, EntriesHoldingRoleWordsResolveOnceMore) {
    ulm::FontTable table;
    table.setFontTable(1, "italic");
    table.setFontTable(2, "font3");
    // "bold" -> entry 1 "italic" -> entry 2 "font3" -> entry 3.
    EXPECT_STREQ(table.resolveFontName("bold"), "arialbi.ttf");
    // A step never runs twice: entry 3 naming "bold" stays as it is.
    table.setFontTable(3, "bold");
    EXPECT_STREQ(table.resolveFontName("boldItalic"), "bold");
}

TEST(FontTable, GrowsUpTo256EntriesAndKeepsDefaultsOnEmptyNames) {
    ulm::FontTable table;
    // Setting entry 10 grows the table from 4 to 11 entries and leaves the gap, 4 to 9, empty.
    table.setFontTable(10, "ten.ttf");
    EXPECT_EQ(table.size(), 11);
    for (int i = 4; i < 10; ++i) EXPECT_STREQ(table.entry(i), "");
    EXPECT_STREQ(table.resolveFontName("font10"), "ten.ttf");
    // Indexes outside 0 to 255 are ignored and do not change the size.
    table.setFontTable(256, "x");
    table.setFontTable(-1, "x");
    EXPECT_EQ(table.size(), 11);
    table.setFontTable(255, nullptr);
    EXPECT_EQ(table.size(), 256);
    EXPECT_STREQ(table.entry(255), "");

    // Null and empty arguments leave entries 1 and 2 as they were.
    table.setDefaultFonts("n.ttf", nullptr, "", "bi.ttf");
    EXPECT_STREQ(table.entry(0), "n.ttf");
    EXPECT_STREQ(table.entry(1), "arialbd.ttf");
    EXPECT_STREQ(table.entry(2), "ariali.ttf");
    EXPECT_STREQ(table.entry(3), "bi.ttf");
}

}  // namespace
