// String arrays through runMethod: "Axis.setLabels" with 10^3 to 10^5
// labels. The conversion must stay linear in the number of elements.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/bridge/script_host.h"

namespace {

using script_test::HostValue;

void BM_SetLabelsThroughTheBridge(benchmark::State& state) {
    script_test::ScriptHost host;
    // A create call hands the chart back as a text handle, which later calls pass as their first
    // argument.
    const std::string chart = host.handle("XYChart.create", {HostValue::ofNumber(800), HostValue::ofNumber(600),
                                                              HostValue::ofNumber(0xffffff), HostValue::ofNumber(-1),
                                                              HostValue::ofNumber(0)});
    const std::string axis = host.handle("XYChart.xAxis", {HostValue::ofText(chart)});
    HostValue labels;
    char text[24];
    // The longest text here, "label 99999", takes 12 of the 24 bytes with its terminator.
    for (int64_t i = 0; i < state.range(0); ++i) {
        std::snprintf(text, sizeof text, "label %d", int(i));
        labels.texts.push_back(text);
    }
    // The labels are built once beforehand, so the loop times the call and its argument
    // conversion, not the formatting.
    for (auto _ : state) {
        if (!host.call("Axis.setLabels", {HostValue::ofText(axis), labels})) state.SkipWithError(host.error().c_str());
    }
    // Complexity() fits its growth curve against this N, measured at 1000, 10000 and 100000
    // labels.
    state.SetComplexityN(state.range(0));
    host.call("BaseChart.destroy", {HostValue::ofText(chart)});
}
BENCHMARK(BM_SetLabelsThroughTheBridge)->RangeMultiplier(10)->Range(1000, 100000)->Complexity()->Unit(benchmark::kMillisecond);

}  // namespace
