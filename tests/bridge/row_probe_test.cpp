// Every row of every landed class, probed from the fixture alone: its
// argument count, its receiver type, and the kinds its converters read
// (a live receiver, the last argument failing) or its result type.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

#include "bridge/object_handle.h"
#include "bridge/script_host.h"
#include "bridge/script_class_names.h"
#include "axis/angular_axis.h"
#include "axis/axis.h"
#include "chart/box.h"
#include "bridge/script_rows.h"
#include "xy/test_layer.h"
#include "tests/threed/recording_three_d_chart.h"

using script_test::HostResult;
using script_test::HostValue;
using script_test::kindTypeText;
using script_test::ScriptHost;
using script_test::ScriptRow;

namespace {

// A live receiver of one class, and how to release it.
struct Receiver {
    // The text a script would pass as the first argument of a method row.
    std::string handle;
    // Empty in a default Receiver, so test for it before calling. For a part of a larger object it
    // releases that object, not the part.
    std::function<void()> release;
};

// A box with nothing behind it but its geometry.
class ProbeBox : public Box {
public:
    void paint(DrawArea*) override {}
    // Position and size are only stored, so the getters give back exactly what was last set.
    void setPos(int x, int y) override { x_ = x, y_ = y; }
    void setSize(int w, int h) override { w_ = w, h_ = h; }
    void setBackground(int, int, int) override {}
    int getLeftX() const override { return x_; }
    int getTopY() const override { return y_; }
    int getWidth() const override { return w_; }
    int getHeight() const override { return h_; }
    // A string literal, so the returned pointer stays valid and nobody has to free it.
    const char* getImageCoor(int, int) override { return "shape=\"rect\""; }

private:
    int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
};

// BaseChart rows are probed on a MultiChart, which also serves as the parent for lines, text
// boxes, legends and tables. The release function copies the handle text but refers to the host,
// so the host must outlive the receiver; the same holds for the other recipes that release through
// a row.
Receiver chartRecipe(ScriptHost& host) {
    std::string chart = host.handle("MultiChart.create", {HostValue::ofNumber(200), HostValue::ofNumber(100),
                                                          HostValue::ofNumber(0xffffff), HostValue::ofNumber(0),
                                                          HostValue::ofNumber(0)});
    return Receiver{chart, [&host, chart] { host.call("BaseChart.destroy", {HostValue::ofText(chart)}); }};
}

// The parent for the XY layers, the plot area and the colour axis as well as a receiver itself.
// Release goes through BaseChart.destroy and so also relies on the class edge from XYChart to
// BaseChart.
Receiver xyChartRecipe(ScriptHost& host) {
    std::string chart = host.handle("XYChart.create", {HostValue::ofNumber(200), HostValue::ofNumber(100),
                                                       HostValue::ofNumber(0xffffff), HostValue::ofNumber(0),
                                                       HostValue::ofNumber(0)});
    return Receiver{chart, [&host, chart] { host.call("BaseChart.destroy", {HostValue::ofText(chart)}); }};
}

Receiver pieChartRecipe(ScriptHost& host) {
    std::string chart = host.handle("PieChart.create", {HostValue::ofNumber(200), HostValue::ofNumber(100),
                                                        HostValue::ofNumber(0xffffff), HostValue::ofNumber(0),
                                                        HostValue::ofNumber(0)});
    return Receiver{chart, [&host, chart] { host.call("BaseChart.destroy", {HostValue::ofText(chart)}); }};
}

// The first of two sectors of a pie chart made by the rows.
Receiver sectorRecipe(ScriptHost& host) {
    // The pie chart stays alive until release, because the sector handed out is part of it.
    Receiver chart = pieChartRecipe(host);
    HostValue labels;
    labels.texts = {"a", "b"};
    // Data must be set before a sector is requested; two values with two labels give the sectors 0
    // and 1.
    host.call("PieChart.setData", {HostValue::ofText(chart.handle), HostValue::ofDoubles({1, 2}),
                                   labels});
    return Receiver{host.handle("PieChart.sector", {HostValue::ofText(chart.handle), HostValue::ofNumber(0)}),
                    chart.release};
}

Receiver threeDScatterChartRecipe(ScriptHost& host) {
    std::string chart = host.handle("ThreeDScatterChart.create",
                                    {HostValue::ofNumber(300), HostValue::ofNumber(200), HostValue::ofNumber(0xffffff),
                                     HostValue::ofNumber(0), HostValue::ofNumber(0)});
    return Receiver{chart, [&host, chart] { host.call("BaseChart.destroy", {HostValue::ofText(chart)}); }};
}

// Made without data; a recipe that wants one of its layers has to call PyramidChart.setData first.
Receiver pyramidChartRecipe(ScriptHost& host) {
    std::string chart = host.handle("PyramidChart.create", {HostValue::ofNumber(200), HostValue::ofNumber(100),
                                                            HostValue::ofNumber(0xffffff), HostValue::ofNumber(0),
                                                            HostValue::ofNumber(0)});
    return Receiver{chart, [&host, chart] { host.call("BaseChart.destroy", {HostValue::ofText(chart)}); }};
}

// A line on a chart: the receiver for both Line and its DrawObj base.
Receiver lineRecipe(ScriptHost& host) {
    Receiver chart = chartRecipe(host);
    std::string line = host.handle("BaseChart.addLine",
                                   {HostValue::ofText(chart.handle), HostValue::ofNumber(1), HostValue::ofNumber(2),
                                    HostValue::ofNumber(30), HostValue::ofNumber(40), HostValue::ofNumber(0),
                                    HostValue::ofNumber(1)});
    // Only the chart is released. The line was added to it and has no release step of its own.
    return Receiver{line, chart.release};
}

// No landed row makes a layer yet: the test layer on a chart made here,
// handed out as the bridge would; its data set when asked.
Receiver layerRecipe(bool dataSet) {
    // Built directly in C++ and not through a row, which is why this recipe needs no host and
    // releases with chart->destroy().
    XYChart* chart = XYChart::create(200, 100, 0xffffff, 0, 0);
    Layer* layer = xytest::addTestLayer(chart);
    char text[ulm::kHandleTextSize];
    if (dataSet) {
        const double values[] = {1, 2};
        DataSet* ds = layer->addDataSet(DoubleArray(values, 2), -1, "a");
        // The data set is given twice: as the address written into the handle and as the object
        // whose death ends that handle.
        ulm::formatObjectHandle(text, ulm::typeText<DataSet*>(), ds, ds);
    } else {
        ulm::formatObjectHandle(text, ulm::typeText<Layer*>(), layer, layer);
    }
    // The text becomes a std::string in the Receiver, so the local buffer may end with this
    // function.
    return Receiver{text, [chart] { chart->destroy(); }};
}

// A box layer made by a chart factory, with empty data where it takes any.
std::function<Receiver(ScriptHost&)> boxLayerRecipe(const char* factory) {
    // The factory name is captured as a bare pointer, so pass a string literal or something else
    // that outlives the recipe.
    return [factory](ScriptHost& host) {
        Receiver chart = xyChartRecipe(host);
        std::vector<HostValue> args{HostValue::ofText(chart.handle)};
        // Only addBoxLayer gets the extra arguments, two empty arrays, a number and a text.
        // Another factory, such as addHLOCLayer2, is called with the chart alone; one that needs
        // more must get its own case here.
        if (std::string(factory) == "XYChart.addBoxLayer")
            args.insert(args.end(), {HostValue::ofDoubles({}), HostValue::ofDoubles({}), HostValue::ofNumber(0),
                                     HostValue::ofText("")});
        return Receiver{host.handle(factory, args), chart.release};
    };
}

// An angular meter: the receiver for BaseMeter and AngularMeter rows.
Receiver angularMeterRecipe(ScriptHost& host) {
    // A BaseMeter row accepts this handle by way of the cast from AngularMeter to its base, so one
    // recipe covers both classes.
    std::string meter = host.handle("AngularMeter.create", {HostValue::ofNumber(200), HostValue::ofNumber(100),
                                                            HostValue::ofNumber(0xffffff), HostValue::ofNumber(0),
                                                            HostValue::ofNumber(0)});
    return Receiver{meter, [&host, meter] { host.call("AngularMeter.destroy", {HostValue::ofText(meter)}); }};
}

Receiver polarChartRecipe(ScriptHost& host) {
    std::string chart = host.handle("PolarChart.create", {HostValue::ofNumber(200), HostValue::ofNumber(100),
                                                          HostValue::ofNumber(0xffffff), HostValue::ofNumber(0),
                                                          HostValue::ofNumber(0)});
    return Receiver{chart, [&host, chart] { host.call("BaseChart.destroy", {HostValue::ofText(chart)}); }};
}

// A polar layer made by a chart factory, with two values.
std::function<Receiver(ScriptHost&)> polarLayerRecipe(const char* factory) {
    // Fits the factories that take a chart, one array, a colour and a name: the area, line, spline
    // line and spline area layers. addVectorLayer takes more arrays and so has a recipe of its own
    // below.
    return [factory](ScriptHost& host) {
        Receiver chart = polarChartRecipe(host);
        std::string layer = host.handle(factory, {HostValue::ofText(chart.handle), HostValue::ofDoubles({1, 2}),
                                                  HostValue::ofNumber(0xff0000), HostValue::ofText("p")});
        // Release destroys the chart, and the layer's handle ends with it.
        return Receiver{layer, chart.release};
    };
}

// One recipe per landed class with methods; a class issue adds its own.
std::map<std::string, std::function<Receiver(ScriptHost&)>> recipes() {
    return {
        {"DrawArea",
         [](ScriptHost& host) {
             std::string canvas = host.handle("DrawArea.create");
             return Receiver{canvas, [&host, canvas] { host.call("DrawArea.destroy", {HostValue::ofText(canvas)}); }};
         }},
        {"TTFText",
         [](ScriptHost& host) {
             std::string canvas = host.handle("DrawArea.create");
             std::string text = host.handle("DrawArea.text3", {HostValue::ofText(canvas), HostValue::ofText("Ab"),
                                                               HostValue::ofText(""), HostValue::ofNumber(10)});
             return Receiver{text, [&host, canvas, text] {
                                 // The text goes before the canvas it was made from; the other way
                                 // round, its handle could already be dead when TTFText.destroy is
                                 // called.
                                 host.call("TTFText.destroy", {HostValue::ofText(text)});
                                 host.call("DrawArea.destroy", {HostValue::ofText(canvas)});
                             }};
         }},
        {"BaseChart", chartRecipe},
        {"XYChart", xyChartRecipe},
        {"ThreeDChart",
         [](ScriptHost&) {
             // ThreeDChart has no factory of its own: a 3D chart without
             // content, handed out as the bridge would.
             ThreeDChart* chart = new threedtest::RecordingThreeDChart(300, 200);
             char text[ulm::kHandleTextSize];
             // The type text comes from ThreeDChart and not from the recording class behind the
             // pointer, so the handle carries the type that the rows expect.
             ulm::formatObjectHandle(text, ulm::typeText<ThreeDChart*>(), chart, chart);
             return Receiver{text, [chart] { chart->destroy(); }};
         }},
        {"ThreeDScatterChart", threeDScatterChartRecipe},
        {"ThreeDScatterGroup",
         [](ScriptHost& host) {
             Receiver chart = threeDScatterChartRecipe(host);
             // Three coordinate arrays of two values each describe two points; the chart made
             // above owns the group's lifetime through its release.
             std::string group = host.handle(
                 "ThreeDScatterChart.addScatterGroup",
                 {HostValue::ofText(chart.handle), HostValue::ofDoubles({1, 2}), HostValue::ofDoubles({3, 4}),
                  HostValue::ofDoubles({5, 6}), HostValue::ofText("g"), HostValue::ofNumber(1),
                  HostValue::ofNumber(7), HostValue::ofNumber(-1), HostValue::ofNumber(-1)});
             return Receiver{group, chart.release};
         }},
        {"PlotArea",
         [](ScriptHost& host) {
             Receiver chart = xyChartRecipe(host);
             // No data or layer is needed, as the chart hands out its plot area straight after
             // creation.
             return Receiver{host.handle("XYChart.getPlotArea", {HostValue::ofText(chart.handle)}), chart.release};
         }},
        {"Layer", [](ScriptHost&) { return layerRecipe(false); }},
        {"DataSet", [](ScriptHost&) { return layerRecipe(true); }},
        {"MultiChart", chartRecipe},
        {"PieChart", pieChartRecipe},
        {"Sector", sectorRecipe},
        {"Line", lineRecipe},
        {"DrawObj", lineRecipe},
        {"Box",
         [](ScriptHost&) {
             // No landed row hands out a box yet: one made here, handed out
             // as the bridge would.
             auto* box = new ProbeBox();
             char text[ulm::kHandleTextSize];
             // The handle is typed as Box although the object is a ProbeBox, because Box is the
             // receiver type the rows convert to.
             ulm::formatObjectHandle(text, ulm::typeText<Box*>(), box, box);
             return Receiver{text, [box] { box->destroy(); }};
         }},
        {"TextBox",
         [](ScriptHost& host) {
             Receiver chart = chartRecipe(host);
             // The text box is made by a row of its chart, so its lifetime is handled as for a
             // line: release destroys the chart.
             std::string box = host.handle("BaseChart.addText",
                                           {HostValue::ofText(chart.handle), HostValue::ofNumber(5), HostValue::ofNumber(5),
                                            HostValue::ofText("Ab"), HostValue::ofText(""), HostValue::ofNumber(10),
                                            HostValue::ofNumber(0), HostValue::ofNumber(7), HostValue::ofNumber(0),
                                            HostValue::ofNumber(0)});
             return Receiver{box, chart.release};
         }},
        {"LegendBox",
         [](ScriptHost& host) {
             Receiver chart = chartRecipe(host);
             std::string legend = host.handle("BaseChart.addLegend",
                                              {HostValue::ofText(chart.handle), HostValue::ofNumber(5),
                                               HostValue::ofNumber(5), HostValue::ofNumber(1), HostValue::ofText(""),
                                               HostValue::ofNumber(10)});
             return Receiver{legend, chart.release};
         }},
        {"PWMLTable",
         [](ScriptHost& host) {
             Receiver chart = chartRecipe(host);
             // The last two numbers ask for a table of 2 by 2 cells.
             std::string table = host.handle("BaseChart.addTable",
                                             {HostValue::ofText(chart.handle), HostValue::ofNumber(5),
                                              HostValue::ofNumber(5), HostValue::ofNumber(7), HostValue::ofNumber(2),
                                              HostValue::ofNumber(2)});
             return Receiver{table, chart.release};
         }},
        {"Axis",
         [](ScriptHost&) {
             // No landed row hands out an axis yet: one made here, handed
             // out as the bridge would.
             Axis* axis = createAxis(nullptr, nullptr, nullptr);
             // The axis is created from three null pointers and has no chart to size it, so it
             // gets its length here.
             axis->setLength(300);
             char text[ulm::kHandleTextSize];
             ulm::formatObjectHandle(text, ulm::typeText<Axis*>(), axis, axis);
             return Receiver{text, [axis] { axis->destroy(); }};
         }},
        {"Mark",
         [](ScriptHost& host) {
             Axis* axis = createAxis(nullptr, nullptr, nullptr);
             axis->setLength(300);
             char text[ulm::kHandleTextSize];
             // The axis must be registered under its handle before the next call, or Axis.addMark
             // would refuse it as an unknown object.
             ulm::formatObjectHandle(text, ulm::typeText<Axis*>(), axis, axis);
             std::string mark = host.handle("Axis.addMark", {HostValue::ofText(text), HostValue::ofNumber(5),
                                                             HostValue::ofNumber(0xff0000), HostValue::ofText("M"),
                                                             HostValue::ofText(""), HostValue::ofNumber(8)});
             // Destroys the axis, which the mark was added to; the mark itself is not released
             // separately.
             return Receiver{mark, [axis] { axis->destroy(); }};
         }},
        {"AngularAxis",
         [](ScriptHost&) {
             // No landed row hands out an angular axis yet (the polar chart
             // will): one made here, handed out as the bridge would.
             AngularAxis* axis = createAngularAxis(nullptr, nullptr, nullptr);
             char text[ulm::kHandleTextSize];
             ulm::formatObjectHandle(text, ulm::typeText<AngularAxis*>(), axis, axis);
             // The axis stands alone without a chart, so it is destroyed directly.
             return Receiver{text, [axis] { axis->destroy(); }};
         }},
        {"ColorAxis",
         [](ScriptHost& host) {
             Receiver chart = xyChartRecipe(host);
             // The colour axis is only reached through a contour layer, so one is built first: two
             // x and two y positions form a 2 by 2 grid, which takes the four values 1 to 4.
             std::string layer =
                 host.handle("XYChart.addContourLayer",
                             {HostValue::ofText(chart.handle), HostValue::ofDoubles({0, 1}),
                              HostValue::ofDoubles({0, 1}), HostValue::ofDoubles({1, 2, 3, 4})});
             std::string axis = host.handle("ContourLayer.colorAxis", {HostValue::ofText(layer)});
             // Chart, layer and axis form a chain, and releasing the chart at its head is enough.
             return Receiver{axis, chart.release};
         }},
        {"ImageMapHandler",
         [](ScriptHost& host) {
             // One complete area tag, so the handler has an entry to work on and not an empty map.
             std::string map = host.handle(
                 "ImageMapHandler.create",
                 {HostValue::ofText("<area shape=\"rect\" coords=\"0,0,10,10\" href=\"a.html\" title=\"A\">")});
             return Receiver{map, [&host, map] { host.call("ImageMapHandler.destroy", {HostValue::ofText(map)}); }};
         }},
        {"LineLayer",
         [](ScriptHost& host) {
             Receiver chart = xyChartRecipe(host);
             // The layer is made without any data set; the probes do not need one, as a row with
             // arguments stops at its last argument.
             std::string layer = host.handle("XYChart.addLineLayer2", {HostValue::ofText(chart.handle),
                                                                        HostValue::ofNumber(0), HostValue::ofNumber(0)});
             return Receiver{layer, chart.release};
         }},
        {"TrendLayer",
         [](ScriptHost& host) {
             Receiver chart = xyChartRecipe(host);
             // The only layer recipe here whose argument list ends in a fifth value, the number
             // after the name.
             std::string layer = host.handle("XYChart.addTrendLayer",
                                             {HostValue::ofText(chart.handle), HostValue::ofDoubles({1, 3, 2}),
                                              HostValue::ofNumber(0xff0000), HostValue::ofText("t"),
                                              HostValue::ofNumber(0)});
             return Receiver{layer, chart.release};
         }},
        {"BarLayer",
         [](ScriptHost& host) {
             Receiver chart = xyChartRecipe(host);
             std::string layer = host.handle("XYChart.addBarLayer2", {HostValue::ofText(chart.handle),
                                                                       HostValue::ofNumber(1), HostValue::ofNumber(0)});
             return Receiver{layer, chart.release};
         }},
        {"SplineLayer",
         [](ScriptHost& host) {
             Receiver chart = xyChartRecipe(host);
             std::string layer = host.handle("XYChart.addSplineLayer", {HostValue::ofText(chart.handle),
                                                                         HostValue::ofDoubles({1, 3, 2}),
                                                                         HostValue::ofNumber(0xff0000),
                                                                         HostValue::ofText("s")});
             return Receiver{layer, chart.release};
         }},
        {"StepLineLayer",
         [](ScriptHost& host) {
             Receiver chart = xyChartRecipe(host);
             // An empty array is enough to get a step line layer; the probes look at its rows, not
             // at a drawing.
             std::string layer = host.handle("XYChart.addStepLineLayer", {HostValue::ofText(chart.handle),
                                                                           HostValue::ofDoubles({}),
                                                                           HostValue::ofNumber(0xff0000),
                                                                           HostValue::ofText("")});
             return Receiver{layer, chart.release};
         }},
        {"AreaLayer",
         [](ScriptHost& host) {
             Receiver chart = xyChartRecipe(host);
             std::string layer = host.handle("XYChart.addAreaLayer2", {HostValue::ofText(chart.handle),
                                                                        HostValue::ofNumber(1), HostValue::ofNumber(0)});
             return Receiver{layer, chart.release};
         }},
        {"InterLineLayer",
         [](ScriptHost& host) {
             Receiver chart = xyChartRecipe(host);
             // The two null handles stand for objects the layer would refer to. A null object is
             // accepted as an argument, while NullReceiversAreRefused shows that it is refused as
             // a receiver.
             std::string layer = host.handle("XYChart.addInterLineLayer",
                                             {HostValue::ofText(chart.handle), HostValue::ofText("$$pointer$$null"),
                                              HostValue::ofText("$$pointer$$null"), HostValue::ofNumber(0xff0000),
                                              HostValue::ofNumber(-1)});
             return Receiver{layer, chart.release};
         }},
        {"BaseBoxLayer", boxLayerRecipe("XYChart.addHLOCLayer2")},
        {"HLOCLayer", boxLayerRecipe("XYChart.addHLOCLayer2")},
        {"BoxWhiskerLayer", boxLayerRecipe("XYChart.addBoxLayer")},
        {"VectorLayer",
         [](ScriptHost& host) {
             Receiver chart = xyChartRecipe(host);
             // The empty first array leaves out one set of positions; the other arrays hold two
             // entries each, so the layer has two vectors.
             std::string layer = host.handle(
                 "XYChart.addVectorLayer",
                 {HostValue::ofText(chart.handle), HostValue::ofDoubles({}), HostValue::ofDoubles({1, 2}),
                  HostValue::ofDoubles({20, 20}), HostValue::ofDoubles({0, 90}), HostValue::ofNumber(0),
                  HostValue::ofNumber(0xff0000), HostValue::ofText("v")});
             return Receiver{layer, chart.release};
         }},
        {"ContourLayer",
         [](ScriptHost& host) {
             Receiver chart = xyChartRecipe(host);
             // Uses the same 2 by 2 grid as the ColorAxis recipe, so both start from a layer that
             // really has values.
             std::string layer =
                 host.handle("XYChart.addContourLayer",
                             {HostValue::ofText(chart.handle), HostValue::ofDoubles({0, 1}),
                              HostValue::ofDoubles({0, 1}), HostValue::ofDoubles({1, 2, 3, 4})});
             return Receiver{layer, chart.release};
         }},
        {"BaseMeter", angularMeterRecipe},
        {"AngularMeter", angularMeterRecipe},
        {"LinearMeter",
         [](ScriptHost& host) {
             std::string meter = host.handle("LinearMeter.create", {HostValue::ofNumber(200), HostValue::ofNumber(100),
                                                                    HostValue::ofNumber(0xffffff),
                                                                    HostValue::ofNumber(0), HostValue::ofNumber(0)});
             return Receiver{meter, [&host, meter] { host.call("LinearMeter.destroy", {HostValue::ofText(meter)}); }};
         }},
        {"MeterPointer",
         [](ScriptHost& host) {
             Receiver meter = angularMeterRecipe(host);
             // The row belongs to BaseMeter but gets an AngularMeter handle, so the recipe itself
             // already depends on the cast to the base.
             std::string pointer = host.handle("BaseMeter.addPointer", {HostValue::ofText(meter.handle),
                                                                         HostValue::ofNumber(50),
                                                                         HostValue::ofNumber(0xff0000),
                                                                         HostValue::ofNumber(-1)});
             return Receiver{pointer, meter.release};
         }},
        {"PolarChart", polarChartRecipe},
        {"PolarLayer", polarLayerRecipe("PolarChart.addAreaLayer")},
        {"PolarLineLayer", polarLayerRecipe("PolarChart.addLineLayer")},
        {"PyramidChart", pyramidChartRecipe},
        {"SurfaceChart",
         [](ScriptHost& host) {
             std::string chart = host.handle("SurfaceChart.create",
                                             {HostValue::ofNumber(200), HostValue::ofNumber(150),
                                              HostValue::ofNumber(0xffffff), HostValue::ofNumber(0),
                                              HostValue::ofNumber(0)});
             return Receiver{chart, [&host, chart] { host.call("BaseChart.destroy", {HostValue::ofText(chart)}); }};
         }},
        {"PyramidLayer",
         [](ScriptHost& host) {
             Receiver chart = pyramidChartRecipe(host);
             // The layers come from the data, so this must precede getLayer. Two values give
             // indexes 0 and 1, and the recipe takes the second.
             host.call("PyramidChart.setData", {HostValue::ofText(chart.handle), HostValue::ofDoubles({3, 2}),
                                                HostValue::ofDoubles({})});
             std::string layer =
                 host.handle("PyramidChart.getLayer", {HostValue::ofText(chart.handle), HostValue::ofNumber(1)});
             return Receiver{layer, chart.release};
         }},
        {"RanTable",
         [](ScriptHost& host) {
             std::string table = host.handle("RanTable.create", {HostValue::ofNumber(7), HostValue::ofNumber(5),
                                                                  HostValue::ofNumber(10)});
             // The table is no part of a chart, so it is released by its own destroy row.
             return Receiver{table, [&host, table] { host.call("RanTable.destroy", {HostValue::ofText(table)}); }};
         }},
        {"RanSeries",
         [](ScriptHost& host) {
             std::string series = host.handle("RanSeries.create", {HostValue::ofNumber(7)});
             return Receiver{series, [&host, series] { host.call("RanSeries.destroy", {HostValue::ofText(series)}); }};
         }},
        {"WebChartViewer",
         [](ScriptHost& host) {
             std::string viewer = host.handle("WebChartViewer.create", {});
             return Receiver{viewer,
                             [&host, viewer] { host.call("WebChartViewer.destroy", {HostValue::ofText(viewer)}); }};
         }},
        {"FinanceSimulator",
         [](ScriptHost& host) {
             // The second and third numbers lie 1209600 apart, which is 14 times the last one.
             // Both exceed a 32-bit int and so must travel as doubles.
             std::string simulator = host.handle(
                 "FinanceSimulator.create", {HostValue::ofNumber(7), HostValue::ofNumber(63871718400),
                                             HostValue::ofNumber(63872928000), HostValue::ofNumber(86400)});
             return Receiver{simulator,
                             [&host, simulator] { host.call("FinanceSimulator.destroy", {HostValue::ofText(simulator)}); }};
         }},
        {"PolarSplineLineLayer", polarLayerRecipe("PolarChart.addSplineLineLayer")},
        {"PolarSplineAreaLayer", polarLayerRecipe("PolarChart.addSplineAreaLayer")},
        {"PolarVectorLayer",
         [](ScriptHost& host) {
             Receiver chart = polarChartRecipe(host);
             // The radii come first and the empty array second, the same argument order as in the
             // PolarRows vector test.
             std::string layer = host.handle(
                 "PolarChart.addVectorLayer",
                 {HostValue::ofText(chart.handle), HostValue::ofDoubles({1, 2}), HostValue::ofDoubles({}),
                  HostValue::ofDoubles({10, 20}), HostValue::ofDoubles({0, 90}), HostValue::ofNumber(0),
                  HostValue::ofNumber(0xff0000), HostValue::ofText("v")});
             return Receiver{layer, chart.release};
         }},
        {"ArrayMath",
         [](ScriptHost& host) {
             // The receiver holds three unsorted values and depends on no other object, so its own
             // destroy row releases it.
             std::string values = host.handle("ArrayMath.create", {HostValue::ofDoubles({3, 1, 2})});
             return Receiver{values, [&host, values] { host.call("ArrayMath.destroy", {HostValue::ofText(values)}); }};
         }},
    };
}

// The converter calls that read one argument of a kind, all succeeding.
std::vector<std::string> readsOf(const std::string& kind) {
    // The enum-like kinds are read as plain integers. The order inside each list matters, because
    // the names are compared with the host's log one by one and every array or string must be
    // freed right after its read.
    if (kind == "int" || kind == "ScaleType" || kind == "SymbolType") return {"toInt"};
    if (kind == "double") return {"toDouble"};
    if (kind == "bool") return {"toBool"};
    if (kind == "DoubleArray") return {"toDoubleArray", "freeDoubleArray"};
    if (kind == "IntArray") return {"toIntArray", "freeIntArray"};
    if (kind == "StringArray") return {"toStringArray", "freeStringArray"};
    return {"toString", "freeString"};  // char, text and handles
}

// The call that is logged when a conversion fails: the read itself, without the free that follows
// a successful one.
std::string firstReadOf(const std::string& kind) { return readsOf(kind)[0]; }

// A value every converter reads without failing.
HostValue goodValue(const std::string& kind) {
    // One value serves all kinds because each converter looks at its own field: handle kinds read
    // the null handle text, while number and array kinds find their fields at the defaults.
    HostValue v = HostValue::ofText("$$pointer$$null");
    // Plain text and char arguments get an empty string, so they do not carry the handle text.
    if (kind == "text" || kind == "char") v.text = "";
    return v;
}

// The setter a result kind goes to.
std::string setterOf(const std::string& kind) {
    // Kinds not listed end at setString, object handles among them. A new result kind with a
    // setter of its own needs a line here, or the probes will expect the wrong call.
    if (kind == "int") return "setInt";
    if (kind == "double") return "setDouble";
    if (kind == "bool") return "setBool";
    if (kind == "DoubleArray") return "setDoubleArray";
    if (kind == "MemBlock") return "setBinary";
    return "setString";
}

// Returns the landed rows as copies in fixture order, so the three row probes and the argument
// count test walk the same list.
std::vector<ScriptRow> landedRows() {
    std::vector<ScriptRow> rows;
    for (const ScriptRow& row : script_test::loadScriptRows())
        if (script_test::isLanded(row)) rows.push_back(row);
    return rows;
}

}  // namespace

