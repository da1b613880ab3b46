/*
 * Checks ulm::bidiClass for each code below U+2580 against the Unicode database, cut down to what
 * 4.1 had assigned, and samples the codes above, where the answer is a fixed L. Mirrored
 * characters are checked against BidiMirroring.txt.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "graphics/text/bidi.h"
#include "tests/graphics/text/unicode_data_files.h"

namespace {

// Characters whose bidi type changed after Unicode 4.1: the table keeps the
// 4.1 type, the current database file has the later one.
struct Changed {
    uint32_t first, last;
    int32_t then;
    const char* why;
};
const Changed kChangedSince41[] = {
    {0x0600, 0x0603, ulm::kBidiAL, "number signs: AL in 4.1, AN from 6.1"},
    {0x06DD, 0x06DD, ulm::kBidiAL, "end of ayah: AL in 4.1, AN from 6.1"},
    {0x070F, 0x070F, ulm::kBidiNeutral, "Syriac abbreviation mark: BN in 4.1, AL later"},
};

// Types without a code of their own here, such as WS, ON and BN, fold into neutral.
int32_t codeOf(const std::string& type) {
    static const std::map<std::string, int32_t> codes = {
        {"L", ulm::kBidiL},   {"R", ulm::kBidiR},   {"AL", ulm::kBidiAL}, {"NSM", ulm::kBidiNSM}, {"EN", ulm::kBidiEN},
        {"AN", ulm::kBidiAN}, {"ES", ulm::kBidiES}, {"ET", ulm::kBidiET}, {"CS", ulm::kBidiCS}};
    auto it = codes.find(type);
    return it == codes.end() ? ulm::kBidiNeutral : it->second;
}

TEST(BidiClasses, TableMatchesUnicode41) {
    REQUIRE_UNICODE_DATA("UnicodeData.txt");
    REQUIRE_UNICODE_DATA("DerivedAge.txt");
    const unicode_data::Age age("4.1");
    const std::map<uint32_t, unicode_data::Entry> data = unicode_data::readUnicodeData();
    ASSERT_GT(data.size(), 10000u);
    int mismatches = 0, marks = 0;
    for (uint32_t c = 0; c < 0x2580; ++c) {
        auto it = data.find(c);
        int32_t expected = it != data.end() && age.assigned(c) ? codeOf(it->second.bidi) : ulm::kBidiNeutral;
        // Runs after the lookup so that an entry overrides it.
        for (const Changed& k : kChangedSince41)
            if (c >= k.first && c <= k.last) expected = k.then;
        if (expected == ulm::kBidiNSM) ++marks;
        // Counts every mismatch but prints only the first 19; the check after the loop fails on
        // the total.
        if (ulm::bidiClass(uint16_t(c)) != expected && ++mismatches < 20)
            ADD_FAILURE() << "U+" << std::hex << c << ": table " << std::dec << ulm::bidiClass(uint16_t(c))
                          << ", Unicode 4.1 " << expected;
    }
    EXPECT_EQ(mismatches, 0);
    // The count is of expected values, not of the table's answers, so it pins the data that was
    // read.
    EXPECT_EQ(marks, 534);
}

TEST(BidiClasses, AboveTheTableEverythingIsLeftToRight) {
    for (uint16_t c : {0x2580, 0x4E00, 0xFB1D, 0xFE8D, 0xFF10, 0xD800, 0xFFFD, 0xFFFF}) {
        SCOPED_TRACE(c);
        EXPECT_EQ(ulm::bidiClass(c), ulm::kBidiL);
    }
}

TEST(BidiClasses, MirrorPairsAreUnicodeMirrors) {
    REQUIRE_UNICODE_DATA("BidiMirroring.txt");
    std::map<uint32_t, uint32_t> mirrors;
    unicode_data::forEachRange("BidiMirroring.txt", [&](uint32_t a, uint32_t, const std::vector<std::string>& v) {
        mirrors[a] = uint32_t(std::stoul(v[0], nullptr, 16));
    });
    int pairs = 0;
    // The counter has 32 bits because a 16-bit one would wrap and never reach 0x10000.
    for (uint32_t c = 0; c < 0x10000; ++c) {
        uint16_t m = ulm::mirroredChar(uint16_t(c));
        if (m == c) continue;
        ++pairs;
        SCOPED_TRACE(c);
        // A code the file does not list is inserted as 0 and so differs from its mirror.
        EXPECT_EQ(mirrors[c], m);
        EXPECT_EQ(ulm::mirroredChar(m), c);
    }
    // Both members of a pair are counted, so 14 means seven two-way pairs.
    EXPECT_EQ(pairs, 14);
}

}  // namespace
