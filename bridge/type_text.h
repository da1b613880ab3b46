// Type texts: the one written form of each type that crosses the script
// bridge, shared by object handles and error messages ("int",
// "char const * __ptr64", "class Axis const * __ptr64"). Built at compile
// time from traits, so a handle written by one call reads back in the next
// and no text is made per call.
#pragma once

#include <cstddef>
#include <string>
#include <type_traits>

#include "core/arrays/arrays.h"

namespace ulm {

template <size_t N>
struct FixedText {
    char chars[N] = {};
    constexpr FixedText() = default;
    constexpr FixedText(const char (&s)[N]) {
        for (size_t i = 0; i < N; ++i) chars[i] = s[i];
    }
};

template <size_t A, size_t B>
constexpr FixedText<A + B - 1> operator+(const FixedText<A>& a, const FixedText<B>& b) {
    FixedText<A + B - 1> joined;
    for (size_t i = 0; i + 1 < A; ++i) joined.chars[i] = a.chars[i];
    for (size_t i = 0; i < B; ++i) joined.chars[A - 1 + i] = b.chars[i];
    return joined;
}

// The script name of a public interface class or enumeration; declared for
// each class with PLOTWR_SCRIPT_CLASS (bridge/script_class_names.h). A class
// without one cannot cross the bridge: the proxy does not compile.
template <class T>
struct ScriptClassName;

#define PLOTWR_SCRIPT_CLASS(Name)                                  \
    template <>                                                    \
    struct ulm::ScriptClassName<Name> {                            \
        static constexpr ::ulm::FixedText value{#Name};            \
    };

template <class T>
constexpr auto makeTypeText() {
    if constexpr (std::is_enum_v<T>)
        return FixedText{"enum "} + ScriptClassName<T>::value;
    else
        return FixedText{"class "} + ScriptClassName<T>::value;
}

template <class T>
struct TypeText {
    static constexpr auto value = makeTypeText<T>();
};

#define PLOTWR_FIXED_TYPE_TEXT(Type, Text)              \
    template <>                                         \
    struct TypeText<Type> {                             \
        static constexpr FixedText value{Text};         \
    };

PLOTWR_FIXED_TYPE_TEXT(int, "int")
PLOTWR_FIXED_TYPE_TEXT(double, "double")
PLOTWR_FIXED_TYPE_TEXT(bool, "bool")
PLOTWR_FIXED_TYPE_TEXT(char, "char")
PLOTWR_FIXED_TYPE_TEXT(DoubleArray, "class DoubleArray")
PLOTWR_FIXED_TYPE_TEXT(IntArray, "class IntArray")
PLOTWR_FIXED_TYPE_TEXT(StringArray, "class StringArray")
PLOTWR_FIXED_TYPE_TEXT(MemBlock, "class MemBlock")
// A text the library builds for one call (the boot log, the font report).
PLOTWR_FIXED_TYPE_TEXT(std::string, "class std::string")

#undef PLOTWR_FIXED_TYPE_TEXT

template <class T>
struct TypeText<T*> {
    static constexpr auto value = TypeText<T>::value + FixedText{" * __ptr64"};
};

template <class T>
struct TypeText<const T*> {
    static constexpr auto value = TypeText<T>::value + FixedText{" const * __ptr64"};
};

template <class T>
constexpr const char* typeText() {
    return TypeText<T>::value.chars;
}

}  // namespace ulm
