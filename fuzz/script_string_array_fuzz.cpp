// String arrays from scripts: the input is split at zero bytes into the
// elements of one array, handed to the operations that keep string arrays
// (axis labels, table texts, data-set names) and to the chart's JSON model
// and image map that read them back.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/bridge/script_host.h"

using script_test::HostResult;
using script_test::HostValue;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Bounds the work per run: 4096 zero bytes already make 4097 elements, each with its own bar.
    if (size > 4096) return 0;
    script_test::ScriptHost host;
    HostValue texts;
    std::string part;
    for (size_t i = 0; i < size; ++i) {
        // A zero byte closes the current element, even an empty one, so no element holds a NUL and
        // two zeros in a row leave an empty string between them.
        if (data[i] == 0) {
            texts.texts.push_back(part);
            part.clear();
        } else {
            part += char(data[i]);
        }
    }
    // The last element has no closing zero, so it is pushed here. The array is therefore never
    // empty: no input gives one empty string, and "a" followed by a zero gives "a" and "".
    texts.texts.push_back(part);

    // The host returns objects as handle texts, which the later calls pass back as their first
    // argument.
    const std::string chart = host.handle("XYChart.create", {HostValue::ofNumber(200), HostValue::ofNumber(150), HostValue::ofNumber(0xffffff), HostValue::ofNumber(-1), HostValue::ofNumber(0)});
    host.call("XYChart.setPlotArea", {HostValue::ofText(chart), HostValue::ofNumber(30), HostValue::ofNumber(20),
                                      HostValue::ofNumber(150), HostValue::ofNumber(100), HostValue::ofNumber(-1),
                                      HostValue::ofNumber(-1), HostValue::ofNumber(-1), HostValue::ofNumber(-1),
                                      HostValue::ofNumber(-1)});
    const std::string xAxis = host.handle("XYChart.xAxis", {HostValue::ofText(chart)});
    host.call("Axis.setLabels", {HostValue::ofText(xAxis), texts});
    // One value per text keeps the bars, the axis labels and the names equal in number.
    std::vector<double> values(texts.texts.size(), 1.0);
    const std::string layer = host.handle("XYChart.addBarLayer3", {HostValue::ofText(chart), HostValue::ofDoubles(values),
                                                                   HostValue(), texts, HostValue::ofNumber(0)});
    host.call("Layer.setAggregateLabelFormat", {HostValue::ofText(layer), HostValue::ofText("{label}")});
    HostResult out;
    // The chart is made before its model and maps are requested. out is reused by each of these
    // calls and its content is not checked; the run only has to finish.
    host.call("BaseChart.makeChart2", {HostValue::ofText(chart), HostValue::ofNumber(0)}, &out);
    host.call("BaseChart.getJsChartModel", {HostValue::ofText(chart), HostValue::ofText("")}, &out);
    host.call("BaseChart.getHTMLImageMap",
              {HostValue::ofText(chart), HostValue::ofText("x?{label}"), HostValue::ofText(""), HostValue::ofText(""),
               HostValue::ofNumber(0), HostValue::ofNumber(0)},
              &out);
    host.call("Axis.getHTMLImageMap",
              {HostValue::ofText(xAxis), HostValue::ofText("x"), HostValue::ofText(""), HostValue::ofText(""),
               HostValue::ofNumber(0), HostValue::ofNumber(0)},
              &out);
    // Comes last because the calls above still use the chart and its axis through their handles.
    host.call("BaseChart.destroy", {HostValue::ofText(chart)});
    return 0;
}
