/*
 * Keeps finished outputs in memory under a name, each with a reference count and an expiry time.
 * store takes over a block, get lends it out and counts a reference, and deRef gives the reference
 * back and may extend the expiry. Removal happens only in the purge at the start of store and in
 * the destructor. Access to the map is under lock_. The free functions at the end work on one
 * cache for the process, which exists between makeOutputCache and destroyOutputCache.
 */
#include "core/io/output_cache.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "core/io/ostream.h"
#include "core/runtime/startup_steps.h"

namespace ulm {

namespace {

OutputCache* processCache = nullptr;

// now + seconds without wrapping, whatever the clock reads.
int64_t secondsFrom(int64_t now, int32_t seconds) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    // The comparison subtracts from the limit because now + seconds could itself overflow: with
    // now at kMax - 5 and 10 seconds the result is kMax.
    if (seconds > 0 && now > kMax - seconds) return kMax;
    if (seconds < 0 && now < kMin - seconds) return kMin;
    return now + seconds;
}

}  // namespace

int64_t OutputCache::systemClock() { return static_cast<int64_t>(time(nullptr)); }

OutputCache::OutputCache(Clock clock) : clock_(clock ? clock : systemClock) {}

OutputCache::~OutputCache() {
    ScopedLock hold(lock_);
    // Blocks are freed even while references are out, so borrowers must be done by then.
    for (auto& [name, entry] : entries_) free(entry.data);
    entries_.clear();
}

// The caller must hold lock_. An entry goes only when unreferenced and past its expiry: one
// expiring at 100 survives a purge at 100 and goes at 101.
void OutputCache::purgeExpired(int64_t now) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.refCount <= 0 && it->second.expiryTime < now) {
            free(it->second.data);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

bool OutputCache::store(const char* name, MemBlock block) {
    ScopedLock hold(lock_);
    // Purging first lets a new block take the name of an expired entry.
    purgeExpired(clock_());
    if (isEmptyText(name) || block.data == nullptr || block.len <= 0) return false;
    // The entry owns the bytes from here on; free() releases them.
    auto [it, inserted] =
        entries_.try_emplace(name, Entry{block.len, const_cast<char*>(block.data), 0, 1});
    // An existing entry of that name is left as it is; on false the caller still owns the block.
    return inserted;
}

MemBlock OutputCache::get(const char* name) {
    if (name == nullptr) return {};
    ScopedLock hold(lock_);
    auto it = entries_.find(name);
    if (it == entries_.end()) return {};
    // The bytes are lent, not copied: the reference keeps the purge away, and each successful get
    // needs one deRef.
    ++it->second.refCount;
    return MemBlock(it->second.data, it->second.length);
}

void OutputCache::deRef(const char* name, int32_t seconds) {
    if (name == nullptr) return;
    ScopedLock hold(lock_);
    auto it = entries_.find(name);
    if (it == entries_.end()) return;
    Entry& entry = it->second;
    int64_t until = secondsFrom(clock_(), seconds);
    // The expiry only moves forward: an entry good until 500 stays so when a release asks for 160.
    if (until > entry.expiryTime) entry.expiryTime = until;
    // Unmatched releases may take the count below zero; the entry is then
    // purgeable once expired.
    if (entry.refCount > std::numeric_limits<int32_t>::min()) --entry.refCount;
}

const char* OutputCache::list() {
    std::string text;
    {
        ScopedLock hold(lock_);
        for (const auto& [name, entry] : entries_) {
            char record[256];
            // Names are cut to 128 bytes so that the other fields fit in the record.
            snprintf(record, sizeof record, "%.128s|%p|%d|%" PRId64 "|%d", name.c_str(),
                     static_cast<const void*>(entry.data), entry.length, entry.expiryTime,
                     entry.refCount);
            if (!text.empty()) text += ',';
            text += record;
        }
    }
    // Each thread reads its own copy: a shared one could be rewritten by
    // another thread's call while the caller still reads it.
    thread_local std::string listText;
    // The returned pointer is valid until the same thread calls list() again or ends.
    listText.swap(text);
    return listText.c_str();
}

int32_t OutputCache::size() {
    ScopedLock hold(lock_);
    return static_cast<int32_t>(entries_.size());
}

bool OutputCache::contains(const char* name) {
    if (name == nullptr) return false;
    ScopedLock hold(lock_);
    return entries_.count(name) != 0;
}

// Needs makeOutputCache to have run; unlike the functions below, it does not test for null.
OutputCache& outputCache() { return *processCache; }

void makeOutputCache() { processCache = new OutputCache; }

void destroyOutputCache() {
    delete processCache;
    processCache = nullptr;
}

bool cacheStreamOutput(const char* name, ostrstream& stream) {
    if (processCache == nullptr) return false;
    // The stream gives up its buffer only after store has accepted it, so after a refusal the
    // content is still in the stream. The buffer comes from malloc, matching the cache's free().
    if (!processCache->store(name, MemBlock(stream.data(), stream.length()))) return false;
    int32_t length = 0;
    stream.takeBuffer(&length);  // now owned by the cache
    return true;
}

MemBlock getCache(const char* name) {
    return processCache ? processCache->get(name) : MemBlock();
}

void deRefCache(const char* name, int32_t seconds) {
    if (processCache) processCache->deRef(name, seconds);
}

const char* listCache() { return processCache ? processCache->list() : ""; }

}  // namespace ulm
