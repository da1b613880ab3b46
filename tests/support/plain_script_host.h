// A plain host of the script bridge for fuzz targets and benchmarks: every
// value is a text (with a list of numbers for array arguments), and every
// result comes back as text. Texts are handed out as copies the bridge must
// free, as a real host's are. tests/bridge/script_host.h is the host that
// logs and checks each converter call.
#pragma once

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "plotwr/script_bridge.h"

namespace plain_host {

struct Value {
    Value(std::string t = {}, std::vector<double> d = {}) : text(std::move(t)), doubles(std::move(d)) {}
    std::string text;
    std::vector<double> doubles;
};

namespace detail {

inline Value& value(void* v) { return *static_cast<Value*>(v); }
// Results go to a Value, or nowhere when the caller passes none.
inline void setText(void* result, std::string text) {
    if (result) value(result).text = std::move(text);
}

inline int toDouble(void* v, double* out) {
    *out = std::atof(value(v).text.c_str());
    return 1;
}
inline int toInt(void* v, int* out) {
    *out = std::atoi(value(v).text.c_str());
    return 1;
}
inline int toString(void* v, char** out) {
    *out = strdup(value(v).text.c_str());
    return *out != nullptr;
}
inline void freeString(char* text) { std::free(text); }
inline int toStringArray(void*, char***, int*) { return 0; }
inline void freeStringArray(char**, int) {}
inline int toDoubleArray(void* v, double** out, int* count) {
    *out = value(v).doubles.data();
    *count = int(value(v).doubles.size());
    return 1;
}
inline void freeDoubleArray(double*, int) {}
inline int toIntArray(void*, int**, int*) { return 0; }
inline void freeIntArray(int*, int) {}
inline int setDouble(double d, void* r) {
    setText(r, std::to_string(d));
    return 1;
}
inline int setInt(int i, void* r) {
    setText(r, std::to_string(i));
    return 1;
}
inline int setBool(int b, void* r) {
    setText(r, b ? "1" : "0");
    return 1;
}
inline int setString(const char* text, void* r) {
    setText(r, text ? text : "");
    return 1;
}
inline int setBinary(const char* data, int len, void* r) {
    setText(r, std::string(data ? data : "", data && len > 0 ? size_t(len) : 0));
    return 1;
}
inline int setDoubleArray(const double*, int, void*) { return 1; }

}  // namespace detail

inline const ValueConverterTable& table() {
    using namespace detail;
    static const ValueConverterTable converters = {
        toDouble,   toInt,           toInt,         toString,        freeString, toStringArray,
        freeStringArray, toDoubleArray, freeDoubleArray, toIntArray, freeIntArray, setDouble,
        setInt,     setBool,         setString,     setBinary,       setDoubleArray};
    return converters;
}

// runMethod on the values (the script name first); the result, when given,
// receives what the call returns as text.
inline bool call(std::vector<Value> values, Value* result) {
    std::vector<void*> argv;
    for (Value& v : values) argv.push_back(&v);
    char error[PLOTWR_SCRIPT_ERROR_SIZE];
    return runMethod(&table(), int(argv.size()), argv.data(), result, error) != 0;
}

}  // namespace plain_host
