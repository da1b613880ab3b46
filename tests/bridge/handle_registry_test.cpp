// The handed-out registry forgets every pair of an object when it dies,
// children dying with their owner included.
#include <gtest/gtest.h>

#include <memory>

#include "bridge/handle_registry.h"
#include "bridge/object_handle.h"
#include "core/runtime/live_object.h"

namespace {

// Registers handles for an owner, the child it owns and a separate child, then destroys them step
// by step and checks which pairs are left; sizes are compared with the one at the start, so pairs
// kept from elsewhere do not disturb the counts.
class Child : public ulm::LiveObject {};
class Owner : public ulm::LiveObject {
public:
    std::unique_ptr<Child> child = std::make_unique<Child>();
    int base = 0;
};

}  // namespace

TEST(HandleRegistry, DeathRemovesAllPairsOfTheObject) {
    size_t before = ulm::handle_registry::size();
    auto owner = std::make_unique<Owner>();
    Child* child = owner->child.get();
    auto other = std::make_unique<Child>();
    char text[ulm::kHandleTextSize];
    ulm::formatObjectHandle(text, "class Owner * __ptr64", owner.get(), owner.get());
    ulm::formatObjectHandle(text, "class OwnerBase * __ptr64", &owner->base, owner.get());
    ulm::formatObjectHandle(text, "class Owner * __ptr64", owner.get(), owner.get());  // again: no new pair
    ulm::formatObjectHandle(text, "class Child * __ptr64", child, child);
    ulm::formatObjectHandle(text, "class Child * __ptr64", other.get(), other.get());
    ulm::formatObjectHandle(text, "class Child * __ptr64", nullptr, nullptr);
    EXPECT_STREQ(text, "$$pointer$$class Child * __ptr64@0");
    // Six calls leave four pairs: two addresses for the owner, one for its child and one for the
    // other child. The repeat and the null object add nothing.
    EXPECT_EQ(ulm::handle_registry::size(), before + 4);

    uintptr_t at = reinterpret_cast<uintptr_t>(owner.get());
    EXPECT_TRUE(ulm::handle_registry::contains(at, "class Owner * __ptr64"));
    EXPECT_FALSE(ulm::handle_registry::contains(at, "class Child * __ptr64"));

    // Three pairs go at once, the owner's two and its child's one, so 4 - 3 = 1 stays.
    owner.reset();
    EXPECT_EQ(ulm::handle_registry::size(), before + 1);
    EXPECT_FALSE(ulm::handle_registry::contains(at, "class Owner * __ptr64"));
    EXPECT_TRUE(ulm::handle_registry::contains(reinterpret_cast<uintptr_t>(other.get()), "class Child * __ptr64"));
    other.reset();
    EXPECT_EQ(ulm::handle_registry::size(), before);
}
