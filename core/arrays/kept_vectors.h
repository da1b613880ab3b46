// Large vectors kept when the object that used them dies, for the next
// object of the same thread: a chart's big buffers (line paths, the PNG
// writer's index block) then reuse pages already mapped instead of faulting
// fresh ones in for every chart. Per thread, so no lock; a few vectors and a bounded
// number of bytes per element type.
#pragma once

#include <cstddef>
#include <vector>

namespace ulm {

template <typename T>
class KeptVectors {
public:
    // Smaller vectors are left to malloc, which reuses them well.
    static constexpr size_t kMinBytes = size_t(256) << 10;
    static constexpr size_t kMaxKeptBytes = size_t(32) << 20;

    // An empty vector that holds count elements without growing, when one
    // was kept; otherwise an empty vector without storage.
    static std::vector<T> take(size_t count) {
        std::vector<T> out;
        if (count > kMaxKeptBytes / sizeof(T) || count * sizeof(T) < kMinBytes || gone()) return out;
        Store& s = store();
        for (std::vector<T>& slot : s.slots) {
            if (slot.capacity() >= count) {
                out.swap(slot);
                s.bytes -= out.capacity() * sizeof(T);
                break;
            }
        }
        return out;
    }

    // Keeps v's storage when it is large enough and there is room (in
    // place of a smaller kept one if need be); v is empty afterwards.
    static void give(std::vector<T>& v) noexcept {
        const size_t bytes = v.capacity() * sizeof(T);
        if (bytes >= kMinBytes && bytes <= kMaxKeptBytes && !gone()) {
            Store& s = store();
            std::vector<T>* smallest = &s.slots[0];
            for (std::vector<T>& slot : s.slots)
                if (slot.capacity() < smallest->capacity()) smallest = &slot;
            const size_t freed = smallest->capacity() * sizeof(T);
            if (freed < bytes && s.bytes - freed + bytes <= kMaxKeptBytes) {
                v.clear();
                smallest->swap(v);
                s.bytes = s.bytes - freed + bytes;
            }
        }
        std::vector<T>().swap(v);
    }

private:
    static constexpr int kSlots = 2;

    struct Store {
        std::vector<T> slots[kSlots];
        size_t bytes = 0;
        ~Store() { goneFlag() = true; }
    };

    static Store& store() {
        thread_local Store s;
        return s;
    }
    // Set once the thread's store is destroyed: objects that die after it
    // (statics at exit) free their vectors as usual. A plain flag, never
    // destroyed itself.
    static bool& goneFlag() {
        thread_local bool flag = false;
        return flag;
    }
    static bool gone() { return goneFlag(); }
};

}  // namespace ulm
