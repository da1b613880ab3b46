// Object handle texts from scripts: read as the receiver of a method, as a
// handle argument, and spliced after a live handle's type part.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "plotwr/script_bridge.h"

namespace {

int toDouble(void*, double* out) {
    *out = 0;
    return 1;
}
int toInt(void*, int* out) {
    *out = 0;
    return 1;
}
int toString(void* value, char** out) {
    *out = strdup(static_cast<std::string*>(value)->c_str());
    return 1;
}
void freeString(char* text) { std::free(text); }
int toStringArray(void*, char***, int*) { return 0; }
void freeStringArray(char**, int) {}
int toDoubleArray(void*, double**, int*) { return 0; }
void freeDoubleArray(double*, int) {}
int toIntArray(void*, int**, int*) { return 0; }
void freeIntArray(int*, int) {}
int setDouble(double, void*) { return 1; }
int setInt(int, void*) { return 1; }
int setBool(int, void*) { return 1; }
int setString(const char* text, void* result) {
    *static_cast<std::string*>(result) = text ? text : "";
    return 1;
}
int setBinary(const char*, int, void*) { return 1; }
int setDoubleArray(const double*, int, void*) { return 1; }

const ValueConverterTable table = {toDouble,      toInt,           toInt,         toString,       freeString, toStringArray,
                                   freeStringArray, toDoubleArray, freeDoubleArray, toIntArray, freeIntArray,
                                   setDouble,  setInt, setBool, setString, setBinary, setDoubleArray};

bool call(std::initializer_list<std::string> values, std::string* result) {
    std::string storage[4];
    void* argv[4];
    int argc = 0;
    for (const std::string& v : values) {
        storage[argc] = v;
        argv[argc] = &storage[argc];
        ++argc;
    }
    char error[PLOTWR_SCRIPT_ERROR_SIZE];
    return runMethod(&table, argc, argv, result, error) != 0;
}

// One live canvas for the whole run, destroyed at exit.
struct LiveCanvas {
    std::string handle;
    LiveCanvas() { call({"DrawArea.create"}, &handle); }
    ~LiveCanvas() { call({"DrawArea.destroy", handle}, nullptr); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static LiveCanvas live;
    const std::string& canvas = live.handle;
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.c_str();
    std::string out;
    call({"DrawArea.getWidth", text}, &out);
    call({"DrawArea.tile", canvas, text, "0"}, &out);
    std::string spliced = canvas.substr(0, canvas.rfind('@') + 1) + text;
    call({"DrawArea.getHeight", spliced}, &out);
    return 0;
}
