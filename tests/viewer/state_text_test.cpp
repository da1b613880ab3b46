// The state text of the web viewer: the forms the documentation gives, and
// random attribute sets and hostile texts checked against a stand-in codec
// written in Python from the description (tests/viewer/reference).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/viewer/reference_check.h"
#include "viewer/webviewer/state_text.h"

using ulm::AttributeMap;
using ulm::StateForm;

namespace {

// Checks the state codec from both sides: tables give exact encoded and decoded strings, and a
// seeded Python script supplies random ones. In the text "key*number" and "key**text" records end
// at a separator; numeric keys come first, parted by RS, and the marker "24**" opens the named
// section, parted by US. Attributes travel as an AttributeMap, which describe() turns into a line
// that two maps can be compared by, while unhex() restores the bytes the script sends.
const std::string RS = "\x1e", US = "\x1f";

AttributeMap numbers(std::initializer_list<std::pair<const char*, double>> list) {
    AttributeMap m;
    for (const auto& [key, number] : list) m[key].number = number;
    return m;
}

// "key=number" or "key:text" for each attribute, in key order.
std::string describe(const AttributeMap& m) {
    std::string out;
    for (const auto& [key, v] : m) {
        char number[40];
        // Seventeen significant digits tell any two finite doubles apart, so equal descriptions
        // mean equal numbers. An entry with both a number and a text shows just the number.
        std::snprintf(number, sizeof number, "%.17g", v.number);
        out += key + (v.number != NoValue ? "=" + std::string(number) : ":" + v.text) + " ";
    }
    return out;
}

// Two digits make a byte, so "1e1f" gives RS and US; the bound i + 1 drops an odd last digit.
std::string unhex(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2) out += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}

}  // namespace

TEST(StateText, EncodesTheDocumentedForms) {
    struct Case {
        const char* name;
        AttributeMap attributes;
        StateForm form;
        std::string expected;
    };
    AttributeMap ranges = numbers({{"4", 0.5}, {"6", 0.25}, {"x_min", 10}, {"x_max", 20}});
    ranges[":id"].text = "c1";
    AttributeMap oneNumber = numbers({{"4", 0.5}});
    oneNumber[":url"].text = "/a.png";
    AttributeMap note;
    note["note"].text = "a'b&c";
    AttributeMap hostile;
    hostile["k\"<"].text = "-->\\\n</script>";
    // Numeric keys follow the map's string order, so "10" precedes "2". A key starting with ':' is
    // not written, yet it opens the named section, hence the bare "24**" after 4*0.5. The script
    // form writes a double quote, angle brackets, backslash and newline as a backslash, x and two
    // hex digits.
    const Case cases[] = {
        {"numeric then named section", ranges, StateForm::HtmlAttribute,
         "4*0.5" + RS + "6*0.25" + RS + "24**x_max*20" + US + "x_min*10"},
        {"control attributes open an empty named section", oneNumber, StateForm::HtmlAttribute, "4*0.5" + RS + "24**"},
        {"only numbers: no named section", numbers({{"10", 1}, {"2", 3}}), StateForm::HtmlAttribute,
         "10*1" + RS + "2*3"},
        {"html form", note, StateForm::HtmlAttribute, "24**note**a&#39;b&amp;c"},
        {"script form leaves quote and ampersand", note, StateForm::ScriptString, "24**note**a'b&c"},
        {"script form hides what ends strings and comments", hostile, StateForm::ScriptString,
         "24**k\\x22\\x3c**--\\x3e\\x5c\\x0a\\x3c/script\\x3e"},
        {"nothing", AttributeMap(), StateForm::HtmlAttribute, ""},
    };
    // Taken by value because encodeState writes into the map it is given and the table is const.
    for (Case c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ulm::encodeState(c.attributes, c.form), c.expected);
    }
}

