// An XY chart built and queried through its script rows: the chart's own
// rows, the base rows reached through its edges, layer and data-set rows,
// read-only axis views, and the handles that die with the chart.
#include <gtest/gtest.h>

#include "bridge/object_handle.h"
#include "bridge/script_host.h"
#include "bridge/script_class_names.h"
#include "xy/contour/contour_layer_impl.h"
#include "xy/test_layer.h"
#include "xy/vector/vector_layer_impl.h"

using script_test::HostResult;
using script_test::HostValue;
using script_test::ScriptHost;

namespace {

// Builds charts, axes, layers and data sets through script calls, with each returned handle text
// passed on as an argument of the next call. Where a test needs state it reads from C++ objects,
// it parses the address out of the handle and casts it to the type the handle names. Those
// pointers and the handles of a chart's parts are good only until BaseChart.destroy, so direct
// checks come before it and refusal checks after it.
HostValue num(double d) { return HostValue::ofNumber(d); }
HostValue txt(const std::string& t) { return HostValue::ofText(t); }

// A layer is made by a factory row once a layer type lands; until then the
// test layer, handed out as the bridge would.
std::string layerHandle(XYChart* chart) {
    // The handle is formatted with the type text of Layer*, so the Layer rows accept it although
    // the object is a test layer.
    Layer* layer = xytest::addTestLayer(chart);
    char text[ulm::kHandleTextSize];
    ulm::formatObjectHandle(text, ulm::typeText<Layer*>(), layer, layer);
    return text;
}

// The chart behind a handle made by "XYChart.create".
XYChart* chartOf(const std::string& handle) {
    // The address is the hexadecimal number after the last @. The cast is right only for a handle
    // whose type text is XYChart *, because the number is the address of that type's object.
    return reinterpret_cast<XYChart*>(std::stoull(handle.substr(handle.rfind('@') + 1), nullptr, 16));
}

// Uses EXPECT because ASSERT returns without a value and cannot stand in a function that returns
// one. After a failed call the result normally stays 0, so a second check may fail as well.
double number(ScriptHost& host, const std::string& name, std::vector<HostValue> args) {
    HostResult r;
    EXPECT_TRUE(host.call(name, std::move(args), &r)) << name << ": " << host.error();
    return r.number;
}

}  // namespace