TEST(RowProbe, ArgumentCounts) {
    ScriptHost host;
    std::vector<ScriptRow> rows = landedRows();
    // Without this guard an unread fixture would give an empty list, and the loop would pass
    // without probing anything.
    ASSERT_GT(rows.size(), 300u);
    for (const ScriptRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The count leaves out the receiver, as the expected error messages do.
        int n = int(row.arguments.size());
        if (row.isFunction) {
            // One argument too many: a function with two parameters gets three zeros and must
            // answer "expecting 2 but received 3".
            std::vector<HostValue> args(size_t(n + 1), HostValue::ofNumber(0));
            EXPECT_FALSE(host.call(row.name, args));
            EXPECT_EQ(host.error(), "Wrong number of arguments; expecting " + std::to_string(n) + " but received " +
                                        std::to_string(n + 1));
        } else {
            // One too few, as even the receiver is absent. The bridge takes the receiver off the
            // count, so an empty list is reported as 0 - 1 = -1.
            EXPECT_FALSE(host.call(row.name, {}));
            EXPECT_EQ(host.error(), "Wrong number of arguments; expecting " + std::to_string(n) + " but received -1");
        }
        // The count must be checked before any conversion; a read of the receiver or an argument
        // would show up in the log.
        EXPECT_EQ(host.log(), (std::vector<std::string>{"toString", "freeString"})) << "only the name was read";
    }
}

