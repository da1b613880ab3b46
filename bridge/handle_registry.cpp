/*
 * Keeps every recorded pair in two indexes: by address, which answers lookups, and by object,
 * which lets a death find its pairs without a full scan. record fills both and forget, installed
 * by start as the death listener, empties both, each under the registry's lock. The registry
 * pointer itself lies outside that lock, so start and stop must not overlap the other calls.
 */
#include "bridge/handle_registry.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/runtime/live_object.h"
#include "core/runtime/process_lock.h"

namespace ulm::handle_registry {

namespace {

struct Pair {
    const char* typeText;
    const LiveObject* object;
};

struct Registry {
    ProcessLock lock;
    // Most addresses carry one or two types (the class and a base).
    std::unordered_map<uintptr_t, std::vector<Pair>> byAddress;
    std::unordered_map<const LiveObject*, std::vector<uintptr_t>> byObject;
};

Registry* registry = nullptr;

void forget(const LiveObject* dying) {
    Registry* r = registry;
    if (!r) return;
    ScopedLock hold(r->lock);
    auto found = r->byObject.find(dying);
    if (found == r->byObject.end()) return;
    for (uintptr_t address : found->second) {
        auto at = r->byAddress.find(address);
        if (at == r->byAddress.end()) continue;
        std::vector<Pair>& pairs = at->second;
        // Only the dying object's pairs go; another object recorded at the same address keeps its
        // own.
        pairs.erase(std::remove_if(pairs.begin(), pairs.end(), [&](const Pair& p) { return p.object == dying; }),
                    pairs.end());
        if (pairs.empty()) r->byAddress.erase(at);
    }
    r->byObject.erase(found);
}

}  // namespace

void start() {
    if (registry) return;
    registry = new Registry();
    LiveObject::setDeathListener(forget);
}

void stop() {
    // The listener goes first, so no death is reported to a registry being deleted.
    LiveObject::setDeathListener(nullptr);
    delete registry;
    registry = nullptr;
}

void record(const void* address, const char* typeText, const LiveObject* object) {
    Registry* r = registry;
    if (!r || !address) return;
    uintptr_t key = reinterpret_cast<uintptr_t>(address);
    ScopedLock hold(r->lock);
    std::vector<Pair>& pairs = r->byAddress[key];
    for (const Pair& p : pairs)
        if (p.object == object && std::strcmp(p.typeText, typeText) == 0) return;
    std::vector<uintptr_t>& addresses = r->byObject[object];
    // Room is made before the pair is stored, so the later push_back cannot fail and leave a pair
    // that forget would not find.
    addresses.reserve(addresses.size() + 1);
    pairs.push_back({typeText, object});
    if (std::find(addresses.begin(), addresses.end(), key) == addresses.end()) addresses.push_back(key);
}

bool contains(uintptr_t address, std::string_view typeText) {
    Registry* r = registry;
    if (!r) return false;
    ScopedLock hold(r->lock);
    auto at = r->byAddress.find(address);
    if (at == r->byAddress.end()) return false;
    // Compared by content, since the asked text is usually cut from a script's string.
    for (const Pair& p : at->second)
        if (typeText == p.typeText) return true;
    return false;
}

size_t size() {
    Registry* r = registry;
    if (!r) return 0;
    ScopedLock hold(r->lock);
    size_t n = 0;
    for (const auto& entry : r->byAddress) n += entry.second.size();
    return n;
}

}  // namespace ulm::handle_registry
