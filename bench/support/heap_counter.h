// Replaces the program's operator new and delete so that a benchmark can
// report how much heap its work holds and the most it held at once.
// Include it in exactly one file of a benchmark program.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

namespace heapcount {

inline std::atomic<size_t> liveBytes{0}, peakBytes{0};

inline void noteAlloc(size_t n) {
    size_t now = liveBytes.fetch_add(n) + n;
    size_t peak = peakBytes.load();
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now)) {
    }
}

}  // namespace heapcount

// Each block carries its size in front, so that delete can count it.
void* operator new(size_t n) {
    void* p = std::malloc(n + 16);
    if (!p) throw std::bad_alloc();
    *static_cast<size_t*>(p) = n;
    heapcount::noteAlloc(n);
    return static_cast<char*>(p) + 16;
}
void operator delete(void* p) noexcept {
    if (!p) return;
    char* base = static_cast<char*>(p) - 16;
    heapcount::liveBytes.fetch_sub(*reinterpret_cast<size_t*>(base));
    std::free(base);
}
void operator delete(void* p, size_t) noexcept { operator delete(p); }
void* operator new[](size_t n) { return operator new(n); }
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete[](void* p, size_t) noexcept { operator delete(p); }