TEST(RowProbe, NullReceiversAreRefused) {
    ScriptHost host;
    for (const ScriptRow& row : landedRows()) {
        // Functions have no receiver that could be null.
        if (row.isFunction) continue;
        SCOPED_TRACE(row.name);
        std::vector<HostValue> args{HostValue::ofText("$$pointer$$null")};
        // The other arguments are all readable, so the receiver is the only possible cause of the
        // failure.
        for (const std::string& kind : row.arguments) args.push_back(goodValue(kind));
        EXPECT_FALSE(host.call(row.name, args));
        // The type is that of the class holding the row, taken from the fixture.
        EXPECT_EQ(host.error(), "Error converting object pointer to type class " + row.receiver + " * __ptr64");
        // The name and the receiver are each read and freed, which makes 2 + 2 = 4 entries; a
        // larger log would mean that arguments were converted for a receiver already refused.
        EXPECT_EQ(host.log().size(), 4u) << "name and receiver only";
    }
}

TEST(RowProbe, ConvertersFitTheKinds) {
    ScriptHost host;
    // Built once for the whole test, while the recipes in it run anew for each row, so no row sees
    // what an earlier one did to its receiver.
    auto makers = recipes();
    for (const ScriptRow& row : landedRows()) {
        SCOPED_TRACE(row.name);
        Receiver receiver;
        std::vector<HostValue> args;
        // Every call begins by reading and freeing the method name; the rest is added in the order
        // in which the bridge should convert.
        std::vector<std::string> expectedLog{"toString", "freeString"};
        if (!row.isFunction) {
            // Checked before the map is indexed: operator[] would add an empty function for an
            // unknown class, and calling that throws.
            ASSERT_TRUE(makers.count(row.receiver)) << "no recipe for " << row.receiver;
            receiver = makers[row.receiver](host);
            args.push_back(HostValue::ofText(receiver.handle));
            expectedLog.insert(expectedLog.end(), {"toString", "freeString"});
        }
        // A method without arguments is called only if it returns something. One that returns
        // nothing has no setter to stop it, and a function without arguments is left to the next
        // test.
        if (!row.arguments.empty()) {
            // Every argument but the last reads; the last one fails.
            for (size_t i = 0; i + 1 < row.arguments.size(); ++i) {
                args.push_back(goodValue(row.arguments[i]));
                for (const std::string& call : readsOf(row.arguments[i])) expectedLog.push_back(call);
            }
            // Because the last conversion fails, the method behind the row does not run, and the
            // null handles among the good values never get to it.
            args.push_back(HostValue::failing());
            expectedLog.push_back(firstReadOf(row.arguments.back()));
            HostResult result;
            EXPECT_FALSE(host.call(row.name, args, &result));
            // Arguments are numbered from 1 without the receiver, so the last of three is
            // "argument 3" and the size itself is the number.
            EXPECT_EQ(host.error(), "Error converting argument " + std::to_string(row.arguments.size()) +
                                        " to type " + kindTypeText(row.arguments.back()));
            EXPECT_EQ(host.log(), expectedLog);
        } else if (row.result != "void" && !row.isFunction) {
            // No arguments: the result goes to its setter, which refuses it.
            HostResult refusing;
            // Here the method really runs on the live receiver; only the storing of its result is
            // refused, which reveals the setter and the type name used.
            refusing.refuse = true;
            EXPECT_FALSE(host.call(row.name, args, &refusing));
            std::string resultText = kindTypeText(row.result);
            // This message puts " * __ptr64" behind the type text, unlike the one for a failed
            // argument above.
            EXPECT_EQ(host.error(), "Error converting return value to type " + resultText + " * __ptr64");
            // The setter is logged although it refuses, so it is the last entry.
            expectedLog.push_back(setterOf(row.result));
            EXPECT_EQ(host.log(), expectedLog);
        }
        // Both paths end in a failed call, and each must still give back all that it took from the
        // host.
        EXPECT_EQ(host.outstanding(), 0);
        // Runs even when a check above has failed, since those are EXPECTs. Functions leave the
        // receiver empty and have nothing to release.
        if (receiver.release) receiver.release();
    }
}

