// Process-wide locks: a recursive mutex with a hold count, and its scope guard.
#pragma once

#include <cstdint>
#include <mutex>

namespace ulm {

// A lock for one process-wide store. Recursive for the thread that holds it.
// The depth is bookkeeping only; nothing decides on it.
class ProcessLock {
public:
    ProcessLock() = default;
    ProcessLock(const ProcessLock&) = delete;
    ProcessLock& operator=(const ProcessLock&) = delete;

    void acquire() {
        mutex_.lock();
        ++depth_;
    }
    void release() {
        --depth_;
        mutex_.unlock();
    }
    int32_t depth() const { return depth_; }

private:
    std::recursive_mutex mutex_;
    int32_t depth_ = 0;
};

// Holds a ProcessLock for its scope, so every return path releases it.
class ScopedLock {
public:
    explicit ScopedLock(ProcessLock* lock) : lock_(lock) { lock_->acquire(); }
    explicit ScopedLock(ProcessLock& lock) : ScopedLock(&lock) {}
    ~ScopedLock() { lock_->release(); }
    ScopedLock(const ScopedLock&) = delete;
    ScopedLock& operator=(const ScopedLock&) = delete;

private:
    ProcessLock* lock_;
};

}  // namespace ulm
