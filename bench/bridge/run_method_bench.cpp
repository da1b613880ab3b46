// runMethod on "DrawArea.getWidth" with few and with many live handles: the
// handle lookup must not grow with the number of objects handed out.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "tests/support/plain_script_host.h"

namespace {

using plain_host::Value;

std::string callForHandle(const char* name, const Value* argument) {
    std::vector<Value> values{{name, {}}};
    if (argument) values.push_back(*argument);
    Value handle;
    plain_host::call(values, &handle);
    return handle.text;
}

void destroy(const char* name, const std::string& handle) { plain_host::call({{name, {}}, {handle, {}}}, nullptr); }

void BM_DrawAreaGetWidth(benchmark::State& state) {
    // The canvas is one live handle; the rest are small calculators.
    std::string canvas = callForHandle("DrawArea.create", nullptr);
    std::vector<std::string> others;
    Value values{"", {1, 2, 3}};
    for (int64_t i = 1; i < state.range(0); ++i) others.push_back(callForHandle("ArrayMath.create", &values));

    Value nameValue{"DrawArea.getWidth", {}}, handleValue{canvas, {}}, width;
    void* argv[] = {&nameValue, &handleValue};
    char error[PLOTWR_SCRIPT_ERROR_SIZE];
    for (auto _ : state) {
        if (!runMethod(&plain_host::table(), 2, argv, &width, error)) state.SkipWithError(error);
        benchmark::DoNotOptimize(width.text.data());
    }
    for (const std::string& h : others) destroy("ArrayMath.destroy", h);
    destroy("DrawArea.destroy", canvas);
}

}  // namespace

BENCHMARK(BM_DrawAreaGetWidth)->Arg(10)->Arg(100000);
