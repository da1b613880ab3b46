// The objects the script bridge has handed out: (address, type text) pairs,
// each kept under the liveness part of its object, so the object's death
// (destroyed by a script, or dying with its owner) removes all its pairs at
// once. A handle is read back only while its pair is here. Guarded by its
// own lock; no other lock is held while it is taken.
#pragma once

#include <cstdint>
#include <string_view>

namespace ulm {

class LiveObject;

namespace handle_registry {

// Made and destroyed with the script tables; listens to object deaths while
// it exists.
void start();
void stop();

// typeText must be a text of static storage (a type text).
void record(const void* address, const char* typeText, const LiveObject* object);
bool contains(uintptr_t address, std::string_view typeText);
size_t size();

}  // namespace handle_registry

}  // namespace ulm