TEST(XYRows, ChartPlotAreaLayerAndDataSetThroughTheBridge) {
    ScriptHost host;
    const std::string chart = host.handle("XYChart.create", {num(300), num(200), num(0xffffff), num(-1), num(0)});
    // rfind with position 0 tests for a prefix: it can match only at the start and gives 0 if it
    // does.
    ASSERT_EQ(chart.rfind("$$pointer$$class XYChart * __ptr64@", 0), 0u) << chart;

    const std::string plot = host.handle("XYChart.setPlotArea", {txt(chart), num(10), num(20), num(100), num(50),
                                                                  num(0xffffff), num(-1), num(-1), num(0xc0c0c0),
                                                                  num(-1)});
    ASSERT_EQ(plot.rfind("$$pointer$$class PlotArea * __ptr64@", 0), 0u) << plot;
    // The same object under the same type gives the same handle text, so comparing handles
    // compares identity.
    EXPECT_EQ(plot, host.handle("XYChart.getPlotArea", {txt(chart)}));
    // The left edge 10 plus the width 100 gives 110.
    EXPECT_EQ(number(host, "PlotArea.getRightX", {txt(plot)}), 110);
    // A BaseChart row through the chart's edge.
    EXPECT_EQ(number(host, "XYChart.getWidth", {txt(chart)}), 300);

    const std::string refused = host.handle("XYChart.addAxis", {txt(chart), num(3), num(10)});
    // The call itself succeeds here; only the address part is zero. Comparing from the last @
    // leaves the type text out of the check.
    EXPECT_EQ(refused.substr(refused.rfind('@')), "@0") << "a refused alignment gives a null handle";
    const std::string extra = host.handle("XYChart.addAxis", {txt(chart), num(6), num(10)});
    EXPECT_EQ(number(host, "Axis.getAlignment", {txt(extra)}), 6);

    // Layers get their ids in the order they are added, so first is 0 and second is 1.
    const std::string first = layerHandle(chartOf(chart));
    const std::string second = layerHandle(chartOf(chart));
    EXPECT_EQ(number(host, "Layer.getLayerId", {txt(first)}), 0);
    EXPECT_EQ(number(host, "Layer.getLayerId", {txt(second)}), 1);
    EXPECT_EQ(number(host, "XYChart.getLayerCount", {txt(chart)}), 2);
    // The first layer added is on top: the bottom of the drawing order is
    // the second.
    EXPECT_EQ(host.handle("XYChart.getLayerByZ", {txt(chart), num(0)}), second);
    // Puts second in front of first, which leaves first at position 0 of the drawing order, where
    // second was.
    ASSERT_TRUE(host.call("Layer.moveFront", {txt(second), txt(first)})) << host.error();
    EXPECT_EQ(host.handle("XYChart.getLayerByZ", {txt(chart), num(0)}), first);

    const std::string data = host.handle("Layer.addDataSet", {txt(first), HostValue::ofDoubles({4, 5, 6}),
                                                              num(0xff0000), txt("a")});
    ASSERT_EQ(data.rfind("$$pointer$$class DataSet * __ptr64@", 0), 0u) << data;
    // The index starts at 0, so index 2 is the third value, 6.
    EXPECT_EQ(number(host, "DataSet.getValue", {txt(data), num(2)}), 6);
    EXPECT_EQ(number(host, "DataSet.getDataColor", {txt(data)}), 0xff0000);
    HostResult name;
    ASSERT_TRUE(host.call("DataSet.getDataName", {txt(data)}, &name));
    EXPECT_EQ(name.text, "a");

    // Legend icon and image map rows reach the layer's own operations.
    auto* firstLayer = dynamic_cast<xytest::TestLayer*>(
        reinterpret_cast<Layer*>(std::stoull(first.substr(first.rfind('@') + 1), nullptr, 16)));
    ASSERT_NE(firstLayer, nullptr);
    // The key is data set 0 and item 2, the pair getImageCoor asks for below, and the value is the
    // rectangle 1,2,3,4.
    firstLayer->hotSpots[{0, 2}] = {1, 2, 3, 4};
    HostResult icon, sameIcon, map, coor;
    ASSERT_TRUE(host.call("DataSet.getLegendIcon", {txt(data)}, &icon)) << host.error();
    EXPECT_EQ(icon.text, "<*img=@@0*>");
    // The data set added above is number 0 of this layer, so both rows must give the same icon
    // text.
    ASSERT_TRUE(host.call("Layer.getLegendIcon", {txt(first), num(0)}, &sameIcon)) << host.error();
    EXPECT_EQ(sameIcon.text, icon.text);
    ASSERT_TRUE(host.call("Layer.getHTMLImageMap", {txt(first), txt("a.htm"), txt("{none}"), txt(""), num(10), num(0)},
                          &map))
        << host.error();
    // The offsets 10 and 0 move x only: 1 and 3 become 11 and 13, while 2 and 4 stay.
    EXPECT_EQ(map.text, "<area shape=\"rect\" coords=\"11,2,13,4\" href=\"a.htm\">\n");
    ASSERT_TRUE(host.call("Layer.getImageCoor", {txt(first), num(0), num(2), num(0), num(0)}, &coor)) << host.error();
    EXPECT_EQ(coor.text, "shape=\"rect\" coords=\"1,2,3,4\"");

    // The read-only axis a data set answers passes where a const axis is
    // expected and nowhere else.
    const std::string useAxis = host.handle("DataSet.getUseYAxis", {txt(data)});
    ASSERT_EQ(useAxis.rfind("$$pointer$$class Axis const * __ptr64@", 0), 0u) << useAxis;
    EXPECT_TRUE(host.call("Layer.setUseYAxis", {txt(second), txt(useAxis)})) << host.error();
    // The literal null handle is accepted for the first axis, and the read-only axis for the
    // second.
    EXPECT_TRUE(host.call("PlotArea.setGridAxis", {txt(plot), txt("$$pointer$$null"), txt(useAxis)}));
    // The row asks for a plain Axis pointer, so a const handle is refused even though the row only
    // reads a length.
    EXPECT_FALSE(host.call("Axis.getLength", {txt(useAxis)}));
    EXPECT_EQ(host.error(),
              "Error converting object pointer to type class Axis * __ptr64: the object handle (the first argument "
              "after the method name) is a class Axis const * __ptr64");

    // The row belongs to BaseChart but takes the XYChart handle through the class edge. Everything
    // the chart owns goes with it.
    ASSERT_TRUE(host.call("BaseChart.destroy", {txt(chart)})) << host.error();
    struct Case {
        const char* row;
        std::string handle;
        const char* type;
    };
    // One handle for each kind of object the chart owned, and the chart's own. The types match
    // their rows, so the message stops after the expected type and lacks the detail a wrong type
    // gets above.
    const Case dead[] = {
        {"XYChart.getLayerCount", chart, "XYChart"}, {"PlotArea.getRightX", plot, "PlotArea"},
        {"Axis.getAlignment", extra, "Axis"},        {"Layer.getLayerId", first, "Layer"},
        {"DataSet.getDataColor", data, "DataSet"},
    };
    for (const Case& c : dead) {
        SCOPED_TRACE(c.row);
        EXPECT_FALSE(host.call(c.row, {txt(c.handle)}));
        EXPECT_EQ(host.error(), std::string("Error converting object pointer to type class ") + c.type + " * __ptr64");
    }
    EXPECT_EQ(host.outstanding(), 0);
}