// Covers the rows that ConvertersFitTheKinds passes over: functions that take nothing and
// therefore can be neither stopped at an argument nor given a receiver. They are called for real
// and must succeed.
TEST(RowProbe, FunctionsWithoutArgumentsSetTheirResultKind) {
    ScriptHost host;
    for (const ScriptRow& row : landedRows()) {
        if (!row.isFunction || !row.arguments.empty()) continue;
        SCOPED_TRACE(row.name);
        HostResult result;
        ASSERT_TRUE(host.call(row.name, {}, &result)) << host.error();
        // Compares the setter that the host recorded with the one the fixture's result kind calls
        // for.
        EXPECT_EQ(result.kind, setterOf(row.result));
        if (row.result == "DrawArea") {
            EXPECT_EQ(result.text.rfind("$$pointer$$class DrawArea * __ptr64@", 0), 0u);
            // The call has created a real canvas that only this handle leads to, so it is
            // destroyed here.
            host.call("DrawArea.destroy", {HostValue::ofText(result.text)});
        }
        if (row.result == "WebChartViewer") {
            EXPECT_EQ(result.text.rfind("$$pointer$$class WebChartViewer * __ptr64@", 0), 0u);
            // The viewer is likewise a new object owned by nobody else. A further function without
            // arguments that creates an object would need such a branch too.
            host.call("WebChartViewer.destroy", {HostValue::ofText(result.text)});
        }
    }
}
