/*
 * Finds a way from one named type to another through the registered casts, looked up by source
 * type. canCast tells whether a chain exists, and castPointer follows one, converting the address
 * at each step. Both prefer a direct cast to a longer chain.
 */
#include "bridge/cast_table.h"

#include "bridge/script_tables.h"

namespace ulm {

CastTable& castTable() { return scriptTables().casts; }

bool canCast(std::string_view expected, std::string_view actual) {
    const CastTable& table = castTable();
    auto range = table.equal_range(actual);
    for (auto it = range.first; it != range.second; ++it) {
        std::string_view target = it->second->targetTypeName();
        if (target != actual && target == expected) return true;
    }
    for (auto it = range.first; it != range.second; ++it) {
        std::string_view target = it->second->targetTypeName();
        // An entry that leads back to its own type is skipped, since following it would recurse
        // without end.
        if (target != actual && canCast(expected, target)) return true;
    }
    return false;
}

void* castPointer(std::string_view expected, std::string_view actual, void* address) {
    const CastTable& table = castTable();
    for (;;) {
        auto range = table.equal_range(actual);
        for (auto it = range.first; it != range.second; ++it) {
            std::string_view target = it->second->targetTypeName();
            if (target != actual && target == expected) return it->second->cast(address);
        }
        const AutoCast* step = nullptr;
        for (auto it = range.first; it != range.second && !step; ++it) {
            std::string_view target = it->second->targetTypeName();
            // Takes only a step from which expected can still be reached. With casts A to B and B
            // to C, going from A to C picks B here, and the next pass finds C directly.
            if (target != actual && canCast(expected, target)) step = it->second.get();
        }
        if (!step) return nullptr;
        // A cast may move the address, as with multiple inheritance, so each one must start from
        // the previous result.
        address = step->cast(address);
        actual = step->targetTypeName();
    }
}

}  // namespace ulm
