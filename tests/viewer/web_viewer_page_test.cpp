// The web viewer's page fragment, partial-update response and compressed
// maps, read back as a browser would: HTML through Python's html.parser,
// script strings through a reader of the string-literal grammar, gzip
// through Python's gzip module.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/viewer/reference_check.h"
#include "viewer/web_chart_viewer.h"

namespace {

// Lets the smart pointer release a viewer through destroy(), the counterpart of create().
struct ViewerDeleter {
    void operator()(WebChartViewer* v) const { v->destroy(); }
};
using ViewerPtr = std::unique_ptr<WebChartViewer, ViewerDeleter>;

// Sets the attributes in list order. A null text leaves its attribute unset, so a table of cases
// can pass nullptr for a missing url or map.
ViewerPtr makeViewer(std::initializer_list<std::pair<const char*, const char*>> texts) {
    ViewerPtr v(WebChartViewer::create());
    for (const auto& [key, value] : texts) v->putAttrS(key, value);
    return v;
}

// Keeps a page with line breaks and control characters in one word: the byte 0x1e becomes "1e".
// The loop variable must be unsigned, because a byte above 0x7f in a signed char would give a
// negative index into the digits.
std::string hex(const std::string& s) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : s) out += {digits[c >> 4], digits[c & 15]};
    return out;
}

// The dump of each text (tests/viewer/reference/page_reading.py), one line
// per tag, text, comment and script string.
std::vector<std::string> readPages(const std::vector<std::string>& pages) {
    // The script splits its input at white space, so an empty page would leave no word and yield
    // no dump; the count check below would then fail.
    std::string input;
    for (const std::string& p : pages) input += hex(p) + "\n";
    const std::string out = viewertest::runReferenceCheck(R"PY(
from page_reading import dump
for line in open(sys.argv[1]).read().split():
    print("\n".join(dump(bytes.fromhex(line).decode("utf-8"))))
    print("=====")
)PY",
                                                          input);
    // Every "=====" closes one dump and opens the next, so one empty dump is left over after the
    // last page: two pages give three entries, and pop_back leaves two.
    std::vector<std::string> dumps(1);
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        if (line == "=====")
            dumps.emplace_back();
        else
            dumps.back() += line + "\n";
    }
    dumps.pop_back();
    EXPECT_EQ(dumps.size(), pages.size()) << out;
    // After a failed or short run this pads with empty dumps, so callers may index by page and get
    // a failed comparison instead of a read past the end.
    dumps.resize(pages.size());
    return dumps;
}

}  // namespace

TEST(WebViewerPage, SmallestFragmentAndResponse) {
    ViewerPtr v = makeViewer({{":id", "c1"}, {":url", "/img.png"}});
    // The exact text also fixes what is left out: no script element without a model, and neither a
    // map element nor a usemap without a map.
    EXPECT_STREQ(v->renderHTML(nullptr, nullptr, nullptr),
                 "<input type='hidden' id='c1_PwChartViewerState' name='c1_PwChartViewerState' value='24**' />"
                 "<input type='hidden' id='c1_callBackURL' name='c1_callBackURL' value='?pwLoopBack=1' />"
                 "<img id='c1' src='/img.png' border='0'>");
    // The blank before the tag does not make this a scripted map, and it is kept in the PW_MAP
    // comment.
    v->putAttrS(":map", " <area shape='rect'>");
    v->putAttrF("25", 1);
    EXPECT_STREQ(v->partialUpdateChart("a\nb\"c\\", 5),
                 "<body><!--PW_SCRIPT this.decodeState(\"24**\");"
                 "imgObj.onUpdateCompleted=function() {this._pwv.msgBox(\"a\\nb\\\"c\\\\\",5);};"
                 "imgBuffer.src=\"/img.png\";window.c1_pending_chartModel={}; PW_SCRIPT-->"
                 "<!--PW_MAP  <area shape='rect'> PW_MAP--></body>");
    // The update has used up attribute "25": it does not appear in the state sent above, and
    // reading it now gives the default.
    EXPECT_EQ(v->getAttrF("25", -1), -1);
}

