#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "graphics/text/bidi.h"
#include "tests/graphics/text/bidi_test_run.h"
#include "tests/graphics/text/unicode_data_files.h"
#include "tests/support/test_folder.h"

namespace {

// Classes written one letter each: L R A(L) M(NSM) E(N) N(AN) S(ES) T(ET)
// C(S) and '_' neutral; levels come back as digits.
std::string levelsOf(const char* classes, int32_t direction) {
    static const std::string letters = "_LRAMENSTC";
    std::vector<int32_t> c;
    for (const char* p = classes; *p; ++p) c.push_back(int32_t(letters.find(*p)));
    std::vector<int32_t> levels(c.size(), -1);
    ulm::resolveBidiLevels(c.data(), int32_t(c.size()), direction, levels.data());
    std::string out;
    for (int32_t l : levels) out += char('0' + l);
    return out;
}

TEST(BidiLevels, Rules) {
    struct Case {
        const char* name;
        const char* classes;
        int32_t direction;
        const char* levels;
    };
    const Case cases[] = {
        {"left to right only", "LL_LL", 0, "00000"},
        {"first strong decides", "__RR_LL", 0, "1111122"},
        {"no strong: left to right", "__E_", 0, "0000"},
        {"forced direction", "LL", 2, "22"},
        {"forced left to right", "RR", 1, "11"},
        {"any other direction is automatic", "RR", 7, "11"},
        {"W1 mark at the start takes the paragraph", "MR", 0, "11"},
        {"W1 mark follows its base", "RMLM", 1, "1100"},
        {"W2 digits after Arabic are Arabic numbers", "A_EE", 0, "1122"},
        {"W2 a strong letter in between stops it", "ALEE", 1, "1000"},
        {"W4 comma between Arabic numbers", "ANCN", 0, "1222"},
        {"W4 comma between European numbers", "LECE", 0, "0000"},
        {"W4 plus between European numbers", "RESE", 0, "1222"},
        {"W4 mixed numbers leave the comma neutral", "RNCE", 0, "1212"},
        {"W2 turns the digit after Arabic into an Arabic number", "ANCE", 0, "1222"},
        {"W4 two separators stay neutral", "RECCE", 0, "12112"},
        {"W5 terminators before a number", "RTTE", 0, "1222"},
        {"W5 terminators after a number", "RET_", 0, "1221"},
        {"W6 lone terminator is neutral", "RT_R", 0, "1111"},
        {"W7 number in left-to-right context", "LEER", 1, "0001"},
        {"W7 number at the start of a left-to-right paragraph", "E_R", 1, "001"},
        {"N1 neutrals between equal directions", "R__R", 1, "1111"},
        {"N1 numbers count as right to left", "R_E", 1, "112"},
        {"N2 neutrals between different directions", "L__R", 1, "0001"},
        {"N2 in a right-to-left paragraph", "L__R", 2, "2111"},
        {"numbers inside Hebrew", "R_EE_R", 1, "112211"},
        {"Latin inside a right-to-left paragraph", "RR_LL_RR", 0, "11122111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(levelsOf(c.classes, c.direction), c.levels) << c.classes;
    }
    ulm::resolveBidiLevels(nullptr, 0, 0, nullptr);
}

// Runs GNU FriBidi's command-line tool over lines of UTF-8 text with the
// given options and returns its output lines.
std::vector<std::string> fribidi(const std::vector<std::string>& lines, const std::string& options) {
    std::string name = testsupport::testPath("bidi_XXXXXX");
    char* path = name.data();
    int fd = mkstemp(path);
    if (fd < 0) return {};
    close(fd);
    {
        std::ofstream out(path);
        for (const std::string& l : lines) out << l << '\n';
    }
    std::vector<std::string> result;
    const std::string command = "fribidi --nopad --nobreak " + options + " " + path;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        while (std::fgets(buf, sizeof buf, p)) {
            std::string s(buf);
            while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
            result.push_back(s);
        }
        pclose(p);
    }
    unlink(path);
    return result;
}

std::string levelText(const std::vector<int32_t>& levels) {
    std::string s;
    for (int32_t l : levels) {
        if (!s.empty()) s += ' ';
        s += std::to_string(l);
    }
    return s;
}

// FriBidi shows a lone Arabic letter in its isolated presentation form and
// leaves U+FEFF where a ligature removed a character; the layout keeps the
// letter's own code and drops the record.
std::u16string normalise(const std::u16string& s, const std::map<uint32_t, unicode_data::Entry>& data) {
    std::u16string out;
    for (char16_t c : s) {
        if (c == 0xFEFF) continue;
        auto it = data.find(c);
        if (it != data.end() && it->second.decomposition.rfind("<isolated> ", 0) == 0 &&
            it->second.decomposition.size() == 15)
            c = char16_t(std::stoul(it->second.decomposition.substr(11), nullptr, 16));
        out += c;
    }
    return out;
}

struct Line {
    const char* name;
    const char* text;
    int32_t direction;  // 0 automatic, 1 left to right, 2 right to left
};

const char* optionFor(int32_t direction) { return direction == 1 ? "--ltr" : direction == 2 ? "--rtl" : ""; }

// Strings where the simplified rules give what FriBidi gives.
const Line kAgreeing[] = {
    {"Hebrew word in Latin", "abc אבג def", 1},
    {"Hebrew words with a number", "abc אבג 123 דהו def", 1},
    {"Hebrew paragraph", "שלום עולם", 0},
    {"Latin words in a Hebrew paragraph", "אבג abc def דהו", 0},
    {"Hebrew in brackets, left to right", "(אבג) abc", 1},
    {"Latin in brackets, right to left", "אבג (abc) דהו", 0},
    {"number in brackets", "אבג (123) דהו", 0},
    {"number in square brackets", "אבג [12] דהו", 2},
    {"guillemets", "«אבג» abc", 0},
    {"punctuation", "abc: אבג, דהו.", 1},
    {"currency and percent", "אבג $12.50 ו-100% דהו", 0},
    {"number with separators after Latin", "abc 1,234.5 אבג", 1},
    {"Arabic greeting", "السلام عليكم", 0},
    {"Arabic with European digits", "العدد 123 و 456", 0},
    {"Arabic price with separators", "بسعر 1,234.5 ريال", 0},
    {"Arabic-Indic digits with a comma", "رقم ١٢٣,٤٥٦", 0},
    {"Arabic-Indic number, comma, European digit", "رقم ١٢٣,4", 0},
    {"lam alef", "لا كلام", 0},
    {"single Arabic letter among Latin", "a ب c", 1},
    {"Arabic in a left-to-right paragraph", "Price: ١٢ ريال today", 1},
    {"minus and plus", "אבג 1+2-3 דהו", 0},
};

// Where the simplified rules knowingly part from the full algorithm that
// FriBidi implements; the levels here are the ones the layout is meant to
// give.
const struct Differing {
    const char* why;
    const char* text;
    int32_t direction;
    const char* levels;
    const char16_t* visual = nullptr;  // when the drawing order differs as well
} kDiffering[] = {
    // Brackets are not paired: each takes the direction of its neighbours,
    // where the full algorithm gives both of a pair the same direction.
    {"bracket pair around Hebrew before Hebrew", "abc (אבג) דהו", 1, "0 0 0 0 0 1 1 1 1 1 1 1 1"},
    {"bracket pair around Latin before Latin", "אבג (abc) def", 0, "1 1 1 1 1 2 2 2 2 2 2 2 2"},
    {"bracket pairs between Latin words", "אבג [12] {x} <y> דהו", 2, "1 1 1 1 1 2 2 1 1 1 2 2 2 2 2 1 1 1 1 1"},
    // A tab is an ordinary neutral here, not a segment separator reset to
    // the paragraph level.
    {"tab between Hebrew words", "אבג\tדהו", 1, "1 1 1 1 1 1 1"},
    // A combining mark stays where the reversal puts it, before its base
    // letter: the fonts' Arabic marks are drawn right of their pen, over the
    // letter that follows. FriBidi's tool moves marks after their base.
    {"harakat", "بَبُ مِن", 0, "1 1 1 1 1 1 1 1", u"\uFEE6\u0650\uFEE3 \u064F\uFE90\u064E\uFE91"},
    // Only runs holding a right-to-left character get levels: Latin text
    // in a right-to-left block keeps its order.
    {"forced right to left Latin", "abc 12 def", 2, ""},
};

class BidiAgainstFribidi : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(access("/usr/bin/fribidi", X_OK), 0) << "fribidi (libfribidi-bin) missing";
        REQUIRE_FONTS();
        REQUIRE_UNICODE_DATA("UnicodeData.txt");
    }
};