// Checks that script arguments land in the right fields of the layer. Each call passes two
// different numbers, so a swapped pair cannot go unnoticed.
TEST(XYRows, VectorLayerRowsKeepTheOperationsOrder) {
    ScriptHost host;
    const std::string chart = host.handle("XYChart.create", {num(300), num(200), num(0xffffff), num(-1), num(0)});
    const std::string layer =
        host.handle("XYChart.addVectorLayer", {txt(chart), HostValue::ofDoubles({1, 2}), HostValue::ofDoubles({5, 6}),
                                               HostValue::ofDoubles({20, 30}), HostValue::ofDoubles({0, 90}), num(0),
                                               num(0xff0000), txt("wind")});
    ASSERT_EQ(layer.rfind("$$pointer$$class VectorLayer * __ptr64@", 0), 0u) << layer;
    auto* vector = reinterpret_cast<VectorLayer*>(std::stoull(layer.substr(layer.rfind('@') + 1), nullptr, 16));
    // The icon and arrow sizes are read from the implementation object, which dynamic_cast reaches
    // from the public class.
    const auto* impl = dynamic_cast<const VectorLayerImpl*>(vector);
    ASSERT_NE(impl, nullptr);
    // As the C function, the script row takes (length, head size), the reverse of the operation's.
    ASSERT_TRUE(host.call("VectorLayer.setIconSize", {txt(layer), num(40), num(12)}, nullptr)) << host.error();
    // The row was given 40 and then 12, so 40 must arrive as the length and 12 as the head size.
    EXPECT_EQ(impl->arrowStyle().iconLength(), 40);
    EXPECT_EQ(impl->arrowStyle().iconHeadSize(), 12);
    ASSERT_TRUE(host.call("VectorLayer.setArrowHead", {txt(layer), num(12), num(6)}, nullptr)) << host.error();
    EXPECT_EQ(impl->arrowStyle().headWidth(), 12);
    EXPECT_EQ(impl->arrowStyle().headHeight(), 6);
    // Layer rows reach the vector layer through its edge.
    EXPECT_EQ(number(host, "Layer.getDataSetCount", {txt(layer)}), 1);
    // Ends the life of vector and impl too, so every check on them has to come before this call.
    ASSERT_TRUE(host.call("BaseChart.destroy", {txt(chart)}, nullptr)) << host.error();
}

