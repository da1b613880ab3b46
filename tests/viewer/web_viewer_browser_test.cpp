// The page fragment and the partial-update response in a real browser
// (headless Chromium, which scripts/setup.sh installs): the chart image
// decodes and its usemap finds the map and its areas; the state that the
// response's decodeState call hands to the browser, posted back to a new
// viewer, gives the first viewer's attributes; request text adds no element
// and runs no script.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "plotwr.h"
#include "tests/support/test_folder.h"
#include "tests/viewer/reference_check.h"
#include "viewer/web_chart_viewer.h"

namespace {

// Viewers come from create() and go back through destroy(), so the smart pointer has to call that
// instead of delete.
struct ViewerDeleter {
    void operator()(WebChartViewer* v) const { v->destroy(); }
};
using ViewerPtr = std::unique_ptr<WebChartViewer, ViewerDeleter>;

// Turns two hex digits at a time into one byte, so "342a" gives "4*". An odd digit at the end is
// dropped, and std::stoi throws if a pair does not start with a hex digit.
std::string unhex(const std::string& h) {
    std::string out;
    for (size_t i = 0; i + 1 < h.size(); i += 2) out += char(std::stoi(h.substr(i, 2), nullptr, 16));
    return out;
}

// The test page: both fragments and the response, and a script that runs
// the response's script comment as the browser-side viewer would and
// reports what it found.
const char kPageScript[] = R"JS(
window.onload = function () {
  var r = {};
  var img = document.getElementById('c1');
  r.decoded = img.complete && img.naturalWidth > 0;
  r.width = img.naturalWidth;
  var map = document.querySelector('map[name="' + (img.getAttribute('usemap') || '').replace(/^#/, '') + '"]');
  r.areas = map ? map.querySelectorAll('area').length : -1;
  r.elements = {};
  document.getElementById('frag').querySelectorAll('*').forEach(function (e) {
    var t = e.tagName.toLowerCase();
    r.elements[t] = (r.elements[t] || 0) + 1;
  });
  r.responseElements = document.getElementById('resp').querySelectorAll('*').length;
  r.model = window.c1_chartModel;
  r.pending = window._pwvPendingMap ? window._pwvPendingMap['c2'] : null;
  r.comments = [];
  var code = '', walker = document.createTreeWalker(document.getElementById('resp'), NodeFilter.SHOW_COMMENT);
  while (walker.nextNode()) {
    var d = walker.currentNode.data;
    r.comments.push(d.split(' ')[0]);
    if (d.indexOf('PW_SCRIPT ') == 0) code = d.slice(10, d.length - 10);
  }
  var viewer = { decodeState: function (s) { r.posted = s; } }, imgObj = {}, imgBuffer = {};
  new Function('imgObj', 'imgBuffer', code).call(viewer, imgObj, imgBuffer);
  imgObj._pwv = { msgBox: function (m, t) { r.message = m; r.timeout = t; } };
  if (imgObj.onUpdateCompleted) imgObj.onUpdateCompleted.call(imgObj);
  r.src = imgBuffer.src;
  r.pendingModel = window.c1_pending_chartModel;
  r.pwned = window.pwned || 0;
  document.getElementById('out').textContent = encodeURIComponent(JSON.stringify(r));
};
)JS";

// Uses sys without importing it, so whatever runs the script must supply it. The page is written
// beside the input file because its images use the relative name chart.png, which a file URL
// resolves against the page's folder. Undoing the percent encoding gives back the JSON that
// kPageScript stored in the "out" element. The posted state is printed as hex so the C++ side
// recovers its exact bytes without a JSON decoder; the other values stay JSON, which keeps each on
// one line.
const char kBrowser[] = R"PY(
import json, os, subprocess, urllib.parse
from html.parser import HTMLParser
folder = os.path.dirname(sys.argv[1])
page = os.path.join(folder, "page.html")
with open(page, "wb") as f:
    f.write(open(sys.argv[1], "rb").read())
dom = subprocess.run(["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--virtual-time-budget=10000",
                      "--user-data-dir=" + os.path.join(folder, "profile"), "--dump-dom", "file://" + page],
                     capture_output=True, timeout=120).stdout.decode()
class Out(HTMLParser):
    text, inside = "", False
    def handle_starttag(self, tag, attrs):
        self.inside = ("id", "out") in attrs
    def handle_data(self, data):
        if self.inside: self.text += data
o = Out(); o.feed(dom)
r = json.loads(urllib.parse.unquote(o.text))
for key in sorted(r):
    value = r[key]
    print(key, value.encode("utf-8").hex() if key == "posted" else json.dumps(value, sort_keys=True))
)PY";

}  // namespace

