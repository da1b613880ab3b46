// Up-cast entries: how a handle of one interface type passes where another
// is expected. Each entry converts a pointer of its source type (its key in
// castTable) to a base interface or to the read-only view of the same object.
// Entries only lead from derived to base and from modifiable to read-only,
// so every walk through the table ends; the search also skips an entry that
// leads back to its own type, should one ever be made.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "bridge/type_text.h"

namespace ulm {

class AutoCast {
public:
    virtual ~AutoCast() = default;
    virtual const char* targetTypeName() const = 0;
    // Null stays null.
    virtual void* cast(void* address) const = 0;
};

// Base is the target class (const X for the read-only view), Derived the
// source class. The conversion is the language's own: it moves the pointer to
// a virtual base part where there is one.
template <class Base, class Derived>
class AutoCastImpl final : public AutoCast {
public:
    static constexpr const char* sourceTypeName() { return typeText<Derived*>(); }
    const char* targetTypeName() const override { return typeText<Base*>(); }
    void* cast(void* address) const override {
        if (!address) return nullptr;
        Base* base = static_cast<Derived*>(address);
        return const_cast<void*>(static_cast<const void*>(base));
    }
};

// Names compare as unsigned bytes, shorter first on a common prefix. A type
// of the library's own also keeps the tables' code out of its exports.
struct ByteOrder {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const { return a < b; }
};

// Keys are source type texts; entries under one key keep the order they
// were added in.
using CastTable = std::multimap<std::string, std::unique_ptr<AutoCast>, ByteOrder>;
CastTable& castTable();

template <class Base, class Derived>
void addCast() {
    auto entry = std::make_unique<AutoCastImpl<Base, Derived>>();
    castTable().emplace(AutoCastImpl<Base, Derived>::sourceTypeName(), std::move(entry));
}

// True when a chain of entries leads from actual to expected.
bool canCast(std::string_view expected, std::string_view actual);
// The address converted along that chain, or null when none leads there.
void* castPointer(std::string_view expected, std::string_view actual, void* address);

}  // namespace ulm