TEST_F(BidiAgainstFribidi, LevelsAndVisualOrderAgree) {
    const std::map<uint32_t, unicode_data::Entry> data = unicode_data::readUnicodeData();
    for (int32_t direction : {0, 1, 2}) {
        std::vector<const Line*> lines;
        std::vector<std::string> texts;
        for (const Line& l : kAgreeing)
            if (l.direction == direction) {
                lines.push_back(&l);
                texts.push_back(l.text);
            }
        const std::vector<std::string> visual = fribidi(texts, optionFor(direction));
        const std::vector<std::string> levels = fribidi(texts, std::string(optionFor(direction)) + " --novisual --levels");
        ASSERT_EQ(visual.size(), lines.size());
        ASSERT_EQ(levels.size(), lines.size());
        for (size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(lines[i]->name);
            bidi_test::TextRun run(lines[i]->text, direction);
            run.wrap();
            EXPECT_EQ(levelText(run.run().levels()), levels[i]) << lines[i]->text;
            EXPECT_EQ(bidi_test::utf8(run.chars()), bidi_test::utf8(normalise(bidi_test::utf16(visual[i].c_str()), data)))
                << lines[i]->text;
        }
    }
}

TEST_F(BidiAgainstFribidi, KnownDifferences) {
    const std::map<uint32_t, unicode_data::Entry> data = unicode_data::readUnicodeData();
    for (const Differing& d : kDiffering) {
        SCOPED_TRACE(d.why);
        bidi_test::TextRun run(d.text, d.direction);
        run.wrap();
        EXPECT_EQ(levelText(run.run().levels()), d.levels);
        const std::string option = optionFor(d.direction);
        const std::vector<std::string> levels = fribidi({d.text}, option + " --novisual --levels");
        const std::vector<std::string> visual = fribidi({d.text}, option);
        ASSERT_EQ(levels.size(), 1u);
        ASSERT_EQ(visual.size(), 1u);
        if (d.visual) {
            EXPECT_EQ(bidi_test::utf8(run.chars()), bidi_test::utf8(d.visual));
            EXPECT_NE(bidi_test::utf8(normalise(bidi_test::utf16(visual[0].c_str()), data)), bidi_test::utf8(d.visual))
                << "FriBidi now agrees: move the case to the agreeing list";
        } else {
            EXPECT_NE(levels[0], d.levels) << "FriBidi now agrees: move the case to the agreeing list";
        }
    }
}

}  // namespace
