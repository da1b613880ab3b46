// The process-wide output cache: encoded outputs (chart images and other byte
// blocks) kept by name, counted by reference, so that a host can serve bytes
// made in one request from a later one.
//
// A canvas hands its last in-memory output over with cacheStreamOutput()
// (or OutputCache::store on outputCache() directly); hosts read entries with
// getCache(), release them with deRefCache() and list them with listCache().
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/arrays/arrays.h"
#include "core/runtime/process_lock.h"

namespace ulm {

class ostrstream;

class OutputCache {
public:
    // Seconds of the platform clock; tests give the cache a clock of their own.
    using Clock = int64_t (*)();
    static int64_t systemClock();

    explicit OutputCache(Clock clock = systemClock);
    ~OutputCache();  // frees every entry's bytes
    OutputCache(const OutputCache&) = delete;
    OutputCache& operator=(const OutputCache&) = delete;

    // Drops the unreferenced, expired entries, then takes the bytes under
    // name with one reference. The bytes must come from the malloc family:
    // on true the cache owns them and frees them with free(). False (the
    // caller keeps its bytes) for a null or empty name, no bytes, or a name
    // already present, whose entry stays as it was.
    bool store(const char* name, MemBlock block);

    // The entry's bytes, counting one more reference; an empty block when
    // there is no such entry. The bytes stay valid while the reference is held.
    MemBlock get(const char* name);

    // Drops one reference and keeps the entry at least `seconds` from now
    // (a later, shorter release never shortens it). Unknown names are ignored.
    void deRef(const char* name, int32_t seconds);

    // One record "name|address|length|expiry|references" per entry, in name
    // order, joined by ','. Valid until the calling thread's next list().
    const char* list();

    // Inspection for tests and diagnostics.
    int32_t size();
    bool contains(const char* name);

private:
    struct Entry {
        int32_t length;
        char* data;
        // Seconds since the epoch; 64 bits so dates after 2038 do not wrap.
        int64_t expiryTime;
        int32_t refCount;
    };

    void purgeExpired(int64_t now);

    ProcessLock lock_;
    Clock clock_;
    std::map<std::string, Entry> entries_;  // std::string orders bytewise
};

// The process-wide cache, made and destroyed by the start-up steps.
OutputCache& outputCache();

// Moves a stream's content into the process-wide cache under name; on
// success the stream gives up its buffer (the next output starts a new one).
// On failure (empty name or stream, name taken) the stream keeps it.
bool cacheStreamOutput(const char* name, ostrstream& stream);

// The host functions over the process-wide cache.
MemBlock getCache(const char* name);
void deRefCache(const char* name, int32_t seconds);
const char* listCache();

}  // namespace ulm
