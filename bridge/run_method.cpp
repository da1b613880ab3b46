// runMethod: the script bridge's one entry point. Finds the row by its exact
// name or through the class's bases, lets its proxy make the call, and
// releases the call's copies. No exception leaves it: any becomes a false
// result with an English text.
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "bridge/bridge_errors.h"
#include "bridge/call_context.h"
#include "bridge/script_tables.h"
#include "plotwr.h"

namespace {

void setError(char* errorText, const char* text) {
    std::snprintf(errorText, ulm::kScriptErrorSize, "%s", text);
}

bool readMethodName(const ValueConverterTable& converters, void* value, std::string& name) {
    char* text = nullptr;
    if (!converters.toString(value, &text)) return false;
    if (!text) return false;
    try {
        name = text;
    } catch (...) {
        converters.freeString(text);
        throw;
    }
    converters.freeString(text);
    return true;
}

ulm::MethodProxy* lookUp(const std::string& name) {
    if (ulm::MethodProxy* proxy = ulm::findMethod(name)) return proxy;
    size_t point = name.find('.');
    if (point == std::string::npos) return nullptr;
    return ulm::findInheritedMethod(std::string_view(name).substr(0, point),
                                    std::string_view(name).substr(point + 1));
}

bool run(const ValueConverterTable& converters, int argc, void* const* argv, void* result, char* errorText) {
    if (argc < 1 || !argv) {
        setError(errorText, "no method name");
        return false;
    }
    std::string name;
    if (!readMethodName(converters, argv[0], name)) {
        setError(errorText, "first argument must be the method name (a text string)");
        return false;
    }
    ulm::MethodProxy* proxy = lookUp(name);
    if (!proxy) {
        // snprintf cuts the name to fit the buffer.
        std::snprintf(errorText, ulm::kScriptErrorSize, "unknown method %s", name.c_str());
        return false;
    }
    ulm::CallContext context(converters);
    return proxy->invoke(argc, argv, result, &context, errorText);
}

}  // namespace

PLOTWR_API int runMethod(const ValueConverterTable* converters, int argc, void* const* argv, void* result,
                         char* errorText) {
    char spare[ulm::kScriptErrorSize];
    if (!errorText) errorText = spare;
    errorText[0] = 0;
    if (!converters) {
        setError(errorText, "no value converter table");
        return 0;
    }
    try {
        return run(*converters, argc, argv, result, errorText) ? 1 : 0;
    } catch (const std::bad_alloc&) {
        setError(errorText, "out of memory");
    } catch (...) {
        setError(errorText, "internal error in the script bridge");
    }
    return 0;
}