TEST(XYRows, ContourLayerRowsAndItsColourAxis) {
    ScriptHost host;
    const std::string chart = host.handle("XYChart.create", {num(300), num(200), num(0xffffff), num(-1), num(0)});
    // Two x and two y coordinates make a grid of four points, one for each of the four values.
    const std::string layer =
        host.handle("XYChart.addContourLayer", {txt(chart), HostValue::ofDoubles({0, 1}), HostValue::ofDoubles({0, 1}),
                                                HostValue::ofDoubles({1, 2, 3, 4})});
    ASSERT_EQ(layer.rfind("$$pointer$$class ContourLayer * __ptr64@", 0), 0u) << layer;
    auto* contour = reinterpret_cast<ContourLayer*>(std::stoull(layer.substr(layer.rfind('@') + 1), nullptr, 16));
    const auto* impl = dynamic_cast<const ContourLayerImpl*>(contour);
    ASSERT_NE(impl, nullptr);
    // The row takes both flags.
    ASSERT_TRUE(host.call("ContourLayer.setExactContour", {txt(layer), num(1), num(0)})) << host.error();
    // The flags were passed as 1 and 0; two equal values would not show which argument sets which
    // flag.
    EXPECT_TRUE(impl->exactContour());
    EXPECT_FALSE(impl->exactMarkContour());
    const std::string axis = host.handle("ContourLayer.colorAxis", {txt(layer)});
    ASSERT_EQ(axis.rfind("$$pointer$$class ColorAxis * __ptr64@", 0), 0u) << axis;
    EXPECT_TRUE(host.call("ColorAxis.setLevels", {txt(axis), num(8)})) << host.error();
    EXPECT_EQ(number(host, "Layer.getDataSetCount", {txt(layer)}), 1);
    // The colour axis dies with the layer's chart.
    ASSERT_TRUE(host.call("BaseChart.destroy", {txt(chart)})) << host.error();
    // The same handle and argument succeeded before the destroy, so only the chart's end can
    // explain the refusal.
    EXPECT_FALSE(host.call("ColorAxis.setLevels", {txt(axis), num(8)}));
    EXPECT_EQ(host.error(), "Error converting object pointer to type class ColorAxis * __ptr64");
    EXPECT_EQ(host.outstanding(), 0);
}

// An axis following one on another chart: that chart destroyed through the
// bridge (only live handles passed), the follower draws as if it had never
// followed.
TEST(XYRows, AxisFollowingADestroyedChartIsDetached) {
    ScriptHost host;
    // Makes a source chart and a follower, links their y axes in the way named, destroys the
    // source and returns the follower's picture. A name that matches neither branch leaves the
    // axes unlinked, which gives the picture to compare with.
    auto draw = [&](const std::string& follow) {
        const std::string source = host.handle("XYChart.create", {num(200), num(150), num(0xffffff), num(-1), num(0)});
        const std::string sourceY = host.handle("XYChart.yAxis", {txt(source)});
        // The scale from -500 to 500 is far from the follower's data of 3 to 9, so any trace of
        // the source left in the follower would change its picture visibly.
        EXPECT_TRUE(host.call("Axis.setLinearScale", {txt(sourceY), num(-500), num(500), num(100), num(0)}));
        const std::string chart = host.handle("XYChart.create", {num(200), num(150), num(0xffffff), num(-1), num(0)});
        host.handle("XYChart.addLineLayer",
                    {txt(chart), HostValue::ofDoubles({3, 8, 5, 9}), num(0x3366cc), txt("a"), num(0)});
        const std::string y = host.handle("XYChart.yAxis", {txt(chart)});
        if (follow == "Axis.syncAxis") {
            EXPECT_TRUE(host.call(follow, {txt(y), txt(sourceY), num(2), num(10)})) << host.error();
        } else if (follow == "Axis.copyAxis") {
            EXPECT_TRUE(host.call(follow, {txt(y), txt(sourceY)})) << host.error();
        }
        // The source must go before the follower is drawn; drawing first would never exercise an
        // axis whose partner is gone.
        EXPECT_TRUE(host.call("BaseChart.destroy", {txt(source)})) << host.error();
        HostResult picture;
        EXPECT_TRUE(host.call("XYChart.makeChart2", {txt(chart), num(0)}, &picture)) << host.error();
        EXPECT_TRUE(host.call("BaseChart.destroy", {txt(chart)})) << host.error();
        return picture.text;
    };
    const std::string unsynchronised = draw("");
    // Without this, drawings that all came out empty would compare equal and the test would pass.
    ASSERT_FALSE(unsynchronised.empty());
    for (const char* follow : {"Axis.syncAxis", "Axis.copyAxis"}) {
        SCOPED_TRACE(follow);
        // A plain comparison inside EXPECT_TRUE keeps a failure short, where EXPECT_EQ would print
        // both pictures.
        EXPECT_TRUE(draw(follow) == unsynchronised);
    }
    EXPECT_EQ(host.outstanding(), 0);
}
