/*
 * Runs ulm::shapeArabic on short code sequences and compares the result with Arabic presentation
 * forms. For the letter by letter tests the expected forms are looked up in the Unicode database
 * by decomposition, and a tatweel before or after a letter makes it join on that side; the context
 * cases are written out by hand. Sequences are in logical order, so the previous code is the
 * right-hand neighbour.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "graphics/text/bidi.h"
#include "tests/graphics/text/unicode_data_files.h"

namespace {

using Codes = std::vector<uint16_t>;

Codes shaped(Codes codes) {
    ulm::shapeArabic(codes.data(), 0, int32_t(codes.size()));
    return codes;
}

std::string hex(const Codes& codes) {
    std::string s;
    char buf[8];
    for (uint16_t c : codes) {
        std::snprintf(buf, sizeof buf, "%04X ", c);
        s += buf;
    }
    return s;
}

constexpr uint16_t kTatweel = 0x0640;  // join-causing, has no forms itself
// Left in the lam's slot when lam and alef merge, so the sequence keeps its length and the other
// codes keep their index. As input it breaks joining.
constexpr uint16_t kRemoved = 0xFFFF;

// The presentation forms as the database's compatibility decompositions
// name them: "<final> 0628" is the final form of beh.
std::map<std::string, uint16_t> formsByDecomposition(uint32_t first, uint32_t last) {
    std::map<std::string, uint16_t> forms;
    // Where two codes in the range share a decomposition, the higher one stays in the map, as the
    // database is walked in code order.
    for (const auto& [c, e] : unicode_data::readUnicodeData())
        if (c >= first && c <= last && !e.decomposition.empty()) forms[e.decomposition] = uint16_t(c);
    return forms;
}

std::string key(const char* form, std::initializer_list<uint16_t> letters) {
    std::string s = std::string("<") + form + ">";
    char buf[8];
    for (uint16_t c : letters) {
        std::snprintf(buf, sizeof buf, " %04X", c);
        s += buf;
    }
    return s;
}

TEST(ArabicShaping, FormsMatchThePresentationFormsBlock) {
    REQUIRE_UNICODE_DATA("UnicodeData.txt");
    const std::map<std::string, uint16_t> forms = formsByDecomposition(0xFE70, 0xFEFF);
    int letters = 0;
    for (uint16_t c = 0x0621; c <= 0x064A; ++c) {
        SCOPED_TRACE(testing::Message() << "U+" << std::hex << c);
        auto final = forms.find(key("final", {c}));
        if (final == forms.end()) {
            // No forms: the letter stays whatever surrounds it.
            EXPECT_EQ(shaped({kTatweel, c, kTatweel})[1], c);
            continue;
        }
        ++letters;
        EXPECT_EQ(shaped({kTatweel, c})[1], final->second);
        EXPECT_EQ(shaped({c})[0], c) << "a lone letter keeps its own code";
        const char type = ulm::arabicJoiningType(c);
        auto initial = forms.find(key("initial", {c})), medial = forms.find(key("medial", {c}));
        // A right-joining letter links only to the code before it: a tatweel after it changes
        // nothing, and between two tatweels it still takes the final form.
        if (type == 'R') {
            EXPECT_EQ(shaped({c, kTatweel})[0], c);
            EXPECT_EQ(shaped({kTatweel, c, kTatweel})[1], final->second);
        } else if (c != 0x0649) {
            ASSERT_EQ(type, 'D');
            // Both iterators are checked before they are read below, since end() must not be
            // dereferenced.
            ASSERT_NE(initial, forms.end());
            ASSERT_NE(medial, forms.end());
            EXPECT_EQ(shaped({c, kTatweel})[0], initial->second);
            EXPECT_EQ(shaped({kTatweel, c, kTatweel})[1], medial->second);
        }
    }
    // 25 letters from the first range and 10 from the second. The count catches a lookup that
    // finds no forms and so quietly skips letters.
    EXPECT_EQ(letters, 35);  // U+0622 to U+063A and U+0641 to U+064A
}

// Alef maksura joins on both sides, but its initial and medial forms are in
// the other presentation block.
TEST(ArabicShaping, AlefMaksuraTakesItsOwnInitialAndMedialForms) {
    REQUIRE_UNICODE_DATA("UnicodeData.txt");
    const std::map<std::string, uint16_t> forms = formsByDecomposition(0xFB50, 0xFDFF);
    EXPECT_EQ(shaped({0x0649, kTatweel})[0], forms.at(key("initial", {0x0649})));
    EXPECT_EQ(shaped({kTatweel, 0x0649, kTatweel})[1], forms.at(key("medial", {0x0649})));
}

TEST(ArabicShaping, LamAlefLigaturesMatchThePresentationFormsBlock) {
    REQUIRE_UNICODE_DATA("UnicodeData.txt");
    const std::map<std::string, uint16_t> forms = formsByDecomposition(0xFE70, 0xFEFF);
    for (uint16_t alef : {0x0622, 0x0623, 0x0625, 0x0627}) {
        SCOPED_TRACE(alef);
        const uint16_t isolated = forms.at(key("isolated", {0x0644, alef}));
        const uint16_t final = forms.at(key("final", {0x0644, alef}));
        EXPECT_EQ(shaped({0x0644, alef}), (Codes{kRemoved, isolated}));
        // After beh the lam is medial and the ligature takes its final form.
        EXPECT_EQ(shaped({0x0628, 0x0644, alef}), (Codes{uint16_t(0xFE91), kRemoved, final}));
    }
}

TEST(ArabicShaping, Contexts) {
    struct Case {
        const char* name;
        Codes in, out;
    };
    // In beh alef beh the first letter joins forward (FE91), alef joins back (FE8E) but not
    // forward, so the last beh has no partner and keeps 0628 rather than taking an isolated form.
    // Marks are passed over: in 0644 064E 0627 the lam's slot is emptied, the mark stays and the
    // ligature FEFB lands in the alef's slot. U+067E keeps its code, yet its neighbours still join
    // to it.
    const Case cases[] = {
        {"beh beh beh", {0x0628, 0x0628, 0x0628}, {0xFE91, 0xFE92, 0xFE90}},
        {"a mark does not break joining", {0x0628, 0x064E, 0x0628}, {0xFE91, 0x064E, 0xFE90}},
        {"marks at both ends stay", {0x064E, 0x0628, 0x0628, 0x0651}, {0x064E, 0xFE91, 0xFE90, 0x0651}},
        {"alef does not join to its left", {0x0627, 0x0628}, {0x0627, 0x0628}},
        {"beh alef beh", {0x0628, 0x0627, 0x0628}, {0xFE91, 0xFE8E, 0x0628}},
        {"hamza joins nothing", {0x0628, 0x0621, 0x0628}, {0x0628, 0x0621, 0x0628}},
        {"space breaks joining", {0x0628, 0x0020, 0x0628}, {0x0628, 0x0020, 0x0628}},
        {"spacing record breaks joining", {0x0628, kRemoved, 0x0628}, {0x0628, kRemoved, 0x0628}},
        {"zero width joiner", {0x200D, 0x0628, 0x200D}, {0x200D, 0xFE92, 0x200D}},
        {"lam alef after a mark on the lam", {0x0644, 0x064E, 0x0627}, {kRemoved, 0x064E, 0xFEFB}},
        {"lam alef with hamza below", {0x0644, 0x0625}, {kRemoved, 0xFEF9}},
        {"lam alef then beh", {0x0644, 0x0627, 0x0628}, {kRemoved, 0xFEFB, 0x0628}},
        {"teh marbuta ends a word", {0x0628, 0x0629}, {0xFE91, 0xFE94}},
        {"letters without forms join around", {0x0628, 0x067E, 0x0628}, {0xFE91, 0x067E, 0xFE90}},
        {"Latin is untouched", {'a', 'b'}, {'a', 'b'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(hex(shaped(c.in)), hex(c.out));
    }
}

TEST(ArabicShaping, OnlyTheGivenRangeChanges) {
    Codes codes = {0x0628, 0x0628, 0x0628, 0x0628};
    // The end is exclusive: indexes 1 and 2 change, 3 does not. The beh at index 0 is not taken
    // into account, or index 1 would have become the medial FE92.
    ulm::shapeArabic(codes.data(), 1, 3);
    EXPECT_EQ(hex(codes), hex({0x0628, 0xFE91, 0xFE90, 0x0628}));
    // An empty range and, next, a null pointer with a range that is not empty must both do
    // nothing.
    ulm::shapeArabic(codes.data(), 2, 2);
    ulm::shapeArabic(nullptr, 0, 4);
    EXPECT_EQ(hex(codes), hex({0x0628, 0xFE91, 0xFE90, 0x0628}));
}

}  // namespace
