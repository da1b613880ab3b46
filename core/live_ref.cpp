/*
 * Keeps a table from each watched object to the references watching it, so that a dying object can
 * turn them all null. The table and object_ change under one lock, and the count follows the
 * table's size, so a death with no watchers skips the lock.
 */
#include "core/live_ref.h"

#include <atomic>
#include <mutex>
#include <unordered_map>

namespace ulm {

namespace {

struct Watchers {
    std::mutex lock;
    std::unordered_multimap<const LiveObject*, LiveRefBase*> byObject;
    std::atomic<size_t> count{0};
};

// Never destroyed: objects may die during static teardown.
Watchers& watchers() {
    static Watchers* w = new Watchers();
    return *w;
}

}  // namespace

LiveRefBase::LiveRefBase(const LiveObject* object) : object_(object) {
    if (!object) return;
    Watchers& w = watchers();
    std::lock_guard<std::mutex> guard(w.lock);
    w.byObject.emplace(object, this);
    ++w.count;
}

LiveRefBase::~LiveRefBase() {
    Watchers& w = watchers();
    std::lock_guard<std::mutex> guard(w.lock);
    // Null means nothing was registered or notifyLiveRefs already removed the entry; read under
    // the lock because a death may be clearing it.
    if (!object_) return;
    auto range = w.byObject.equal_range(object_);
    // Several references may watch one object, so just this one's entry goes.
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second == this) {
            w.byObject.erase(it);
            --w.count;
            break;
        }
    }
}

const LiveObject* LiveRefBase::watched() const {
    std::lock_guard<std::mutex> guard(watchers().lock);
    return object_;
}

void notifyLiveRefs(const LiveObject* dying) {
    Watchers& w = watchers();
    if (w.count.load() == 0) return;
    std::lock_guard<std::mutex> guard(w.lock);
    auto range = w.byObject.equal_range(dying);
    for (auto it = range.first; it != range.second; ++it) {
        it->second->object_ = nullptr;
        --w.count;
    }
    w.byObject.erase(range.first, range.second);
}

}  // namespace ulm
