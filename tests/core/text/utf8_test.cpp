/*
 * Tests the conversion of UTF-8 to UTF-16 and the cleaning of broken UTF-8. The decode and convert
 * helpers run the code under test on tight buffers and return the units as vectors, which are
 * compared with hand-written tables, with Python's decoder, with iconv or with a plain Latin-1
 * reading. Two levels of strictness are covered: decodeUtf8 accepts some ill-formed input, such as
 * overlong forms, that cleanUtf8 replaces. The random tests use fixed seeds, so a failing round
 * can be repeated.
 */
#include "core/text/utf8.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tests/core/text/comma_locale.h"
#include "tests/support/run_python.h"

namespace {

using Units = std::vector<uint16_t>;

// Output buffers are exactly as large as the interface allows, so the
// sanitizer catches any unit written past them.
struct Decoded {
    bool ok;
    Units units;
};

// The filler 0xBEEF marks units that were not written. Collecting stops at the terminator or at
// the first filler, so after a failed decode the result still shows what was written before the
// broken sequence.
Decoded decode(const std::string& text) {
    std::vector<uint16_t> out(text.size() + 1, 0xBEEF);
    bool ok = ulm::decodeUtf8(out.data(), text.c_str());
    Units units;
    for (uint16_t u : out) {
        if (u == 0 || u == 0xBEEF) break;
        units.push_back(u);
    }
    return {ok, units};
}

// Unlike decode, this demands a terminating zero within the buffer: if the loop runs to the end
// without meeting one, the check after it fails.
Units convert(const std::string& text) {
    std::vector<uint16_t> out(text.size() + 1, 0xBEEF);
    EXPECT_EQ(ulm::toUtf16(out.data(), text.c_str()), out.data());
    Units units;
    size_t i = 0;
    for (; i < out.size() && out[i] != 0; ++i) units.push_back(out[i]);
    EXPECT_LT(i, out.size()) << "not terminated";
    return units;
}

// The cast to uint8_t matters where char is signed: byte 0xE9 would otherwise be sign-extended to
// 0xFFE9.
Units latin1(const std::string& text) {
    Units units;
    for (char c : text) units.push_back(uint8_t(c));
    return units;
}

TEST(Utf8, DecodesSequencesAndRejectsBrokenOnes) {
    struct Case {
        const char* name;
        std::string text;
        bool ok;
        Units units;
    };
    // A code point above 0xFFFF becomes two units: 0x1F600 less 0x10000 is 0xF600, whose upper ten
    // bits 0x3D give 0xD83D and whose lower ten bits 0x200 give 0xDE00. Literals such as "a\x80"
    // "b" are split because b is a hex digit and would join the escape.
    const Case cases[] = {
        {"ascii", "Ab1", true, {'A', 'b', '1'}},
        {"two bytes", "\xC3\xA9", true, {0xE9}},
        {"three bytes", "\xE2\x82\xAC", true, {0x20AC}},
        {"surrogate pair", "\xF0\x9F\x98\x80", true, {0xD83D, 0xDE00}},
        {"last code point", "\xF4\x8F\xBF\xBF", true, {0xDBFF, 0xDFFF}},
        {"past the last code point", "\xF4\x90\x80\x80", true, {0xFFFD}},
        {"five bytes", "\xF8\x88\x80\x80\x80", true, {0xFFFD}},
        {"six bytes", "\xFD\xBF\xBF\xBF\xBF\xBF", true, {0xFFFD}},
        {"overlong slash is kept", "\xC0\xAF", true, {0x2F}},
        {"stray continuation", "a\x80" "b", true, {'a', 0x80, 'b'}},
        {"lone lead before a letter", "\xE9x", false, {}},
        {"cut off at the end", "ab\xE2\x82", false, {'a', 'b'}},
        {"empty", "", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Decoded d = decode(c.text);
        EXPECT_EQ(d.ok, c.ok);
        EXPECT_EQ(d.units, c.units);
    }
}

TEST(Utf8, CleaningReplacesEachIllFormedPieceAsBrowsersDo) {
    struct Case { const char* name; std::string text, clean; };
    const std::string r = "\xEF\xBF\xBD";
    // A piece is the longest start of a sequence that could still become valid. E2 82 is such a
    // start and gets one replacement, but after ED the next byte may not exceed 9F, so in ED A0 80
    // each byte is replaced on its own.
    const Case cases[] = {
        {"valid text stays", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"overlong '<'", "\xC0\xBC", r + r},
        {"overlong three bytes", "\xE0\x80\xAF", r + r + r},
        {"surrogate", "\xED\xA0\x80x", r + r + r + "x"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", r + r + r + r},
        {"cut-off sequence is one piece", "a\xE2\x82", "a" + r},
        {"broken in the middle", "\xF0\x9F\x41", r + "A"},
        {"stray continuation", "a\x80" "b", "a" + r + "b"},
        {"Latin-1 byte", "caf\xE9", "caf" + r},
        {"five-byte form", "\xF8\x88\x80\x80\x80", r + r + r + r + r},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ulm::cleanUtf8(c.text), c.clean);
        // Text counts as well-formed exactly when cleaning leaves it unchanged.
        EXPECT_EQ(ulm::isWellFormedUtf8(c.text), c.text == c.clean);
    }
}

// Reference: Python's decoder with errors="replace", which replaces each
// longest well-formed piece as browsers do, on random bytes.
TEST(Utf8, CleaningAgreesWithPythonOnRandomBytes) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> byte(0, 255), length(0, 12);
    const uint8_t interesting[] = {0x41, 0x80, 0xBF, 0xC0, 0xC2, 0xDF, 0xE0, 0xED, 0xEF,
                                   0xF0, 0xF4, 0xF5, 0xFF, 0x9F, 0xA0, 0x90, 0x8F};
    std::vector<std::string> texts;
    std::string input;
    for (int round = 0; round < 3000; ++round) {
        std::string text;
        // About five bytes in eight come from the list of lead, continuation and limit bytes,
        // because evenly spread bytes would seldom form sequences that are almost valid.
        for (int i = length(rng); i > 0; --i)
            text += char(byte(rng) < 160 ? interesting[byte(rng) % sizeof interesting] : byte(rng));
        texts.push_back(text);
        // Hex keeps newlines and zero bytes out of the line-based input. The loop variable is
        // unsigned so that each byte prints as two digits and fits the three-character buffer.
        for (unsigned char c : text) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", c);
            input += hex;
        }
        input += '\n';
    }
    bool ok = false;
    const std::string out = testsupport::runPython(
        "import sys\n"
        "for line in open(sys.argv[1]):\n"
        "    print(bytes.fromhex(line.strip()).decode('utf-8', 'replace').encode('utf-8').hex())\n",
        input, &ok);
    ASSERT_TRUE(ok);
    // Python prints one line for each input line, also for an empty text, so the texts and the
    // output lines are walked in step.
    size_t start = 0;
    for (const std::string& text : texts) {
        const size_t end = out.find('\n', start);
        ASSERT_NE(end, std::string::npos);
        std::string expected;
        for (size_t i = start; i + 1 < end; i += 2) expected += char(std::stoi(out.substr(i, 2), nullptr, 16));
        start = end + 1;
        ASSERT_EQ(ulm::cleanUtf8(text), expected) << "input bytes " << ::testing::PrintToString(text);
    }
}

