// runMethod on "DrawArea.getWidth" with few and with many live handles: the
// handle lookup must not grow with the number of objects handed out.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "plotwr/script_bridge.h"

namespace {

struct Value {
    std::string text;
    std::vector<double> doubles;
};

int toDouble(void* v, double* out) {
    *out = std::atof(static_cast<Value*>(v)->text.c_str());
    return 1;
}
int toInt(void* v, int* out) {
    *out = std::atoi(static_cast<Value*>(v)->text.c_str());
    return 1;
}
int toString(void* v, char** out) {
    *out = const_cast<char*>(static_cast<Value*>(v)->text.c_str());  // the host keeps its text
    return 1;
}
void freeString(char*) {}
int toStringArray(void*, char***, int*) { return 0; }
void freeStringArray(char**, int) {}
int toDoubleArray(void* v, double** out, int* count) {
    *out = static_cast<Value*>(v)->doubles.data();
    *count = int(static_cast<Value*>(v)->doubles.size());
    return 1;
}
void freeDoubleArray(double*, int) {}
int toIntArray(void*, int**, int*) { return 0; }
void freeIntArray(int*, int) {}
int setDouble(double, void*) { return 1; }
int setInt(int v, void* r) {
    *static_cast<int*>(r) = v;
    return 1;
}
int setBool(int, void*) { return 1; }
int setString(const char* text, void* r) {
    *static_cast<std::string*>(r) = text;
    return 1;
}
int setBinary(const char*, int, void*) { return 1; }
int setDoubleArray(const double*, int, void*) { return 1; }

const ValueConverterTable table = {toDouble,   toInt,  toInt,   toString,  freeString, toStringArray,
                                   freeStringArray, toDoubleArray, freeDoubleArray, toIntArray, freeIntArray,
                                   setDouble,  setInt, setBool, setString, setBinary, setDoubleArray};

std::string callForHandle(const char* name, Value* argument) {
    Value nameValue{name, {}};
    void* argv[] = {&nameValue, argument};
    std::string handle;
    char error[PLOTWR_SCRIPT_ERROR_SIZE];
    runMethod(&table, argument ? 2 : 1, argv, &handle, error);
    return handle;
}

void destroy(const char* name, const std::string& handle) {
    Value nameValue{name, {}}, handleValue{handle, {}};
    void* argv[] = {&nameValue, &handleValue};
    char error[PLOTWR_SCRIPT_ERROR_SIZE];
    runMethod(&table, 2, argv, nullptr, error);
}

void BM_DrawAreaGetWidth(benchmark::State& state) {
    // The canvas is one live handle; the rest are small calculators.
    std::string canvas = callForHandle("DrawArea.create", nullptr);
    std::vector<std::string> others;
    Value values{"", {1, 2, 3}};
    for (int64_t i = 1; i < state.range(0); ++i) others.push_back(callForHandle("ArrayMath.create", &values));

    Value nameValue{"DrawArea.getWidth", {}}, handleValue{canvas, {}};
    void* argv[] = {&nameValue, &handleValue};
    char error[PLOTWR_SCRIPT_ERROR_SIZE];
    int width = 0;
    for (auto _ : state) {
        if (!runMethod(&table, 2, argv, &width, error)) state.SkipWithError(error);
        benchmark::DoNotOptimize(width);
    }
    for (const std::string& h : others) destroy("ArrayMath.destroy", h);
    destroy("DrawArea.destroy", canvas);
}

}  // namespace

BENCHMARK(BM_DrawAreaGetWidth)->Arg(10)->Arg(100000);
