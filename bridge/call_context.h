// One script call's state: the host's converters and the copies the call
// made (texts, arrays, pointer arrays). The copies live until runMethod
// returns, so an operation may hold views into them for the call; every host
// block a reading converter gave goes back as soon as it is copied.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/arrays/arrays.h"
#include "plotwr/script_bridge.h"

namespace ulm {

class CallContext {
public:
    explicit CallContext(const ValueConverterTable& converters) : converters(converters) {}
    ~CallContext();
    CallContext(const CallContext&) = delete;
    CallContext& operator=(const CallContext&) = delete;

    // A block on the library heap, released with the call.
    void* allocate(size_t bytes);
    size_t temporaryCount() const { return temporaries_.size(); }

    const ValueConverterTable& converters;
    // The type of the last handle refused for being of another class than
    // expected (a live object the expected type cannot be reached from);
    // empty otherwise. Lets the error say what was passed.
    std::string refusedHandleType;

private:
    std::vector<void*> temporaries_;
};

// Argument readers: false exactly when the argument cannot be used (the
// converter failed, or what it gave is unusable: a null text, a negative
// count, a null element). Whatever the converter gave goes back to the host
// in every case.
bool readText(CallContext& context, void* value, const char*& out);
bool readChar(CallContext& context, void* value, char& out);
bool readDoubleArray(CallContext& context, void* value, DoubleArray& out);
bool readIntArray(CallContext& context, void* value, IntArray& out);
bool readStringArray(CallContext& context, void* value, StringArray& out);

}  // namespace ulm