// Reference: the C library's converter on random valid text.
TEST(Utf8, AgreesWithIconvOnValidText) {
    // Naming the byte order keeps iconv from putting a byte order mark in front, which decodeUtf8
    // would not produce.
    iconv_t cd = iconv_open("UTF-16LE", "UTF-8");
    ASSERT_NE(cd, (iconv_t)-1);
    std::mt19937 rng(3);
    std::uniform_int_distribution<uint32_t> plane(0, 3), low(1, 0x7F), bmp(0x80, 0xFFFF), astral(0x10000, 0x10FFFF);
    for (int round = 0; round < 2000; ++round) {
        std::string text;
        for (int i = 0; i < 20; ++i) {
            uint32_t p = plane(rng);
            uint32_t v = p == 0 ? low(rng) : p == 3 ? astral(rng) : bmp(rng);
            // Surrogates have no valid UTF-8 form and iconv would reject them, so they are swapped
            // for the next code point after their range.
            if (v >= 0xD800 && v <= 0xDFFF) v = 0xE000;
            if (v < 0x80) {
                text += char(v);
            } else if (v < 0x800) {
                text += char(0xC0 | v >> 6), text += char(0x80 | (v & 0x3F));
            } else if (v < 0x10000) {
                text += char(0xE0 | v >> 12), text += char(0x80 | (v >> 6 & 0x3F)), text += char(0x80 | (v & 0x3F));
            } else {
                text += char(0xF0 | v >> 18), text += char(0x80 | (v >> 12 & 0x3F));
                text += char(0x80 | (v >> 6 & 0x3F)), text += char(0x80 | (v & 0x3F));
            }
        }
        // Two output bytes for each input byte are enough: ASCII grows from one byte to two, and
        // longer sequences do not grow beyond that ratio.
        std::vector<char> wide(text.size() * 2 + 4);
        char* in = text.data();
        size_t inLeft = text.size();
        char* outPtr = wide.data();
        size_t outLeft = wide.size();
        ASSERT_NE(iconv(cd, &in, &inLeft, &outPtr, &outLeft), size_t(-1));
        // iconv lowers outLeft as it writes, so the difference is the number of bytes produced,
        // two to a unit.
        Units want((wide.size() - outLeft) / 2);
        std::memcpy(want.data(), wide.data(), want.size() * 2);
        Decoded d = decode(text);
        ASSERT_TRUE(d.ok);
        ASSERT_EQ(d.units, want) << "round " << round;
    }
    iconv_close(cd);
}

