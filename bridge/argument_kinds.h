// How each parameter type is read from a host value, and how each result
// type is handed back. One specialisation per kind; the proxies pick them by
// the operation's own types, so every signature's conversions are fixed when
// it is compiled.
#pragma once

#include <string>
#include <type_traits>

#include "bridge/call_context.h"
#include "bridge/object_handle.h"
#include "bridge/type_text.h"
#include "core/runtime/live_object.h"

namespace ulm {

template <class T, class = void>
struct ArgKind;

template <>
struct ArgKind<int> {
    static bool read(CallContext& c, void* v, int& out) { return c.converters.toInt(v, &out) != 0; }
};
template <>
struct ArgKind<double> {
    static bool read(CallContext& c, void* v, double& out) { return c.converters.toDouble(v, &out) != 0; }
};
template <>
struct ArgKind<bool> {
    static bool read(CallContext& c, void* v, bool& out) {
        int i = 0;
        if (!c.converters.toBool(v, &i)) return false;
        out = i != 0;
        return true;
    }
};
template <>
struct ArgKind<char> {
    static bool read(CallContext& c, void* v, char& out) { return readChar(c, v, out); }
};
template <>
struct ArgKind<const char*> {
    static bool read(CallContext& c, void* v, const char*& out) { return readText(c, v, out); }
};
template <>
struct ArgKind<DoubleArray> {
    static bool read(CallContext& c, void* v, DoubleArray& out) { return readDoubleArray(c, v, out); }
};
template <>
struct ArgKind<IntArray> {
    static bool read(CallContext& c, void* v, IntArray& out) { return readIntArray(c, v, out); }
};
template <>
struct ArgKind<StringArray> {
    static bool read(CallContext& c, void* v, StringArray& out) { return readStringArray(c, v, out); }
};
// Enumerations travel as their number, unchecked: range tests are the
// operation's.
template <class E>
struct ArgKind<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool read(CallContext& c, void* v, E& out) {
        int i = 0;
        if (!c.converters.toInt(v, &i)) return false;
        out = static_cast<E>(i);
        return true;
    }
};
// Object handles, modifiable or read-only; the null handle gives null.
template <class X>
struct ArgKind<X*, std::enable_if_t<std::is_class_v<X>>> {
    static bool read(CallContext& c, void* v, X*& out) {
        void* address = nullptr;
        if (!decodeObjectHandle(c, typeText<X*>(), v, address)) return false;
        out = static_cast<X*>(address);
        return true;
    }
};

template <class R, class = void>
struct ResultKind;

template <>
struct ResultKind<int> {
    static bool write(CallContext& c, int r, void* result) { return c.converters.setInt(r, result) != 0; }
};
template <>
struct ResultKind<double> {
    static bool write(CallContext& c, double r, void* result) { return c.converters.setDouble(r, result) != 0; }
};
template <>
struct ResultKind<bool> {
    static bool write(CallContext& c, bool r, void* result) { return c.converters.setBool(r ? 1 : 0, result) != 0; }
};
// A text the object keeps; null reaches the host as null.
template <>
struct ResultKind<const char*> {
    static bool write(CallContext& c, const char* r, void* result) { return c.converters.setString(r, result) != 0; }
};
template <>
struct ResultKind<std::string> {
    static bool write(CallContext& c, const std::string& r, void* result) {
        return c.converters.setString(r.c_str(), result) != 0;
    }
};
template <>
struct ResultKind<DoubleArray> {
    static bool write(CallContext& c, DoubleArray r, void* result) {
        return c.converters.setDoubleArray(r.data, r.len, result) != 0;
    }
};
template <>
struct ResultKind<MemBlock> {
    static bool write(CallContext& c, MemBlock r, void* result) {
        return c.converters.setBinary(r.data, r.len, result) != 0;
    }
};
// An object result becomes a handle of the declared result type.
template <class X>
struct ResultKind<X*, std::enable_if_t<std::is_class_v<X>>> {
    static bool write(CallContext& c, X* r, void* result) {
        char text[kHandleTextSize];
        formatObjectHandle(text, typeText<X*>(), r, r ? static_cast<const LiveObject*>(r) : nullptr);
        return c.converters.setString(text, result) != 0;
    }
};

}  // namespace ulm
