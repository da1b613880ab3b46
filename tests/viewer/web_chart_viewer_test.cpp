// The web viewer's attributes, chart metrics and view port on real axes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "plotwr.h"
#include "viewer/webviewer/web_chart_viewer_impl.h"

namespace {

struct ViewerDeleter {
    void operator()(WebChartViewer* v) const { v->destroy(); }
};
using ViewerPtr = std::unique_ptr<WebChartViewer, ViewerDeleter>;

ViewerPtr makeViewer() { return ViewerPtr(WebChartViewer::create()); }

WebChartViewerImpl* impl(const ViewerPtr& v) { return static_cast<WebChartViewerImpl*>(v.get()); }

// The state value of the page fragment's first hidden input.
std::string htmlState(WebChartViewer* v) {
    const std::string page = v->renderHTML(nullptr, nullptr, nullptr);
    const std::string start = "_PwChartViewerState' value='";
    const size_t from = page.find(start) + start.size();
    return page.substr(from, page.find('\'', from) - from);
}

}  // namespace

TEST(WebChartViewer, Attributes) {
    ViewerPtr v = makeViewer();
    static const char kDefault[] = "default";
    v->putAttrF("4", 0.25);
    EXPECT_STREQ(v->getAttrS("4", kDefault), "0.25");
    EXPECT_EQ(v->getAttrF("4", 9), 0.25);
    v->putAttrS("t", "12.5kg");
    EXPECT_EQ(v->getAttrF("t", 9), 12.5);
    v->putAttrF("n", 1.0 / 3);
    EXPECT_STREQ(v->getAttrS("n", kDefault), "0.33333333333333331483");
    // Missing, removed, or set to nothing: the default itself.
    v->putAttrF("4", NoValue);
    v->putAttrS("t", "");
    v->putAttrS("n", nullptr);
    for (const char* key : {"4", "t", "n", "missing"}) {
        SCOPED_TRACE(key);
        EXPECT_EQ(v->getAttrS(key, kDefault), kDefault);
        EXPECT_EQ(v->getAttrF(key, 9), 9);
    }
    EXPECT_EQ(v->getAttrS(nullptr, kDefault), kDefault);
    EXPECT_EQ(v->getAttrF(nullptr, 9), 9);
    // A null or empty key stores nothing.
    v->putAttrF("", 1);
    v->putAttrS(nullptr, "x");
    EXPECT_EQ(v->getAttrS("", kDefault), kDefault);
    EXPECT_EQ(htmlState(v.get()), "");
}

