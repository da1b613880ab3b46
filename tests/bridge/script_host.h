// A test host for the script bridge: host values are HostValue records, the
// converters log every call and fail on demand, and every block a reading
// converter hands out is counted until it comes back.
#pragma once

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "plotwr/script_bridge.h"

namespace script_test {

// Plays the scripting side of the bridge: call wraps a method name and its arguments as opaque
// pointers, callRaw hands them to runMethod with the converter table, and the detail functions
// read arguments or store the outcome in a HostResult. The converters are plain function pointers
// with no context argument, so they reach their bookkeeping through the static
// ScriptHost::current, which allows one active host at a time. Every block handed out raises
// outstanding_ and every block taken back lowers it, so a test checks for leaks by expecting zero
// at its end.
struct HostValue {
    std::string text;
    double number = 0;
    std::vector<double> doubles;
    std::vector<int> ints;
    std::vector<std::string> texts;
    bool fail = false;           // the reading converter refuses it
    bool nullText = false;       // toString succeeds with a null text
    // Changes the reported count only, never the block: three doubles with an override of -1 still
    // hand out three elements. Zero means no override, so a forced count of 0 cannot be expressed.
    int countOverride = 0;       // nonzero: the array converters report this count
    int nullElement = -1;        // toStringArray gives a null text at this index

    static HostValue ofText(std::string t) {
        HostValue v;
        v.text = std::move(t);
        return v;
    }
    static HostValue ofNumber(double d) {
        HostValue v;
        v.number = d;
        return v;
    }
    static HostValue ofDoubles(std::vector<double> d) {
        HostValue v;
        v.doubles = std::move(d);
        return v;
    }
    static HostValue failing() {
        HostValue v;
        v.fail = true;
        return v;
    }
};

// A setter writes only the fields of its own kind and clears nothing else, so a result reused for
// a second call can still show values from the first.
struct HostResult {
    std::string kind;  // the setter that stored it
    std::string text;
    // Tells a null text from an empty one, since both leave text empty.
    bool textWasNull = false;
    // Shared by setDouble, setInt and setBool; kind tells which of them stored it.
    double number = 0;
    std::vector<double> doubles;
    bool refuse = false;  // the setters fail
};

class ScriptHost {
public:
    ScriptHost();
    ~ScriptHost();

    // Calls runMethod with the name and the values; false on failure, with
    // the message in error().
    bool call(const std::string& name, std::vector<HostValue> args, HostResult* result = nullptr);
    // argv[0] is the method name and argc counts it, so a call with two arguments passes 3.
    bool callRaw(int argc, void* const* argv, HostResult* result);

    const std::string& error() const { return error_; }
    // Converter calls of the last call, by slot name ("toInt", "freeString" ...).
    const std::vector<std::string>& log() const { return log_; }
    // Blocks handed out and not yet given back.
    int outstanding() const { return outstanding_; }
    const ValueConverterTable& table() const { return table_; }
    std::vector<int> freedCounts;  // the counts the array freeing converters got

    // Handle text for chaining: calls name and returns its string result.
    std::string handle(const std::string& name, std::vector<HostValue> args = {});

