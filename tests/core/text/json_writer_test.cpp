/*
 * Checks the exact text a ulm::JsonWriter builds, mostly from tables of cases that each run on a
 * fresh writer. Separators, numbers, strings, the decimal point under a comma locale and the
 * growth of the buffers are compared with literal texts. The last test sends random strings and
 * doubles through Python's json module and compares the bytes that come back, so it does not
 * depend on expectations written by hand.
 */
#include "core/text/json_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "support/run_python.h"
#include "tests/core/text/comma_locale.h"

namespace {

// Uses a new writer for each call, so no pending comma or open array carries over from one case to
// the next. The text becomes a std::string before the local writer is destroyed, so the result can
// outlive it.
std::string written(const std::function<void(ulm::JsonWriter&)>& write) {
    ulm::JsonWriter json;
    write(json);
    return json.getText();
}

TEST(JsonWriter, Structure) {
    const double values[] = {1, NoValue, -2.5};
    // A lambda need not write a complete document; some cases stop after a key or put items
    // outside an array. This pins where commas go: between items, but not after a key, so two keys
    // in a row have nothing between them.
    struct Case { const char* name; std::function<void(ulm::JsonWriter&)> write; const char* text; };
    const Case cases[] = {
        {"object of two fields",
         [](ulm::JsonWriter& j) { j.beginObject(); j.intField("a", 1); j.doubleField("b", 0.5); j.endObject(); },
         R"({"a":1,"b":0.5})"},
        {"nested arrays", [](ulm::JsonWriter& j) { j.beginArray(); j.beginArray(); j.endArray(); j.intItem(3); j.endArray(); },
         "[[],3]"},
        {"array field",
         [&](ulm::JsonWriter& j) { j.beginObject(); j.arrayField("v", DoubleArray(values, 3)); j.stringField("s", "x"); j.endObject(); },
         R"({"v":[1,null,-2.5],"s":"x"})"},
        {"empty array field", [](ulm::JsonWriter& j) { j.beginObject(); j.arrayField("v", DoubleArray()); j.endObject(); },
         R"({"v":[]})"},
        {"number key", [](ulm::JsonWriter& j) { j.beginObject(); j.numberKey(2.5); j.intItem(1); j.numberKey(3); j.beginObject(); j.endObject(); j.endObject(); },
         R"({"2.5":1,"3":{}})"},
        {"objects in an array", [](ulm::JsonWriter& j) { j.beginArray(); j.beginObject(); j.endObject(); j.beginObject(); j.endObject(); j.endArray(); },
         "[{},{}]"},
        {"key names are not escaped", [](ulm::JsonWriter& j) { j.key("a\"b"); j.key(nullptr); }, R"("a"b":"null":)"},
        {"raw text and null", [](ulm::JsonWriter& j) { j.writeRaw("abc"); j.writeRaw(nullptr); j.writeChar('!'); }, "abcnull!"},
        {"integers", [](ulm::JsonWriter& j) { j.intItem(INT32_MIN); j.intItem(0); j.intItem(INT32_MAX); }, "-2147483648,0,2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(written(c.write), c.text);
    }
}

TEST(JsonWriter, Doubles) {
    struct Case { double value; const char* text; };
    // Numbers carry up to 20 significant digits with trailing zeros dropped, more than enough to
    // tell any two doubles apart. JSON has no NaN or infinity, so these become null like NoValue,
    // but -1.7e308 is an ordinary number and minus zero keeps its sign.
    const Case cases[] = {
        {0.1, "0.10000000000000000555"}, {NoValue, "null"}, {-2, "-2"}, {0.5, "0.5"},
        {NAN, "null"}, {INFINITY, "null"}, {-INFINITY, "null"}, {1e300, "1.0000000000000000525e+300"},
        {-1.7e308, "-1.6999999999999999388e+308"}, {-0.0, "-0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(written([&](ulm::JsonWriter& j) { j.writeDouble(c.value); }), c.text);
    }
}

TEST(JsonWriter, DecimalPointIsADotUnderAnyLocale) {
    plotwr_test::CommaLocale comma;
    PLOTWR_REQUIRE_COMMA_LOCALE(comma);
    char printed[16];
    // Proves first that the C library really prints a comma here. Under a locale with a dot the
    // test would pass without showing anything about the writer.
    snprintf(printed, sizeof printed, "%.1f", 0.5);
    ASSERT_STREQ(printed, "0,5");
    EXPECT_EQ(written([](ulm::JsonWriter& j) { j.doubleItem(3.25); j.numberKey(-0.5); j.doubleItem(0.1); }),
              "3.25,\"-0.5\":0.10000000000000000555");
}

TEST(JsonWriter, Strings) {
    struct Case { const char* name; const char* in; const char* out; };
    // U+1F600 less 0x10000 is 0xf600, whose upper ten bits 0x3d and lower ten bits 0x200 give the
    // pair d83d, de00. In ill-formed input, e2 82 begins a valid sequence and counts as one piece,
    // but ed may not be followed by a0, so ed a0 80 counts as three.
    const Case cases[] = {
        {"quote, backslash, newline", "a\"b\\c\n", R"("a\"b\\c\n")"},
        {"other controls as \\u", "\t\r\b\f\x01\x1f", R"("\u0009\u000d\u0008\u000c\u0001\u001f")"},
        {"DEL stays", "\x7f", "\"\x7f\""},
        {"e acute", "\xc3\xa9", R"("\u00e9")"},
        {"outside the basic plane", "\xf0\x9f\x98\x80", R"("\ud83d\ude00")"},
        {"CJK", "\xe4\xb8\xad", R"("\u4e2d")"},
        // The model is read by browsers: ill-formed UTF-8 shows as U+FFFD,
        // one for each longest well-formed piece, never decoded in disguise.
        {"not UTF-8", "caf\xe9", R"("caf\ufffd")"},
        {"overlong '<'", "\xc0\xbc", R"("\ufffd\ufffd")"},
        {"surrogate", "\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},
        {"past U+10FFFF", "\xf4\x90\x80\x80", R"("\ufffd\ufffd\ufffd\ufffd")"},
        {"cut off", "a\xe2\x82", R"("a\ufffd")"},
        {"stray continuation", "a\x80" "b", R"("a\ufffdb")"},
        {"slash stays", "a/b", R"("a/b")"},
        {"empty", "", R"("")"},
        {"null is the number 0", nullptr, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(written([&](ulm::JsonWriter& j) { j.writeString(c.in); }), c.out);
    }
}

TEST(JsonWriter, GrowsScratchAndBufferForLongTexts) {
    ulm::JsonWriter json;
    json.beginArray();
    std::string expected = "[";
    // Each text longer than the last, past the first scratch and past the
    // first 64 KB of the stream.
    for (size_t length : {5, 31, 32, 33, 1000, 70000}) {
        std::string text(length, 'q');
        // The newline is written as two characters, so the output outgrows the input: length 5
        // gives four letters, the escape and two quotes, 8 characters in all.
        text[length / 2] = '\n';
        json.stringItem(text.c_str());
        if (expected.size() > 1) expected += ',';
        expected += '"' + text.substr(0, length / 2) + "\\n" + text.substr(length / 2 + 1) + '"';
        json.stringItem("\xc3\xa9");  // a shorter one after keeps the larger scratch
        expected += R"(,"\u00e9")";
    }
    json.endArray();
    EXPECT_EQ(json.getText(), expected + "]");
}

// Random strings and doubles go through a real JSON parser and come back
// the same: strings as their UTF-8 bytes, doubles bit for bit.
TEST(JsonWriter, RoundTripsThroughPythonJson) {
    ASSERT_TRUE(testsupport::havePython()) << "python3 missing";
    // A fixed seed and plain remainders, not library distributions, give the same data on every
    // platform, so a failing item can be reproduced.
    std::mt19937_64 rng(2024);
    std::vector<std::string> strings;
    std::vector<double> doubles;
    // Encodes without checking, so callers must pass no surrogate and nothing above 0x10ffff.
    // U+00E9 gives 0xc0 | 3 and 0x80 | 0x29, the bytes c3 a9.
    auto appendUtf8 = [](std::string& s, uint32_t cp) {
        if (cp < 0x80) s += char(cp);
        else if (cp < 0x800) s += char(0xc0 | cp >> 6), s += char(0x80 | (cp & 63));
        else if (cp < 0x10000) s += char(0xe0 | cp >> 12), s += char(0x80 | ((cp >> 6) & 63)), s += char(0x80 | (cp & 63));
        else s += char(0xf0 | cp >> 18), s += char(0x80 | ((cp >> 12) & 63)), s += char(0x80 | ((cp >> 6) & 63)), s += char(0x80 | (cp & 63));
    };
    for (int i = 0; i < 300; ++i) {
        std::string s;
        int length = static_cast<int>(rng() % 40);
        for (int k = 0; k < length; ++k) {
            uint32_t cp;
            // Code point 0 is left out because stringItem gets a C string, which would end there.
            // The index into the literal stays within 0 to 5, short of its closing zero, and 0x80
            // + 0xd77f ends at 0xd7ff, right before the surrogates.
            switch (rng() % 4) {
                case 0: cp = 1 + rng() % 127; break;                // ASCII and controls
                case 1: cp = "\"\\\n\t/\x7f"[rng() % 6]; break;  // the escaped ones
                case 2: cp = 0x80 + rng() % 0xd780; break;          // below the surrogates
                default: cp = 0x10000 + rng() % 0x100000; break;    // beyond the basic plane
            }
            appendUtf8(s, cp);
        }
        strings.push_back(s);
        uint64_t bits = rng();
        double d;
        memcpy(&d, &bits, sizeof d);
        // NaN and infinity would be written as null and could not be compared, so the upper 52
        // bits make a finite number instead.
        if (!std::isfinite(d)) d = static_cast<double>(bits >> 12) * 1e-7;
        doubles.push_back(i % 3 ? d : (static_cast<double>(rng() % 2000000) - 1e6) / 1000);
    }
    doubles.push_back(std::numeric_limits<double>::denorm_min());
    doubles.push_back(std::numeric_limits<double>::max());

    ulm::JsonWriter json;
    json.beginObject();
    json.key("strings");
    json.beginArray();
    for (const std::string& s : strings) json.stringItem(s.c_str());
    json.endArray();
    json.arrayField("doubles", DoubleArray(doubles.data(), static_cast<int32_t>(doubles.size())));
    json.endObject();
    std::string text = json.getText();
    // The unsigned type matters: where char is signed, a byte of 0x80 or more would be negative
    // and pass the comparison.
    for (unsigned char c : text) ASSERT_LT(c, 128) << "not pure ASCII";

    bool ok = false;
    // Prints one line of hex per value, strings before doubles, the order in which expected is
    // filled below. The float() call is needed because a number without point or exponent is
    // parsed as a Python int.
    std::string out = testsupport::runPython(
        "import json, struct, sys\n"
        "model = json.loads(open(sys.argv[1], 'rb').read().decode('ascii'))\n"
        "for s in model['strings']: print(s.encode('utf-8').hex())\n"
        "for d in model['doubles']: print(struct.pack('<d', float(d)).hex())\n",
        text, &ok);
    ASSERT_TRUE(ok) << out;

    // Dumps bytes in memory order, which matches the script's '<d' on a little-endian machine.
    auto hex = [](const void* data, size_t n) {
        std::string h;
        char b[3];
        for (size_t i = 0; i < n; ++i) snprintf(b, sizeof b, "%02x", static_cast<const unsigned char*>(data)[i]), h += b;
        return h;
    };
    std::vector<std::string> expected;
    for (const std::string& s : strings) expected.push_back(hex(s.data(), s.size()));
    for (double d : doubles) expected.push_back(hex(&d, sizeof d));
    size_t at = 0;
    for (size_t i = 0; i < expected.size(); ++i) {
        size_t end = out.find('\n', at);
        ASSERT_NE(end, std::string::npos) << "output ends at item " << i;
        ASSERT_EQ(out.substr(at, end - at), expected[i]) << "item " << i;
        at = end + 1;
    }
    // The output must be used up exactly; a surplus line would leave at short of the end.
    EXPECT_EQ(at, out.size());
}

}  // namespace
