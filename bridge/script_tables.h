// The script bridge's three process-wide tables: script names to proxies,
// script classes to their base classes, and pointer types to up-cast
// entries. Made empty at load, filled once by the method table's builder, the
// start-up step right after, and only read afterwards, without a lock.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "bridge/cast_table.h"

namespace ulm {

class CallContext;

class MethodProxy {
public:
    virtual ~MethodProxy() = default;
    // True when the operation ran and its result, if wanted, was handed over;
    // false with a message in errorText (1024 bytes).
    virtual bool invoke(int argc, void* const* argv, void* result, CallContext* context, char* errorText) = 0;
};

using MethodTable = std::map<std::string, std::unique_ptr<MethodProxy>, ByteOrder>;
// Bases of one class keep the order they were added in; "const X" stands
// for the read-only view and leads to no row.
using ClassTable = std::multimap<std::string, std::string, ByteOrder>;

struct ScriptTables {
    CastTable casts;
    MethodTable methods;
    ClassTable classes;
};

ScriptTables& scriptTables();

// The row under the exact name, or null.
MethodProxy* findMethod(std::string_view name);
// The row of className's bases, breadth first by table order, then through
// the bases' own bases; null when none has one.
MethodProxy* findInheritedMethod(std::string_view className, std::string_view methodName);

}  // namespace ulm