    // Set by the constructor and again by each callRaw, cleared by the destructor. The converters
    // dereference it unchecked, so they may run only while a host is set here.
    static inline ScriptHost* current = nullptr;
    // True lengths by block address. The freeing converters rely on these and not on the count
    // they are given, which may be an overridden one.
    std::map<char**, size_t> stringArrays;
    std::map<double*, size_t> doubleArrays;
    // What the host's double arrays held when they came back.
    std::vector<std::vector<double>> freedDoubles;
    std::vector<std::string> log_;
    // Not reset between calls, unlike the log, so a block lost in an early call still shows at the
    // end of the test.
    int outstanding_ = 0;

private:
    ValueConverterTable table_;
    std::string error_;
};

namespace detail {

inline HostValue& value(void* v) { return *static_cast<HostValue*>(v); }
inline HostResult& result(void* r) { return *static_cast<HostResult*>(r); }
inline void note(const char* slot) { ScriptHost::current->log_.push_back(slot); }

// Asks for at least one byte, because malloc(0) may return null and an empty array should still be
// a distinct block that has to come back. The memory is uninitialised.
template <typename T>
T* handOut(size_t n) {
    ScriptHost::current->outstanding_++;
    return static_cast<T*>(std::malloc(n ? n * sizeof(T) : 1));
}
// Lowers the count for a null pointer too. A null text is never counted when handed out, so giving
// one back would take the count from 0 to -1.
inline void takeBack(void* p) {
    ScriptHost::current->outstanding_--;
    std::free(p);
}
inline char* copyOut(const std::string& s) {
    char* c = handOut<char>(s.size() + 1);
    std::memcpy(c, s.c_str(), s.size() + 1);
    return c;
}

inline int toDouble(void* v, double* out) {
    note("toDouble");
    // A refusal returns before out is written, so the caller's variable keeps whatever it held.
    if (value(v).fail) return 0;
    *out = value(v).number;
    return 1;
}
inline int toInt(void* v, int* out) {
    note("toInt");
    if (value(v).fail) return 0;
    *out = int(value(v).number);
    return 1;
}
// Truncates and does not normalise: 0.5 gives 0, and 2 stays 2.
inline int toBool(void* v, int* out) {
    note("toBool");
    if (value(v).fail) return 0;
    *out = int(value(v).number);
    return 1;
}
inline int toString(void* v, char** out) {
    note("toString");
    if (value(v).fail) return 0;
    *out = value(v).nullText ? nullptr : copyOut(value(v).text);
    return 1;
}
inline void freeString(char* text) {
    note("freeString");
    takeBack(text);
}
// Each text is a block of its own besides the array, so three texts raise the outstanding count by
// four. The array ends with an extra null entry that the reported count leaves out.
inline int toStringArray(void* v, char*** elements, int* count) {
    note("toStringArray");
    const HostValue& h = value(v);
    if (h.fail) return 0;
    char** e = handOut<char*>(h.texts.size() + 1);
    for (size_t i = 0; i < h.texts.size(); ++i) e[i] = int(i) == h.nullElement ? nullptr : copyOut(h.texts[i]);
    e[h.texts.size()] = nullptr;
    ScriptHost::current->stringArrays[e] = h.texts.size();
    *elements = e;
    *count = h.countOverride ? h.countOverride : int(h.texts.size());
    return 1;
}
inline void freeStringArray(char** elements, int count) {
    note("freeStringArray");
    ScriptHost::current->freedCounts.push_back(count);
    size_t n = ScriptHost::current->stringArrays[elements];
    // The address may be reused by a later malloc, so its entry must not outlive the block.
    ScriptHost::current->stringArrays.erase(elements);
    for (size_t i = 0; i < n; ++i)
        if (elements[i]) takeBack(elements[i]);
    takeBack(elements);
}
inline int toDoubleArray(void* v, double** elements, int* count) {
    note("toDoubleArray");
    const HostValue& h = value(v);
    if (h.fail) return 0;
    double* e = handOut<double>(h.doubles.size());
    if (!h.doubles.empty()) std::memcpy(e, h.doubles.data(), h.doubles.size() * sizeof(double));
    ScriptHost::current->doubleArrays[e] = h.doubles.size();
    *elements = e;
    *count = h.countOverride ? h.countOverride : int(h.doubles.size());
    return 1;
}
inline void freeDoubleArray(double* elements, int count) {
    note("freeDoubleArray");
    ScriptHost::current->freedCounts.push_back(count);
    size_t n = ScriptHost::current->doubleArrays[elements];
    ScriptHost::current->doubleArrays.erase(elements);
    // Copied before the block is freed, so a test can see whether the elements were changed while
    // they were on loan.
    ScriptHost::current->freedDoubles.emplace_back(elements, elements + n);
    takeBack(elements);
}
inline int toIntArray(void* v, int** elements, int* count) {
    note("toIntArray");
    const HostValue& h = value(v);
    if (h.fail) return 0;
    int* e = handOut<int>(h.ints.size());
    if (!h.ints.empty()) std::memcpy(e, h.ints.data(), h.ints.size() * sizeof(int));
    *elements = e;
    *count = h.countOverride ? h.countOverride : int(h.ints.size());
    return 1;
}
// Needs no recorded length: the elements own nothing and their contents are not kept.
inline void freeIntArray(int* elements, int count) {
    note("freeIntArray");
    ScriptHost::current->freedCounts.push_back(count);
    takeBack(elements);
}
inline int setDouble(double d, void* r) {
    note("setDouble");
    if (result(r).refuse) return 0;
    result(r).kind = "setDouble";
    result(r).number = d;
    return 1;
}
inline int setInt(int i, void* r) {
    note("setInt");
    if (result(r).refuse) return 0;
    result(r).kind = "setInt";
    result(r).number = i;
    return 1;
}
inline int setBool(int b, void* r) {
    note("setBool");
    if (result(r).refuse) return 0;
    result(r).kind = "setBool";
    result(r).number = b;
    return 1;
}
inline int setString(const char* text, void* r) {
    note("setString");
    if (result(r).refuse) return 0;
    result(r).kind = "setString";
    result(r).textWasNull = !text;
    result(r).text = text ? text : "";
    return 1;
}
inline int setBinary(const char* data, int length, void* r) {
    note("setBinary");
    if (result(r).refuse) return 0;
    result(r).kind = "setBinary";
    // The explicit length keeps zero bytes inside the data; with null data the length is ignored
    // and the text becomes empty.
    result(r).text.assign(data ? data : "", data ? size_t(length) : 0);
    return 1;
}
inline int setDoubleArray(const double* elements, int count, void* r) {
    note("setDoubleArray");
    if (result(r).refuse) return 0;
    result(r).kind = "setDoubleArray";
    result(r).doubles.assign(elements, elements + count);
    return 1;
}

}  // namespace detail

// The initialisers are positional and must follow the member order of ValueConverterTable.
// Swapping two with the same signature, such as toInt and toBool, would still compile.
inline ScriptHost::ScriptHost()
    : table_{detail::toDouble,      detail::toInt,         detail::toBool,          detail::toString,
             detail::freeString,    detail::toStringArray, detail::freeStringArray, detail::toDoubleArray,
             detail::freeDoubleArray, detail::toIntArray,  detail::freeIntArray,    detail::setDouble,
             detail::setInt,        detail::setBool,       detail::setString,       detail::setBinary,
             detail::setDoubleArray} {
    current = this;
}

inline ScriptHost::~ScriptHost() { current = nullptr; }

inline bool ScriptHost::callRaw(int argc, void* const* argv, HostResult* result) {
    current = this;
    log_.clear();
    freedCounts.clear();
    freedDoubles.clear();
    char buffer[PLOTWR_SCRIPT_ERROR_SIZE];
    // Leaves no terminator in the buffer, so the copy into error_ depends on runMethod writing a
    // terminated message on success as well as on failure.
    std::memset(buffer, 'x', sizeof buffer);
    int ok = runMethod(&table_, argc, argv, result, buffer);
    error_ = buffer;
    return ok != 0;
}

inline bool ScriptHost::call(const std::string& name, std::vector<HostValue> args, HostResult* result) {
    HostValue nameValue = HostValue::ofText(name);
    std::vector<void*> argv{&nameValue};
    // The pointers refer to elements of args, which must not grow or move before callRaw returns.
    for (HostValue& a : args) argv.push_back(&a);
    return callRaw(int(argv.size()), argv.data(), result);
}

// A failed call returns its message in parentheses, so it cannot pass for a handle and shows up in
// the next check on the text.
inline std::string ScriptHost::handle(const std::string& name, std::vector<HostValue> args) {
    HostResult r;
    if (!call(name, std::move(args), &r)) return "(" + error_ + ")";
    return r.text;
}

}  // namespace script_test