TEST(WebViewerPage, ResponsePieces) {
    struct Case {
        const char* name;
        const char* url;
        const char* map;
        const char* message;
        std::vector<std::string> present, absent;
    };
    // The first character after any blanks decides how a map travels. A '<', or nothing but
    // blanks, sends it as a PW_MAP comment; other text goes into a loadImageMap function, where
    // the tab becomes \x09 and the apostrophe %27. Without a url the response calls
    // onPartialLoad(false) and sets no image source.
    const Case cases[] = {
        {"no url, no model, no message", nullptr, nullptr, "",
         {"this.onPartialLoad(false);", "_pending_chartModel={};"}, {"msgBox", "imgBuffer", "PW_MAP", "loadImageMap"}},
        {"scripted map", "u.png", "\t x'y", nullptr,
         {"imgObj.loadImageMap=function() {PwChartViewer.loadMap(this, '\\x09 x%27y');};"}, {"PW_MAP"}},
        {"blank map is HTML", "u.png", "  ", nullptr, {"<!--PW_MAP    PW_MAP-->"}, {"loadImageMap"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewerPtr v = makeViewer({{":id", "c1"}, {":url", c.url}, {":map", c.map}});
        const std::string response = v->partialUpdateChart(c.message, 0);
        for (const std::string& s : c.present) EXPECT_NE(response.find(s), std::string::npos) << s << "\n" << response;
        for (const std::string& s : c.absent) EXPECT_EQ(response.find(s), std::string::npos) << s << "\n" << response;
    }
}

TEST(WebViewerPage, CallBackUrl) {
    struct Case {
        const char* path;
        std::string query;
        std::string expected;  // the value the browser reads
    };
    // These lie on either side of the length limit: 2 + 254 = 256 characters pass whole, while 257
    // are cut to the first 255.
    const std::string q256 = "q=" + std::string(254, 'x');
    const std::string q257 = q256 + "y";
    // A leading '?' is dropped from the query, and any pwLoopBack=1 already there is taken out, so
    // the marker ends up once, at the end, with no stray '&' before it. Entities in the query
    // reach the browser as typed: "&lt;" is read as four characters, not as '<'.
    const Case cases[] = {
        {"/chart", "a=1&b=2", "/chart?a=1&b=2&pwLoopBack=1"},
        {nullptr, "", "?pwLoopBack=1"},
        {"/c", "?a=1", "/c?a=1&pwLoopBack=1"},
        {"/c", "a=1&pwLoopBack=1&pwLoopBack=1", "/c?a=1&pwLoopBack=1"},
        {"/c", "?pwLoopBack=1", "/c?pwLoopBack=1"},
        {"/it's", "a='1'&lt;&amp;", "/it%27s?a=%271%27&lt;&amp;&pwLoopBack=1"},
        {"", q256, "?" + q256 + "&pwLoopBack=1"},
        {"", q257, "?" + q257.substr(0, 255) + "&pwLoopBack=1"},
    };
    std::vector<std::string> pages;
    for (const Case& c : cases) {
        ViewerPtr v = makeViewer({{":id", "c"}});
        pages.push_back(v->renderHTML(c.path, c.query.c_str(), nullptr));
    }
    // All pages go through one Python run, and the dumps come back in the same order, so dumps[i]
    // belongs to cases[i].
    std::vector<std::string> dumps = readPages(pages);
    for (size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(cases[i].query);
        // The closing quote and the newline are part of the search, so a value with anything extra
        // at its end does not match.
        const std::string line = R"(input type="hidden" id="c_callBackURL" name="c_callBackURL" value=")" +
                                 cases[i].expected + "\"\n";
        EXPECT_NE(dumps[i].find(line), std::string::npos) << dumps[i];
    }
}

// Request text in every attribute a page carries: the browser must recover
// each exactly, and nothing may end its attribute, string, comment or
// element.
TEST(WebViewerPage, HostileTextsStayInTheirPlace) {
    // The note carries something to end each kind of place it is written to: an apostrophe for the
    // attribute, a double quote and a final backslash for the script string, "-->" for the comment
    // and "</script>" for the element.
    ViewerPtr v = makeViewer({{":id", "c1"},
                              {":url", "/i.png?a=1&copy=2'x\"\\"},
                              {":map", "  <area shape='rect' title='a--&gt;b'>"},
                              {":model", R"({"t":"</script><script>window.pwned=1</script>"})"},
                              {"note", "x' onmouseover='alert(1)&#39;\"></script>--><b>\\"}});
    v->putAttrF("4", 0.5);
    const std::string page = v->renderHTML(nullptr, nullptr, "alt='chart'");
    const std::string response = v->partialUpdateChart("--><script>alert(1)</script>\x01\r\n", 3);

    ViewerPtr scripted = makeViewer({{":id", "c2"}, {":url", "c.png"}, {":map", "x\"y'z\\w\n&#39;</map><b>-->"}});
    const std::string scriptedPage = scripted->renderHTML(nullptr, nullptr, nullptr);
    const std::string scriptedResponse = scripted->partialUpdateChart(nullptr, 0);

    const std::vector<std::string> dumps = readPages({page, response, scriptedPage, scriptedResponse});
    EXPECT_EQ(dumps[0], R"(input type="hidden" id="c1_PwChartViewerState" name="c1_PwChartViewerState" value="4*0.5\u001e24**note**x' onmouseover='alert(1)&#39;\"></script>--><b>\\"
input type="hidden" id="c1_callBackURL" name="c1_callBackURL" value="?pwLoopBack=1"
script type="text/javascript"
data "window.c1_chartModel={\"t\":\"\\u003c/script\\u003e\\u003cscript\\u003ewindow.pwned=1\\u003c/script\\u003e\"};"
model {"t": "</script><script>window.pwned=1</script>"}
/script
map id="map_c1" name="map_c1"
data "  "
area shape="rect" title="a-->b"
/map
img id="c1" src="/i.png?a=1&copy=2%27x\"\\" border="0" alt="chart" usemap="#map_c1"
)");
    // The script comment's own line is long; its strings follow it.
    std::string response1 = dumps[1];
    const size_t comment = response1.find("comment \"PW_SCRIPT ");
    ASSERT_NE(comment, std::string::npos) << response1;
    response1.erase(comment, response1.find('\n', comment) + 1 - comment);
    // Here the address sits in a double-quoted script string, so the double quote becomes %22 and
    // the apostrophe stays, the reverse of the fragment. The map's "--&gt;" has to remain an
    // entity, as a decoded "-->" would end the comment early.
    EXPECT_EQ(response1, R"(body
js decodeState "4*0.5\u001e24**note**x' onmouseover='alert(1)&#39;\"></script>--><b>\\"
js msgBox "--><script>alert(1)</script>\u0001\r\n"
js src "/i.png?a=1&copy=2'x%22\\"
model {"t": "</script><script>window.pwned=1</script>"}
comment "PW_MAP   <area shape='rect' title='a--&gt;b'> PW_MAP"
  data "  "
  area shape="rect" title="a-->b"
/body
)");
    // A scripted map passes through two layers, the onload attribute and a script string inside
    // it. The map element stays empty, and the "js pending" line shows the text left once both
    // layers are decoded.
    EXPECT_EQ(dumps[2], R"(input type="hidden" id="c2_PwChartViewerState" name="c2_PwChartViewerState" value="24**"
input type="hidden" id="c2_callBackURL" name="c2_callBackURL" value="?pwLoopBack=1"
map id="map_c2" name="map_c2"
/map
img id="c2" src="c.png" border="0" usemap="#map_c2" onload="if (!window._pwvPendingMap) window._pwvPendingMap = {}; window._pwvPendingMap[this.id] = 'x%22y%27z\\\\w\\n&#39;\\x3c/map\\x3e\\x3cb\\x3e--\\x3e'; if (window.PwChartViewer) PwChartViewer.loadPendingMap();"
js pending "x%22y%27z\\w\n&#39;</map><b>-->"
)");
    // Unlike in the fragment, the double quote of the map survives as itself, because this string
    // lies in a comment and not in an attribute. With no model set, the pending model is an empty
    // object.
    EXPECT_EQ(dumps[3], R"(body
comment "PW_SCRIPT this.decodeState(\"24**\");imgObj.loadImageMap=function() {PwChartViewer.loadMap(this, 'x\\\"y%27z\\\\w\\n&#39;\\x3c/map\\x3e\\x3cb\\x3e--\\x3e');};imgBuffer.src=\"c.png\";window.c2_pending_chartModel={}; PW_SCRIPT"
js decodeState "24**"
js loadMap "x\"y%27z\\w\n&#39;</map><b>-->"
js src "c.png"
model {}
/body
)");
}

TEST(WebViewerPage, CompressedMaps) {
    ViewerPtr v(WebChartViewer::create());
    // The cast gives both list elements the same type; a bare nullptr beside a string literal
    // would not compile.
    for (const char* empty : {static_cast<const char*>(nullptr), ""}) {
        const MemBlock b = v->compressMap(empty, 6);
        EXPECT_EQ(b.len, 0);
        EXPECT_EQ(b.data, nullptr);
    }
    std::string map;
    // Lines that differ only in one number compress very well, which leaves ample room for the
    // bound of a quarter of the size below.
    for (int i = 0; i < 400; ++i) map += "<area shape='rect' coords='" + std::to_string(i) + ",0,9,9' href='#'>\n";
    const MemBlock first = v->compressMap(map.c_str(), 9);
    ASSERT_GT(first.len, 0);
    EXPECT_LT(first.len, int32_t(map.size()) / 4);
    // The copy must be taken before the next compressMap call, which overwrites the buffer that
    // first.data points to.
    const std::string compressed(first.data, first.len);
    const MemBlock second = v->compressMap("<area>", 1);
    EXPECT_EQ(second.data, first.data) << "one buffer, reused";
    const std::string small(second.data, second.len);
    // A level zlib refuses: the text itself.
    const char* text = "<map>";
    const MemBlock refused = v->compressMap(text, 99);
    // The block points at the caller's own text, not at the viewer's buffer, so it stays valid
    // only as long as that text does.
    EXPECT_EQ(refused.data, text);
    EXPECT_EQ(refused.len, 5);

    const std::string out = viewertest::runReferenceCheck(R"PY(
import gzip
blocks = [bytes.fromhex(h) for h in open(sys.argv[1]).read().split()]
print(gzip.decompress(blocks[0]) == blocks[1], gzip.decompress(blocks[2]) == b"<area>", blocks[0][:2].hex())
)PY",
                                                          hex(compressed) + "\n" + hex(map) + "\n" + hex(small) + "\n");
    // Both texts came back unchanged, and 1f8b are the two bytes that open every gzip stream.
    EXPECT_EQ(out, "True True 1f8b\n");
}
