/*
 * Tests the escaping of values for URLs, scripts and HTML, the removal of bracket-and-star tags
 * and the detection of script links. Tables of inputs and expected results go through treatValue,
 * whose flags choose the escapes and whose last argument switches on tag removal, or through
 * isScriptUrl. The last test calls escapeChars directly, which appends to its output.
 */
#include "core/text/text_escape.h"

#include <gtest/gtest.h>

namespace {

using ulm::treatValue;

TEST(TextEscape, EscapesByFlagInPipelineOrder) {
    struct Case { const char* name; const char* value; int flags; const char* expected; };
    // The script escape runs before the HTML one: x'y first becomes x\'y, and only then does the
    // quote turn into a reference. In the other order the ampersand of that reference would be
    // script-escaped too.
    const Case cases[] = {
        {"url", "a b&c=d#e", ulm::kEscapeUrl, "a%20b%26c%3Dd%23e"},
        {"url also html-escapes quotes", "it's", ulm::kEscapeUrl, "it&#39;s"},
        {"url percent plus question", "5%+?", ulm::kEscapeUrl, "5%25%2B%3F"},
        {"js only", "'\"\n\\", ulm::kEscapeJs, "\\'\\\"\\n\\\\"},
        {"js leaves nothing for later decoding", "&#39;%27\r", ulm::kEscapeJs, "\\x26#39;\\x2527\\r"},
        {"html", "<b a='1' c=\"2\">&", ulm::kEscapeHtml, "<b a=&#39;1&#39; c=&#34;2&#34;&#62;&#38;"},
        // A reference in the data stays text: decoded, it must not become a quote.
        {"html keeps references as text", "&#39;);alert(1)//", ulm::kEscapeHtml, "&#38;#39;);alert(1)//"},
        {"js then html", "x'y", ulm::kEscapeJs | ulm::kEscapeHtml, "x\\&#39;y"},
        {"no flags", "a'b<c", 0, "a'b<c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(treatValue(c.value, c.flags, false), c.expected);
    }
}

TEST(TextEscape, FindsScriptLinksAsBrowsersDo) {
    struct Case { const char* url; bool script; };
    // Spaces and control characters before the scheme are skipped, and tabs and line breaks inside
    // it are ignored, but a space inside breaks it.
    const Case cases[] = {
        {"javascript:f()", true},      {"JavaScript:f()", true},     {"  \x01\x1f javascript:f()", true},
        {"java\tscript:f()", true},     {"JAVA\nSCRI\rPT:f()", true}, {"javascript\t:f()", true},
        {"xjavascript:f()", false},    {"javascript f()", false},    {"javascrip", false},
        {"java script:f()", false},    {"http://a/?javascript:", false}, {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(ulm::isScriptUrl(c.url), c.script);
    }
}

TEST(TextEscape, StripsMarkup) {
    struct Case { const char* value; const char* expected; };
    // An unclosed tag swallows the rest of the text, a doubled opening bracket stands for one
    // literal bracket, and br leaves a space where color and brx leave nothing.
    const Case cases[] = {
        {"<*color=FF0000*>red<*/*>", "red"},
        {"one<*br*>two", "one two"},
        {"keep <*font=arial.ttf", "keep "},
        {"a <<* b", "a <* b"},
        {"no tags < * here", "no tags < * here"},
        {"<*brx*>y", "y"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(treatValue(c.value, 0, true), c.expected);
    }
}

TEST(TextEscape, EscapeCharsLeavesOutAloneWhenNothingMatches) {
    std::string out = "kept";
    EXPECT_FALSE(ulm::escapeChars(out, "plain", "'\"", ulm::EscapeMode::Html));
    EXPECT_EQ(out, "kept");
    EXPECT_TRUE(ulm::escapeChars(out, "a\"", "'\"", ulm::EscapeMode::Html));
    EXPECT_EQ(out, "kepta&#34;");
}

}  // namespace
