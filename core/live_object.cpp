/*
 * Tells one process-wide listener of each LiveObject's destruction; the atomic pointer lets it be
 * swapped while objects die on other threads.
 */
#include "core/live_object.h"

#include <atomic>

namespace ulm {

namespace {
std::atomic<DeathListener> deathListener{nullptr};
}

DeathListener LiveObject::setDeathListener(DeathListener listener) {
    return deathListener.exchange(listener);
}

LiveObject::~LiveObject() {
    if (DeathListener listener = deathListener.load()) listener(this);
}

}  // namespace ulm