// encodeState stores the text it prints back into the attribute: the double nearest 0.1, at 20
// significant digits. A later encoding uses that text, so changing the number alone would not
// show.
TEST(StateText, PrintedNumbersBecomeTheText) {
    AttributeMap m = numbers({{"4", 0.1}});
    EXPECT_EQ(ulm::encodeState(m, StateForm::HtmlAttribute), "4*0.10000000000000000555");
    EXPECT_EQ(m["4"].text, "0.10000000000000000555");
    // A number that has a text writes the text.
    m["4"].text = "0.1";
    EXPECT_EQ(ulm::encodeState(m, StateForm::HtmlAttribute), "4*0.1");
}

TEST(StateText, DecodesPostedStatesAsHostileInput) {
    struct Case {
        const char* name;
        std::string text;
        const char* expected;  // describe() of the result
    };
    // Records with an empty key or an empty value are dropped. So is key 23, but 4294967319, which
    // is 2^32 + 23, has to survive: a key wrapped to 32 bits would be mistaken for 23. 1e999
    // overflows to infinity and is dropped, while "0.5abc" counts up to its first bad character
    // and "abc" gives 0.
    const Case cases[] = {
        {"numbers, 23 and the marker", "4*0.5" + RS + "23*7" + RS + "24**name**hello", "4=0.5 :id:c1 name:hello "},
        {"either separator anywhere", "a**1" + US + "b*2" + RS + "c**3", ":id:c1 a:1 b=2 c:3 "},
        {"first value kept", "4*1" + RS + "4*2" + RS + "n**x" + RS + "n**y", "4=1 :id:c1 n:x "},
        {"control keys never posted", ":url**javascript:x" + RS + ":model*1" + RS + ":id**c9", ":id:c1 "},
        {"numbers that are not finite, or no value", "4*nan" + RS + "5*inf" + RS + "6*1e999" + RS + "7*1.7e308" + RS + "8*-2.5",
         "8=-2.5 :id:c1 "},
        {"malformed records", "*" + RS + "**x" + RS + "4*" + RS + "5" + RS + "6**" + RS + RS + "24*", ":id:c1 "},
        {"marker at the end", "24*", ":id:c1 "},
        {"marker then separator", "24**" + RS + "4*1", "4=1 :id:c1 "},
        {"number prefix", "4*0.5abc" + RS + "5*abc", "4=0.5 5=0 :id:c1 "},
        {"saturated key is not 23", "4294967319*1", "4294967319=1 :id:c1 "},
        {"separators only", RS + US + RS, ":id:c1 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No expected result has 9 or old, so decoding must clear ordinary attributes first, while
        // :id keeps c1 even when the text posts another one.
        AttributeMap m = numbers({{"9", 1}, {"old", 2}});
        m[":id"].text = "c1";
        ulm::decodeState(m, c.text);
        EXPECT_EQ(describe(m), c.expected);
    }
}

TEST(StateText, DecodingIsLinear) {
    // Markers restart a record in place; a text of them must not rescan.
    std::string markers;
    // Each text has about 800,000 characters. Going back to the start at each marker would take
    // some 10^11 steps, so a rescan shows as a test that hardly ends, not as a failed expectation.
    for (int i = 0; i < 200000; ++i) markers += "24**";
    std::string stars(800000, '*');
    std::string digits = "4*" + std::string(800000, '7');
    for (const std::string& text : {markers, stars, digits}) {
        AttributeMap m;
        ulm::decodeState(m, text);
        // None of the texts holds a separator, so at most one record can come out.
        EXPECT_LE(m.size(), 1u);
    }
}

// Random attribute sets and texts from the stand-in: our encoding must equal
// its encoding in both forms, and our decoding its decoding, also of texts
// made of record syntax at random.
TEST(StateText, AgreesWithTheStandInCodec) {
    // The script prints one item per line: E starts an attribute set, "a" lines fill it, h and s
    // give its two encodings, D gives a posted text and the r lines after it the model's decoding.
    // Bytes go as hex, so separators and newlines cannot break a line.
    const std::string out = viewertest::runReferenceCheck(R"PY(
import random
from state_codec_model import encode, decode, escape_html, escape_script
rng = random.Random(85)
alphabet = b"ab0123456789*:'&\\\"<>\n\x01.eE-+ "
def text(n):
    return bytes(rng.choice(alphabet) for _ in range(n))
def key():
    first = rng.choice([b":", b"2", b"4", b"x", b"23", b"24", b"\xc3"])
    return first + bytes(rng.choice(b"ab09_") for _ in range(rng.randrange(3)))
def number():
    return rng.choice([0.0, -0.0, 0.25, 1e-300, 123456789.125, rng.uniform(-1e6, 1e6)])
lines = []
for case in range(300):
    attributes = {}
    for _ in range(rng.randrange(7)):
        attributes[key()] = ("N", number()) if rng.random() < 0.5 else ("T", text(rng.randrange(4)))
    lines.append("E")
    for k, (kind, v) in attributes.items():
        lines.append("a %s %s %s" % (k.hex(), kind, ("%.17g" % v) if kind == "N" else v.hex() or "-"))
    lines.append("h " + (encode(attributes, escape_html).hex() or "-"))
    lines.append("s " + (encode(attributes, escape_script).hex() or "-"))
    raw = encode(attributes)
    for posted in (raw, bytes(rng.choice(b"24*3a:.5\x1e\x1f") for _ in range(rng.randrange(30)))):
        lines.append("D " + (posted.hex() or "-"))
        for k, (kind, v) in sorted(decode(posted).items()):
            lines.append("r %s %s %s" % (k.hex(), kind, ("%.17g" % v) if kind == "N" else v.hex()))
lines.append("end")
print("\n".join(lines))
)PY",
                                                          "");
    std::istringstream in(out);
    std::string line;
    AttributeMap attributes;
    std::string decodedText;
    AttributeMap expectedDecoded;
    int encodings = 0, decodings = 0;
    bool ended = false;
    // An empty value is sent as "-", since >> skips blanks and would find no word. On r lines a
    // missing last word simply leaves c empty.
    auto field = [](const std::string& s) { return s == "-" ? std::string() : unhex(s); };
    auto finishDecoding = [&] {
        AttributeMap got;
        ulm::decodeState(got, decodedText);
        EXPECT_EQ(describe(got), describe(expectedDecoded)) << "posted: " << decodedText;
    };
    bool pendingDecode = false;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string tag, a, b, c;
        words >> tag >> a >> b >> c;
        // The number of r lines after a D is not known ahead, so a decoding is checked when the
        // next E, D or end arrives. This must come before the branches below, because D overwrites
        // decodedText and clears expectedDecoded.
        if ((tag == "E" || tag == "D" || tag == "end") && pendingDecode) {
            finishDecoding();
            pendingDecode = false;
        }
        if (tag == "E") {
            attributes.clear();
        } else if (tag == "a") {
            ulm::AttributeValue& v = attributes[unhex(a)];
            if (b == "N") v.number = std::strtod(c.c_str(), nullptr);
            else v.text = field(c);
        } else if (tag == "h" || tag == "s") {
            // A fresh copy for each form, so the number texts stored while encoding h cannot serve
            // for s.
            AttributeMap copy = attributes;
            const StateForm form = tag == "h" ? StateForm::HtmlAttribute : StateForm::ScriptString;
            EXPECT_EQ(ulm::encodeState(copy, form), field(a)) << describe(attributes);
            ++encodings;
        } else if (tag == "D") {
            decodedText = field(a);
            expectedDecoded.clear();
            pendingDecode = true;
            ++decodings;
        } else if (tag == "r") {
            ulm::AttributeValue& v = expectedDecoded[unhex(a)];
            if (b == "N") v.number = std::strtod(c.c_str(), nullptr);
            else v.text = unhex(c);
        } else if (tag == "end") {
            ended = true;
        }
    }
    // Without the end line the last decoding would go unchecked; the script's output then tells
    // why it stopped.
    EXPECT_TRUE(ended) << out.substr(0, 2000);
    // 300 sets in two forms, and below 300 sets with two posted texts each.
    EXPECT_EQ(encodings, 600);
    EXPECT_EQ(decodings, 600);
}
