/*
 * Owns the bridge's tables from load to unload and answers method lookups from them.
 * makeScriptTables must run before the tables are filled; lookups then go through scriptTables.
 */
#include "bridge/script_tables.h"

#include "bridge/handle_registry.h"
#include "core/runtime/startup_steps.h"

namespace ulm {

namespace {
ScriptTables* tables = nullptr;
}

ScriptTables& scriptTables() {
    // Only a host call before load or after unload gets here without tables;
    // an empty set then answers every lookup.
    static ScriptTables none;
    return tables ? *tables : none;
}

void makeScriptTables() {
    // A repeated call keeps the tables already there, with their rows.
    if (!tables) tables = new ScriptTables();
    handle_registry::start();
}

void destroyScriptTables() {
    handle_registry::stop();
    delete tables;
    tables = nullptr;
}

MethodProxy* findMethod(std::string_view name) {
    const MethodTable& methods = scriptTables().methods;
    auto found = methods.find(name);
    return found == methods.end() ? nullptr : found->second.get();
}

MethodProxy* findInheritedMethod(std::string_view className, std::string_view methodName) {
    const ClassTable& classes = scriptTables().classes;
    auto bases = classes.equal_range(className);
    // All direct bases are tried before any of their own bases, so a nearer row wins over a deeper
    // one.
    for (auto it = bases.first; it != bases.second; ++it) {
        std::string name = it->second;
        name += '.';
        name += methodName;
        if (MethodProxy* proxy = findMethod(name)) return proxy;
    }
    // Here the base itself becomes the class searched, one level further up.
    for (auto it = bases.first; it != bases.second; ++it)
        if (MethodProxy* proxy = findInheritedMethod(it->second, methodName)) return proxy;
    return nullptr;
}

}  // namespace ulm
