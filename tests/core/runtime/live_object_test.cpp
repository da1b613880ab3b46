/*
 * Checks that destroying an owner reports its children's deaths to the death listener too, using a
 * set of addresses from which the listener erases the dying objects.
 */
#include "core/runtime/live_object.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

// A stand-in for the script bridge's registry of handed-out objects.
std::set<const ulm::LiveObject*> registry;
void forget(const ulm::LiveObject* dying) { registry.erase(dying); }

class Child : public ulm::LiveObject {};
class Owner : public ulm::LiveObject {
public:
    Child* addChild() {
        children_.push_back(std::make_unique<Child>());
        return children_.back().get();
    }

private:
    std::vector<std::unique_ptr<Child>> children_;
};

TEST(LiveObject, ChildrenDyingWithTheirOwnerAreAnnounced) {
    ulm::DeathListener before = ulm::LiveObject::setDeathListener(forget);
    auto owner = std::make_unique<Owner>();
    Child* a = owner->addChild();
    Child* b = owner->addChild();
    registry = {owner.get(), a, b};
    owner.reset();
    EXPECT_TRUE(registry.empty());
    // The listener is shared by the whole process, so the previous one is put back for tests that
    // run later.
    ulm::LiveObject::setDeathListener(before);
}

}  // namespace