TEST(Utf8, ToUtf16FallsBackToLatin1) {
    const Units cafe = {'c', 'a', 'f', 0xE9};
    EXPECT_EQ(convert("caf\xC3\xA9"), cafe);
    EXPECT_EQ(convert("caf\xE9"), cafe);  // C locale: not UTF-8, read as Latin-1
    EXPECT_EQ(convert("\xFF\xFE\x80"), Units({0xFF, 0xFE, 0x80}));
    plotwr_test::CommaLocale locale;  // a UTF-8 locale rejects the same bytes
    PLOTWR_REQUIRE_COMMA_LOCALE(locale);
    EXPECT_EQ(convert("caf\xE9"), cafe);
    // The fallback covers the whole text, not just the broken part: one cut-off sequence makes
    // each of its bytes a unit of its own.
    EXPECT_EQ(convert("x\xF0\x9F\x98"), Units({'x', 0xF0, 0x9F, 0x98}));
}

// Random bytes (the sanitizer watches the exact-size buffers): never more
// units than bytes; what decodes converts the same, and the rest, in the C
// locale, comes out as Latin-1.
TEST(Utf8, RandomBytesStayInsideTheBufferAndFallBackToLatin1) {
    std::mt19937 rng(9);
    // Zero is left out because it would end the C string early and the expected Latin-1 units
    // would no longer match.
    std::uniform_int_distribution<int> byte(1, 255), length(0, 12);
    int fallbacks = 0;
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        for (int n = length(rng); n > 0; --n) text += char(byte(rng));
        SCOPED_TRACE(testing::Message() << "round " << round);
        const Decoded d = decode(text);
        const Units converted = convert(text);
        ASSERT_LE(d.units.size(), text.size());
        if (d.ok) {
            ASSERT_EQ(converted, d.units);
        } else {
            ++fallbacks;
            ASSERT_EQ(converted, latin1(text));
        }
    }
    EXPECT_GT(fallbacks, 1000);  // the fallback was exercised
}

}  // namespace
