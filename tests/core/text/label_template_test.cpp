/*
 * Tests how label templates are filled: nextField walks the fields in braces, replaceField puts in
 * a value escaped as the flags or switch words ask, and evaluateTemplateExpressions computes the
 * {=...} fields and gives the finished text. Most cases compare that text directly. Where the
 * question is what a browser would make of it, the text goes through Python's HTML parser instead.
 * The rest covers the helpers for merging queries, replacing text and reading indexed names, and
 * the extra fields looked up by data set and item.
 */
#include "core/text/label_template.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/time/chart_time.h"
#include "core/text/extra_fields.h"
#include "core/text/text_escape.h"
#include "core/text/value_formatter.h"
#include "support/run_python.h"

namespace {

using ulm::LabelTemplate;

// Fills the fields the map knows (formatted by their format), as a chart's
// field provider does, and returns the finished text.
std::string fill(const char* text, int flags, const std::map<std::string, double>& numbers,
                 const std::map<std::string, std::string>& texts = {}) {
    ulm::ValueFormatter formatter;
    LabelTemplate t(text, flags);
    // A name in neither map gets no replaceField call, which is how unknown fields stay in the
    // text. Numbers are looked up first, so a name in both maps is filled as a number.
    while (const char* name = t.nextField()) {
        if (auto n = numbers.find(name); n != numbers.end())
            t.replaceField(ulm::formatValueSpec(&formatter, t.getFieldFormat(), n->second));
        else if (auto s = texts.find(name); s != texts.end())
            t.replaceField(s->second.c_str());
    }
    // The result is a std::string of its own, since the template and the formatter end with this
    // function.
    return t.evaluateTemplateExpressions(&formatter);
}

TEST(LabelTemplate, FillsKnownFieldsAndKeepsTheRest) {
    // The part after the bar is the format, here two decimals. A brace that is not closed is plain
    // text, and a name that occurs twice is offered and filled twice.
    EXPECT_EQ(fill("{value|2} {unit}", 0, {{"value", 3.14159}}), "3.14 {unit}");
    EXPECT_EQ(fill("{value", 0, {{"value", 1}}), "{value");
    EXPECT_EQ(fill("a{", 0, {}), "a{");
    EXPECT_EQ(fill("{x}{x}", 0, {{"x", 7}}), "77");
}

TEST(LabelTemplate, SwitchWordsEscapeOnlySubstitutedValues) {
    std::map<std::string, std::string> label = {{"label", "<*color=FF0000*>a'b\"c>"}};
    // Switches change escaping, not mark-up removal, which the flags chose.
    EXPECT_EQ(fill("{escape_html}<*b*>'{label}'", 0, {}, {{"label", "a'b\"c>"}}), "<*b*>'a&#39;b&#34;c&#62;'");
    // The <*...*> block inside the value is removed and the rest is escaped, while the template's
    // own <*b*> and quotes stay as they are. Escaping therefore has to happen when a value is put
    // in, not on the finished text.
    EXPECT_EQ(fill("<*b*>'{label}'", ulm::kEscapeHtml, {}, label), "<*b*>'a&#39;b&#34;c&#62;'");
    // A switch word with a format is an ordinary field.
    LabelTemplate t("{escape_html|x}", 0);
    EXPECT_STREQ(t.nextField(), "escape_html");
    // The block is still removed here although the quotes and the bracket stay unescaped. With
    // escape_pwml, in contrast, the block stays and just its closing bracket is escaped.
    EXPECT_EQ(fill("{noescape_html}{label}", ulm::kEscapeHtml, {}, label), "a'b\"c>");
    EXPECT_EQ(fill("{escape_pwml}{label}", ulm::kEscapeHtml, {}, label), "<*color=FF0000*&#62;a&#39;b&#34;c&#62;");
}

TEST(LabelTemplate, AmpersandFields) {
    // With this flag the text between two ampersands is a field as well. The second ampersand
    // closes b and does not open another field, so c is not offered.
    LabelTemplate t("a&b&c", ulm::kEscapeAmpFields);
    EXPECT_STREQ(t.nextField(), "b");
    EXPECT_EQ(t.nextField(), nullptr);
    // The field in braces takes precedence over the ampersands around it. Further calls after the
    // end keep returning null, so a loop may ask again.
    LabelTemplate u("a&{x}&c", ulm::kEscapeAmpFields);
    EXPECT_STREQ(u.nextField(), "x");
    EXPECT_EQ(u.nextField(), nullptr);
    EXPECT_EQ(u.nextField(), nullptr);
}

TEST(LabelTemplate, ArithmeticFields) {
    LabelTemplate t("{ \t= {value} - 3}", 0);
    // The inner field is offered, not the arithmetic field around it. Its format is the plain one,
    // \x01, because the evaluator must read the number back and could not cope with separators or
    // a chart's own minus sign.
    EXPECT_STREQ(t.nextField(), "value");
    EXPECT_STREQ(t.getFieldFormat(), "\x01");
    // The blanks between the brace and the equals sign are gone from the stored text, so the start
    // of an arithmetic field always reads the same here.
    EXPECT_EQ(t.text().substr(0, 2), "{=");

    struct Case { const char* text; double value; const char* expected; };
    // The operators do not follow school rules throughout. The power sign has the rank of the
    // multiplication sign and both go from left to right, so 2*3^2 is (2*3)^2 = 36 and 2^3^2 is
    // 8^2 = 64. A leading minus binds tighter, so -3^2 is 9. 0/0 counts as 1 and an empty
    // expression as 0. Inner values are put in first: -5 turns {={value}-3} into -5-3, which is
    // -8.
    const Case cases[] = {
        {"{={value}-3}", -5, "-8"},
        {"{={value}*100|1}%", 0.1234, "12.3%"},
        {"{=2+3*4}", 0, "14"},
        {"{=(1+2)*3}", 0, "9"},
        {"{=10%4}", 0, "2"},
        {"{=2^10}", 0, "1024"},
        {"{=1-2-3}", 0, "-4"},
        {"{=2*3^2}", 0, "36"},
        {"{=-3^2}", 0, "9"},
        {"{=2^3^2}", 0, "64"},
        {"{=0/0}", 0, "1"},
        {"{=1/3|2}", 0, "0.33"},
        {"{=|2}", 0, "0.00"},
        {"{=1.5E-3*1000}", 0, "1.5"},
        {"{={value}+1}", 1.7e308, "1"},  // NoValue is empty in plain form
        {"x {=1+1} y {value|0} z", 2.4, "x 2 y 2 z"},
        {"{=1+1", 0, "{=1+1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(fill(c.text, 0, {{"value", c.value}}), c.expected);
    }
}

TEST(LabelTemplate, DeepNestingIsBounded) {
    // Recursion without a limit could use up the stack on 100000 open brackets. The template must
    // still give some text, whatever it is.
    std::string deep = "{=" + std::string(100000, '(') + "1" + std::string(100000, ')') + "}";
    std::string result = fill(deep.c_str(), 0, {});
    EXPECT_FALSE(result.empty());
    // The range runs from behind the two characters {= up to the closing brace, which is not part
    // of it. Nesting past the limit makes the result 0 instead of an error.
    EXPECT_EQ(ulm::evaluateExpression(deep.c_str() + 2, deep.c_str() + deep.size() - 1), 0);
    // Four levels must still compute, (1+2)*2 = 6, so the limit may not be set too low. The
    // subtraction leaves out the closing zero of the array.
    const char shallow[] = "((((1+2))))*2";
    EXPECT_EQ(ulm::evaluateExpression(shallow, shallow + sizeof shallow - 1), 6);
}

TEST(LabelTemplate, ScriptLinksEscapeValuesForTheScriptStringAndHtml) {
    std::map<std::string, std::string> value = {{"label", "x');alert(1);('"}};
    // A value in a script link is escaped twice: for the script string, where the quote gets a
    // backslash, and then for HTML, where the quote becomes &#39;. The order matters because a
    // browser decodes the HTML first and reads the script afterwards.
    std::string link = fill("javascript:show('{label}')", ulm::kEscapeUrl, {}, value);
    EXPECT_EQ(link, "javascript:show('x\\&#39;);alert(1);(\\&#39;')");
    // Plain links stay URL-escaped.
    EXPECT_EQ(fill("a.htm?x={label}", ulm::kEscapeUrl, {}, {{"label", "a b"}}), "a.htm?x=a%20b");
}

// Hex keeps tabs and line breaks out of the input, where they separate the columns and the lines.
// The unsigned loop variable stops bytes from 0x80 on being widened to negative numbers.
std::string hexOf(const std::string& bytes) {
    std::string h;
    char b[3];
    for (unsigned char c : bytes) snprintf(b, sizeof b, "%02x", c), h += b;
    return h;
}

// Reads each line "context<TAB>hex of the attribute mark-up" the way a browser
// does: the HTML parser decodes the attribute; a link then loses its blanks
// and control characters, its scheme and its %XX escapes; last the script is
// read by a string reader written here. Prints the hex of the script
// string's value, or "error: why".
const char* kBrowserReading = R"(
import sys, urllib.parse
from html.parser import HTMLParser

class Attrs(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.tags = []
    def handle_starttag(self, tag, attrs):
        self.tags.append((tag, attrs))

def js_string(code, i):
    quote = code[i]
    if quote not in "'\"": raise ValueError('no string at ' + repr(code[i:]))
    i += 1
    out = []
    simple = {'n': '\n', 'r': '\r', 't': '\t', 'b': '\b', 'f': '\f', 'v': '\v', '0': '\0'}
    while True:
        if i >= len(code): raise ValueError('string not closed')
        c = code[i]
        if c == quote: return ''.join(out), i + 1
        if c in '\n\r\u2028\u2029': raise ValueError('line end inside the string')
        if c == '\\':
            e = code[i + 1]
            if e == 'x': out.append(chr(int(code[i + 2:i + 4], 16))); i += 4; continue
            if e == 'u': out.append(chr(int(code[i + 2:i + 6], 16))); i += 6; continue
            out.append(simple.get(e, e)); i += 2; continue
        out.append(c); i += 1

for line in open(sys.argv[1]).read().splitlines():
    context, markup = line.split('\t')
    markup = bytes.fromhex(markup).decode('utf-8')
    p = Attrs(); p.feed(markup); p.close()
    try:
        if len(p.tags) != 1 or len(p.tags[0][1]) != 1: raise ValueError('tags ' + repr(p.tags))
        name, value = p.tags[0][1][0]
        if context == 'link':
            value = value.lstrip(''.join(map(chr, range(0x21)))).replace('\t', '').replace('\n', '').replace('\r', '')
            if value[:11].lower() != 'javascript:': raise ValueError('not a script link: ' + value)
            value = urllib.parse.unquote(value[11:])
        if not value.startswith('f('): raise ValueError('call changed: ' + value)
        text, end = js_string(value, 2)
        if value[end:] != ')': raise ValueError('code after the string: ' + value[end:])
        print(text.encode('utf-8').hex())
    except Exception as e:
        print('error: ' + str(e).replace('\n', ' '))
)";

TEST(LabelTemplate, ScriptValuesStayInsideTheirScriptString) {
    ASSERT_TRUE(testsupport::havePython());
    // Each value holds a quote, backslash, line break, or percent or entity sign that one of the
    // decoding steps could turn into script syntax. Some are already encoded, so escaping the raw
    // quote alone would not do: &#39; must come back as those five characters and not as a quote.
    const char* payloads[] = {
        "&#39;);alert(1);//", "&apos;);alert(1);//", "%27);alert(1);//", "&#34;);alert(1);//", "&quot;", "%22",
        "&#92;');alert(1);//", "%5C');alert(1);//", "\\');alert(1);//", "');alert(1);//", "a\nb\rc",
        "&#x27;", "&#10;", "%0A%0d", "%E2%80%A8", "50% & more", "caf\xC3\xA9 <b>", "%%27", "&amp;#39;",
    };
    // The kind tells the Python script how to read the attribute. A link also loses its scheme and
    // its percent escapes, an event attribute does not.
    struct Context { const char* name; const char* templ; int flags; const char* kind; };
    // Browsers ignore case, leading blanks and control characters, and tabs or line breaks inside
    // the scheme, so all these spellings must get script escaping too. An event attribute has no
    // scheme to recognise, hence the {escape_js} switch in its template.
    const Context contexts[] = {
        {"link", "javascript:f('{v}')", ulm::kEscapeUrl, "link"},
        {"link in capitals", "JavaScript:f('{v}')", ulm::kEscapeUrl, "link"},
        {"link after blanks", " \x01javascript:f('{v}')", ulm::kEscapeUrl, "link"},
        {"link with a tab in the scheme", "java\tscript:f('{v}')", ulm::kEscapeUrl, "link"},
        {"link with line breaks in the scheme", "JAVA\nSCRI\r\nPT:f('{v}')", ulm::kEscapeUrl, "link"},
        {"event attribute", "{escape_js}f('{v}')", ulm::kEscapeHtml, "event"},
    };
    std::string input;
    std::vector<std::string> expected, traces;
    for (const Context& c : contexts)
        for (const char* v : payloads) {
            std::string filled = fill(c.templ, c.flags, {}, {{"v", v}});
            input += std::string(c.kind) + "\t" + hexOf("<a x=\"" + filled + "\">") + "\n";
            // The script has to see the very value that was put in, byte for byte. Dropping or
            // altering awkward characters would therefore fail as well.
            expected.push_back(hexOf(v));
            traces.push_back(std::string(c.name) + ": " + v + " -> " + filled);
        }
    bool ok = false;
    std::string out = testsupport::runPython(kBrowserReading, input, &ok);
    ASSERT_TRUE(ok) << out;
    size_t at = 0;
    // The script prints one line for each input line even when it finds an error, so line i of the
    // output belongs to entry i. A mismatch does not stop the loop, and one run shows all failing
    // pairs.
    for (size_t i = 0; i < expected.size(); ++i) {
        size_t end = out.find('\n', at);
        ASSERT_NE(end, std::string::npos);
        EXPECT_EQ(out.substr(at, end - at), expected[i]) << traces[i];
        at = end + 1;
    }
}

TEST(LabelTemplate, ArithmeticFieldValuesAreEscapedLikeFields) {
    ASSERT_TRUE(testsupport::havePython());
    struct Case { const char* templ; const char* value; };
    // The values hold a brace, a bar or a whole expression that could end the arithmetic field
    // early, followed by quotes or tags that could end the attribute.
    const Case cases[] = {
        {"{={v}*2}", "1}\" onmouseover=\"alert(1)"},
        {"{={v}}", "1|\" onclick=\"x"},
        {"a{={v}|2}b", "\"><script>alert(1)</script>"},
        {"{={v}+1}{={v}}", "{=1}\" x=\""},
        {"{= {v} }", "1' y='"},
    };
    std::string input;
    std::vector<std::string> traces;
    for (const Case& c : cases)
        for (bool withFormatter : {true, false}) {
            ulm::ValueFormatter formatter;
            LabelTemplate t(c.templ, ulm::kEscapeHtml);
            while (const char* name = t.nextField())
                if (std::string(name) == "v") t.replaceField(c.value);
            std::string filled = t.evaluateTemplateExpressions(withFormatter ? &formatter : nullptr);
            input += "attribute\t" + hexOf("<area title=\"" + filled + "\">") + "\n";
            traces.push_back(std::string(c.templ) + " with " + c.value + " -> " + filled);
        }
    bool ok = false;
    std::string out = testsupport::runPython(
        "import sys\n"
        "from html.parser import HTMLParser\n"
        "class P(HTMLParser):\n"
        "    def __init__(self):\n"
        "        super().__init__(); self.tags = []\n"
        "    def handle_starttag(self, tag, attrs): self.tags.append((tag, [a for a, v in attrs]))\n"
        "for line in open(sys.argv[1]).read().splitlines():\n"
        "    p = P(); p.feed(bytes.fromhex(line.split('\\t')[1]).decode('utf-8')); p.close()\n"
        "    print(repr(p.tags))\n",
        input, &ok);
    ASSERT_TRUE(ok) << out;
    size_t at = 0;
    for (const std::string& trace : traces) {
        size_t end = out.find('\n', at);
        ASSERT_NE(end, std::string::npos);
        // One area tag with a single title attribute means that the value stayed inside its
        // quotes. The attribute's text is not checked, just the structure.
        EXPECT_EQ(out.substr(at, end - at), "[('area', ['title'])]") << trace;
        at = end + 1;
    }
    // Numbers still compute.
    EXPECT_EQ(fill("{={v}*2}", ulm::kEscapeHtml | ulm::kEscapeUrl, {}, {{"v", "1.5e+1"}}), "30");
}

TEST(LabelTemplate, MergeUrlQuery) {
    struct Case { const char* url; const char* query; const char* expected; };
    // The joint is a question mark, or an ampersand if the link already has a question mark. A
    // query that brings its own ? or & is appended as it is, even where this gives a.htm&x=1.
    // Without a link the result is empty, and a null or blank query leaves the link unchanged.
    const Case cases[] = {
        {"a.htm", "x=1", "a.htm?x=1"},   {"a.htm?a=1", "x=1", "a.htm?a=1&x=1"},
        {"a.htm", "?x=1", "a.htm?x=1"},  {"a.htm", " ", "a.htm"},
        {"", "x=1", ""},                 {nullptr, "x=1", ""},
        {"a.htm", nullptr, "a.htm"},     {"a.htm", "&x=1", "a.htm&x=1"},
        // "{none}" stands for nothing, in the query and in the link.
        {"a.htm", "{none}", "a.htm"},    {"a.htm{none}", "x=1", "a.htm?x=1"},
        {"{none}", "x=1", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url ? c.url : "null");
        EXPECT_EQ(ulm::mergeUrlQuery(c.url, c.query), c.expected);
    }
}

TEST(LabelTemplate, ValuesCannotTurnALinkIntoAScriptLink) {
    // The link a browser would follow must not run script the data brought.
    struct Case { const char* name; const char* link; std::map<std::string, std::string> values; };
    // In the split cases no single value holds the whole scheme, so looking at each value alone
    // would not find it; what counts is the link as it stands after filling.
    const Case cases[] = {
        {"whole link from the data", "{f}", {{"f", "javascript:alert(1)"}}},
        {"scheme split over two fields", "{a}{b}", {{"a", "JavaScript"}, {"b", ":alert(1)"}}},
        {"after leading blanks", " {f}", {{"f", "java\tscript:alert(1)"}}},
        {"template ends the scheme", "{f}:alert(1)", {{"f", "javascript"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string out = fill(c.link, ulm::kEscapeUrl, {}, c.values);
        // Tests the property and not a fixed text, so the way a script link is disarmed can change
        // without touching these cases.
        EXPECT_FALSE(ulm::isScriptUrl(out)) << out;
    }
    // Ordinary links keep their values as they were.
    EXPECT_EQ(fill("{f}", ulm::kEscapeUrl, {}, {{"f", "http://example.test/a"}}), "http://example.test/a");
    // Behind the question mark the word cannot act as a scheme, so it must stay unchanged.
    EXPECT_EQ(fill("go.htm?x={f}", ulm::kEscapeUrl, {}, {{"f", "javascript:x"}}), "go.htm?x=javascript:x");
}

TEST(LabelTemplate, QueryParamAmpersandsComeBackAndNeverPairUp) {
    // Under kEscapeAmpFields a pair of ampersands would enclose a field, so those that come from
    // the query must be kept from pairing up until the fields are filled, and must then appear as
    // ordinary ampersands.
    std::string merged = ulm::mergeUrlQuery("go.htm?{queryParam}", "x={x}&y={y}");
    std::string out = fill(merged.c_str(), ulm::kEscapeUrl | ulm::kEscapeAmpFields, {{"x", 1}, {"y", 2}});
    EXPECT_EQ(out, "go.htm?x=1&y=2");
    EXPECT_EQ(out.find('\x1e'), std::string::npos);
    // A value cannot smuggle the shield byte in.
    EXPECT_EQ(fill("{t}", 0, {}, {{"t", "a\x1e" "b"}}), "ab");
}

TEST(LabelTemplate, TextHelpers) {
    EXPECT_EQ(ulm::substituteDefault("q={default}&z", "v=1"), "q=v=1&z");
    EXPECT_EQ(ulm::substituteDefault("", "v=1"), "v=1");
    EXPECT_EQ(ulm::substituteDefault(nullptr, nullptr), "");
    // Inserted text is not searched again; otherwise replacing a by aa would never end. An empty
    // search text changes nothing for the same reason, and a null replacement deletes.
    EXPECT_EQ(ulm::replaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(ulm::replaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(ulm::replaceAll(nullptr, "a", "b"), "");
    EXPECT_EQ(ulm::replaceAll("abc", "b", nullptr), "ac");

    struct Case { const char* text; int32_t expected; };
    // A result of -1 means that the prefix fits but no number follows, and -2 that the prefix
    // itself differs. The text coeff-2 gives -2 as well, as its number. Too many digits end at
    // INT32_MAX instead of wrapping round.
    const Case cases[] = {{"coeff3", 3},    {"coeff", -1},          {"coeff0", 0},  {"coefx", -2},
                          {"coeffx", -1},   {"coeff-2", -2},        {"coeff99999999999999999", INT32_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ulm::parseIndexedName(c.text, "coeff"), c.expected);
    }
}

TEST(ExtraFields, SelectsEntryAndElementByName) {
    ulm::ExtraFieldList list;
    const char* texts[] = {"zero", nullptr, "two"};
    list.addExtraField(StringArray(texts, 3));
    // The values show the three ways a number without a format is printed: 1.5 as a number, a time
    // at midnight as a date alone, any other time with hours, minutes and seconds.
    const double numbers[] = {1.5, ulm::chartTime(2012, 3, 4, 0, 0, 0), ulm::chartTime(2012, 3, 4, 5, 6, 7)};
    list.addExtraField2(DoubleArray(numbers, 3));
    texts[0] = "changed";  // the list holds its own copies

    ulm::ValueFormatter formatter;
    struct Case { const char* text; int ds; int item; const char* expected; };
    // Plain fields and diField choose the element by item, dsField by ds. With dsdiField, ds is
    // added to the list number and item chooses the element: dsdiField0 with ds 1 reads list 1,
    // while dsdiField1 asks for list 2, which does not exist, and stays in the text.
    const Case cases[] = {
        {"{field0}", 0, 0, "zero"},
        {"{field0}", 0, 1, ""},               // null text
        {"{field0}", 0, 7, ""},               // outside the text list
        {"{field1}", 0, 7, "{field1}"},       // outside the numbers: left as it is
        {"{field1|1}", 0, 0, "1.5"},
        {"{field1}", 0, 1, "Mar 04, 2012"},
        {"{field1}", 0, 2, "Mar 04, 2012 05:06:07"},
        {"{dsField0}", 2, 0, "two"},
        {"{diField0}", 2, 0, "zero"},
        {"{dsdiField0}", 1, 0, "1.5"},
        {"{field2}", 0, 0, "{field2}"},
        {"{dsdiField1}", 1, 0, "{dsdiField1}"},
        {"{fieldx}", 0, 0, "{fieldx}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LabelTemplate t(c.text, 0);
        while (const char* name = t.nextField())
            ulm::substituteExtraField(&list, &t, &formatter, c.ds, c.item, name);
        EXPECT_EQ(std::string(t.evaluateTemplateExpressions(&formatter)), c.expected);
    }
}

}  // namespace
