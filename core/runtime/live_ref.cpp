/*
 * Keeps a table from each watched object to its references, so that a dying object can turn them
 * all null. The table and object_ change under one lock, while watchCount follows the table's size
 * outside it, letting deaths and destructors return early when nothing is watched.
 */
#include "core/runtime/live_ref.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace ulm {

namespace {

struct Watchers {
    std::mutex lock;
    std::unordered_multimap<const LiveObject*, LiveRefBase*> byObject;
};

// Every dying object checks this first, so the table is made only once a
// reference exists: nothing is allocated for programs that never watch.
std::atomic<size_t> watchCount{0};

Watchers& watchers() {
    static Watchers w;
    return w;
}

}  // namespace

LiveRefBase::LiveRefBase(const LiveObject* object) : object_(object) {
    if (!object) return;
    Watchers& w = watchers();
    std::lock_guard<std::mutex> guard(w.lock);
    w.byObject.emplace(object, this);
    ++watchCount;
}

LiveRefBase::~LiveRefBase() {
    // A registered reference is itself counted, so zero means this one has no entry left to
    // remove.
    if (watchCount.load() == 0) return;
    Watchers& w = watchers();
    std::lock_guard<std::mutex> guard(w.lock);
    if (!object_) return;
    auto range = w.byObject.equal_range(object_);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second == this) {
            w.byObject.erase(it);
            --watchCount;
            break;
        }
    }
}

const LiveObject* LiveRefBase::watched() const {
    std::lock_guard<std::mutex> guard(watchers().lock);
    return object_;
}

void notifyLiveRefs(const LiveObject* dying) {
    if (watchCount.load() == 0) return;
    Watchers& w = watchers();
    std::lock_guard<std::mutex> guard(w.lock);
    auto range = w.byObject.equal_range(dying);
    for (auto it = range.first; it != range.second; ++it) {
        it->second->object_ = nullptr;
        --watchCount;
    }
    // The entries go with the object, since a later object may be given the same address.
    w.byObject.erase(range.first, range.second);
}

}  // namespace ulm
