/*
 * Checks ulm::arabicJoiningType over U+0600 to U+06FF against types worked out from the Unicode
 * data files, then samples codes outside that block. The expected type is settled in a fixed
 * order: a known exception first, then U for a code 4.1 had not assigned, then the shaping file,
 * then the general category.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "graphics/text/bidi.h"
#include "tests/graphics/text/unicode_data_files.h"

namespace {

// Where the joining table differs from ArabicShaping.txt restricted to the
// characters of Unicode 4.1.
struct Differs {
    uint32_t first, last;
    char type;
    const char* why;
};
// Searched before the age test, which matters for U+063B: it is unassigned in 4.1 and would be
// expected as U, but its entry makes it D.
const Differs kKnownDifferences[] = {
    {0x0616, 0x061A, 'T', "small high marks added in 5.1 already join as marks"},
    {0x063B, 0x063F, 'D', "Keheh and Farsi yeh variants added in 5.1 already join on both sides"},
    {0x06DE, 0x06DE, 'T', "start of rub el hizb: an enclosing mark in early versions"},
    {0x06FD, 0x06FD, 'D', "Sindhi ampersand: dual-joining in the table, non-joining in the database"},
};

TEST(ArabicJoiningTypes, TableMatchesArabicShapingFile) {
    REQUIRE_UNICODE_DATA("ArabicShaping.txt");
    REQUIRE_UNICODE_DATA("UnicodeData.txt");
    REQUIRE_UNICODE_DATA("DerivedAge.txt");
    const unicode_data::Age age("4.1");
    const std::map<uint32_t, unicode_data::Entry> data = unicode_data::readUnicodeData();
    std::map<uint32_t, char> listed;
    unicode_data::forEachRange("ArabicShaping.txt", [&](uint32_t a, uint32_t b, const std::vector<std::string>& v) {
        // v[1] is the joining type; an empty one becomes '?', which is no joining type and so
        // shows up as a mismatch.
        for (uint32_t c = a; c <= b; ++c) listed[c] = v[1].empty() ? '?' : v[1][0];
    });
    // Characters the file does not list are transparent when they are marks
    // or format characters, else non-joining.
    auto expected = [&](uint32_t c) {
        for (const Differs& d : kKnownDifferences)
            if (c >= d.first && c <= d.last) return d.type;
        if (!age.assigned(c)) return 'U';
        if (listed.count(c)) return listed[c] == 'L' ? 'U' : listed[c];
        auto it = data.find(c);
        const std::string gc = it == data.end() ? "" : it->second.category;
        return gc == "Mn" || gc == "Me" || gc == "Cf" ? 'T' : 'U';
    };
    for (uint32_t c = 0x0600; c <= 0x06FF; ++c) {
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << c);
        EXPECT_EQ(ulm::arabicJoiningType(uint16_t(c)), expected(c));
    }
}

TEST(ArabicJoiningTypes, OutsideTheBlockOnlyTheJoinerJoins) {
    EXPECT_EQ(ulm::arabicJoiningType(0x200D), 'C');
    // U+200C, the Syriac letter U+0710 and the ready-made form U+FE8D count as non-joining too.
    for (uint16_t c : {0x0041, 0x0020, 0x05D0, 0x0700, 0x0710, 0x200C, 0xFE8D, 0xFFFF}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(ulm::arabicJoiningType(c), 'U');
    }
}

}  // namespace
