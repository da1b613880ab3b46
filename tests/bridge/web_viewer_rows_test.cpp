// The web viewer through its script rows: text results that point into the
// viewer or back at the call's own default, the compressed-map block, and an
// axis handle that the viewer sets.
#include <gtest/gtest.h>

#include "bridge/script_host.h"

using script_test::HostResult;
using script_test::HostValue;
using script_test::ScriptHost;

// Takes one viewer from creation to destruction through script calls alone, passing the handle
// text from the create row into each later call. Attributes are stored first because the lookups
// and the rendered page read them back; the compression and axis checks follow on the same viewer.
// The chart is destroyed before the viewer, and the last checks show that a dead handle is refused
// and that no converter block is left over.
TEST(WebViewerRows, ScriptCalls) {
    ScriptHost host;
    const std::string v = host.handle("WebChartViewer.create");
    auto viewer = HostValue::ofText(v);
    ASSERT_TRUE(host.call("WebChartViewer.putAttrS", {viewer, HostValue::ofText(":id"), HostValue::ofText("c1")}));
    // Stored as a number but read back below as the text 0.5.
    ASSERT_TRUE(host.call("WebChartViewer.putAttrF", {viewer, HostValue::ofText("4"), HostValue::ofNumber(0.5)}));

    struct Case {
        const char* key;
        const char* expected;
    };
    // The last key was never stored, so the lookup answers with the default passed in the same
    // call. That text has to reach setString before its argument block is given back.
    for (const Case& c : {Case{"4", "0.5"}, Case{":id", "c1"}, Case{"missing", "fallback"}}) {
        HostResult r;
        ASSERT_TRUE(host.call("WebChartViewer.getAttrS", {viewer, HostValue::ofText(c.key), HostValue::ofText("fallback")},
                              &r));
        EXPECT_EQ(r.text, c.expected) << c.key;
    }

    HostResult page;
    ASSERT_TRUE(host.call("WebChartViewer.renderHTML",
                          {viewer, HostValue::ofText("/c"), HostValue::ofText(""), HostValue::ofText("")}, &page));
    // The literal is split because a hex escape takes every hex digit that follows; joined, the
    // digits 24 would become part of the escape.
    EXPECT_NE(page.text.find("value='4*0.5\x1e" "24**'"), std::string::npos) << page.text;

    // An empty text gives the empty block; a level zlib refuses, the text.
    HostResult empty, refused, compressed;
    ASSERT_TRUE(host.call("WebChartViewer.compressMap", {viewer, HostValue::ofText(""), HostValue::ofNumber(6)}, &empty));
    EXPECT_EQ(empty.kind, "setBinary");
    EXPECT_EQ(empty.text, "");
    ASSERT_TRUE(
        host.call("WebChartViewer.compressMap", {viewer, HostValue::ofText("<map>"), HostValue::ofNumber(99)}, &refused));
    EXPECT_EQ(refused.text, "<map>");
    ASSERT_TRUE(
        host.call("WebChartViewer.compressMap", {viewer, HostValue::ofText("<map>"), HostValue::ofNumber(6)}, &compressed));
    // 1f 8b are the two bytes that open a gzip stream.
    EXPECT_EQ(compressed.text.substr(0, 2), "\x1f\x8b");
    // The message counts neither the method name nor the viewer handle, so the text and two
    // numbers make 3.
    EXPECT_FALSE(host.call("WebChartViewer.compressMap",
                           {viewer, HostValue::ofText("a"), HostValue::ofNumber(6), HostValue::ofNumber(1)}));
    EXPECT_EQ(host.error(), "Wrong number of arguments; expecting 2 but received 3");

    // The axis of a chart made by the rows follows the view port.
    const std::string chart = host.handle("XYChart.create", {HostValue::ofNumber(300), HostValue::ofNumber(200),
                                                             HostValue::ofNumber(0xffffff), HostValue::ofNumber(-1),
                                                             HostValue::ofNumber(0)});
    const std::string axis = host.handle("XYChart.xAxis", {HostValue::ofText(chart)});
    ASSERT_TRUE(host.call("WebChartViewer.setFullRange",
                          {viewer, HostValue::ofText("x"), HostValue::ofNumber(0), HostValue::ofNumber(100)}));
    ASSERT_TRUE(host.call("WebChartViewer.syncAxisWithViewPort",
                          {viewer, HostValue::ofText(axis), HostValue::ofText("x"), HostValue::ofNumber(0)}));
    ASSERT_TRUE(host.call("BaseChart.layout", {HostValue::ofText(chart)}));
    HostResult low;
    ASSERT_TRUE(host.call("Axis.getMinValue", {HostValue::ofText(axis)}, &low));
    // The full range is 0 to 100, so a minimum of 50 and not 0 shows that the axis took its range
    // from the view port.
    EXPECT_EQ(low.number, 50);

    ASSERT_TRUE(host.call("BaseChart.destroy", {HostValue::ofText(chart)}));
    ASSERT_TRUE(host.call("WebChartViewer.destroy", {viewer}));
    // The same handle worked above; after the destroy it must be refused.
    EXPECT_FALSE(host.call("WebChartViewer.getAttrF", {viewer, HostValue::ofText("4"), HostValue::ofNumber(0)}));
    EXPECT_EQ(host.outstanding(), 0);
}
