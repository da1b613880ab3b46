#include "core/arrays/kept_vectors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

namespace {

// A type of its own, so that canvases made by other tests on this thread
// never share its store.
struct Cell {
    double a, b;
};
using Kept = ulm::KeptVectors<Cell>;
constexpr size_t kLarge = (size_t(1) << 20) / sizeof(Cell);  // 1 MiB

void drain() {
    while (Kept::take(1 + Kept::kMinBytes / sizeof(Cell)).capacity() > 0) {
    }
}

TEST(KeptVectors, TakesBackLargeStorageOfThisThreadOnly) {
    drain();
    std::vector<Cell> v(kLarge, Cell{1, 2});
    const Cell* storage = v.data();
    Kept::give(v);
    EXPECT_EQ(v.capacity(), 0u);

    // Another thread has a store of its own.
    size_t otherCapacity = 1;
    std::thread([&] { otherCapacity = Kept::take(kLarge / 2).capacity(); }).join();
    EXPECT_EQ(otherCapacity, 0u);

    EXPECT_EQ(Kept::take(kLarge + 1).capacity(), 0u);  // too small for the ask
    std::vector<Cell> back = Kept::take(kLarge / 2);
    EXPECT_EQ(back.data(), storage);
    EXPECT_GE(back.capacity(), kLarge);
    EXPECT_TRUE(back.empty());
    EXPECT_EQ(Kept::take(kLarge / 2).capacity(), 0u);  // handed out once
}

TEST(KeptVectors, KeepsOnlyWhatFitsTheLimits) {
    drain();
    struct Case {
        const char* name;
        size_t bytes;
        bool kept;
    };
    const Case cases[] = {
        {"below the smallest kept size", Kept::kMinBytes / 2, false},
        {"the smallest kept size", Kept::kMinBytes, true},
        {"above the byte limit", Kept::kMaxKeptBytes + sizeof(Cell), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<Cell> v;
        v.reserve(c.bytes / sizeof(Cell));
        Kept::give(v);
        EXPECT_EQ(v.capacity(), 0u);
        EXPECT_EQ(Kept::take(Kept::kMinBytes / sizeof(Cell)).capacity() > 0, c.kept);
    }

    // Two slots: a third vector replaces the smaller of them only when it is
    // larger, and the kept bytes never pass the limit.
    const size_t quarter = Kept::kMaxKeptBytes / 4 / sizeof(Cell);
    for (size_t n : {quarter, 2 * quarter, quarter / 2, 3 * quarter}) {
        std::vector<Cell> v;
        v.reserve(n);
        Kept::give(v);
    }
    // Kept now: 2 quarters; 3 quarters would pass the limit beside them.
    std::vector<Cell> first = Kept::take(quarter), second = Kept::take(quarter);
    const size_t smaller = std::min(first.capacity(), second.capacity());
    const size_t larger = std::max(first.capacity(), second.capacity());
    EXPECT_EQ(smaller, quarter);
    EXPECT_EQ(larger, 2 * quarter);
    EXPECT_EQ(Kept::take(1 + Kept::kMinBytes / sizeof(Cell)).capacity(), 0u);
}

}  // namespace