// Each hostile text would set window.pwned to its own number: 1 and 2 from the note, 3 from the
// model, 4 from the message and 5 from the pending map. A failing "pwned" check therefore tells
// which text ran, and 0 means that none did.
TEST(WebViewerBrowser, FragmentAndPartialUpdate) {
    XYChart* c = CXYChart_create(400, 260, 0xffffff, -1, 0);
    BaseChart* chart = XYChart2BaseChart(c);
    CXYChart_setPlotArea(c, 50, 20, 320, 200, 0xffffff, -1, -1, -1, -1);
    const double data[] = {3, 8, 5, 12, 7};
    CXYChart_addLineLayer(c, data, 5, 0x3366cc, "", 0);
    // Both viewers name this file in ":url", so it has to exist before the browser loads the page.
    ASSERT_TRUE(CBaseChart_makeChart(chart, testsupport::testPath("chart.png").c_str()));
    const std::string map = CBaseChart_getHTMLImageMap(chart, "#", "", "title='{value}'", 0, 0);
    ASSERT_NE(map.find("<area"), std::string::npos);
    int areas = 0;
    for (size_t at = map.find("<area"); at != std::string::npos; at = map.find("<area", at + 1)) ++areas;

    ViewerPtr v(WebChartViewer::create());
    v->putAttrS(":id", "c1");
    v->putAttrS(":url", "chart.png");
    v->putAttrS(":map", map.c_str());
    v->putAttrS(":model", R"({"t":"</script><script>window.pwned=3</script>"})");
    // The metrics fill attributes "0" to "3", which the round trip at the end compares along with
    // those set by hand.
    v->putAttrS(":metrics", CBaseChart_getChartMetrics(chart));
    v->putAttrF("4", 0.25);
    v->putAttrF("6", 0.5);
    v->setFullRange("x", 10, 20);
    // Ends in a backslash, which would escape the closing quote of a script string if written as
    // it is. The "&#39;" must come back as those five characters and not as an apostrophe.
    v->putAttrS("note", "x' onmouseover='window.pwned=1' \"><script>window.pwned=2</script>&#39;--><b>\\");
    v->putAttrS("memo", "</script>\n\"");
    const std::string fragment = v->renderHTML("/chart", "a=1&b='2'", "alt='chart'");
    const std::string response = v->partialUpdateChart("--><script>window.pwned=4</script>\n\"q\"", 3);

    // The text does not begin with a tag, so the viewer hands it over through script, in
    // window._pwvPendingMap under the image's id, instead of writing it as HTML.
    const std::string pendingMap = "x'y\"z</map><script>window.pwned=5</script>\\\n";
    ViewerPtr scripted(WebChartViewer::create());
    scripted->putAttrS(":id", "c2");
    scripted->putAttrS(":url", "chart.png");
    scripted->putAttrS(":map", pendingMap.c_str());
    const std::string scriptedFragment = scripted->renderHTML(nullptr, nullptr, nullptr);

    // The "out" element and the script come last, so the elements counted in "frag" are only those
    // the two fragments bring.
    const std::string page = "<!DOCTYPE html><html><head><meta charset='utf-8'></head><body><div id='frag'>" +
                             fragment + scriptedFragment + "</div><div id='resp'>" + response +
                             "</div><pre id='out'></pre><script>" + kPageScript + "</script></body></html>";
    const std::string out = viewertest::runReferenceCheck(kBrowser, page);
    std::map<std::string, std::string> found;
    std::istringstream in(out);
    // Reading the key stops at the blank, so the rest of the line still starts with it and
    // substr(1) takes it off: "width 400" becomes "width" and "400".
    for (std::string key, value; in >> key && std::getline(in, value);) found[key] = value.substr(1);
    // A page script that failed leaves no "posted" line, and the checks below would then only
    // compare empty strings.
    ASSERT_TRUE(found.count("posted")) << out;

    EXPECT_EQ(found["decoded"], "true");
    EXPECT_EQ(found["width"], "400");
    EXPECT_EQ(found["areas"], std::to_string(areas));
    // Each viewer brings one image, one map and two hidden inputs. The single script element holds
    // the model of c1; c2 has no model and so adds none. A higher count, or another tag name,
    // means that some text broke out of its place.
    EXPECT_EQ(found["elements"],
              R"({"area": )" + std::to_string(areas) + R"(, "img": 2, "input": 4, "map": 2, "script": 1})");
    // The parser ignores the response's own body tag inside a page that already has a body, and
    // the rest is comments, so any element found here would come from request text.
    EXPECT_EQ(found["responseElements"], "0");
    EXPECT_EQ(found["comments"], R"(["PW_SCRIPT", "PW_MAP"])");
    EXPECT_EQ(found["pwned"], "0");
    EXPECT_EQ(found["model"], R"({"t": "</script><script>window.pwned=3</script>"})");
    EXPECT_EQ(found["pendingModel"], found["model"]);
    // The expected text is the JSON form, so \n and \" here stand for the real newline and quotes
    // of the message.
    EXPECT_EQ(found["message"], R"("--><script>window.pwned=4</script>\n\"q\"")");
    EXPECT_EQ(found["timeout"], "3");
    EXPECT_EQ(found["src"], R"("chart.png")");
    // Quotes in a scripted map arrive percent-encoded, while the backslash and the newline arrive
    // unchanged; the JSON form shows those two escaped.
    EXPECT_EQ(found["pending"], R"("x%27y%22z</map><script>window.pwned=5</script>\\\n")");

    // The state as the browser read it, posted back.
    ViewerPtr back(WebChartViewer::create());
    back->putAttrS(":state", unhex(found["posted"]).c_str());
    for (const char* key : {"0", "1", "2", "3", "4", "6", "x_min", "x_max", "note", "memo"}) {
        SCOPED_TRACE(key);
        // The two defaults differ on purpose: an attribute missing from both viewers gives
        // "(unset)" against "(missing)" and fails instead of passing as equal.
        EXPECT_STREQ(back->getAttrS(key, "(unset)"), v->getAttrS(key, "(missing)"));
    }
    const std::string again = back->partialUpdateChart(nullptr, 0);
    const std::string first = v->partialUpdateChart(nullptr, 0);
    // Only the text up to the end of the decodeState call is compared. What follows depends on
    // ":url", ":map" and ":model", which the second viewer was never given.
    EXPECT_EQ(again.substr(0, again.find("\");")), first.substr(0, first.find("\");")));
    CBaseChart_destroy(chart);
}
