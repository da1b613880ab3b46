/*
 * Checks that right-to-left text ends up in the right drawing order, first on bare embedding
 * levels and then on laid-out runs. visualOrder gets level arrays directly. The BidiLayout tests
 * build a TextRun and read its records, which stand in logical order until wrap puts each line
 * into drawing order. Since wrap may be called again with another width, the tests also check that
 * a later call does not build on an order already changed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/text/bidi.h"
#include "tests/graphics/text/bidi_test_run.h"

namespace {

std::string orderOf(const std::vector<int32_t>& levels) {
    std::string s;
    // Each index becomes one digit, so a case should have at most ten levels to stay readable. An
    // empty case passes a count of 0 and yields an empty string.
    for (int32_t i : ulm::visualOrder(levels.data(), int32_t(levels.size()))) s += char('0' + i);
    return s;
}

TEST(BidiReorder, VisualOrder) {
    struct Case {
        const char* name;
        std::vector<int32_t> levels;
        const char* order;
    };
    // The orders follow from reversing the highest level first, then each lower one down to 1. For
    // {1, 1, 2, 2, 1}, reversing the level 2 stretch gives 01324, and reversing everything at
    // level 1 or above gives 42310.
    const Case cases[] = {
        {"all left to right", {0, 0, 0}, "012"},
        {"all right to left", {1, 1, 1}, "210"},
        {"right to left word inside left to right", {0, 1, 1, 1, 0}, "03214"},
        {"number inside right to left", {1, 1, 2, 2, 1}, "42310"},
        {"left to right inside a right-to-left paragraph", {1, 2, 2, 1, 1}, "43120"},
        {"all at level 2", {2, 2, 2}, "012"},
        {"levels 0, 1 and 2", {0, 1, 2, 2, 1, 0}, "042315"},
        {"empty", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(orderOf(c.levels), c.order);
    }
}

using bidi_test::TextRun;
using bidi_test::utf16;

// Pens follow one another in drawing order, each record keeping its advance.
void expectPensInOrder(TTFTextImpl& part) {
    // The pen starts at 0 for every part, so a later line must not carry on from the one before.
    double x = 0;
    for (int32_t i = part.start(); i < part.end(); ++i) {
        const ulm::CharRecord& r = part.records()[size_t(i)];
        EXPECT_DOUBLE_EQ(r.x, x) << "record " << i;
        // Equality is allowed because a removed lam keeps a record with no advance.
        EXPECT_GE(r.xEnd(), r.x);
        x = r.xEnd();
    }
}

class BidiLayout : public testing::Test {
protected:
    void SetUp() override { REQUIRE_FONTS(); }
};

TEST_F(BidiLayout, DrawingOrderOfRuns) {
    struct Case {
        const char* name;
        const char* text;
        int32_t direction;
        const char* visual;
    };
    // With direction 0 a text that starts in Hebrew is laid out from the right, while direction 1
    // keeps the same kind of text running from the left. Mirroring goes by level: the brackets
    // around 12 stay as they are in a left-to-right stretch.
    const Case cases[] = {
        {"Latin only", "abc (def)", 0, "abc (def)"},
        {"Hebrew word in a left-to-right line", "ab אבג cd", 1, "ab גבא cd"},
        {"number keeps its digit order", "ab אבג 12 דה cd", 1, "ab הד 12 גבא cd"},
        {"Hebrew paragraph with Latin words", "אבג abc de", 0, "abc de גבא"},
        {"direction attribute wins", "אבג abc", 1, "גבא abc"},
        {"brackets mirror", "אבג (דה)", 0, "(הד) גבא"},
        {"guillemets mirror", "«אבג»", 0, "«גבא»"},
        {"comparisons mirror", "א ≤ ב", 0, "ב ≥ א"},
        {"mirroring needs an odd level", "abc (12) אב", 1, "abc (12) בא"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextRun run(c.text, c.direction);
        // The reordering happens in wrap; without this call chars() would return the logical
        // order.
        run.wrap();
        EXPECT_EQ(bidi_test::utf8(run.chars()), c.visual);
        expectPensInOrder(run.run());
    }
}

TEST_F(BidiLayout, LatinRunHasNoLevels) {
    TextRun run("plain text, 12 (34)", 0);
    // Digits and brackets alone bring no levels, so a plain Latin run skips the right-to-left
    // work.
    EXPECT_TRUE(run.run().levels().empty());
    EXPECT_FALSE(run.run().hasRtl());
}

TEST_F(BidiLayout, ArabicRecordsTakeTheirForms) {
    struct Case {
        const char* name;
        const char* text;
        std::u16string logical;  // record characters before reordering, 0xFFFF removed
    };
    // A lam and alef pair draws as one ligature: the alef's record takes it and the lam's becomes
    // 0xFFFF, so there is still one record per character. After a joining beh the ligature has its
    // final form, U+FEFC instead of U+FEFB. A mark between two letters does not stop them joining.
    const Case cases[] = {
        {"lam alef", "لا", u"\uFFFF\uFEFB"},
        {"lam alef after beh", "بلا", u"\uFE91\uFFFF\uFEFC"},
        {"word", "سلام", u"\uFEB3\uFFFF\uFEFC\u0645"},
        {"single letter among Latin stays", "a ب c", u"a \u0628 c"},
        {"mark between letters", "بَب", u"\uFE91\u064E\uFE90"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextRun run(c.text, 0);  // not wrapped: records in logical order
        std::u16string got;
        for (const ulm::CharRecord& r : run.run().records()) got += char16_t(r.ch);
        EXPECT_EQ(bidi_test::utf8(got), bidi_test::utf8(c.logical));
        for (const ulm::CharRecord& r : run.run().records())
            EXPECT_EQ(r.glyph == nullptr, r.ch == ulm::CharRecord::kSpacing) << std::hex << r.ch;
    }
    // The removed lam advances nothing.
    TextRun run("بلا", 0);
    run.wrap();
    int removed = 0;
    for (const ulm::CharRecord& r : run.run().records())
        if (r.ch == ulm::CharRecord::kSpacing) {
            ++removed;
            EXPECT_EQ(r.xEnd(), r.x);
        }
    EXPECT_EQ(removed, 1);
}

TEST_F(BidiLayout, EachLinePartIsReorderedByItself) {
    TextRun run("אבג דהו זחט", 0);
    run.wrap();
    const double wordWidth = run.run().records()[3].x + 1;  // the blank's pen, past the first word
    run.setPartWidth(int(wordWidth) + 4);
    // The parts are wrapped directly here, not through TextRun::wrap, so the test takes the font
    // lock itself. Being declared after run, it is released before the TextRun destructor takes
    // the same lock.
    ulm::ScopedLock hold(ulm::fontLock());
    run.run().wrap(0, int(wordWidth) + 4, 1000);
    std::vector<std::string> lines;
    TTFText* part = &run.run();
    for (; part; part = part->nextPart()) {
        // The first part was wrapped above; each later one needs its own wrap before its records
        // are read.
        if (part != &run.run()) part->wrap(0, int(wordWidth) + 4, 1000);
        TTFTextImpl& p = *static_cast<TTFTextImpl*>(part);
        lines.push_back(bidi_test::utf8(TextRun::chars(p)));
        expectPensInOrder(p);
    }
    ASSERT_EQ(lines.size(), 3u);
    // The first line holds the first logical word, reversed in itself. Reordering the whole text
    // before breaking it would put the last word here.
    EXPECT_EQ(lines[0], "גבא");
    EXPECT_EQ(lines[1], "והד");
    EXPECT_EQ(lines[2], "טחז");
}

TEST_F(BidiLayout, WrappingAgainStartsFromTheLogicalOrder) {
    TextRun run("אבג דהו abc", 0);
    run.wrap();
    const std::string wide = bidi_test::utf8(run.chars());
    EXPECT_EQ(wide, "abc והד גבא");
    // A second wrap at ample width must give the same result; reversing the already reversed
    // records would bring back the logical order.
    run.wrap(1000000);
    EXPECT_EQ(bidi_test::utf8(run.chars()), wide);
    // Only the first word fits now, and it must be the first in logical order, not the leftmost of
    // the wide line.
    run.wrap(30);
    EXPECT_EQ(bidi_test::utf8(run.chars()), "גבא");
    run.wrap();
    EXPECT_EQ(bidi_test::utf8(run.chars()), wide);
}

TEST_F(BidiLayout, EllipsisEndsTheRightToLeftLine) {
    TextRun run("אבגדהוזחטיכלמנסעפצקרשת", 0);
    EXPECT_TRUE(run.wrap(60, 1));
    const std::u16string cut = run.chars();
    // Three dots and at least one letter, which also keeps substr and back within the string.
    ASSERT_GE(cut.size(), 4u);
    // The logical end is the left end of a right-to-left line.
    EXPECT_EQ(cut.substr(0, 3), u"...");
    EXPECT_EQ(cut.back(), u'א');
    expectPensInOrder(run.run());
    EXPECT_LE(run.run().getWidth(), 60);
    // Widening again must drop the dots and bring back the letters that were cut.
    run.wrap();
    EXPECT_EQ(bidi_test::utf8(run.chars()), "תשרקצפעסנמלכיטחזוהדגבא");
}

}  // namespace