TEST(WebChartViewer, ChartMetricsSetThePlotArea) {
    struct Case {
        const char* name;
        const char* metrics;
        double left, top, width, height;  // "0" to "3"; -1 for unset
    };
    const Case cases[] = {
        {"the chart's text", "w=600&h=400&vl=50&vt=30&vw=500&vh=320", 50, 30, 500, 320},
        {"null zeroes", nullptr, 0, 0, 0, 0},
        {"empty zeroes", "", 0, 0, 0, 0},
        {"only the plot-area keys", "w=600&vw=7&vx=1&h=400", -1, -1, 7, -1},
        {"saturated", "vl=99999999999&vt=-99999999999", INT32_MAX, INT32_MIN, -1, -1},
        {"stops at a pair without a value", "vl=5&vt=", 5, -1, -1, -1},
        {"value runs to the next '&'", "vw= 12px&vh=+3", -1, -1, 12, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewerPtr v = makeViewer();
        v->putAttrS(":metrics", c.metrics);
        const double expected[] = {c.left, c.top, c.width, c.height};
        const char* keys[] = {"0", "1", "2", "3"};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(v->getAttrF(keys[i], -1), expected[i]) << keys[i];
        EXPECT_EQ(v->getAttrF("w", -1), -1);
    }
}

TEST(WebChartViewer, PostedStateReplacesTheState) {
    ViewerPtr v = makeViewer();
    v->putAttrS(":id", "c1");
    v->putAttrF("4", 0.9);
    v->putAttrS("old", "x");
    v->putAttrS(":state", "4*0.5\x1e" "23*7\x1e" "24**name**hello\x1f:id**evil");
    EXPECT_EQ(v->getAttrF("4", 0), 0.5);
    EXPECT_STREQ(v->getAttrS("name", ""), "hello");
    EXPECT_STREQ(v->getAttrS(":id", ""), "c1");
    EXPECT_STREQ(v->getAttrS("old", "gone"), "gone");
    EXPECT_STREQ(v->getAttrS("23", "gone"), "gone");
    // The posted text stays as the control attribute; an empty one clears.
    EXPECT_EQ(htmlState(v.get()), "4*0.5\x1e" "24**name**hello");
    v->putAttrS(":state", nullptr);
    EXPECT_EQ(htmlState(v.get()), "24**");
}

// Synchronised axes get the view port's part of their full range, read
// from the attributes; axes without a range are queued and get the range
// their automatic scale implies when the page is rendered.
TEST(WebChartViewer, AxesFollowTheViewPort) {
    XYChart* c = CXYChart_create(600, 400, 0xffffff, -1, 0);
    CXYChart_setPlotArea(c, 50, 30, 500, 320, 0xffffff, -1, -1, -1, -1);
    const double data[] = {3, 8, 5, 12, 7};
    CXYChart_addLineLayer(c, data, 5, 0x3366cc, "", 0);
    Axis* x = CXYChart_xAxis(c);
    Axis* y = CXYChart_yAxis(c);
    Axis* y2 = CXYChart_yAxis2(c);

    ViewerPtr v = makeViewer();
    v->putAttrS(":state", "4*0.25\x1e" "5*0.1\x1e" "6*0.5\x1e" "7*0.3");
    v->setFullRange("x", 0, 100);
    v->setFullRange("y2", 1, 10000);
    v->syncAxisWithViewPort(x, "x", 5);
    v->syncAxisWithViewPort(y2, "y2", 4);
    v->syncAxisWithViewPort(y, "y", 0);
    v->syncAxisWithViewPort(nullptr, "y", 0);
    EXPECT_EQ(impl(v)->pendingAxisCount(), 1u);
    CBaseChart_layout(XYChart2BaseChart(c));
    EXPECT_DOUBLE_EQ(CAxis_getMinValue(x), 25);
    EXPECT_DOUBLE_EQ(CAxis_getMaxValue(x), 75);
    // Vertical: 1 - top - height to 1 - top, on the log range.
    EXPECT_NEAR(CAxis_getMinValue(y2), std::pow(10.0, 4 * 0.6), 1e-9);
    EXPECT_NEAR(CAxis_getMaxValue(y2), std::pow(10.0, 4 * 0.9), 1e-9);
    EXPECT_NEAR(v->getViewPortAtValue("y2", 1000, true), 0.75, 1e-12);

    v->renderHTML(nullptr, nullptr, nullptr);
    const double a = CAxis_getMinValue(y), b = CAxis_getMaxValue(y);
    ASSERT_LT(a, b);
    const double full0 = v->getValueAtViewPort("y", 0, false), full1 = v->getValueAtViewPort("y", 1, false);
    EXPECT_NEAR(full0 + 0.6 * (full1 - full0), a, 1e-9 * (b - a));
    EXPECT_NEAR(full0 + 0.9 * (full1 - full0), b, 1e-9 * (b - a));

    // A script may destroy the chart before rendering: its queued axes are
    // dropped, not read.
    ViewerPtr late = makeViewer();
    late->syncAxisWithViewPort(x, "gone", 0);
    CBaseChart_destroy(XYChart2BaseChart(c));
    late->renderHTML(nullptr, nullptr, nullptr);
    EXPECT_EQ(impl(late)->pendingAxisCount(), 0u);
    EXPECT_EQ(late->getAttrF("gone_min", -1), -1);
}

TEST(WebChartViewer, ValuesAtViewPortCoordinates) {
    ViewerPtr v = makeViewer();
    v->setFullRange("log", 1, 1000);
    EXPECT_NEAR(v->getValueAtViewPort("log", 0.5, true), std::sqrt(1000.0), 1e-9);
    v->setFullRange(nullptr, -10, 30);
    EXPECT_DOUBLE_EQ(v->getValueAtViewPort("", 0.75, false), 20);
    EXPECT_DOUBLE_EQ(v->getViewPortAtValue(nullptr, 0, false), 0.25);
    EXPECT_STREQ(v->getAttrS("_min", ""), "-10");
    // Unset ranges read as 0 to 0.
    EXPECT_EQ(v->getValueAtViewPort("unset", 0.5, false), 0);
    EXPECT_TRUE(std::isnan(v->getViewPortAtValue("unset", 0, false)));
}
