// References that turn null when their object dies, whoever destroys it.
#include <gtest/gtest.h>

#include <memory>

#include "core/runtime/live_ref.h"

namespace {

class Thing : public ulm::LiveObject {};

}  // namespace

TEST(LiveRef, NullOnceTheObjectDies) {
    auto a = std::make_unique<Thing>();
    auto b = std::make_unique<Thing>();
    ulm::LiveRef<Thing> toA(a.get()), alsoToA(a.get()), toB(b.get()), toNothing(nullptr);
    EXPECT_EQ(toA.get(), a.get());
    EXPECT_EQ(toB.get(), b.get());
    EXPECT_EQ(toNothing.get(), nullptr);
    a.reset();
    EXPECT_EQ(toA.get(), nullptr);
    EXPECT_EQ(alsoToA.get(), nullptr) << "every reference to it";
    EXPECT_EQ(toB.get(), b.get()) << "others stay";
}

TEST(LiveRef, ReferencesMayGoFirst) {
    auto a = std::make_unique<Thing>();
    {
        ulm::LiveRef<Thing> shortLived(a.get());
        EXPECT_EQ(shortLived.get(), a.get());
    }
    ulm::LiveRef<Thing> later(a.get());
    a.reset();  // must not touch the reference that is gone
    EXPECT_EQ(later.get(), nullptr);
}
