// A polar chart built and queried through its script rows: the chart's own
// rows, PolarLayer rows reached under the layer types' names through the
// class table, the axes it hands out, and the handles that die with it.
#include <gtest/gtest.h>

#include "bridge/script_host.h"

using script_test::HostResult;
using script_test::HostValue;
using script_test::ScriptHost;

namespace {

// Uses polar charts solely through named rows, with objects passed around as the handle text that
// earlier calls returned. Each test creates a chart, takes layers and other parts from it, changes
// and queries them, draws the chart and then destroys it. From that point the handles obtained
// from the chart must be refused, although their text is unchanged. The small helpers here build
// argument values, and number wraps a call whose numeric result is compared.
HostValue num(double d) { return HostValue::ofNumber(d); }
HostValue txt(const std::string& t) { return HostValue::ofText(t); }
HostValue ints(std::vector<int> v) {
    HostValue h;
    h.ints = std::move(v);
    return h;
}

// A failed call is reported with the row's name and the host's error, but the test goes on with
// whatever number the result holds.
double number(ScriptHost& host, const std::string& name, std::vector<HostValue> args) {
    HostResult r;
    EXPECT_TRUE(host.call(name, std::move(args), &r)) << name << ": " << host.error();
    return r.number;
}

}  // namespace

TEST(PolarRows, ChartAndLayersThroughTheBridge) {
    ScriptHost host;
    const std::string chart = host.handle("PolarChart.create", {num(300), num(200), num(0xffffff), num(-1), num(0)});
    // rfind from position 0 is a prefix test; the address after the @ differs from run to run. It
    // is an ASSERT because the calls that follow need the handle.
    ASSERT_EQ(chart.rfind("$$pointer$$class PolarChart * __ptr64@", 0), 0u) << chart;
    EXPECT_EQ(number(host, "PolarChart.getWidth", {txt(chart)}), 300) << "a BaseChart row through the edge";
    // Centre (150, 100) and radius 70 are the basis of the pixel values checked further down.
    ASSERT_TRUE(host.call("PolarChart.setPlotArea", {txt(chart), num(150), num(100), num(70), num(-1), num(-1),
                                                     num(1)}));

    const std::string radial = host.handle("PolarChart.radialAxis", {txt(chart)});
    ASSERT_EQ(radial.rfind("$$pointer$$class Axis * __ptr64@", 0), 0u) << radial;
    // With 0 to 100 spread over the radius of 70 pixels, a value of 50 lies 35 pixels from the
    // centre.
    ASSERT_TRUE(host.call("Axis.setLinearScale", {txt(radial), num(0), num(100), num(25), num(0)}));
    const std::string angular = host.handle("PolarChart.angularAxis", {txt(chart)});
    ASSERT_EQ(angular.rfind("$$pointer$$class AngularAxis * __ptr64@", 0), 0u) << angular;
    // A full turn is 4 units here, so an angle of 1 is a quarter turn.
    ASSERT_TRUE(host.call("AngularAxis.setLinearScale", {txt(angular), num(0), num(4), num(1), num(0)}));

    const std::string line = host.handle("PolarChart.addLineLayer",
                                         {txt(chart), HostValue::ofDoubles({50, -80}), num(0xff0000), txt("a")});
    ASSERT_EQ(line.rfind("$$pointer$$class PolarLineLayer * __ptr64@", 0), 0u) << line;
    const std::string area =
        host.handle("PolarChart.addAreaLayer", {txt(chart), HostValue::ofDoubles({10}), num(-1), txt("b")});
    ASSERT_EQ(area.rfind("$$pointer$$class PolarAreaLayer * __ptr64@", 0), 0u) << area;

    // PolarLayer rows under the layer types' own names and under their own.
    EXPECT_EQ(number(host, "PolarLineLayer.getMaxR", {txt(line)}), 80);
    EXPECT_EQ(number(host, "PolarAreaLayer.getMinR", {txt(area)}), 10);
    EXPECT_EQ(number(host, "PolarLayer.getMinR", {txt(line)}), 50);
    ASSERT_TRUE(host.call("PolarAreaLayer.setData", {txt(area), HostValue::ofDoubles({20, 30}), num(0xff), txt("")}));
    // The old value 10 is replaced by 20 and 30, and the handle taken before setData still works.
    EXPECT_EQ(number(host, "PolarLayer.getMaxR", {txt(area)}), 30);
    ASSERT_TRUE(host.call("PolarLineLayer.setCloseLoop", {txt(line), num(0)}));
    ASSERT_TRUE(host.call("PolarLineLayer.setGapColor", {txt(line), num(0xff), num(2)}));
    const std::string style = host.handle("PolarLineLayer.setDataLabelStyle",
                                          {txt(line), txt(""), num(9), num(0), num(0)});
    ASSERT_EQ(style.rfind("$$pointer$$class TextBox * __ptr64@", 0), 0u) << style;
    EXPECT_FALSE(host.call("PolarAreaLayer.setCloseLoop", {txt(area), num(0)}))
        << "an area layer is no line layer";

    HostResult png;
    ASSERT_TRUE(host.call("PolarChart.makeChart2", {txt(chart), num(0)}, &png)) << host.error();
    EXPECT_GT(png.text.size(), 100u);
    // Value 50 is 35 pixels out and angle 1 points right, so x = 150 + 35 = 185.
    EXPECT_EQ(number(host, "PolarChart.getXCoor", {txt(chart), num(50), num(1)}), 185);
    // Angle 0 points up and screen y grows downwards, so y = 100 - 35 = 65.
    EXPECT_EQ(number(host, "PolarChart.getYCoor", {txt(chart), num(50), num(0)}), 65);
    HostResult coor;
    ASSERT_TRUE(host.call("PolarLayer.getImageCoor", {txt(line), num(0), num(0), num(0)}, &coor)) << host.error();
    // The first point, value 50 at angle 0, lies at (150, 65); the rectangle reaches 5 pixels to
    // each side of it.
    EXPECT_EQ(coor.text, "shape=\"rect\" coords=\"145,60,155,70\"");

    ASSERT_TRUE(host.call("PolarChart.destroy", {txt(chart)})) << host.error();
    struct Case {
        const char* row;
        std::vector<HostValue> args;
        const char* type;
    };
    // The type is the one named in the error, the class that holds the row and not the one in the
    // called name: PolarChart.getWidth is found in BaseChart and so complains about BaseChart. The
    // handles cover the chart, an axis, two layers and a label style, all gone with one destroy.
    const Case dead[] = {
        {"PolarChart.getWidth", {txt(chart)}, "BaseChart"},
        {"PolarChart.setGridStyle", {txt(chart), num(1), num(1)}, "PolarChart"},
        {"Axis.getLength", {txt(radial)}, "Axis"},
        {"PolarLayer.getMaxR", {txt(line)}, "PolarLayer"},
        {"PolarAreaLayer.getMaxR", {txt(area)}, "PolarLayer"},
        {"TextBox.setFontColor", {txt(style), num(0)}, "TextBox"},
    };
    for (const Case& c : dead) {
        SCOPED_TRACE(c.row);
        EXPECT_FALSE(host.call(c.row, c.args));
        EXPECT_EQ(host.error(), std::string("Error converting object pointer to type class ") + c.type + " * __ptr64");
    }
    EXPECT_EQ(host.outstanding(), 0);
}

TEST(PolarRows, SplineAndVectorLayersThroughTheBridge) {
    ScriptHost host;
    const std::string chart = host.handle("PolarChart.create", {num(300), num(200), num(0xffffff), num(-1), num(0)});
    const std::string line = host.handle("PolarChart.addSplineLineLayer",
                                         {txt(chart), HostValue::ofDoubles({1, 2, 3}), num(0xff0000), txt("s")});
    ASSERT_EQ(line.rfind("$$pointer$$class PolarSplineLineLayer * __ptr64@", 0), 0u) << line;
    const std::string area = host.handle("PolarChart.addSplineAreaLayer",
                                         {txt(chart), HostValue::ofDoubles({1, 2, 3}), num(-1), txt("a")});
    ASSERT_EQ(area.rfind("$$pointer$$class PolarSplineAreaLayer * __ptr64@", 0), 0u) << area;
    // The arrays are radii, an empty one in second place, lengths and directions; setVector below
    // replaces only the last two.
    const std::string vectors = host.handle(
        "PolarChart.addVectorLayer", {txt(chart), HostValue::ofDoubles({40, 60}), HostValue::ofDoubles({}),
                                      HostValue::ofDoubles({10, 20}), HostValue::ofDoubles({90, 180}), num(0),
                                      num(0x0000ff), txt("v")});
    ASSERT_EQ(vectors.rfind("$$pointer$$class PolarVectorLayer * __ptr64@", 0), 0u) << vectors;

    // Own rows, the line layer's through one edge, PolarLayer's through two.
    EXPECT_TRUE(host.call("PolarSplineLineLayer.setTension", {txt(line), num(0.5)})) << host.error();
    EXPECT_TRUE(host.call("PolarSplineLineLayer.setCloseLoop", {txt(line), num(0)})) << host.error();
    EXPECT_TRUE(host.call("PolarSplineAreaLayer.setTension", {txt(area), num(1)})) << host.error();
    EXPECT_TRUE(host.call("PolarSplineAreaLayer.setData", {txt(area), HostValue::ofDoubles({5, 6, 7}), num(0xff),
                                                           txt("")}))
        << host.error();
    // The 7 comes from the data just set; the layer was created with a maximum of 3.
    EXPECT_EQ(number(host, "PolarSplineAreaLayer.getMaxR", {txt(area)}), 7);
    EXPECT_FALSE(host.call("PolarSplineAreaLayer.setCloseLoop", {txt(area), num(0)})) << "no line layer";
    EXPECT_TRUE(host.call("PolarVectorLayer.setArrowHead", {txt(vectors), num(10), num(0)}));
    EXPECT_TRUE(host.call("PolarVectorLayer.setArrowAlignment", {txt(vectors), num(5)}));
    EXPECT_TRUE(host.call("PolarVectorLayer.setIconSize", {txt(vectors), num(12), num(30)}));
    EXPECT_TRUE(host.call("PolarVectorLayer.setVectorMargin", {txt(vectors), num(2), num(1.7e308)}));
    EXPECT_TRUE(host.call("PolarVectorLayer.setArrowHead2", {txt(vectors), ints({-50, 0, 0, 80, 50, 0})}))
        << host.error();
    // An empty integer array is a valid argument and must convert without error.
    EXPECT_TRUE(host.call("PolarVectorLayer.setArrowStem", {txt(vectors), ints({})})) << host.error();
    EXPECT_TRUE(host.call("PolarVectorLayer.setVector", {txt(vectors), HostValue::ofDoubles({15, 25}),
                                                         HostValue::ofDoubles({0, 270}), num(0)}))
        << host.error();
    // Still the smallest radius given at creation, since setVector changed lengths and directions
    // but not positions.
    EXPECT_EQ(number(host, "PolarVectorLayer.getMinR", {txt(vectors)}), 40);
    HostResult map;
    // The same result object takes the image first and the image map next, so the text searched
    // below is that of the second call.
    ASSERT_TRUE(host.call("PolarChart.makeChart2", {txt(chart), num(0)}, &map)) << host.error();
    ASSERT_TRUE(host.call("PolarVectorLayer.getHTMLImageMap", {txt(vectors), txt("w.html"), txt(""), txt(""),
                                                              num(0), num(0)},
                          &map))
        << host.error();
    // The second vector must show the new direction 270 and length 25, not the 180 and 20 it was
    // created with.
    EXPECT_NE(map.text.find("dir=270&len=25"), std::string::npos) << map.text;
    ASSERT_TRUE(host.call("PolarChart.destroy", {txt(chart)})) << host.error();
    // The layer went with its chart, so a row that succeeded earlier with this very handle now
    // fails.
    EXPECT_FALSE(host.call("PolarVectorLayer.setArrowAlignment", {txt(vectors), num(5)}));
    EXPECT_EQ(host.outstanding(), 0);
}
